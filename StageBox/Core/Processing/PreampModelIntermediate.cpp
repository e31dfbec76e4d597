#include "StageBox/Core/Processing/PreampModelIntermediate.h"

#include "StageBox/Core/Processing/PreampModel.h"

cPreampModelIntermediate::cPreampModelIntermediate(const char* name, const char* firstUnit, const char* secondUnit)
    : cProcessingIntermediate(name, {1, 1, 1, 2, 1, 1, 2, 2, 2, 2, 2})
{
    CreateAssignments(firstUnit, secondUnit, false, {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10});
}

// Each parameter's message goes to its setter and, once stored, on to the other links.
void cPreampModelIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    using tSetter = bool (cPreampModelIntermediate::*)(const cKVNetMessage&);
    static constexpr tSetter kSetters[cPreampModel::PM_NUMBER_OF_PARAMETERS] = {
        &cPreampModelIntermediate::NewMode,           &cPreampModelIntermediate::NewIn,
        &cPreampModelIntermediate::NewStage1ValveType, &cPreampModelIntermediate::NewHarmonicGain,
        &cPreampModelIntermediate::NewStage2ValveType, &cPreampModelIntermediate::NewHiDrive,
        &cPreampModelIntermediate::NewStage2Bias,     &cPreampModelIntermediate::NewHF,
        &cPreampModelIntermediate::NewOutTrim,        &cPreampModelIntermediate::NewSingleStageType,
        &cPreampModelIntermediate::NewSingleStageDrive,
    };
    if (!IsOwnParameter(message.mMethod)) {
        cProcessingIntermediate::EntrypointMessage(message);
        return;
    }
    if ((this->*kSetters[message.mMethod - PARAMETER_BASE])(message))
        InformOtherObjects(message);
}

bool cPreampModelIntermediate::NewMode(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_MODE, message);
}

bool cPreampModelIntermediate::NewIn(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_IN, message);
}

bool cPreampModelIntermediate::NewStage1ValveType(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_STAGE1_VALVE_TYPE, message);
}

bool cPreampModelIntermediate::NewHarmonicGain(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_HARMONIC_GAIN, message);
}

bool cPreampModelIntermediate::NewStage2ValveType(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_STAGE2_VALVE_TYPE, message);
}

bool cPreampModelIntermediate::NewHiDrive(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_HI_DRIVE, message);
}

bool cPreampModelIntermediate::NewStage2Bias(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_STAGE2_BIAS, message);
}

bool cPreampModelIntermediate::NewHF(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_HF, message);
}

bool cPreampModelIntermediate::NewOutTrim(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_OUT_TRIM, message);
}

bool cPreampModelIntermediate::NewSingleStageType(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_TUBE_STAGE_TYPE, message);
}

bool cPreampModelIntermediate::NewSingleStageDrive(const cKVNetMessage& message)
{
    return StoreCopy(cPreampModel::PM_TUBE_STAGE_DRIVE, message);
}
