#include "StageBox/Core/MixEngine/InputMixerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes,
                                     cInputMixerGangs* gangs, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                     const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& fpgaMixer,
                                     cFollowPanSettings* followPanSettings)
    : mFPGAMixer(fpgaMixer)
    , mAMMInputStatus{}
{
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        mSendSourceIndex[mix] = IMSSI_POST_DELAY;
        mAMMSendSourceIndex[mix] = IMSSI_POST_DELAY;
    }
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity: the input mixer is not built");
        return;
    }
    auto* inputMixer = new cInputMixer(storage, this, gRKIdentification->GetMixerConfiguration(),
                                       gRKIdentification->GetInputStereoConfiguration(), dcaLevelsAndMutes, gangs,
                                       recallFilter, updateFilter, followPanSettings);
    SetMixer(inputMixer);
    inputMixer->ConfigureGainsOnStartUp();
}

cInputMixerDriver::~cInputMixerDriver()
{
    DestroyAudioObject();
}

cInputMixer* cInputMixerDriver::GetInputMixer() const
{
    return static_cast<cInputMixer*>(GetMixer());
}

ULONG cInputMixerDriver::CoefficientOf(GAIN gain, UBYTE invert)
{
    if (gain < kLowestCoefficientGain)
        return 0;
    return ULONG(COEFF_LOOKUP.GetCoeffS4d27(gain, invert, 0)) >> 4;
}

bool cInputMixerDriver::IsMixValid(UBYTE mix) const
{
    if (mix < kNumberOfMixes)
        return true;
    DebugErrTrace(TRACE_HERE, "Mix %d out of range", int(mix));
    return false;
}

bool cInputMixerDriver::IsSourceIndexValid(eInputMixSendSourceIndex index) const
{
    if (index <= IMSSI_POST_DELAY)
        return true;
    DebugErrTrace(TRACE_HERE, "Unknown send source index %u", unsigned(index));
    return false;
}

void cInputMixerDriver::SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE invert)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", int(input));
        return;
    }
    if (!IsMixValid(mix))
        return;
    const cMixer* mixer = GetMixer();
    const UBYTE type = mixer != nullptr ? mixer->GetMixType(mix) : UBYTE(MT_UNUSED);
    const bool listenBus = type == MT_PAFL_LEFT || type == MT_PAFL_RIGHT;
    const eInputMixSendSourceIndex source =
        (mAMMInputStatus[input] && listenBus) ? mAMMSendSourceIndex[mix] : mSendSourceIndex[mix];
    mFPGAMixer.SetInputMixCoefficient(input, mix, CoefficientOf(gain, invert), source);
}

void cInputMixerDriver::SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index)
{
    if (!IsMixValid(mix) || !IsSourceIndexValid(index))
        return;
    mSendSourceIndex[mix] = index;
    if (GetInputMixer() != nullptr)
        GetInputMixer()->RefreshGainsForNewSourcePoint(mix);
}

void cInputMixerDriver::SetAMMSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index)
{
    if (!IsMixValid(mix) || !IsSourceIndexValid(index))
        return;
    mAMMSendSourceIndex[mix] = index;
    if (GetInputMixer() != nullptr)
        GetInputMixer()->RefreshGainsForNewSourcePoint(mix);
}

void cInputMixerDriver::SetAMMInputStatus(UBYTE input, bool active)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", int(input));
        return;
    }
    mAMMInputStatus[input] = active;
    cInputMixer* mixer = GetInputMixer();
    if (mixer == nullptr)
        return;
    const int first = mixer->GetStartOfPAFLBusNumber();
    const int end = first + 2 * mixer->GetNumberOfPAFLBuses();
    for (int mix = first; mix < end && mix < kNumberOfMixes; ++mix)
        mixer->RefreshGainsForSpecificInput(input, UBYTE(mix));
}

void cInputMixerDriver::NewInputStereoConfiguration()
{
    if (GetInputMixer() == nullptr) {
        DebugErrTrace(TRACE_HERE, "Input mixer driver has no mixer");
        return;
    }
    GetInputMixer()->NewInputStereoConfiguration();
}

eInputMixSendSourceIndex cInputMixerDriver::GetSendSourcePoint(UBYTE mix) const
{
    return IsMixValid(mix) ? mSendSourceIndex[mix] : IMSSI_POST_DELAY;
}

eInputMixSendSourceIndex cInputMixerDriver::GetAMMSendSourcePoint(UBYTE mix) const
{
    return IsMixValid(mix) ? mAMMSendSourceIndex[mix] : IMSSI_POST_DELAY;
}

bool cInputMixerDriver::GetAMMInputStatus(UBYTE input) const
{
    return input < kNumberOfInputs && mAMMInputStatus[input];
}
