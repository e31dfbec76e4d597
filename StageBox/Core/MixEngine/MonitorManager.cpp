#include "StageBox/Core/MixEngine/MonitorManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MonitorManagerDriver.h"

namespace {

constexpr UBYTE kMonitorManagerFirstChannel = 1;

// The payload a choice of that point takes: the point, then its own bytes.
UWORD MonitorManagerPayloadLength(ULONG point)
{
    if (IsChannelMonitorSourcePoint(point))
        return 4;
    if (IsDynamicsMonitorSourcePoint(point))
        return 3;
    if (IsFXMonitorSourcePoint(point))
        return 2;
    return 1;
}

} // namespace

cMonitorManager::cMonitorManager(cMonitorManagerDriver* driver, cInputMixer* inputMixer,
                                 cFXMixerDriver* fxReturnMixerDriver, cMixMixer* mixMixer,
                                 cFXSendMixerDriver* fxSendMixerDriver)
    : cNetObject("Monitor Manager", kNumberOfListenPointBuses, true, false)
    , mDriver(driver)
    , mInputMixer(inputMixer)
    , mFXReturnMixerDriver(fxReturnMixerDriver)
    , mMixMixer(mixMixer)
    , mFXSendMixerDriver(fxSendMixerDriver)
{
    for (UBYTE paflBus = 0; paflBus < kNumberOfListenPointBuses; ++paflBus) {
        mListenPoints[paflBus] = {ACT_INPUT_CHANNEL, kMonitorManagerFirstChannel, kMonitorManagerFirstChannel, 0, MSP_NONE};
        mStates[paflBus] = LPS_IDLE;
        mCountdowns[paflBus] = kListenPointCountdown;
        WriteListenPoint(paflBus);
    }
}

cMonitorManager::~cMonitorManager()
{
    Unregister();
}

bool cMonitorManager::IsBusValid(UBYTE paflBus) const
{
    if (paflBus < kNumberOfListenPointBuses)
        return true;
    DebugErrTrace(TRACE_HERE, "PAFL bus %d has no listen point", int(paflBus));
    return false;
}

cMonitorManager::sListenPoint cMonitorManager::GetListenPoint(UBYTE paflBus) const
{
    if (!IsBusValid(paflBus))
        return {ACT_INPUT_CHANNEL, kMonitorManagerFirstChannel, kMonitorManagerFirstChannel, 0, MSP_NONE};
    return mListenPoints[paflBus];
}

bool cMonitorManager::IsListenPointPending(UBYTE paflBus) const
{
    return IsBusValid(paflBus) && mStates[paflBus] != LPS_IDLE;
}

void cMonitorManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= kListenPointBaseMethod && message.mMethod < kListenPointBaseMethod + kNumberOfListenPointBuses) {
        if (NewMonitorSourceMessage(message, UBYTE(message.mMethod - kListenPointBaseMethod)))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Any payload is taken as it came: what the driver cannot place it leaves alone, and bytes
// missing from a short payload read as 0.
cMonitorManager::sListenPoint cMonitorManager::ReadListenPoint(const cKVNetMessage& message, UBYTE paflBus) const
{
    sListenPoint choice = mListenPoints[paflBus];
    const UBYTE point = message.GetDataBufferUBYTE(0);
    choice.mPoint = eMonitorSourcePoint(point);
    choice.mEffectUnit = 0;
    if (IsChannelMonitorSourcePoint(point)) {
        choice.mChannelType = eAudioChannelType(message.GetDataBufferUBYTE(1));
        choice.mChannelA = message.GetDataBufferUBYTE(2);
        choice.mChannelB = message.GetDataBufferUBYTE(3);
    } else if (IsDynamicsMonitorSourcePoint(point)) {
        choice.mChannelType = ACT_NO_CHANNEL;
        choice.mChannelA = message.GetDataBufferUBYTE(1);
        choice.mChannelB = message.GetDataBufferUBYTE(2);
    } else if (IsFXMonitorSourcePoint(point)) {
        choice.mChannelType = ACT_NO_CHANNEL;
        choice.mChannelA = kMonitorManagerFirstChannel;
        choice.mChannelB = kMonitorManagerFirstChannel;
        choice.mEffectUnit = message.GetDataBufferUBYTE(1);
    }
    return choice;
}

bool cMonitorManager::NewMonitorSourceMessage(const cKVNetMessage& message, UBYTE paflBus)
{
    if (!IsBusValid(paflBus))
        return false;
    const sListenPoint choice = ReadListenPoint(message, paflBus);
    const sListenPoint& old = mListenPoints[paflBus];
    if (mDriver != nullptr) {
        if (IsChannelMonitorSourcePoint(old.mPoint) || IsDynamicsMonitorSourcePoint(old.mPoint))
            mDriver->ClearFPGAProcessorListenPoints(paflBus);
        else if (IsFXMonitorSourcePoint(old.mPoint))
            mDriver->ClearFXMonitorSettings(old.mEffectUnit, old.mPoint, paflBus);
    }
    mListenPoints[paflBus] = choice;
    MutePAFLBuss(choice.mPoint != MSP_NONE, paflBus);
    mCountdowns[paflBus] = kListenPointCountdown;
    mStates[paflBus] = LPS_COUNTING;
    WakeForTicksFromAnyThread();
    return true;
}

void cMonitorManager::MutePAFLBuss(bool mute, UBYTE paflBus)
{
    if (mInputMixer != nullptr)
        mInputMixer->MutePAFLBuss(mute, paflBus);
    if (mFXReturnMixerDriver != nullptr && mFXReturnMixerDriver->GetFXMixer() != nullptr)
        mFXReturnMixerDriver->GetFXMixer()->MutePAFLBuss(mute, paflBus);
    if (mFXSendMixerDriver != nullptr && mFXSendMixerDriver->GetMixer() != nullptr)
        mFXSendMixerDriver->GetMixer()->MutePAFLBuss(mute, paflBus);
    if (mMixMixer != nullptr)
        mMixMixer->MutePAFLBuss(mute, paflBus);
}

void cMonitorManager::WriteListenPoint(UBYTE paflBus)
{
    if (mDriver == nullptr)
        return;
    const sListenPoint& choice = mListenPoints[paflBus];
    mDriver->NewMonitorSettings(choice.mChannelType, choice.mChannelA, choice.mChannelB, choice.mEffectUnit,
                                choice.mPoint, paflBus);
}

// Rests once no listen point counts down or waits to be written; a new choice wakes it.
void cMonitorManager::ActionTick()
{
    bool pending = false;
    for (UBYTE paflBus = 0; paflBus < kNumberOfListenPointBuses; ++paflBus) {
        if (mStates[paflBus] == LPS_COUNTING) {
            if (mCountdowns[paflBus]-- == 1)
                mStates[paflBus] = LPS_DUE;
        } else if (mStates[paflBus] == LPS_DUE) {
            WriteListenPoint(paflBus);
            mStates[paflBus] = LPS_IDLE;
        }
        pending = pending || mStates[paflBus] != LPS_IDLE;
    }
    if (!pending)
        RestFromTicks();
}

void cMonitorManager::ClearFXMonitorListen(UBYTE effectUnit, eMonitorSourcePoint point, UBYTE paflBus)
{
    if (!IsBusValid(paflBus))
        return;
    const sListenPoint& choice = mListenPoints[paflBus];
    if (!IsFXMonitorSourcePoint(choice.mPoint) || choice.mPoint != point || choice.mEffectUnit != effectUnit)
        return;
    cKVNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = UWORD(kListenPointBaseMethod + paflBus);
    message.SetDataBufferUBYTE(MSP_NONE, 0);
    if (NewMonitorSourceMessage(message, paflBus))
        InformOtherObjects(message);
}

void cMonitorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < kListenPointBaseMethod || sourceMethod >= kListenPointBaseMethod + kNumberOfListenPointBuses) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const sListenPoint& choice = mListenPoints[sourceMethod - kListenPointBaseMethod];
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(MonitorManagerPayloadLength(choice.mPoint));
    mMessage.SetDataBufferUBYTE(UBYTE(choice.mPoint), 0);
    if (IsChannelMonitorSourcePoint(choice.mPoint)) {
        mMessage.SetDataBufferUBYTE(UBYTE(choice.mChannelType), 1);
        mMessage.SetDataBufferUBYTE(choice.mChannelA, 2);
        mMessage.SetDataBufferUBYTE(choice.mChannelB, 3);
    } else if (IsDynamicsMonitorSourcePoint(choice.mPoint)) {
        mMessage.SetDataBufferUBYTE(choice.mChannelA, 1);
        mMessage.SetDataBufferUBYTE(choice.mChannelB, 2);
    } else if (IsFXMonitorSourcePoint(choice.mPoint)) {
        mMessage.SetDataBufferUBYTE(choice.mEffectUnit, 1);
    }
    SyscallSendMessage(mMessage);
}
