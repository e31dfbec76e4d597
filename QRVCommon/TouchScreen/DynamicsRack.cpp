#include "QRVCommon/TouchScreen/DynamicsRack.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"


cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager* pointManager)
    : mPointManager(pointManager)
{
    if (mPointManager == nullptr)
        return;
    for (UBYTE unit = 0; unit < cDynamicsUnitClient::kNumberOfDynamicsUnits; unit += 2) {
        mUnits[unit] = std::make_unique<cDynamicsUnitClient>(unit, mPointManager);
        mUnits[unit + 1] = std::make_unique<cDynamicsUnitClient>(UBYTE(unit + 1), mPointManager);
        mUnits[unit]->SetPairedUnit(mUnits[unit + 1].get());
        mUnits[unit + 1]->SetPairedUnit(mUnits[unit].get());
        mPointManager->PerformInitialSendPointValidation(mUnits[unit].get());
        mPointManager->PerformInitialSendPointValidation(mUnits[unit + 1].get());
    }
}

cDynamicsRack::~cDynamicsRack()
{
    for (std::unique_ptr<cDynamicsUnitClient>& unit : mUnits)
        unit.reset();
}

void cDynamicsRack::SetTargetHostName(const char* rackHostName)
{
    for (const std::unique_ptr<cDynamicsUnitClient>& unit : mUnits)
        if (unit != nullptr)
            unit->SetTargetHostNameAndLink(rackHostName);
}

void cDynamicsRack::MixerConfigurationChanged(bool showRestore)
{
    for (const std::unique_ptr<cDynamicsUnitClient>& unit : mUnits)
        if (unit != nullptr)
            unit->MixerConfigurationChanged(showRestore);
}

void cDynamicsRack::InputConfigurationChanged()
{
    for (const std::unique_ptr<cDynamicsUnitClient>& unit : mUnits)
        if (unit != nullptr)
            unit->InputConfigurationChanged();
}

cDynamicsUnitClient* cDynamicsRack::GetDynamicsUnitClient(UBYTE unit) const
{
    // Refused: a number past the last unit would read beyond the array.
    if (unit >= mUnits.size()) {
        DebugErrTrace(TRACE_HERE, "Invalid dynamics unit: %d", int(unit));
        return nullptr;
    }
    return mUnits[unit].get();
}

// A unit is free while exactly the unassigned source feeds its input.
static bool IsUnitFree(const cDynamicsUnitClient* unit)
{
    if (unit == nullptr)
        return false;
    const sAudioSource source = unit->GetAudioSourceForFirstAudioReceivePoint();
    return source.mSourceType == SOURCE_MUTED_CHANNEL && source.mSourceNumber == 0;
}

UBYTE cDynamicsRack::FindFirstFreeUnit(bool single) const
{
    if (mPointManager == nullptr)
        return 0;
    const UBYTE step = single ? 1 : 2;
    for (UBYTE unit = 0; unit + step <= cDynamicsUnitClient::kNumberOfDynamicsUnits; unit += step) {
        if (IsUnitFree(mUnits[unit].get()) && (single || IsUnitFree(mUnits[unit + 1].get())))
            return unit;
    }
    return 0;
}
