#include "StageBox/Core/Processing/Gate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/DynamicsTimeConstants.h"
#include "StageBox/Core/Processing/GateDriver.h"

namespace {

constexpr UWORD kGateStartSentinel = 17188;
constexpr UWORD kGateEndSentinel = 16758;
constexpr GAIN kGateUnitDefaultDepth = 5120;

struct sGateUnitGateColumn
{
    GAIN mThreshold;
    UWORD mAttack;
    UWORD mHold;
    UWORD mRelease;
};

constexpr sGateUnitGateColumn kGateUnitGateDefaults = {-9216, 12072, 31374, 28852};
constexpr sGateUnitGateColumn kGateUnitDuckerDefaults = {-1792, 25625, 30428, 28714};

} // namespace

cGate::cGate(const char* name, cGateDriver& driver, cNonVolatileStorageManager& storage)
    : cSingleRecordAudioObject(name, kNumberOfParameters, false)
    , mDriver(driver)
    , mSentinels(kGateStartSentinel, kGateEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mType.Place(storage);
    mThreshold.Place(storage);
    mDepth.Place(storage);
    mHold.Place(storage);
    mHoldSamples.Place(storage);
    mRelease.Place(storage);
    mReleaseCoefficient.Place(storage);
    mAttack.Place(storage);
    mAttackCoefficient.Place(storage);
    mIn.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (mSentinels.AreCorrect(storage)) {
        UpdateGate();
    } else {
        mSafe = false;
        LoadDefaults();
        mSentinels.Write();
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cGate::~cGate()
{
    Unregister();
}

ULONG cGate::ConvertTimeToCoeff(UWORD time)
{
    return DynamicsTimeConstants::ExpCoefficient(time);
}

ULONG cGate::ConvertHoldTimeToCoeff(UWORD time)
{
    return DynamicsTimeConstants::HoldSamples(time);
}

void cGate::UpdateGate()
{
    mDriver.ChangeBypass(GetIn());
    mDriver.ChangeThreshold(GetThreshold());
    mDriver.ChangeDepth(GetType(), GetDepth());
    mDriver.ChangeRelease(mReleaseCoefficient.Get());
    mDriver.ChangeAttack(mAttackCoefficient.Get());
    mDriver.ChangeHold(mHoldSamples.Get());
}

void cGate::LoadColumn(UBYTE type)
{
    const sGateUnitGateColumn& column = type == GT_DUCKER ? kGateUnitDuckerDefaults : kGateUnitGateDefaults;
    mChanged = true;
    mType.Set(type);
    mThreshold.Set(column.mThreshold);
    mAttack.Set(column.mAttack);
    mAttackCoefficient.Set(ConvertTimeToCoeff(column.mAttack));
    mHold.Set(column.mHold);
    mHoldSamples.Set(ConvertHoldTimeToCoeff(column.mHold));
    mRelease.Set(column.mRelease);
    mReleaseCoefficient.Set(ConvertTimeToCoeff(column.mRelease));
    mDepth.Set(kGateUnitDefaultDepth);
    mIn.Set(0);
    InformAll();
    UpdateGate();
}

void cGate::LoadDefaults()
{
    LoadColumn(GT_GATE);
}

void cGate::LoadDefaultsByCurrentType()
{
    const UBYTE type = GetType();
    if (mType.Get() > GT_DUCKER) {
        DebugErrTrace(TRACE_HERE, "Unhandled Gate Type: %d", int(mType.Get()));
        LoadDefaults();
        return;
    }
    LoadColumn(type);
}

void cGate::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cGate::InformGain(UWORD method, GAIN gain)
{
    InformOwnUWORD(method, GainToUWORD(gain));
}

void cGate::InformAll()
{
    InformOwnUBYTE(kTypeMethod, GetType());
    InformOwnUBYTE(kInMethod, GetIn() ? 1 : 0);
    InformGain(kThresholdMethod, GetThreshold());
    InformGain(kDepthMethod, GetDepth());
    InformOwnUWORD(kAttackMethod, GetAttack());
    InformOwnUWORD(kReleaseMethod, GetRelease());
    InformOwnUWORD(kHoldMethod, GetHold());
}

void cGate::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (!IsOwnParameter(method)) {
        if (!HandleStoreRequest(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
    const bool oneByte = method == kTypeMethod || method == kInMethod;
    if (!CheckParameterPayloadLength(*this, message, oneByte ? 1 : 2))
        return;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const UWORD word = oneByte ? 0 : message.GetDataBufferUWORD(0);
    switch (method) {
    case kTypeMethod:
        SetType(byte);
        break;
    case kThresholdMethod:
        SetThreshold(word);
        break;
    case kAttackMethod:
        SetAttack(word);
        break;
    case kHoldMethod:
        SetHold(word);
        break;
    case kDepthMethod:
        SetDepth(word);
        break;
    case kReleaseMethod:
        SetRelease(word);
        break;
    default:
        SetEnable(byte);
        break;
    }
    mChanged = true;
    InformOtherObjects(message);
}

void cGate::SetType(UBYTE type)
{
    // An unknown type is kept; the driver traces it and leaves the depth words alone.
    mType.Set(type);
    mDriver.ChangeDepth(type, GetDepth());
}

void cGate::SetThreshold(UWORD code)
{
    mThreshold.Set(UWORDToGain(code));
    mDriver.ChangeThreshold(GetThreshold());
}

void cGate::SetAttack(UWORD time)
{
    mAttack.Set(time);
    mAttackCoefficient.Set(ConvertTimeToCoeff(time));
    mDriver.ChangeAttack(mAttackCoefficient.Get());
}

void cGate::SetHold(UWORD time)
{
    mHold.Set(time);
    mHoldSamples.Set(ConvertHoldTimeToCoeff(time));
    mDriver.ChangeHold(mHoldSamples.Get());
}

void cGate::SetDepth(UWORD code)
{
    mDepth.Set(UWORDToGain(code));
    mDriver.ChangeDepth(GetType(), GetDepth());
}

void cGate::SetRelease(UWORD time)
{
    mRelease.Set(time);
    mReleaseCoefficient.Set(ConvertTimeToCoeff(time));
    mDriver.ChangeRelease(mReleaseCoefficient.Get());
}

void cGate::SetEnable(UBYTE in)
{
    mIn.Set(in != 0 ? 1 : 0);
    mDriver.ChangeBypass(GetIn());
}

void cGate::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != 1 && version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers: %d", int(version));
        return;
    }
    if (!ReadRecordOfLength(message, version, version == 1 ? kVersion1RecordLength : kStatusRecordLength))
        return;
    const int o = version == 1 ? 0 : 1;
    const UBYTE type = version == 1 ? UBYTE(GT_GATE) : message.GetDataBufferUBYTE(1);
    const GAIN threshold = message.GetDataBufferSWORD(1 + o);
    const GAIN depth = message.GetDataBufferSWORD(3 + o);
    const UWORD hold = message.GetDataBufferUWORD(5 + o);
    const ULONG holdSamples = message.GetDataBufferULONG(7 + o);
    const UWORD release = message.GetDataBufferUWORD(11 + o);
    const ULONG releaseCoefficient = message.GetDataBufferULONG(13 + o);
    const UWORD attack = message.GetDataBufferUWORD(17 + o);
    const ULONG attackCoefficient = message.GetDataBufferULONG(19 + o);
    const bool in = message.GetDataBufferUBYTE(23 + o) != 0;
    // The record's sample count and coefficients are kept and written as they are.
    if (threshold != GetThreshold()) {
        mThreshold.Set(threshold);
        mDriver.ChangeThreshold(threshold);
        InformGain(kThresholdMethod, threshold);
    }
    if (type != GetType() || depth != GetDepth()) {
        mType.Set(type);
        mDepth.Set(depth);
        mDriver.ChangeDepth(type, depth);
        InformOwnUBYTE(kTypeMethod, type);
        InformGain(kDepthMethod, depth);
    }
    mHoldSamples.Set(holdSamples);
    if (hold != GetHold()) {
        mHold.Set(hold);
        mDriver.ChangeHold(holdSamples);
        InformOwnUWORD(kHoldMethod, hold);
    }
    mReleaseCoefficient.Set(releaseCoefficient);
    if (release != GetRelease()) {
        mRelease.Set(release);
        mDriver.ChangeRelease(releaseCoefficient);
        InformOwnUWORD(kReleaseMethod, release);
    }
    mAttackCoefficient.Set(attackCoefficient);
    if (attack != GetAttack()) {
        mAttack.Set(attack);
        mDriver.ChangeAttack(attackCoefficient);
        InformOwnUWORD(kAttackMethod, attack);
    }
    if (in != GetIn()) {
        mIn.Set(in ? 1 : 0);
        mDriver.ChangeBypass(in);
        InformOwnUBYTE(kInMethod, in ? 1 : 0);
    }
    mChanged = true;
}

void cGate::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(GetType(), 1);
    mMessage.SetDataBufferSWORD(GetThreshold(), 2);
    mMessage.SetDataBufferSWORD(GetDepth(), 4);
    mMessage.SetDataBufferUWORD(GetHold(), 6);
    mMessage.SetDataBufferULONG(mHoldSamples.Get(), 8);
    mMessage.SetDataBufferUWORD(GetRelease(), 12);
    mMessage.SetDataBufferULONG(mReleaseCoefficient.Get(), 14);
    mMessage.SetDataBufferUWORD(GetAttack(), 18);
    mMessage.SetDataBufferULONG(mAttackCoefficient.Get(), 20);
    mMessage.SetDataBufferUBYTE(GetIn() ? 1 : 0, 24);
    ReplyOK(request);
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kTypeMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, GetType());
        return;
    case kInMethod:
        AnswerUBYTE(connectionId, handle, destinationMethod, GetIn() ? 1 : 0);
        return;
    case kThresholdMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(GetThreshold()));
        return;
    case kDepthMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(GetDepth()));
        return;
    case kAttackMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetAttack());
        return;
    case kHoldMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetHold());
        return;
    case kReleaseMethod:
        AnswerUWORD(connectionId, handle, destinationMethod, GetRelease());
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
