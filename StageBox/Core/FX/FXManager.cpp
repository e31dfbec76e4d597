#include "StageBox/Core/FX/FXManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/FXUnitRecord.h"
#include "StageBox/Core/FX/FXClock.h"
#include "StageBox/Core/FX/FXDSPCodeImages.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/MixEngine/MonitorManager.h"

#include <cmath>
#include <cstring>

namespace {

constexpr UWORD kUnitStartSentinel = 0x4121;
constexpr UWORD kUnitEndSentinel = 0x4238;
constexpr UBYTE kFreshVersion = 2;
constexpr UBYTE kRecordVersion = FXUnitRecord::kVersion;
constexpr UWORD kCentrePosition = FXUnitRecord::kCentrePosition;
constexpr GAIN kFreshGain = FXUnitRecord::kFreshGain;
constexpr UBYTE kNameFieldLength = FXUnitRecord::kNameFieldLength;
constexpr UBYTE kLastPosition = 44;
constexpr ULONG kSubTsDelayCode = 5;
constexpr UWORD kQuarterNote = 0x8070;
constexpr eIFXDSPParamSubType kSubTypeNotFound = 92;

// Record offsets.
constexpr int kRecordType = FXUnitRecord::kType;
constexpr int kRecordName = FXUnitRecord::kName;
constexpr int kRecordFirstValues = FXUnitRecord::kFirstValues;
constexpr int kRecordPosition = FXUnitRecord::kPosition;
constexpr int kRecordSecondValues = FXUnitRecord::kSecondValues;
constexpr int kRecordWetGain = FXUnitRecord::kWetGain;
constexpr int kRecordDryGain = FXUnitRecord::kDryGain;
constexpr UBYTE kSlotsPerRecordBlock = FXUnitRecord::kSlotsPerBlock;

constexpr GAIN kWetDryLaw[cFXManagerNetObject::kNumberOfWetDryPositions] = {
    0,     -25,   -51,   -102,  -128,  -204,  -256,  -307,  -332,  -358,  -409,  -460,  -512,  -563,   -614,
    -665,  -716,  -768,  -793,  -832,  -896,  -960,  -1024, -1088, -1152, -1280, -1536, -1792, -2048,  -2304,
    -2560, -2816, -3072, -3328, -3584, -3840, -4096, -4352, -4608, -4864, -5120, -5632, -6144, -7680, -32767,
};

bool gCodeUpdateAccess[cFXManagerDriver::kNumberOfFXUnits] = {};
// The two units of the other core of the same group of four, per unit.
UBYTE gFirstPartner[cFXManagerDriver::kNumberOfFXUnits] = {};
UBYTE gSecondPartner[cFXManagerDriver::kNumberOfFXUnits] = {};
bool gPartnersCalculated = false;

template <typename T>
T Load(const UBYTE* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <typename T>
void Store(UBYTE* bytes, T value)
{
    std::memcpy(bytes, &value, sizeof(T));
}

bool IsUnhandledProgram(ULONG program)
{
    return program >= IFX_NUMBER_OF_PROG_TYPES || program == IFX_PROG_OVERDRIVE || program == IFX_PROG_DISTORTION ||
           program == IFX_PROG_CHANNEL_MODEL;
}

UWORD DBToGainWord(int dB)
{
    return UWORD(0x8000 + 256 * dB);
}

// The delay and note parameters of the two programs that follow the global tap tempo.
struct sTempoDelayTypes
{
    eIFXDSPParamType mDelay;
    eIFXDSPParamSubType mLeft;
    eIFXDSPParamSubType mRight;
    eIFXDSPParamType mNote;
    eIFXDSPParamType mMode;
};

bool TempoDelayTypesOf(ULONG program, sTempoDelayTypes& types)
{
    if (program == IFX_PROG_BUCKET_BRIGADE) {
        types = {202, 87, 88, 210, 211};
        return true;
    }
    if (program == IFX_PROG_BEAT_DELAY) {
        types = {215, 89, 90, 224, 225};
        return true;
    }
    return false;
}

constexpr eIFXDSPParamType kLockGlobalType = 180;
constexpr eIFXDSPParamType kGatedAttack = 54;
constexpr eIFXDSPParamType kGatedRelease = 56;
constexpr eIFXDSPParamType kFirstCrossover = 126;
constexpr SWORD kGatedTotalMs = 500;
constexpr double kCrossoverRatio = 2.414;

// Whether two adjacent crossovers sit closer than the ratio. The lower one is held below the
// upper one by the same ratio it is pushed by (0.414 would leave a pair at exactly 2.414 too
// close by 0.06%, so an edit to the value an edit left would move it again), and a stored
// frequency is cut to its code (Hz = 4 x 2^(code / 4608)), so a pair one code short of the ratio
// counts as apart: what an edit or a recall stores is what the next edit takes unchanged.
bool CrossoversTooClose(double lower, double upper)
{
    static const double kOneCode = std::exp2(1.0 / 4608.0);
    return upper * kOneCode < lower * kCrossoverRatio;
}

} // namespace

cFXManagerNetObject::cFXManagerNetObject(const char* name, cFXManagerDriver* driver, cDSPM5637x* dsp, UBYTE fxNum,
                                         cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                                         cMonitorManager* monitorManager)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
    , mDSP(dsp)
    , mFXNum(fxNum < cFXManagerDriver::kNumberOfFXUnits ? fxNum : cFXManagerDriver::kNumberOfFXUnits - 1)
    , mTapTempo(tapTempo)
    , mMonitorManager(monitorManager)
    , mBands(*driver)
{
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        mChangedFlags[slot] = true;
        mParameterPendingChange[slot] = false;
        mPendingValues[slot] = 0;
    }
    CalculateScrubbingAccessLogic();
    AllocateStorage(storage);
    mBands.Reset();
    mLastGlobalTapMs = GetGlobalTapMs();
    if (mTapTempo != nullptr)
        mTapTempo->AddTimeFollower(*this);
    CreateAssignmentsUtility("Monitor Manager", 0x1000, GetName(), kFirstListenMethod, false, 0, 1);
    CreateAssignmentsUtility("Monitor Manager", 0x1001, GetName(), kFirstListenMethod + 1, false, 0, 1);
    mDriver->WetDry(GetDryGain(), GetWetGain());
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    Unregister();
    if (mTapTempo != nullptr)
        mTapTempo->RemoveTimeFollower(*this);
    ReleaseScrubbingAccess(mFXNum);
}

// --- storage -------------------------------------------------------------------------------

void cFXManagerNetObject::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mProgramType = storage.AllocateBBSRAM(sizeof(ULONG));
    mValues = storage.AllocateBBSRAM(sizeof(UWORD) * IFX_NUMBER_OF_SLOTS);
    mName = reinterpret_cast<char*>(storage.AllocateBBSRAM(kNameFieldLength));
    mPosition = storage.AllocateBBSRAM(sizeof(UWORD));
    mWetGain = storage.AllocateBBSRAM(sizeof(SWORD));
    mDryGain = storage.AllocateBBSRAM(sizeof(SWORD));
    mVersion = storage.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kUnitStartSentinel, mEndSentinel, kUnitEndSentinel, GetName()))
        LoadDefaults();
    *mStartSentinel = kUnitStartSentinel;
    *mEndSentinel = kUnitEndSentinel;
    // The name field is kept NUL-terminated whatever the storage held.
    mName[kMaximumNameLength] = '\0';
    LimitStoredValues();
}

void cFXManagerNetObject::LoadDefaults()
{
    Store<ULONG>(mProgramType, IFX_PROG_EMPTY_RACK);
    *mVersion = kFreshVersion;
    std::memset(mName, 0, kNameFieldLength);
    std::strncpy(mName, cFXProgramDefine::GetProgramName(IFX_PROG_EMPTY_RACK), kMaximumNameLength);
    std::memset(mValues, 0, sizeof(UWORD) * IFX_NUMBER_OF_SLOTS);
    Store<UWORD>(mPosition, kCentrePosition);
    Store<SWORD>(mWetGain, kFreshGain);
    Store<SWORD>(mDryGain, kFreshGain);
}

void cFXManagerNetObject::LimitStoredValues()
{
    // A stored program outside the table (a damaged file) runs as the empty rack.
    if (GetStoredProgramType() >= IFX_NUMBER_OF_PROG_TYPES)
        Store<ULONG>(mProgramType, IFX_PROG_EMPTY_RACK);
    if (GetWetDryPosition() > kLastPosition)
        Store<UWORD>(mPosition, kLastPosition);
    const ULONG program = GetStoredProgramType();
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
        Store<UWORD>(mValues + 2 * slot, cFXProgramDefine::RangeLimitSlotValue(program, slot, GetStoredValue(slot)));
}

ULONG cFXManagerNetObject::GetStoredProgramType() const
{
    return Load<ULONG>(mProgramType);
}

UWORD cFXManagerNetObject::GetStoredValue(UBYTE slot) const
{
    return slot < IFX_NUMBER_OF_SLOTS ? Load<UWORD>(mValues + 2 * slot) : 0;
}

UWORD cFXManagerNetObject::GetWetDryPosition() const
{
    return Load<UWORD>(mPosition);
}

GAIN cFXManagerNetObject::GetWetGain() const
{
    return Load<SWORD>(mWetGain);
}

GAIN cFXManagerNetObject::GetDryGain() const
{
    return Load<SWORD>(mDryGain);
}

GAIN cFXManagerNetObject::WetDryLawGain(UBYTE position)
{
    return kWetDryLaw[position < kNumberOfWetDryPositions ? position : kLastPosition];
}

// --- code-update access ----------------------------------------------------------------------

void cFXManagerNetObject::CalculateScrubbingAccessLogic()
{
    if (gPartnersCalculated)
        return;
    for (UBYTE unit = 0; unit < cFXManagerDriver::kNumberOfFXUnits; ++unit) {
        gFirstPartner[unit] = UBYTE((unit ^ 2) & ~1);
        gSecondPartner[unit] = UBYTE(gFirstPartner[unit] + 1);
    }
    gPartnersCalculated = true;
}

bool cFXManagerNetObject::RequestScrubbingAccess(UBYTE unit)
{
    if (unit >= cFXManagerDriver::kNumberOfFXUnits)
        return false;
    // Access may be asked before any unit exists (a driver alone): the tables are made then.
    CalculateScrubbingAccessLogic();
    if (!gCodeUpdateAccess[gFirstPartner[unit]] && !gCodeUpdateAccess[gSecondPartner[unit]])
        gCodeUpdateAccess[unit] = true;
    return gCodeUpdateAccess[unit];
}

void cFXManagerNetObject::ReleaseScrubbingAccess(UBYTE unit)
{
    if (unit < cFXManagerDriver::kNumberOfFXUnits)
        gCodeUpdateAccess[unit] = false;
}

bool cFXManagerNetObject::HasScrubbingAccess(UBYTE unit)
{
    return unit < cFXManagerDriver::kNumberOfFXUnits && gCodeUpdateAccess[unit];
}

// --- messages --------------------------------------------------------------------------------

void cFXManagerNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // Whatever the message changes, the next ticks take it up.
    WakeForTicks();
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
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
    default:
        break;
    }

    if (!IsOwnParameter(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == kProgramNameMethod) {
        SetProgramName(message, 0);
        MarkChanged();
        InformOtherObjects(message);
        return;
    }
    if (method >= kFirstValueMethod && method < kFirstValueMethod + IFX_NUMBER_OF_SLOTS) {
        ReceiveParameterValue(message, UBYTE(method - kFirstValueMethod));
        return;
    }
    switch (method) {
    case kWetDryPositionMethod: {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        // A position past the wet/dry law would index beyond its table: it is held to the last
        // one, and the corrected position goes back to the sender too.
        const UWORD received = message.GetDataBufferUWORD(0);
        Store<UWORD>(mPosition, std::min<UWORD>(received, kLastPosition));
        MarkChanged();
        RestoreWetDry();
        if (received > kLastPosition) {
            message.SetDataBufferUWORD(kLastPosition, 0);
            message.mConnectionId = INVALID_CONNECTION_ID;
        }
        InformOtherObjects(message);
        return;
    }
    case kWetGainMethod:
    case kDryGainMethod:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        Store<SWORD>(method == kWetGainMethod ? mWetGain : mDryGain, UWORDToGain(message.GetDataBufferUWORD(0)));
        MarkChanged();
        RestoreWetDry();
        InformOtherObjects(message);
        return;
    case kFirstListenMethod:
    case kFirstListenMethod + 1: {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        sListenSlot& listen = mListen[method - kFirstListenMethod];
        listen.mPoint = message.GetDataBufferUBYTE(0);
        const bool fxPoint = IsFXMonitorSourcePoint(listen.mPoint) && message.GetLength() >= 2;
        listen.mFXUnit = fxPoint ? message.GetDataBufferUBYTE(1) : 0;
        return;
    }
    case kStatusRecordMethod:
        SetStatus(message, message.mConnectionId, message.mSource);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "FXManager control parameters setting - NYI");
        DebugErrTrace(TRACE_HERE, "Method 0x%X, Length 0x%X", unsigned(method), unsigned(message.GetLength()));
        InformOtherObjects(message);
        return;
    }
}

void cFXManagerNetObject::SetProgramName(const cKVNetMessage& message, int offset)
{
    char name[kNameFieldLength] = {};
    for (int i = 0; i < kMaximumNameLength && offset + i < int(message.GetLength()); ++i) {
        const char c = char(message.GetDataBufferUBYTE(offset + i));
        if (c == '\0')
            break;
        name[i] = c;
    }
    std::memcpy(mName, name, kNameFieldLength);
}

void cFXManagerNetObject::ReceiveParameterValue(cKVNetMessage& message, UBYTE slot)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (value != GetStoredValue(slot)) {
        Store<UWORD>(mValues + 2 * slot, value);
        mChangedFlags[slot] = true;
    }
    MarkChanged();
    if (ForceParameterIntoRange(slot)) {
        // The corrected value goes back to the sender too.
        message.SetDataBufferUWORD(GetStoredValue(slot), 0);
        message.mConnectionId = INVALID_CONNECTION_ID;
    }
    InformOtherObjects(message);
}

void cFXManagerNetObject::SetStatus(const cKVNetMessage& message, UWORD connectionId, UWORD handle)
{
    if (message.GetLength() < kStatusRecordLength) {
        DebugErrTrace(TRACE_HERE, "SetStatus record too short: %d bytes", int(message.GetLength()));
        return;
    }
    UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < 1 || version > kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "SetStatus unhandled version number: %d", int(version));
        return;
    }
    ULONG program = message.GetDataBufferUWORD(kRecordType);
    if (program >= IFX_NUMBER_OF_PROG_TYPES) {
        program = IFX_PROG_EMPTY_RACK;
        version = kFreshVersion;
    }
    const bool programChange = program != GetStoredProgramType();
    if (programChange)
        mProgramChange = true;
    Store<ULONG>(mProgramType, program);
    SetProgramName(message, kRecordName);

    const auto storeValue = [this, programChange](UBYTE slot, UWORD value) {
        if (programChange || value != GetStoredValue(slot))
            mChangedFlags[slot] = true;
        Store<UWORD>(mValues + 2 * slot, value);
    };
    for (UBYTE slot = 0; slot < kSlotsPerRecordBlock; ++slot)
        storeValue(slot, message.GetDataBufferUWORD(kRecordFirstValues + 2 * slot));
    UWORD position = kCentrePosition;
    if (version == 1)
        version = kFreshVersion;
    else // A position past the wet/dry law would index beyond its table below.
        position = std::min<UWORD>(message.GetDataBufferUWORD(kRecordPosition), kLastPosition);
    for (UBYTE slot = 0; slot < kSlotsPerRecordBlock; ++slot) {
        const UWORD value = version >= 3 ? message.GetDataBufferUWORD(kRecordSecondValues + 2 * slot)
                                         : cFXProgramDefine::GetParameterType(eIFXDSPParamType(0)).mMin;
        storeValue(UBYTE(kSlotsPerRecordBlock + slot), value);
    }
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        const UWORD limited = cFXProgramDefine::RangeLimitSlotValue(program, slot, GetStoredValue(slot));
        if (limited != GetStoredValue(slot))
            storeValue(slot, limited);
    }
    Store<UWORD>(mPosition, position);
    if (version < kRecordVersion) {
        Store<SWORD>(mDryGain, kWetDryLaw[position]);
        Store<SWORD>(mWetGain, kWetDryLaw[kLastPosition - position]);
    } else {
        Store<SWORD>(mWetGain, UWORDToGain(message.GetDataBufferUWORD(kRecordWetGain)));
        Store<SWORD>(mDryGain, UWORDToGain(message.GetDataBufferUWORD(kRecordDryGain)));
    }
    *mVersion = kRecordVersion;
    mDriver->WetDry(GetDryGain(), GetWetGain());

    InformStatusRecord(connectionId, handle, &message);
    InformUWORD(kProgramTypeMethod, UWORD(program), connectionId, handle);
    InformName(connectionId, handle);
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        InformRange(slot, connectionId, handle);
        InformUWORD(UWORD(kFirstValueMethod + slot), GetStoredValue(slot), connectionId, handle);
    }
    InformUWORD(kWetDryPositionMethod, GetWetDryPosition(), connectionId, handle);
    InformUWORD(kWetGainMethod, GainToUWORD(GetWetGain()), connectionId, handle);
    InformUWORD(kDryGainMethod, GainToUWORD(GetDryGain()), connectionId, handle);
    MarkChanged();

    if (cFXTapUtility::HasGlobalLockParameter(program) &&
        cFXProgramDefine::HasParameterIndex(program, kLockGlobalType, 0)) {
        const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, kLockGlobalType, 0);
        if (IFXOffsetStep(GetStoredValue(lock)) != 0) {
            mChangedFlags[lock] = true;
            UpdateFXGlobalTapTempo(program);
        }
    }
}

void cFXManagerNetObject::WriteStatusRecord(cKVNetMessage& message) const
{
    message.SetLength(kStatusRecordLength);
    message.SetDataBufferUBYTE(*mVersion, 0);
    message.SetDataBufferUWORD(UWORD(GetStoredProgramType()), kRecordType);
    for (UBYTE i = 0; i < kNameFieldLength; ++i)
        message.SetDataBufferUBYTE(i < kMaximumNameLength ? UBYTE(mName[i]) : 0, kRecordName + i);
    for (UBYTE slot = 0; slot < kSlotsPerRecordBlock; ++slot) {
        message.SetDataBufferUWORD(GetStoredValue(slot), kRecordFirstValues + 2 * slot);
        message.SetDataBufferUWORD(GetStoredValue(UBYTE(kSlotsPerRecordBlock + slot)), kRecordSecondValues + 2 * slot);
    }
    message.SetDataBufferUWORD(GetWetDryPosition(), kRecordPosition);
    message.SetDataBufferUWORD(GainToUWORD(GetWetGain()), kRecordWetGain);
    message.SetDataBufferUWORD(GainToUWORD(GetDryGain()), kRecordDryGain);
}

void cFXManagerNetObject::ReplyStatus(const cKVNetMessage& request)
{
    WriteStatusRecord(mMessage);
    ReplyOK(request);
}

void cFXManagerNetObject::InformUWORD(UWORD method, UWORD value, UWORD connectionId, UWORD handle)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = handle;
    InformOtherObjects(mMessage);
}

void cFXManagerNetObject::InformRange(UBYTE slot, UWORD connectionId, UWORD handle)
{
    const sIFXDSPParameterType& type = cFXProgramDefine::GetParameterType(GetStoredProgramType(), slot);
    PrepareOwnParameterMessage(UWORD(kFirstRangeMethod + slot), 5);
    mMessage.SetDataBufferUWORD(type.mMin, 0);
    mMessage.SetDataBufferUWORD(type.mMax, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = handle;
    InformOtherObjects(mMessage);
}

void cFXManagerNetObject::InformName(UWORD connectionId, UWORD handle)
{
    PrepareOwnParameterMessage(kProgramNameMethod, kNameFieldLength);
    for (UBYTE i = 0; i < kNameFieldLength; ++i)
        mMessage.SetDataBufferUBYTE(i < kMaximumNameLength ? UBYTE(mName[i]) : 0, i);
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = handle;
    InformOtherObjects(mMessage);
}

void cFXManagerNetObject::InformStatusRecord(UWORD connectionId, UWORD handle, const cKVNetMessage* received)
{
    if (received != nullptr) {
        mMessage = *received;
        mMessage.mMethod = kStatusRecordMethod;
    } else {
        PrepareOwnParameterMessage(kStatusRecordMethod, kStatusRecordLength);
        WriteStatusRecord(mMessage);
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = handle;
    InformOtherObjects(mMessage);
}

void cFXManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    const auto sendUWORD = [&](UWORD value) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(value, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    };
    if (sourceMethod == kProgramTypeMethod) {
        sendUWORD(UWORD(GetStoredProgramType()));
    } else if (sourceMethod == kProgramNameMethod) {
        mMessage.SetLength(kNameFieldLength);
        for (UBYTE i = 0; i < kNameFieldLength; ++i)
            mMessage.SetDataBufferUBYTE(i < kMaximumNameLength ? UBYTE(mName[i]) : 0, i);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    } else if (sourceMethod >= kFirstValueMethod && sourceMethod < kFirstValueMethod + IFX_NUMBER_OF_SLOTS) {
        sendUWORD(GetStoredValue(UBYTE(sourceMethod - kFirstValueMethod)));
    } else if (sourceMethod >= kFirstRangeMethod && sourceMethod < kFirstRangeMethod + IFX_NUMBER_OF_SLOTS) {
        const sIFXDSPParameterType& type =
            cFXProgramDefine::GetParameterType(GetStoredProgramType(), ULONG(sourceMethod - kFirstRangeMethod));
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(type.mMin, 0);
        mMessage.SetDataBufferUWORD(type.mMax, 2);
        mMessage.SetDataBufferUBYTE(0, 4);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    } else if (sourceMethod == kWetDryPositionMethod) {
        sendUWORD(GetWetDryPosition());
    } else if (sourceMethod == kWetGainMethod) {
        sendUWORD(GainToUWORD(GetWetGain()));
    } else if (sourceMethod == kDryGainMethod) {
        sendUWORD(GainToUWORD(GetDryGain()));
    } else if (sourceMethod == kStatusRecordMethod) {
        WriteStatusRecord(mMessage);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    } else {
        DebugErrTrace(TRACE_HERE, "IFX Method %X undefined at this level", unsigned(sourceMethod));
    }
}

// --- range forcing ---------------------------------------------------------------------------

bool cFXManagerNetObject::ForceParameterIntoRange(UBYTE slot)
{
    if (slot >= IFX_NUMBER_OF_SLOTS)
        return false;
    const ULONG program = GetStoredProgramType();
    const UWORD before = GetStoredValue(slot);
    Store<UWORD>(mValues + 2 * slot, cFXProgramDefine::RangeLimitSlotValue(program, slot, before));
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, slot);
    if (program == IFX_PROG_GATED_VERB)
        ForceGatedVerbTimes(slot, parameter.mParamType);
    else if (program == IFX_PROG_MULTIBC_FOUR || program == IFX_PROG_MULTIBC_THREE)
        ForceCrossoverRatio(parameter.mParamType);
    else if (program == IFX_PROG_BUCKET_BRIGADE || program == IFX_PROG_BEAT_DELAY)
        ForceNotesIntoTempo(slot, parameter.mParamType, parameter.mSubType);
    const bool corrected = GetStoredValue(slot) != before;
    if (corrected)
        mChangedFlags[slot] = true;
    return corrected;
}

bool cFXManagerNetObject::ForceGatedVerbTimes(UBYTE slot, eIFXDSPParamType type)
{
    if (type < kGatedAttack || type > kGatedRelease)
        return false;
    const ULONG program = GetStoredProgramType();
    SWORD times[3];
    for (eIFXDSPParamType t = kGatedAttack; t <= kGatedRelease; ++t) {
        const UWORD value = cFXProgramDefine::HasParameterIndex(program, t, 0)
                                ? GetStoredValue(cFXProgramDefine::GetParameterIndex(program, t, 0))
                                : 0x8000;
        times[t - kGatedAttack] = SWORD(IFXOffsetStep(value));
    }
    const SWORD excess = SWORD(times[0] + times[1] + times[2] - kGatedTotalMs);
    const SWORD time = times[type - kGatedAttack];
    if (time - excess < 0) {
        Store<UWORD>(mValues + 2 * slot, UWORD(0x8000));
        times[type - kGatedAttack] = 0;
        DebugErrTrace(TRACE_HERE, "%s exceeding Gated Verb Total", cFXProgramDefine::GetParameterType(type).mName);
        DebugErrTrace(TRACE_HERE,
                      "(Atk=%d Hld=%d Rel=%d ) time of 500ms. Release and hold may have been truncated",
                      int(times[0]), int(times[1]), int(times[2]));
        return true;
    }
    if (excess > 0) {
        Store<UWORD>(mValues + 2 * slot, IFXStepToOffset(time - excess));
        return true;
    }
    return false;
}

bool cFXManagerNetObject::ForceCrossoverRatio(eIFXDSPParamType type)
{
    const ULONG program = GetStoredProgramType();
    const int count = program == IFX_PROG_MULTIBC_FOUR ? 3 : 2;
    const int set = int(type) - int(kFirstCrossover);
    if (set < 0 || set >= count)
        return false;
    UBYTE slots[3] = {};
    double frequency[3] = {};
    double lowest[3] = {};
    double highest[3] = {};
    int first = set;
    int last = set;
    for (int i = 0; i < count; ++i) {
        const eIFXDSPParamType crossover = kFirstCrossover + eIFXDSPParamType(i);
        if (!cFXProgramDefine::HasParameterIndex(program, crossover, 0))
            continue;
        slots[i] = cFXProgramDefine::GetParameterIndex(program, crossover, 0);
        frequency[i] = UWORDToFreq(GetStoredValue(slots[i]));
        lowest[i] = UWORDToFreq(cFXProgramDefine::GetParameterType(crossover).mMin);
        highest[i] = UWORDToFreq(cFXProgramDefine::GetParameterType(crossover).mMax);
    }
    for (int i = set + 1; i < count && cFXProgramDefine::HasParameterIndex(program, kFirstCrossover + i, 0); ++i)
        last = i;
    for (int i = set - 1; i >= 0 && cFXProgramDefine::HasParameterIndex(program, kFirstCrossover + i, 0); --i)
        first = i;
    double result[3];
    std::memcpy(result, frequency, sizeof(result));
    // Push the lower neighbours down, then hold each at the ratio above a neighbour its limit held.
    for (int i = set - 1; i >= first; --i)
        if (CrossoversTooClose(result[i], result[i + 1]))
            result[i] = std::max(result[i + 1] / kCrossoverRatio, lowest[i]);
    for (int i = first; i < set; ++i)
        if (CrossoversTooClose(result[i], result[i + 1]))
            result[i + 1] = result[i] * kCrossoverRatio;
    // The same upwards.
    for (int i = set + 1; i <= last; ++i)
        if (CrossoversTooClose(result[i - 1], result[i]))
            result[i] = std::min(result[i - 1] * kCrossoverRatio, highest[i]);
    for (int i = last; i > set; --i)
        if (CrossoversTooClose(result[i - 1], result[i]))
            result[i - 1] = result[i] / kCrossoverRatio;
    bool changed = false;
    for (int i = first; i <= last; ++i) {
        if (result[i] == frequency[i])
            continue;
        const UWORD word = cFXProgramDefine::RangeLimitSlotValue(program, slots[i], FreqToUWORD(result[i]));
        if (word == GetStoredValue(slots[i]))
            continue;
        Store<UWORD>(mValues + 2 * slots[i], word);
        if (i == set) {
            changed = true;
        } else {
            mChangedFlags[slots[i]] = true;
            InformOtherObjectsOfNewFXParameterSetting(slots[i]);
        }
    }
    return changed;
}

bool cFXManagerNetObject::ForceNotesIntoTempo(UBYTE slot, eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    const ULONG program = GetStoredProgramType();
    sTempoDelayTypes types;
    if (!TempoDelayTypesOf(program, types))
        return false;
    const bool hasNotes = cFXProgramDefine::HasParameterIndex(program, types.mNote, types.mLeft) &&
                          cFXProgramDefine::HasParameterIndex(program, types.mNote, types.mRight);
    if (!hasNotes || !cFXProgramDefine::HasParameterIndex(program, types.mDelay, types.mLeft))
        return false;
    const UBYTE notes[2] = {cFXProgramDefine::GetParameterIndex(program, types.mNote, types.mLeft),
                            cFXProgramDefine::GetParameterIndex(program, types.mNote, types.mRight)};
    const UBYTE leftDelay = cFXProgramDefine::GetParameterIndex(program, types.mDelay, types.mLeft);
    const UBYTE longest = cFXTapUtility::GetMaximumNoteForBPM(cFXTapUtility::MsToBPMQuaterNote(GetStoredValue(leftDelay)));

    if (type == types.mDelay && subType == types.mLeft) {
        for (UBYTE note : notes)
            if (IFXOffsetStep(GetStoredValue(note)) > longest)
                SetStoredValueAndInform(note, IFXStepToOffset(longest));
        return false;
    }
    if (type == types.mNote) {
        if (IFXOffsetStep(GetStoredValue(slot)) <= longest)
            return false;
        Store<UWORD>(mValues + 2 * slot, IFXStepToOffset(longest));
        return true;
    }
    if (type == types.mMode && IFXOffsetStep(GetStoredValue(slot)) == 0) {
        for (UBYTE note : notes)
            if (GetStoredValue(note) != kQuarterNote)
                SetStoredValueAndInform(note, kQuarterNote);
    }
    return false;
}

void cFXManagerNetObject::SetStoredValueAndInform(UBYTE slot, UWORD value)
{
    Store<UWORD>(mValues + 2 * slot, value);
    mChangedFlags[slot] = true;
    InformOtherObjectsOfNewFXParameterSetting(slot);
}

// --- ticks and loads -------------------------------------------------------------------------

void cFXManagerNetObject::ActionTick()
{
    switch (mProgramState) {
    case PROGRAM_PARAMETER_LOADING:
        ProcessFXParameter(mParameterLoadingSlot);
        return;
    case PROGRAM_LOADING:
        LoadFXDSPProgram();
        return;
    case PROGRAM_IDLE:
        break;
    }
    if (mProgramChange) {
        mPendingProgram = GetStoredProgramType();
        for (bool& changed : mChangedFlags)
            changed = true;
        TakeUpChangedSlots();
        LoadFXDSPProgram();
        mProgramChange = false;
        return;
    }
    UpdateFXGlobalTapTempo(mActiveProgramTypeIndex);
    mPendingProgram = mActiveProgramTypeIndex;
    TakeUpChangedSlots();
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        if (!mParameterPendingChange[slot])
            continue;
        ProcessFXParameter(slot);
        if (mProgramState == PROGRAM_PARAMETER_LOADING) {
            mParameterLoadingSlot = slot;
            return;
        }
    }
    RestIfSettled();
}

// An idle unit with nothing left to take up waits for a message or a new tap time.
void cFXManagerNetObject::RestIfSettled()
{
    if (mProgramState != PROGRAM_IDLE || mProgramChange)
        return;
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        if (mChangedFlags[slot] || mParameterPendingChange[slot])
            return;
    }
    RestFromTicks();
}

void cFXManagerNetObject::TakeUpChangedSlots()
{
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        if (!mChangedFlags[slot])
            continue;
        const bool used = cFXProgramDefine::GetIFXParameter(mPendingProgram, slot).mParamType != 0;
        mParameterPendingChange[slot] = used;
        if (used)
            mPendingValues[slot] = GetStoredValue(slot);
        mChangedFlags[slot] = false;
    }
}

void cFXManagerNetObject::LoadFXDSPProgram()
{
    if (mProgramState == PROGRAM_IDLE) {
        mProgramState = PROGRAM_LOADING;
        mLoadStepTimeMs = GetTimeMs();
        mCodeLoadState = 1;
        mDriver->MuteDSPFXReturn();
    }
    for (UBYTE bus = 0; bus < 2; ++bus) {
        const sListenSlot& listen = mListen[bus];
        if (mMonitorManager != nullptr && IsFXMonitorSourcePoint(listen.mPoint) && listen.mFXUnit == mFXNum)
            mMonitorManager->ClearFXMonitorListen(mFXNum, eMonitorSourcePoint(listen.mPoint), bus);
    }
    const int64_t elapsed = GetTimeMs() - mLoadStepTimeMs;
    switch (mCodeLoadState) {
    case 1:
        if (elapsed >= kMutingWaitMs && RequestScrubbingAccess(mFXNum)) {
            mDriver->BeginDSPFXCodeUpdate(mFXNum);
            mDriver->CleanRampedMemory();
            mCodeLoadState = 2;
            mLoadStepTimeMs = GetTimeMs();
        }
        return;
    case 2:
        if (elapsed >= kCodeUpdateWaitMs) {
            CompleteLoadFXDSPProgram();
            mCodeLoadState = 0;
        }
        return;
    default:
        DebugErrTrace(TRACE_HERE, "mCodeLoadState: %d  is an invalid state", int(mCodeLoadState));
        return;
    }
}

void cFXManagerNetObject::CompleteLoadFXDSPProgram()
{
    if (mPendingProgram != mActiveProgramTypeIndex) {
        mActiveProgramTypeIndex = mPendingProgram;
        const ULONG code = cFXProgramDefine::GetDSPCode(mActiveProgramTypeIndex);
        const ULONG* image = GetFXCodeImage(code);
        if (image == nullptr) {
            DebugErrTrace(TRACE_HERE, "mFXNum %d Code = %d out of range)", int(mFXNum), int(code));
            image = FXMuteCode;
        }
        if (code == kSubTsDelayCode)
            mDriver->InvalidateSubTsMode();
        mDriver->LoadDSPCode(image, GetAddresses().mProgramCodeAddress, cFXManagerDriver::kProgramCodeWords);
    }
    ConfigureBandsAndConstants();
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot)
        if (mParameterPendingChange[slot])
            ProcessFXParameter(slot);
    mDriver->UnMuteDSPFXReturn();
    mDriver->EndDSPFXCodeUpdate(mFXNum);
    ReleaseScrubbingAccess(mFXNum);
    mProgramState = PROGRAM_IDLE;
}

void cFXManagerNetObject::ConfigureBandsAndConstants()
{
    const ULONG config = cFXProgramDefine::GetDSPConfig(mActiveProgramTypeIndex);
    mBands.ConfigureEightPEQs(cFXPEQBands::GetPresets(config));
    if (config == 8 || config == 9) {
        // The gated programs set only their two cut filters.
        mBands.SetPEQGain(0, 0x8000);
        mBands.SetPEQFreq(0, 0x29CB);
        mBands.SetPEQQ(0, 0x100);
        mBands.SetPEQType(0, FX_BIQUAD_HPF);
        mBands.SetPEQGain(1, 0x8000);
        mBands.SetPEQFreq(1, 0xDFA7);
        mBands.SetPEQQ(1, 0x100);
        mBands.SetPEQType(1, FX_BIQUAD_LPF_40);
    }
    WriteFamilyConstants(config);
}

void cFXManagerNetObject::ProcessFXParameter(UBYTE slot)
{
    if (slot >= IFX_NUMBER_OF_SLOTS)
        return;
    const ULONG program = mActiveProgramTypeIndex;
    const sIFXCCParameter definition = cFXProgramDefine::GetIFXParameter(program, slot);
    const sIFXCCParameter parameter = definition;
    const UWORD value = definition.mControlMode == IFX_SLOT_FIXED ? UWORD(definition.mFixedValue) : mPendingValues[slot];

    if (ProcessBandParameter(slot, parameter.mParamType, value)) {
        mParameterPendingChange[slot] = false;
        return;
    }
    if (IsUnhandledProgram(program)) {
        DebugErrTrace(TRACE_HERE, "FX %d, mActiveProgramTypeIndex %d not handled", int(mFXNum), int(program));
    } else if (IsProgramWithoutParameters(program)) {
        mParameterPendingChange[slot] = false;
        return;
    } else {
        ProcessFamilyParameters(program, parameter);
    }

    switch (mProgramState) {
    case PROGRAM_PARAMETER_LOADING:
        return;
    case PROGRAM_LOADING:
    case PROGRAM_IDLE:
        if (mParameterPendingChange[slot]) {
            mParameterPendingChange[slot] = false;
            DebugErrTrace(TRACE_HERE,
                          "mParameterPendingChange not invalidated, %s, Index: %d  Type: %d, SubType: %d",
                          mProgramState == PROGRAM_LOADING ? "PROGRAM_LOADING" : "PROGRAM_IDLE", int(slot),
                          int(parameter.mParamType), int(parameter.mSubType));
        }
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled State: %d", int(mProgramState));
}

bool cFXManagerNetObject::ProcessBandParameter(UBYTE slot, eIFXDSPParamType type, UWORD value)
{
    const ULONG program = mActiveProgramTypeIndex;
    const int step = IFXOffsetStep(value);
    switch (type) {
    case 0:
    case 90:
        return true;
    case 3:
    case 66:
        mBands.SetPEQFreq(2, value);
        return true;
    case 4:
        mBands.SetPEQFreq(3, value);
        return true;
    case 5:
        if (value < 0x29CB) {
            mBands.SetPEQGain(4, 0x8000);
            mBands.SetPEQType(4, FX_BIQUAD_BELL);
        } else {
            mBands.SetPEQFreq(4, value);
            mBands.SetPEQType(4, FX_BIQUAD_HPF);
        }
        return true;
    case 15:
    case 60:
        mBands.SetPEQFreq(0, value);
        return true;
    case 16:
        mBands.SetPEQGain(2, DBToGainWord(-step));
        return true;
    case 17:
    case 59:
    case 65:
        mBands.SetPEQFreq(1, value);
        return true;
    case 22:
        mBands.SetPEQFreq(program == IFX_PROG_TWO_TAP_DELAY_SUB_TS ? 2 : 0, value);
        return true;
    case 28:
        mBands.SetPEQFreq(program == IFX_PROG_TWO_TAP_DELAY ? 1 : 0, value);
        return true;
    case 29:
        mBands.SetPEQFreq(program == IFX_PROG_TWO_TAP_DELAY ? 2 : 1, value);
        return true;
    case 30:
        mBands.SetPEQFreq(program == IFX_PROG_STEREO_DELAY ? 2 : 3, value);
        return true;
    case 31:
        mBands.SetPEQGain(program == IFX_PROG_STEREO_DELAY ? 2 : 3, DBToGainWord(-step));
        return true;
    case 48:
        mBands.SetPEQGain(0, DBToGainWord(step));
        return true;
    case 49:
        mBands.SetPEQFreq(6, value);
        return true;
    default:
        (void)slot;
        return false;
    }
}

void cFXManagerNetObject::UpdateFXGlobalTapTempo(ULONG program)
{
    const UWORD time = GetGlobalTapMs();
    const bool timeChanged = time != mLastGlobalTapMs;
    mLastGlobalTapMs = time;
    if (!cFXTapUtility::HasGlobalLockParameter(program) ||
        !cFXProgramDefine::HasParameterIndex(program, kLockGlobalType, 0))
        return;
    const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, kLockGlobalType, 0);
    if (IFXOffsetStep(GetStoredValue(lock)) == 0 || !(timeChanged || mChangedFlags[lock]))
        return;
    const UWORD value = cFXProgramDefine::RangeLimitValue(time, cFXTapUtility::GetGlobalMsParameterMin(program),
                                                          cFXTapUtility::GetGlobalMsParameterMax(program));
    const UBYTE left = cFXTapUtility::GetGlobalMsLeftParameterIndex(program);
    if (value != GetStoredValue(left)) {
        Store<UWORD>(mValues + 2 * left, value);
        mChangedFlags[left] = true;
        ForceParameterIntoRange(left);
        InformUWORD(UWORD(kFirstValueMethod + left), GetStoredValue(left), INVALID_CONNECTION_ID, GetHandle());
    }
    const UBYTE right = cFXTapUtility::GetGlobalMsRightParameterIndex(program);
    if (value != GetStoredValue(right)) {
        Store<UWORD>(mValues + 2 * right, value);
        mChangedFlags[right] = true;
        InformUWORD(UWORD(kFirstValueMethod + right), GetStoredValue(right), INVALID_CONNECTION_ID, GetHandle());
    }
}

// --- cFXUnitAccess ---------------------------------------------------------------------------

const sFXUnitAddresses& cFXManagerNetObject::GetAddresses() const
{
    return mDriver->GetAddresses();
}

UBYTE cFXManagerNetObject::SlotOf(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    return cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
}

UWORD cFXManagerNetObject::GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    const UBYTE slot = SlotOf(type, subType);
    const sIFXCCParameter definition = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, slot);
    return definition.mControlMode == IFX_SLOT_FIXED ? UWORD(definition.mFixedValue) : mPendingValues[slot];
}

void cFXManagerNetObject::ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    // A parameter the program does not have must not clear slot 0 by mistake.
    if (!cFXProgramDefine::HasParameterIndex(mActiveProgramTypeIndex, type, subType)) {
        SlotOf(type, subType);
        return;
    }
    mParameterPendingChange[SlotOf(type, subType)] = false;
}

eIFXDSPParamSubType cFXManagerNetObject::GetParameterSubType(eIFXDSPParamType type) const
{
    for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, slot);
        if (parameter.mParamType == type)
            return parameter.mSubType;
    }
    DebugErrTrace(TRACE_HERE, "SubType not found");
    return kSubTypeNotFound;
}

void cFXManagerNetObject::InformOtherObjectsOfNewFXParameterSetting(UBYTE slot)
{
    if (slot >= IFX_NUMBER_OF_SLOTS)
        return;
    InformRange(slot, INVALID_CONNECTION_ID, GetHandle());
    InformUWORD(UWORD(kFirstValueMethod + slot), GetStoredValue(slot), INVALID_CONNECTION_ID, GetHandle());
}

void cFXManagerNetObject::SetStoredParameterValue(UBYTE slot, UWORD value)
{
    if (slot >= IFX_NUMBER_OF_SLOTS)
        return;
    const UWORD limited = cFXProgramDefine::RangeLimitSlotValue(GetStoredProgramType(), slot, value);
    Store<UWORD>(mValues + 2 * slot, limited);
    mPendingValues[slot] = limited;
}

void cFXManagerNetObject::EnableParameterLoadingIfIdle()
{
    if (mProgramState == PROGRAM_IDLE)
        mProgramState = PROGRAM_PARAMETER_LOADING;
}

void cFXManagerNetObject::ConditionalIdle()
{
    if (mProgramState == PROGRAM_PARAMETER_LOADING)
        mProgramState = PROGRAM_IDLE;
}

void cFXManagerNetObject::ConditionalUnmuteAndIdle()
{
    if (mProgramState != PROGRAM_PARAMETER_LOADING)
        return;
    mProgramState = PROGRAM_IDLE;
    mDriver->UnMuteDSPFXReturn();
}

eRampState cFXManagerNetObject::NewOffsetRampState()
{
    return mDriver->NewOffsetRampState();
}

bool cFXManagerNetObject::WriteX(ULONG address, ULONG value)
{
    return mDriver->WriteX(address, value);
}

bool cFXManagerNetObject::WriteY(ULONG address, ULONG value)
{
    return mDriver->WriteY(address, value);
}

ULONG cFXManagerNetObject::ReadX(ULONG address) const
{
    return mDriver->ReadX(address);
}

ULONG cFXManagerNetObject::ReadY(ULONG address) const
{
    return mDriver->ReadY(address);
}

void cFXManagerNetObject::MuteDSPFXReturn()
{
    mDriver->MuteDSPFXReturn();
}

void cFXManagerNetObject::UnMuteDSPFXReturn()
{
    mDriver->UnMuteDSPFXReturn();
}

void cFXManagerNetObject::RestoreWetDry()
{
    mDriver->WetDry(GetDryGain(), GetWetGain());
}

UWORD cFXManagerNetObject::GetGlobalTapMs() const
{
    return mTapTempo != nullptr ? mTapTempo->GetGlobalMs() : cFXGlobalTapTempo::kDefaultMs;
}

int64_t cFXManagerNetObject::GetTimeMs() const
{
    return cFXClock::NowMs();
}

// --- the family handlers and constants of each program --------------------------------------

// Which handler takes up a program's parameters and which constants a DSP configuration
// writes. The handlers and the driver's family operations live in the FXManagerDriver family
// files.

bool cFXManagerNetObject::IsProgramWithoutParameters(ULONG program)
{
    switch (program) {
    case IFX_PROG_EMPTY_RACK:
    case IFX_PROG_BYPASS:
    case IFX_PROG_FX_V3_RACK:
    case IFX_PROG_SDRAM_TEST:
    case IFX_PROG_SDRAM_TEST_V2:
    case IFX_PROG_SDRAM_TEST_V3:
    case IFX_PROG_SDRAM_TEST_V4:
        return true;
    default:
        return false;
    }
}

bool cFXManagerNetObject::HasFamilyHandler(ULONG program)
{
    switch (program) {
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
    case IFX_PROG_TWO_TAP_DELAY:
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
    case IFX_PROG_FLANGER:
    case IFX_PROG_CHORUS:
    case IFX_PROG_DOUBLER:
    case IFX_PROG_TREMOLO:
    case IFX_PROG_SYMPHONIC_CHORUS:
    case IFX_PROG_PHASER:
    case IFX_PROG_SUB_HARMONIC_SYNTH:
    case IFX_PROG_GATED_VERB:
    case IFX_PROG_GATED_RES:
    case IFX_PROG_SPKR_MATRIX:
    case IFX_PROG_STEREO_DELAY:
    case IFX_PROG_DEESSER:
    case IFX_PROG_VOCAL_SHIFT:
    case IFX_PROG_PITCH_DOUBLER:
    case IFX_PROG_ROTATOR:
    case IFX_PROG_DYNAMIC_EQ_4:
    case IFX_PROG_MULTIBC_FOUR:
    case IFX_PROG_MULTIBC_THREE:
    case IFX_PROG_TRANSIENT:
    case IFX_PROG_BUCKET_BRIGADE:
    case IFX_PROG_BEAT_DELAY:
    case IFX_PROG_ECHO:
    case IFX_PROG_TAPE_DELAY:
    case IFX_PROG_DIMENSION_CHORUS:
        return true;
    default:
        return false;
    }
}

void cFXManagerNetObject::ProcessFamilyParameters(ULONG program, sIFXCCParameter parameter)
{
    switch (program) {
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
        ProcessRevParameters(parameter);
        return;
    case IFX_PROG_TWO_TAP_DELAY:
        ProcessStdDelayParameters(parameter);
        return;
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
        ProcessStdDelaySubTsParameters(parameter);
        return;
    case IFX_PROG_FLANGER:
    case IFX_PROG_CHORUS:
    case IFX_PROG_DOUBLER:
    case IFX_PROG_TREMOLO:
    case IFX_PROG_SYMPHONIC_CHORUS:
    case IFX_PROG_PHASER:
        ProcessStdModParameters(parameter);
        return;
    case IFX_PROG_SUB_HARMONIC_SYNTH:
        ProcessSubHarmonicSynthParameters(parameter);
        return;
    case IFX_PROG_GATED_VERB:
    case IFX_PROG_GATED_RES:
        ProcessGatedVerbParameters(parameter);
        return;
    case IFX_PROG_SPKR_MATRIX:
        ProcessSpkrMatrixParameters(parameter);
        return;
    case IFX_PROG_STEREO_DELAY:
        ProcessStereoDelayParameters(parameter);
        return;
    case IFX_PROG_DEESSER:
        ProcessDeesserParameters(parameter);
        return;
    case IFX_PROG_VOCAL_SHIFT:
    case IFX_PROG_PITCH_DOUBLER:
        ProcessPitchShiftParameters(parameter);
        return;
    case IFX_PROG_ROTATOR:
        ProcessRotarySpeakerParameters(parameter);
        return;
    case IFX_PROG_DYNAMIC_EQ_4:
        ProcessDynamicEQ4Parameters(parameter);
        return;
    case IFX_PROG_MULTIBC_FOUR:
        ProcessMultiBCompFourParameters(parameter);
        return;
    case IFX_PROG_MULTIBC_THREE:
        ProcessMultiBCompThreeParameters(parameter);
        return;
    case IFX_PROG_TRANSIENT:
        ProcessTransientDesignerParameters(parameter);
        return;
    case IFX_PROG_BUCKET_BRIGADE:
        ProcessBBDelayParameters(parameter);
        return;
    case IFX_PROG_BEAT_DELAY:
        ProcessStereoBeatDelayParameters(parameter);
        return;
    case IFX_PROG_ECHO:
        ProcessEchoParameters(parameter);
        return;
    case IFX_PROG_TAPE_DELAY:
        ProcessTapeDelayParameters(parameter);
        return;
    case IFX_PROG_DIMENSION_CHORUS:
        ProcessDimensionParameters(parameter);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "FX %d, mActiveProgramTypeIndex %d not handled", int(mFXNum), int(program));
        return;
    }
}

void cFXManagerNetObject::WriteFamilyConstants(ULONG config)
{
    switch (config) {
    case 0:
        mDriver->NullConstIni();
        return;
    case 1:
        mDriver->BypassConstIni();
        return;
    case 2:
        mDriver->RevConstIni();
        return;
    case 3:
        mDriver->StdDelayConstIni();
        return;
    case 4:
        mDriver->StdModConstIni();
        return;
    case 5:
        mDriver->StdDelaySubTsConstIni();
        return;
    case 6:
        mDriver->StdTremConstIni();
        return;
    case 7:
        mDriver->SubHarmonicSynthConstIni();
        return;
    case 8:
        mDriver->GatedVerbConstIni();
        return;
    case 9:
        mDriver->GatedResonatorConstIni();
        return;
    case 10:
        mDriver->PhaserModConstIni();
        return;
    case 11:
        mDriver->SpkrMatrixConstIni();
        return;
    case 12:
    case 13:
        mDriver->PitchShiftConstIni();
        return;
    case 14:
        mDriver->SDRAMTestConstIni();
        return;
    case 15:
        mDriver->SDRAMTestV2ConstIni();
        return;
    case 16:
        mDriver->SDRAMTestV3ConstIni();
        return;
    case 17:
        mDriver->SDRAMTestV4ConstIni();
        return;
    case 18:
        mDriver->StereoDelayConstIni();
        return;
    case 19:
        mDriver->DeesserConstIni();
        return;
    case 20:
        mDriver->RotarySpeakerConstIni();
        return;
    case 21:
        mDriver->TransientDesignerConstIni();
        return;
    case 22:
        mDriver->DynEQ4ConstIni();
        return;
    case 23:
    case 24:
        mDriver->MultiBCompConstIni();
        return;
    case 28:
        mDriver->TapeDelayConstIni();
        return;
    case 29:
        mDriver->BBDelayConstIni();
        return;
    case 30:
        mDriver->StereoBeatDelayConstIni();
        return;
    case 31:
        mDriver->EchoConstIni();
        return;
    case 32:
        mDriver->DimensionConstIni();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "mFXNum %d Code = %d out of range)", int(mFXNum), int(config));
        return;
    }
}

cFXUnitAccess& cFXManagerNetObject::FamilyUnit() const
{
    return mDriver->Unit();
}
