#include "StageBox/Core/DCALevelsAndMutes.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Mixer.h"

cDCALevelsAndMutes::cDCALevelsAndMutes(const sMixerConfigurationSettings& mixerConfiguration)
    : cNetObject("DCA Levels and Mutes", kNumberOfParameters, false, false)
    , mMixerConfiguration(mixerConfiguration)
{
}

cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    Unregister();
}

void cDCALevelsAndMutes::ForgetMixer(const cMixer* mixer)
{
    if (mInputMixer == mixer)
        mInputMixer = nullptr;
    if (mFXReturnMixer == mixer)
        mFXReturnMixer = nullptr;
}

bool cDCALevelsAndMutes::IsPAFLBusValid(UBYTE paflBus) const
{
    if (paflBus < kMaximumNumberOfPAFLBuses)
        return true;
    DebugErrTrace(TRACE_HERE, "PAFL bus %d out of range", int(paflBus));
    return false;
}

UBYTE cDCALevelsAndMutes::GetNumberOfPAFLBuses() const
{
    const UBYTE count = mMixerConfiguration.mNumberOfPAFLs;
    return count < kMaximumNumberOfPAFLBuses ? count : kMaximumNumberOfPAFLBuses;
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS()
{
    const UBYTE count = GetNumberOfPAFLBuses();
    for (UBYTE paflBus = 0; paflBus < count; ++paflBus)
        SetPAFLActiveLEDS(paflBus);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    bool inputSide = mInputMixer != nullptr && mInputMixer->GetGlobalPAFLActive(paflBus);
    if (!inputSide && mFXReturnMixer != nullptr)
        inputSide = mFXReturnMixer->GetGlobalPAFLActive(paflBus);
    mInputSidePAFLActive[paflBus] = inputSide;
    // The listens of mix outputs put aside for an input-side listen come back with it gone.
    if (!inputSide && mPAFLOverride[paflBus])
        mPAFLOverride[paflBus] = false;

    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = UWORD(kPAFLActiveBaseMethod + paflBus);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE((inputSide || mOutputSidePAFLActive[paflBus]) ? 1 : 0, 0);
    InformOtherObjects(mMessage);
    mPAFLChanged = true;
}

void cDCALevelsAndMutes::CancelPAFLs(bool inputSide, UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    if (!mPAFLOverride[paflBus] && inputSide)
        mPAFLOverride[paflBus] = true;
    if (!mPAFLAddMode[paflBus])
        ClearPAFLs(paflBus);
}

void cDCALevelsAndMutes::ClearPAFLs(UBYTE paflBus)
{
    if (!IsPAFLBusValid(paflBus))
        return;
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        if (!mGroupPAFLState[group][paflBus])
            continue;
        mGroupPAFLState[group][paflBus] = false;
        mMessage.mConnectionId = INVALID_CONNECTION_ID;
        mMessage.mDestination = INVALID_HANDLE;
        mMessage.mSource = GetHandle();
        mMessage.mMethod = UWORD(kGroupPAFLStateBaseMethod + kMaximumNumberOfPAFLBuses * group + paflBus);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        InformOtherObjects(mMessage);
    }
    if (mInputMixer != nullptr)
        mInputMixer->CancelPAFLs(paflBus, false);
    if (mFXReturnMixer != nullptr)
        mFXReturnMixer->CancelPAFLs(paflBus, false);
}

// No monitor mixer is linked to this object yet, so the monitor outputs keep their state.
void cDCALevelsAndMutes::ControlMonitorChannels(bool, bool)
{
}
