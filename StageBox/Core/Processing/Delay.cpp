#include "StageBox/Core/Processing/Delay.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/DelayDriver.h"

namespace {

constexpr UWORD kDelayStartSentinel = 26293;
constexpr UWORD kDelayEndSentinel = 13991;
constexpr UBYTE kDelayMuteTicks = 3;

} // namespace

cDelay::cDelay(const char* name, cDelayDriver& driver, cNonVolatileStorageManager& storage, bool loadDefaults)
    : cSingleRecordAudioObject(name, kNumberOfParameters, true)
    , mDriver(driver)
    , mSentinels(kDelayStartSentinel, kDelayEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mDelay.Place(storage);
    mBypass.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage) || loadDefaults) {
        LoadDefaults();
        mSentinels.Write();
    }
    // The stored delay reaches the hardware on the second tick: the sequence starts pending.
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cDelay::~cDelay()
{
    Unregister();
}

void cDelay::StartSequence()
{
    mState = DS_CHANGE_PENDING;
    mTickCounter = kDelayMuteTicks;
    WakeForTicks();
}

void cDelay::SetDelay(UWORD samples)
{
    mChanged = true;
    if (samples == mDelay.Get())
        return;
    mDelay.Set(samples);
    StartSequence();
    mDelayChanged = true;
}

void cDelay::SetBypass(bool bypass)
{
    mChanged = true;
    if (bypass == GetBypass())
        return;
    mBypass.Set(bypass ? 1 : 0);
    StartSequence();
    mBypassChanged = true;
}

void cDelay::SetDelayAndInformOthers(UWORD samples)
{
    SetDelay(samples);
    InformOwnUWORD(kDelayMethod, GetDelay());
}

void cDelay::SetBypassAndInformOthers(bool bypass)
{
    SetBypass(bypass);
    InformOwnUBYTE(kBypassMethod, BoolToUBYTE(GetBypass()));
}

void cDelay::LoadDefaults()
{
    SetBypassAndInformOthers(false);
    SetDelayAndInformOthers(0);
}

void cDelay::ActionTick()
{
    if (!mDelayChanged && !mBypassChanged) {
        // Nothing to write until the delay or the bypass changes again.
        RestFromTicks();
        return;
    }
    switch (mState) {
    case DS_WRITE:
        mDelayChanged = false;
        mBypassChanged = false;
        mState = DS_IDLE;
        mDriver.SetDelay(GetBypass() ? 0 : GetDelay());
        mDriver.UnMuteDelay();
        return;
    case DS_CHANGE_PENDING:
        if (!mMuteOnDelayChange) {
            mState = DS_WRITE;
            return;
        }
        if (mTickCounter == kDelayMuteTicks)
            mDriver.MuteDelay(kMuteGain);
        if (mTickCounter > 0)
            --mTickCounter;
        if (mTickCounter == 0)
            mState = DS_WRITE;
        return;
    case DS_IDLE:
        RestFromTicks();
        return;
    }
}

void cDelay::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kDelayMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        SetDelay(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    case kBypassMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        SetBypass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    case kMuteOnDelayChangeMethod:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mMuteOnDelayChange = UBYTEToBool(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cAudioObject::EntrypointMessage(message);
}

void cDelay::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version > kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid version number");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    SetDelayAndInformOthers(message.GetDataBufferUWORD(1));
    SetBypassAndInformOthers(UBYTEToBool(message.GetDataBufferUBYTE(3)));
}

void cDelay::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUWORD(GetDelay(), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetBypass()), 3);
    ReplyOK(request);
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kDelayMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetDelay());
        return;
    case kBypassMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(GetBypass()));
        return;
    case kMuteOnDelayChangeMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mMuteOnDelayChange));
        return;
    default:
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
