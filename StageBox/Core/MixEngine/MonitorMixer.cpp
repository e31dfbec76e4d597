#include "StageBox/Core/MixEngine/MonitorMixer.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/MonitorMixerDriver.h"
#include "StageBox/Core/AudioObjects/StoredSettingsBlock.h"


cMonitorMixer::cMonitorMixer(cNonVolatileStorageManager& storage, cMonitorMixerDriver* driver,
                             cDCALevelsAndMutes* dcaLevelsAndMutes)
    : cNetObject("Monitor Mixer", kNumberOfParameters, false, false)
    , mDriver(driver)
    , mDCALevelsAndMutes(dcaLevelsAndMutes)
{
    bool keep = false;
    mStored = PlaceStoredSettingsBlock(storage, mUnalignedFallback, kStartSentinel, kEndSentinel, GetName(),
                                       "Monitor mixer has no aligned storage block; its values are kept in memory only", keep);
    if (!keep) {
        Reset();
        mStored->mStartSentinel = kStartSentinel;
        mStored->mEndSentinel = kEndSentinel;
    }
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetMonitorMixer(this);
    SetWedgeAndIEMGains();
    for (UBYTE paflBus = 0; paflBus < kNumberOfTrimmedPAFLBuses; ++paflBus)
        SetPFLTrim(paflBus);
    CreateAssignmentsUtility(cChannelMapper::kObjectName, cChannelMapper::kTalkbackActiveMethod, GetName(),
                             kTalkbackActiveMethod, false, 0, 1);
}

cMonitorMixer::~cMonitorMixer()
{
    Unregister();
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetMonitorMixer(nullptr);
}

void cMonitorMixer::Reset()
{
    mStored->mWedgeGain = 0;
    mStored->mWedgeMute = false;
    mStored->mIEMGain = 0;
    mStored->mIEMMute = false;
    for (GAIN& trim : mStored->mPFLTrim)
        trim = 0;
    mStored->mDimPAFLOnTalkback = false;
}

GAIN cMonitorMixer::GetPFLTrim(UBYTE paflBus) const
{
    return paflBus < kNumberOfTrimmedPAFLBuses ? mStored->mPFLTrim[paflBus] : GAIN_OFF;
}

// --- Messages ----------------------------------------------------------------------------------

void cMonitorMixer::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleParameter(message))
        InformOtherObjects(message);
}

bool cMonitorMixer::HandleParameter(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool gain = method == kWedgeGainMethod || method == kIEMGainMethod || method == kPFLTrimBaseMethod ||
                      method == kPFLTrimBaseMethod + 1;
    if (!CheckParameterPayloadLength(*this, message, gain ? 2 : 1))
        return false;
    if (gain) {
        const GAIN value = UWORDToGain(message.GetDataBufferUWORD(0));
        if (method == kWedgeGainMethod)
            WedgeGain(value);
        else if (method == kIEMGainMethod)
            IEMGain(value);
        else
            PFLTrim(UBYTE(method - kPFLTrimBaseMethod), value);
        return true;
    }
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    switch (method) {
    case kWedgeMuteMethod: WedgeMute(value); break;
    case kIEMMuteMethod: IEMMute(value); break;
    case kDimPAFLOnTalkbackMethod: DimPAFLonTalkBack(value); break;
    default: TalkbackActive(value); break;
    }
    return true;
}

void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod) || sourceMethod == kTalkbackActiveMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    switch (sourceMethod) {
    case kWedgeGainMethod:
    case kIEMGainMethod:
    case kPFLTrimBaseMethod:
    case kPFLTrimBaseMethod + 1: {
        GAIN value = mStored->mWedgeGain;
        if (sourceMethod == kIEMGainMethod)
            value = mStored->mIEMGain;
        else if (sourceMethod != kWedgeGainMethod)
            value = mStored->mPFLTrim[sourceMethod - kPFLTrimBaseMethod];
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(value), 0);
        break;
    }
    default: {
        bool value = mStored->mDimPAFLOnTalkback;
        if (sourceMethod == kWedgeMuteMethod)
            value = mStored->mWedgeMute;
        else if (sourceMethod == kIEMMuteMethod)
            value = mStored->mIEMMute;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
        break;
    }
    }
    SyscallSendMessage(mMessage);
}

void cMonitorMixer::SendUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

// --- Outputs -----------------------------------------------------------------------------------

void cMonitorMixer::SetWedgeAndIEMGains()
{
    if (mDriver == nullptr)
        return;
    mDriver->SetWedgeGain(mStored->mWedgeMute ? GAIN_OFF : mStored->mWedgeGain);
    mDriver->SetIEMGain(mStored->mIEMMute ? GAIN_OFF : mStored->mIEMGain);
}

void cMonitorMixer::WedgeGain(GAIN gain)
{
    mStored->mWedgeGain = gain;
    if (!mStored->mWedgeMute && mDriver != nullptr)
        mDriver->SetWedgeGain(gain);
}

void cMonitorMixer::WedgeMute(bool mute)
{
    mStored->mWedgeMute = mute;
    if (mDriver != nullptr)
        mDriver->SetWedgeGain(mute ? GAIN_OFF : mStored->mWedgeGain);
}

void cMonitorMixer::IEMGain(GAIN gain)
{
    mStored->mIEMGain = gain;
    if (!mStored->mIEMMute && mDriver != nullptr)
        mDriver->SetIEMGain(gain);
}

void cMonitorMixer::IEMMute(bool mute)
{
    mStored->mIEMMute = mute;
    if (mDriver != nullptr)
        mDriver->SetIEMGain(mute ? GAIN_OFF : mStored->mIEMGain);
}

void cMonitorMixer::SetWedgeMuteAndInform(bool mute)
{
    if (mStored->mWedgeMute == mute)
        return;
    WedgeMute(mute);
    SendUBYTE(kWedgeMuteMethod, BoolToUBYTE(mute));
}

void cMonitorMixer::SetIEMMuteAndInform(bool mute)
{
    if (mStored->mIEMMute == mute)
        return;
    IEMMute(mute);
    SendUBYTE(kIEMMuteMethod, BoolToUBYTE(mute));
}

void cMonitorMixer::ControlMonitorChannels(bool wedge, bool iem)
{
    if (wedge) {
        SetWedgeMuteAndInform(false);
        SetIEMMuteAndInform(!iem);
    } else if (iem) {
        SetIEMMuteAndInform(false);
        SetWedgeMuteAndInform(true);
    }
}

// --- PFL trims ---------------------------------------------------------------------------------

void cMonitorMixer::PFLTrim(UBYTE paflBus, GAIN trim)
{
    if (paflBus >= kNumberOfTrimmedPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "PAFL bus %d has no PFL trim", int(paflBus));
        return;
    }
    mStored->mPFLTrim[paflBus] = trim;
    SetPFLTrim(paflBus);
}

void cMonitorMixer::DimPAFLonTalkBack(bool dim)
{
    mStored->mDimPAFLOnTalkback = dim;
    for (UBYTE paflBus = 0; paflBus < kNumberOfTrimmedPAFLBuses; ++paflBus)
        SetPFLTrim(paflBus);
}

void cMonitorMixer::TalkbackActive(bool active)
{
    mTalkbackActive = active;
    for (UBYTE paflBus = 0; paflBus < kNumberOfTrimmedPAFLBuses; ++paflBus)
        SetPFLTrim(paflBus);
}

// The dim is taken off the trim in use; a trim that would fall below the gain range is off.
void cMonitorMixer::SetPFLTrim(UBYTE paflBus)
{
    if (paflBus >= cDCALevelsAndMutes::kMaximumNumberOfPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "PAFL bus %d out of range", int(paflBus));
        return;
    }
    if (paflBus >= kNumberOfTrimmedPAFLBuses)
        return;
    const bool pfl = mDCALevelsAndMutes != nullptr && mDCALevelsAndMutes->IsPFLTrimActive(paflBus);
    SLONG trim = pfl ? SLONG(mStored->mPFLTrim[paflBus]) : 0;
    if (mStored->mDimPAFLOnTalkback && mTalkbackActive && trim != GAIN_OFF) {
        trim -= kTalkbackDim;
        if (trim < GAIN_OFF)
            trim = GAIN_OFF;
    }
    if (mDriver != nullptr)
        mDriver->SetPFLTrimAtten(paflBus, GAIN(trim));
}
