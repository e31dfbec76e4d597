#include "QRVCommon/Preamps/AnalogueInput.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Preamps/AnalogueInputDriverBase.h"

#include <algorithm>

namespace {

constexpr UWORD kAnalogueInputStartSentinel = 4900;
constexpr UWORD kAnalogueInputEndSentinel = 10280;

} // namespace

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UWORD number,
                               const char* name)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
    , mNumber(number)
    , mBlock(reinterpret_cast<sStoredBlock*>(storage.AllocateBBSRAM(sizeof(sStoredBlock))))
{
    if (!storage.AreSentinelsCorrect(&mBlock->mStartSentinel, kAnalogueInputStartSentinel, &mBlock->mEndSentinel,
                                     kAnalogueInputEndSentinel, name)) {
        mBlock->mGain = kDefaultGain;
        mBlock->mPad = 0;
        mBlock->mPhantomPower = 0;
        mBlock->mStartSentinel = kAnalogueInputStartSentinel;
        mBlock->mEndSentinel = kAnalogueInputEndSentinel;
    }
    mTrackingReference = TrackingReferenceOf(mBlock->mGain);
    if (mDriver != nullptr) {
        mDriver->SetGain(mNumber, mBlock->mGain);
        mDriver->SetPad(mNumber, GetPad());
        mDriver->SetPhPwr(mNumber, GetPhantomPower());
    }
}

cAnalogueInput::~cAnalogueInput()
{
    Unregister();
}

SWORD cAnalogueInput::AddRelativeGain(SWORD earlier, SWORD later, SLONG current)
{
    return SWORD(std::clamp<SLONG>(current + later - earlier, kLowestGain, kHighestGain));
}

void cAnalogueInput::InformOwnWord(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cAnalogueInput::InformOtherObjectsOfGainChange()
{
    InformOwnWord(kGain, GainToUWORD(mBlock->mGain));
    InformOwnWord(kGainNoTracking, GainToUWORD(mBlock->mGain));
}

void cAnalogueInput::InformOtherObjectsOfPadChange(bool pad)
{
    InformByte(kPad, pad);
}

void cAnalogueInput::InformOtherObjectsOfPhantomPowerChange(bool phantomPower)
{
    InformByte(kPhantomPower, phantomPower);
}

void cAnalogueInput::InformByte(UWORD method, bool value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cAnalogueInput::SendNewGainDeltaForGainCompensation(SWORD delta)
{
    InformOwnWord(kGainTrackingDelta, UWORD(delta));
}

void cAnalogueInput::DoGainTrackingDelta()
{
    const UWORD reference = TrackingReferenceOf(mBlock->mGain);
    if (reference == mTrackingReference)
        return;
    SendNewGainDeltaForGainCompensation(SWORD(SLONG(SWORD(mTrackingReference)) - SLONG(SWORD(reference))));
    mTrackingReference = reference;
}

void cAnalogueInput::SetGainFromWire(UWORD value, bool noTracking)
{
    mChangedSinceTracking = true;
    mBlock->mGain = UWORDToGain(value);
    if (!noTracking)
        DoGainTrackingDelta();
    if (mDriver != nullptr)
        mDriver->SetGain(mNumber, mBlock->mGain);
}

void cAnalogueInput::SetGain(SWORD gain)
{
    mBlock->mGain = gain;
    if (mDriver != nullptr)
        mDriver->SetGain(mNumber, gain);
    InformOtherObjectsOfGainChange();
}

void cAnalogueInput::SetPad(bool pad)
{
    mBlock->mPad = pad ? 1 : 0;
    StartMuteSequence();
    InformOtherObjectsOfPadChange(pad);
}

void cAnalogueInput::SetPhPwr(bool phantomPower)
{
    mBlock->mPhantomPower = phantomPower ? 1 : 0;
    StartMuteSequence();
    InformOtherObjectsOfPhantomPowerChange(phantomPower);
}

void cAnalogueInput::StartMuteSequence()
{
    mMuteState = MUTE_MUTING;
    mMuteCounter = kMuteTicks;
    WakeForTicks();
}

void cAnalogueInput::ActionTick()
{
    switch (mMuteState) {
    case MUTE_MUTING:
        if (mMuteCounter == kMuteTicks && mDriver != nullptr)
            mDriver->MuteInput(mNumber);
        if (--mMuteCounter == 0)
            mMuteState = MUTE_SWITCHING;
        break;
    case MUTE_SWITCHING:
        if (mDriver != nullptr) {
            mDriver->SetPhPwr(mNumber, GetPhantomPower());
            mDriver->SetPad(mNumber, GetPad());
        }
        mMuteCounter = kSwitchedTicks;
        mMuteState = MUTE_SWITCHED;
        break;
    case MUTE_SWITCHED:
        if (--mMuteCounter == 0) {
            if (mDriver != nullptr)
                mDriver->UnMuteInput(mNumber);
            mMuteState = MUTE_IDLE;
        }
        break;
    default:
        // Nothing to count down until the next switch of pad or phantom power.
        RestFromTicks();
        break;
    }
}

void cAnalogueInput::SetOffline(bool offline)
{
    if (offline == mOffline)
        return;
    mOffline = offline;
    if (offline) {
        mOfflineGain = mBlock->mGain;
        mOfflinePad = GetPad();
        mOfflinePhantomPower = GetPhantomPower();
        return;
    }
    // The hardware never saw what the preview set, so only the links hear of the return.
    mBlock->mGain = mOfflineGain;
    mBlock->mPad = mOfflinePad ? 1 : 0;
    mBlock->mPhantomPower = mOfflinePhantomPower ? 1 : 0;
    InformOtherObjectsOfGainChange();
    InformOtherObjectsOfPadChange(mOfflinePad);
    InformOtherObjectsOfPhantomPowerChange(mOfflinePhantomPower);
}

void cAnalogueInput::ResetStatus()
{
    mChangedSinceTracking = true;
    mBlock->mGain = kDefaultGain;
    mBlock->mPad = 0;
    mBlock->mPhantomPower = 0;
    if (mDriver != nullptr) {
        mDriver->SetGain(mNumber, kDefaultGain);
        mDriver->SetPad(mNumber, false);
        mDriver->SetPhPwr(mNumber, false);
    }
    InformOtherObjectsOfGainChange();
    InformOtherObjectsOfPadChange(false);
    InformOtherObjectsOfPhantomPowerChange(false);
    DoGainTrackingDelta();
}

bool cAnalogueInput::SetStatus(const cKVNetMessage& message, int offset, bool noApply)
{
    if (!message.IsInPayload(offset, kStatusRecordLength)) {
        DebugErrTrace(TRACE_HERE, "%s - status record too short, %d bytes", GetName(), int(message.GetLength()));
        return false;
    }
    if (message.GetDataBufferUBYTE(offset) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return false;
    }
    const SWORD gain = message.GetDataBufferSWORD(offset + 1);
    const bool pad = message.GetDataBufferUBYTE(offset + 3) != 0;
    const bool phantomPower = message.GetDataBufferUBYTE(offset + 4) != 0;
    if (gain != mBlock->mGain) {
        mBlock->mGain = gain;
        if (!noApply) {
            if (mDriver != nullptr)
                mDriver->SetGain(mNumber, gain);
            InformOtherObjectsOfGainChange();
        }
    }
    if (pad != GetPad()) {
        mBlock->mPad = pad ? 1 : 0;
        if (!noApply) {
            StartMuteSequence();
            InformOtherObjectsOfPadChange(pad);
        }
    }
    if (phantomPower != GetPhantomPower()) {
        mBlock->mPhantomPower = phantomPower ? 1 : 0;
        if (!noApply) {
            StartMuteSequence();
            InformOtherObjectsOfPhantomPowerChange(phantomPower);
        }
    }
    mChangedSinceTracking = true;
    return true;
}

void cAnalogueInput::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mMessage.SetDataBufferSWORD(mBlock->mGain, 1);
    mMessage.SetDataBufferUBYTE(mBlock->mPad, 3);
    mMessage.SetDataBufferUBYTE(mBlock->mPhantomPower, 4);
    ReplyOK(request);
}

void cAnalogueInput::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if (mTrackChanges && !mChangedSinceTracking) {
        ReplyFail(message);
        return;
    }
    if (!message.IsInPayload(0, 2 * kStatusRecordLength) || message.GetDataBufferUBYTE(0) != kStatusVersion ||
        message.GetDataBufferUBYTE(kStatusRecordLength) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "%s - relative update refused, %d bytes", GetName(), int(message.GetLength()));
        ReplyFail(message);
        return;
    }
    const SWORD earlier = message.GetDataBufferSWORD(1);
    const SWORD later = message.GetDataBufferSWORD(kStatusRecordLength + 1);
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mMessage.SetDataBufferSWORD(AddRelativeGain(earlier, later, mBlock->mGain), 1);
    mMessage.SetDataBufferUBYTE(mBlock->mPad, 3);
    mMessage.SetDataBufferUBYTE(mBlock->mPhantomPower, 4);
    ReplyOK(message);
}

void cAnalogueInput::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        if (SetStatus(message, 0, false))
            mTrackingReference = TrackingReferenceOf(mBlock->mGain);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackChanges && !mChangedSinceTracking) {
            ReplyFail(message);
            return;
        }
        [[fallthrough]];
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s - empty tracking request", GetName());
            return;
        }
        mTrackChanges = message.GetDataBufferUBYTE(0) != 0;
        mChangedSinceTracking = false;
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case kApplyStatusCommand:
        if (SetStatus(message, 0, false))
            DoGainTrackingDelta();
        return;
    default:
        break;
    }

    if (message.mMethod == kGain || message.mMethod == kGainNoTracking) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "%s - gain needs 2 bytes, got %d", GetName(), int(message.GetLength()));
            return;
        }
        const UWORD value = message.GetDataBufferUWORD(0);
        if (message.mMethod == kGain) {
            SetGainFromWire(value, false);
        } else {
            mChangedSinceTracking = true;
            mBlock->mGain = UWORDToGain(value);
            if (mDriver != nullptr)
                mDriver->SetGain(mNumber, mBlock->mGain);
            mTrackingReference = TrackingReferenceOf(mBlock->mGain);
        }
        InformOtherObjects(message);
        InformOwnWord(message.mMethod == kGain ? kGainNoTracking : kGain, value);
        return;
    }
    if (message.mMethod == kPhantomPower || message.mMethod == kPad) {
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s - switch needs 1 byte", GetName());
            return;
        }
        const UBYTE value = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        UBYTE& stored = message.mMethod == kPad ? mBlock->mPad : mBlock->mPhantomPower;
        if (value != stored) {
            mChangedSinceTracking = true;
            stored = value;
            StartMuteSequence();
        }
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kGain:
    case kGainNoTracking:
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(mBlock->mGain), 0);
        break;
    case kPhantomPower:
    case kPad:
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(sourceMethod == kPad ? mBlock->mPad : mBlock->mPhantomPower, 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SyscallSendMessage(mMessage);
}
