#include "StageBox/Core/FX/FXGlobalTapTempo.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"

#include <cstring>

namespace {

constexpr UWORD kTapStartSentinel = 0x4261;
constexpr UWORD kTapEndSentinel = 0x6529;

UWORD LimitTime(UWORD ms)
{
    return cFXProgramDefine::RangeLimitValue(ms, cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax());
}

} // namespace

cFXGlobalTapTempo::cFXGlobalTapTempo(cDSPM5637x* dsp, const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mDSP(dsp)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mTime = storage.AllocateBBSRAM(sizeof(UWORD));
    mFlag = storage.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kTapStartSentinel, mEndSentinel, kTapEndSentinel, name)) {
        const UWORD time = kDefaultMs;
        std::memcpy(mTime, &time, sizeof(time));
        *mFlag = 0;
        *mStartSentinel = kTapStartSentinel;
        *mEndSentinel = kTapEndSentinel;
    }
    WriteIndicatorPeriod();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}

UWORD cFXGlobalTapTempo::GetGlobalMs() const
{
    UWORD time;
    std::memcpy(&time, mTime, sizeof(time));
    return time;
}

bool cFXGlobalTapTempo::GetFlag() const
{
    return *mFlag != 0;
}

void cFXGlobalTapTempo::SetGlobalBPMFromMIDI(UWORD bpm)
{
    (void)bpm;
}

ULONG cFXGlobalTapTempo::IndicatorPeriod(UWORD ms)
{
    return 2 * ULONG(48 * ULONG(ms));
}

void cFXGlobalTapTempo::WriteIndicatorPeriod()
{
    if (mDSP == nullptr)
        return;
    const ULONG period = IndicatorPeriod(GetGlobalMs());
    for (ULONG address : kIndicatorPeriodAddresses)
        mDSP->WriteULONGYMem(address, period);
}

void cFXGlobalTapTempo::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChangedSinceTracking)
            ReplyFail(message);
        else
            ReplyStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "%s - tracking request without its flag", GetName());
            return;
        }
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceTracking = false;
        return;
    case kTimeMethod:
        if (CheckParameterPayloadLength(*this, message, 2))
            SetTime(message);
        return;
    case kFlagMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mChangedSinceTracking = true;
        *mFlag = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cFXGlobalTapTempo::SetTime(cKVNetMessage& message)
{
    const UWORD received = message.GetDataBufferUWORD(0);
    const UWORD time = LimitTime(received);
    mChangedSinceTracking = true;
    if (time == GetGlobalMs())
        return;
    std::memcpy(mTime, &time, sizeof(time));
    WriteIndicatorPeriod();
    WakeTimeFollowers();
    if (time != received)
        InformTime(INVALID_CONNECTION_ID, GetHandle());
    else
        InformOtherObjects(message);
}

// Records come from scenes, shows and peers: the time is held to the same limits as the
// parameter, so no record puts a tempo outside them into the units or the indicator.
void cFXGlobalTapTempo::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < kRecordLength) {
        DebugErrTrace(TRACE_HERE, "%s - status record of %d bytes, not %d", GetName(), int(message.GetLength()),
                      int(kRecordLength));
        return;
    }
    const UWORD time = LimitTime(message.GetDataBufferUWORD(0));
    std::memcpy(mTime, &time, sizeof(time));
    *mFlag = message.GetDataBufferUBYTE(2) != 0 ? 1 : 0;
    InformTime(INVALID_CONNECTION_ID, GetHandle());
    InformFlag();
    WriteIndicatorPeriod();
    WakeTimeFollowers();
    mChangedSinceTracking = true;
}

void cFXGlobalTapTempo::AddTimeFollower(cNetObject& follower)
{
    mTimeFollowers.Add(follower);
}

void cFXGlobalTapTempo::RemoveTimeFollower(cNetObject& follower)
{
    mTimeFollowers.Remove(follower);
}

void cFXGlobalTapTempo::WakeTimeFollowers()
{
    mTimeFollowers.WakeAll();
}

void cFXGlobalTapTempo::ReplyStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kRecordLength);
    mMessage.SetDataBufferUWORD(GetGlobalMs(), 0);
    mMessage.SetDataBufferUBYTE(*mFlag, 2);
    ReplyOK(request);
}

void cFXGlobalTapTempo::InformTime(UWORD connectionId, UWORD source)
{
    PrepareOwnParameterMessage(kTimeMethod, 2);
    mMessage.SetDataBufferUWORD(GetGlobalMs(), 0);
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = source;
    InformOtherObjects(mMessage);
}

void cFXGlobalTapTempo::InformFlag()
{
    PrepareOwnParameterMessage(kFlagMethod, 1);
    mMessage.SetDataBufferUBYTE(*mFlag, 0);
    InformOtherObjects(mMessage);
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == kTimeMethod) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GetGlobalMs(), 0);
    } else if (sourceMethod == kFlagMethod) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*mFlag, 0);
    } else {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
