#include "StageBox/Core/Processing/InsertNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/InsertDriver.h"

namespace {

constexpr UWORD kInsertStartSentinel = 17553;
constexpr UWORD kInsertEndSentinel = 8997;
constexpr UBYTE kInsertTransitionTicks = 3;

} // namespace

cInsertNetObject::cInsertNetObject(const char* name, cInsertDriver& driver, cNonVolatileStorageManager& storage,
                                   bool loadDefaults)
    : cSingleRecordObject(name, kNumberOfParameters, true, sStoreMethods{false, true, false})
    , mDriver(driver)
    , mSentinels(kInsertStartSentinel, kInsertEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mBypass.Place(storage);
    mLevelMode.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (loadDefaults || !mSentinels.AreCorrect(storage)) {
        Reset();
        mSentinels.Write();
    } else if (mLevelMode.Get() >= kNumberOfLevelModes) {
        // Storage written by something else: a mode that indexes nothing.
        DebugErrTrace(TRACE_HERE, "Unknown insert level mode %d", int(mLevelMode.Get()));
        mLevelMode.Set(ILM_DIGITAL);
    }
    mTransition = IT_MUTING;
    mCountdown = kInsertTransitionTicks;
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cInsertNetObject::~cInsertNetObject()
{
    Unregister();
}

void cInsertNetObject::StartTransition()
{
    mTransition = IT_MUTING;
    mCountdown = kInsertTransitionTicks;
    WakeForTicks();
}

void cInsertNetObject::Reset()
{
    mSafe = false;
    if (mBypass.Get() == 0 && mLevelMode.Get() == ILM_DIGITAL)
        return;
    mChanged = true;
    mBypass.Set(0);
    mLevelMode.Set(ILM_DIGITAL);
    StartTransition();
    InformOwnUBYTE(kBypassMethod, 0);
    InformOwnUBYTE(kLevelModeMethod, ILM_DIGITAL);
}

void cInsertNetObject::SetAssigned(bool assigned, bool internalReturn)
{
    const bool assignedChanged = assigned != mAssigned;
    const bool internalChanged = internalReturn != mInternalReturn;
    mAssigned = assigned;
    mInternalReturn = internalReturn;
    if (assignedChanged)
        InformOwnUBYTE(kAssignedMethod, BoolToUBYTE(assigned));
    if (assignedChanged || internalChanged)
        StartTransition();
}

void cInsertNetObject::InsertBypass(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (bypass != mBypass.Get()) {
        mBypass.Set(bypass);
        mChanged = true;
        StartTransition();
    }
    InformOtherObjects(message);
}

void cInsertNetObject::InsertLevelMode(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode >= kNumberOfLevelModes) {
        DebugErrTrace(TRACE_HERE, "Unknown insert level mode %d", int(mode));
        return;
    }
    if (mode != mLevelMode.Get()) {
        mLevelMode.Set(mode);
        mChanged = true;
        StartTransition();
    }
    InformOtherObjects(message);
}

void cInsertNetObject::ActionTick()
{
    switch (mTransition) {
    case IT_MUTING:
        if (mCountdown == kInsertTransitionTicks)
            mDriver.MuteReturn(kDuckGain);
        if (mCountdown <= 1) {
            mCountdown = 0;
            mTransition = IT_APPLY;
        } else {
            --mCountdown;
        }
        break;
    case IT_APPLY:
        mTransition = IT_IDLE;
        mDriver.SetBypassAndLevel(mAssigned, GetBypass(), mInternalReturn ? UBYTE(ILM_DIGITAL) : GetLevelMode());
        break;
    case IT_IDLE:
        // Nothing to do until the next change starts a transition.
        RestFromTicks();
        break;
    }
}

void cInsertNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kAssignedMethod:
        DebugErrTrace(TRACE_HERE, "Insert needs to be assigned via the channel mapper");
        return;
    case kBypassMethod:
        InsertBypass(message);
        return;
    case kLevelModeMethod:
        InsertLevelMode(message);
        return;
    default:
        break;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cInsertNetObject::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != 1 && version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "insert version mismatch %d", int(version));
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1)));
    UBYTE mode = message.GetDataBufferUBYTE(2);
    if (version == 1) {
        // The first records knew only digital or -10 dBV devices.
        mode = mode != 0 ? ILM_DIGITAL : ILM_MINUS_10_DBV;
    } else if (mode >= kNumberOfLevelModes) {
        DebugErrTrace(TRACE_HERE, "Unknown insert level mode %d", int(mode));
        return;
    }
    if (bypass != mBypass.Get() || mode != mLevelMode.Get()) {
        mBypass.Set(bypass);
        mLevelMode.Set(mode);
        StartTransition();
        InformOwnUBYTE(kBypassMethod, bypass);
        InformOwnUBYTE(kLevelModeMethod, mode);
    }
    mChanged = true;
}

void cInsertNetObject::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(mBypass.Get(), 1);
    mMessage.SetDataBufferUBYTE(GetLevelMode(), 2);
    ReplyOK(request);
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kAssignedMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mAssigned));
        return;
    case kBypassMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, mBypass.Get());
        return;
    case kLevelModeMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, GetLevelMode());
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
