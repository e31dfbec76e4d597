#include "QRVCommon/TouchScreen/Dynamics/DynamicsRack.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager* pointManager)
    : mPointManager(pointManager)
{
    if (mPointManager == nullptr)
        return;
    mUnits.reserve(cDynamicsUnitClient::kNumberOfDynamicsUnits);
    for (UBYTE unit = 0; unit < cDynamicsUnitClient::kNumberOfDynamicsUnits; ++unit)
        mUnits.push_back(std::make_unique<cDynamicsUnitClient>(unit, mPointManager));
}

cDynamicsRack::~cDynamicsRack() = default;

void cDynamicsRack::SetTargetHostName(const char* rackHostName)
{
    mTargetHostName = rackHostName != nullptr ? QByteArray(rackHostName) : QByteArray();
}

void cDynamicsRack::MixerConfigurationChanged(bool) {}

void cDynamicsRack::InputConfigurationChanged() {}

// A unit is free while the unassigned source feeds its input.
static bool IsUnitInputFree(const cAudioSendReceivePointManager& manager, UBYTE unit)
{
    const cAudioReceivePoint* input = manager.GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, unit);
    const cAudioSendPoint* source = input != nullptr ? input->GetSendPoint() : nullptr;
    return source == nullptr || source->GetSourceType() == SOURCE_MUTED_CHANNEL;
}

cDynamicsUnitClient* cDynamicsRack::GetDynamicsUnit(UBYTE unit) const
{
    if (unit >= mUnits.size())
    {
        DebugErrTrace(TRACE_HERE, "Invalid dynamics unit: %d", int(unit));
        return nullptr;
    }
    return mUnits[unit].get();
}

UBYTE cDynamicsRack::FindFirstFreeUnit(bool mono) const
{
    if (mPointManager == nullptr)
        return 0;
    const UBYTE step = mono ? 1 : 2;
    for (UBYTE unit = 0; unit + step <= cDynamicsUnitClient::kNumberOfDynamicsUnits; unit += step)
    {
        if (IsUnitInputFree(*mPointManager, unit) && (mono || IsUnitInputFree(*mPointManager, unit + 1)))
            return unit;
    }
    return 0;
}

#include "moc_DynamicsRack.cpp"
