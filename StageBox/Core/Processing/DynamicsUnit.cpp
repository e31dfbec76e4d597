#include "StageBox/Core/Processing/DynamicsUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cmath>
#include <cstdio>

namespace DynamicsUnitMessages {

constexpr UWORD kEverySender = 0xFFFF;

bool IsPointMethod(UWORD method)
{
    return method >= cDynamicsUnit::kPointValueBaseMethod &&
           method < cDynamicsUnit::kPointValueBaseMethod + NUMBER_OF_PELMO_PARAM_POINTS;
}

} // namespace DynamicsUnitMessages

using namespace DynamicsUnitMessages;

sDynamicsUnitName::sDynamicsUnitName(UBYTE index)
{
    std::snprintf(mText, sizeof(mText), "Dynamics Unit %02d", int(index) + 1);
}

bool sDynamicsSideChain::operator==(const sDynamicsSideChain& other) const
{
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        if (mMBCSelf[band] != other.mMBCSelf[band] || mDynEQSelf[band] != other.mDynEQSelf[band] ||
            mMBCWide[band] != other.mMBCWide[band] || mDynEQWide[band] != other.mDynEQWide[band])
            return false;
    }
    return mSource == other.mSource;
}

cDynamicsUnit::cDynamicsUnit(UBYTE index, cFPGADynProc& fpga, cChannelMapper* channelMapper,
                             cNonVolatileStorageManager& storage)
    : sDynamicsUnitName(index)
    , tStoreProtocolUnit<cNetObject>(kEveryStoreMethod, mText, kNumberOfParameters, true, false)
    , mIndex(index)
    , mFPGA(fpga)
    , mChannelMapper(channelMapper)
    , mAddresses(cFPGADynProc::GetPelmoParameterList(index))
    , mSentinels(kStartSentinel, kEndSentinel)
    , mLHS(index % 2 == 0)
{
    mSentinels.PlaceFirst(storage);
    mVersion.Place(storage);
    mType.Place(storage);
    for (auto* group : {mMBCSelf, mDynEQSelf, mMBCWide, mDynEQWide}) {
        for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band)
            group[band].Place(storage);
    }
    mSideChainStripType.Place(storage);
    mSideChainNumber.Place(storage);
    for (auto& point : mPoints)
        point.Place(storage);
    mSentinels.PlaceSecond(storage);

    if (mSentinels.AreCorrect(storage)) {
        SetAllPending();
        RefreshSideChainSource();
    } else {
        LoadDefaults();
        mSentinels.Write();
    }
    mCrossoverWritePending = false;
    mCrossoverCounter = 0;
    mTempBypass = false;
    mTempBypassCounter = 0;
    mLowBandMute = false;
    mLowBandMuteCounter = 0;
    mFirstSlopeChange = true;
    mTrackingChanges = false;
    mChanged = false;
}

cDynamicsUnit::~cDynamicsUnit()
{
    Unregister();
}

UWORD cDynamicsUnit::GetPointValue(UBYTE point) const
{
    if (point >= NUMBER_OF_PELMO_PARAM_POINTS) {
        DebugErrTrace(TRACE_HERE, "Param point out of range: %d, for: %s", int(point), GetName());
        return 0;
    }
    return mPoints[point].Get();
}

sDynamicsSideChain cDynamicsUnit::GetSideChain() const
{
    sDynamicsSideChain sideChain;
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        sideChain.mMBCSelf[band] = mMBCSelf[band].Get() != 0;
        sideChain.mDynEQSelf[band] = mDynEQSelf[band].Get() != 0;
        sideChain.mMBCWide[band] = mMBCWide[band].Get() != 0;
        sideChain.mDynEQWide[band] = mDynEQWide[band].Get() != 0;
    }
    sideChain.mSource.mChannelStripType = eChannelStripType(mSideChainStripType.Get());
    sideChain.mSource.mChannelStripTypeNumber = mSideChainNumber.Get();
    return sideChain;
}

void cDynamicsUnit::StoreSideChain(const sDynamicsSideChain& sideChain)
{
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        mMBCSelf[band].Set(sideChain.mMBCSelf[band] ? 1 : 0);
        mDynEQSelf[band].Set(sideChain.mDynEQSelf[band] ? 1 : 0);
        mMBCWide[band].Set(sideChain.mMBCWide[band] ? 1 : 0);
        mDynEQWide[band].Set(sideChain.mDynEQWide[band] ? 1 : 0);
    }
    mSideChainStripType.Set(sideChain.mSource.mChannelStripType);
    mSideChainNumber.Set(sideChain.mSource.mChannelStripTypeNumber);
}

double cDynamicsUnit::GetPointFrequency(UBYTE point) const
{
    return UWORDToFreq(GetPointValue(point));
}

void cDynamicsUnit::SetAllPending()
{
    const sWakeIfPending wake{*this};
    mTypePending = true;
    for (bool& pending : mPointPending)
        pending = true;
}

void cDynamicsUnit::SetPairedUnit(cDynamicsUnit* unit)
{
    const sWakeIfPending wake{*this};
    if (mPaired != nullptr) {
        DebugErrTrace(TRACE_HERE, "Paired Unit already set! %s", GetName());
        return;
    }
    mPaired = unit;
}

void cDynamicsUnit::SetStereoMode(bool stereo)
{
    const sWakeIfPending wake{*this};
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    mRHSFollower = stereo && !mLHS;
    const bool wasCopying = mCopyToRHS;
    mCopyToRHS = stereo && mLHS && mPaired != nullptr;
    WriteWord(kStereoWord, stereo ? kUnity : 0);
    if (mCopyToRHS && !wasCopying)
        SetAllPending();
}

// ---------------------------------------------------------------------------------------------
// Messages

void cDynamicsUnit::EntrypointMessage(cKVNetMessage& message)
{
    const sWakeIfPending wake{*this};
    const UWORD method = message.mMethod;
    if (IsPointMethod(method)) {
        if (mRHSFollower)
            return;
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "%s: point message 0x%X of %d bytes refused", GetName(), unsigned(method),
                          int(message.GetLength()));
            return;
        }
        HandlePointMessage(message, UBYTE(method - kPointValueBaseMethod));
        return;
    }
    switch (method) {
    case kStatusMethod:
        if (!mRHSFollower)
            ApplyStatus(message, message.mConnectionId, message.mSource);
        return;
    case kTypeMethod:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "%s: empty type message refused", GetName());
            return;
        }
        SetTessaType(eDynamicsType(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    case kSideChainMethod:
        HandleSideChainMessage(message);
        return;
    case kResetMethod:
        if (!mRHSFollower) {
            WarnUIOfSetStatus();
            LoadDefaults();
        }
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mSafe || (mCopyToRHS && mPaired->IsSafe()))
            return;
        SetStatus(message);
        return;
    default: break;
    }
    if (method >= PARAMETER_BASE && method <= kLastParameterMethod) {
        if (!mRHSFollower) {
            DebugErrTrace(TRACE_HERE, "Dynamics Unit %d control parameters setting - NYI", int(mIndex) + 1);
            DebugErrTrace(TRACE_HERE, "Method: %d, Length: %d", int(method), int(message.GetLength()));
            InformOtherObjects(message);
        }
        return;
    }
    if (HandleStoreRequest(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cDynamicsUnit::HandlePointMessage(cKVNetMessage& message, UBYTE point)
{
    const UWORD received = message.GetDataBufferUWORD(0);
    if (received != GetPointValue(point)) {
        StorePoint(point, received);
        mPointPending[point] = true;
    }
    ForceParameterIntoRange(point);
    const UWORD stored = GetPointValue(point);
    if (stored != received) {
        mPointPending[point] = true;
        message.SetDataBufferUWORD(stored, 0);
        message.mConnectionId = kEverySender;
    }
    mChanged = true;
    InformOtherObjects(message);
}

void cDynamicsUnit::HandleSideChainMessage(cKVNetMessage& message)
{
    if (message.GetLength() < kSideChainRecordLength) {
        DebugErrTrace(TRACE_HERE, "%s: side chain of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    if (!mRHSFollower) {
        sDynamicsSideChain sideChain;
        for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
            sideChain.mMBCSelf[band] = message.GetDataBufferUBYTE(band) != 0;
            sideChain.mDynEQSelf[band] = message.GetDataBufferUBYTE(4 + band) != 0;
            sideChain.mMBCWide[band] = message.GetDataBufferUBYTE(8 + band) != 0;
            sideChain.mDynEQWide[band] = message.GetDataBufferUBYTE(12 + band) != 0;
        }
        sideChain.mSource.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(16));
        sideChain.mSource.mChannelStripTypeNumber = message.GetDataBufferUBYTE(17);
        StoreSideChain(sideChain);
        mChanged = true;
        RefreshSideChainSource();
    }
    InformOtherObjects(message);
}

void cDynamicsUnit::SetTessaType(eDynamicsType type)
{
    const sWakeIfPending wake{*this};
    if (type != DYNAMICS_TYPE_MBC_4_BAND && type != DYNAMICS_TYPE_MBC_3_BAND) {
        // Stored, an unknown type would be taken for four bands by some routines and for three
        // by none; it is refused instead.
        DebugErrTrace(TRACE_HERE, "Unhandled DynamicsType: %d", int(type));
        return;
    }
    if (type == GetType())
        return;
    mChanged = true;
    mTypePending = true;
    mType.Set(type);
    if (type == DYNAMICS_TYPE_MBC_4_BAND) {
        for (UBYTE point : {PP_MBC_FREQ_1, PP_MBC_FREQ_3, PP_MBC_FREQ_2}) {
            if (ForceParameterIntoRange(point))
                InformOtherObjectsOfNewParameterSetting(point);
        }
        // Band 2 starts as a copy of band 1.
        for (UBYTE offset : {UBYTE(PP_MBC_GAIN_1 + 1), UBYTE(PP_MBC_THRESHOLD_1 + 1), UBYTE(PP_MBC_RATIO_1 + 1),
                             UBYTE(PP_MBC_BAND_IN_1 + 1)}) {
            const UWORD value = GetPointValue(offset);
            if (GetPointValue(UBYTE(offset + 1)) != value) {
                StorePoint(UBYTE(offset + 1), value);
                mPointPending[offset + 1] = true;
                InformOtherObjectsOfNewParameterSetting(UBYTE(offset + 1));
            }
        }
    } else if (ForceParameterIntoRange(PP_MBC_BAND_IN_3)) {
        InformOtherObjectsOfNewParameterSetting(PP_MBC_BAND_IN_3);
    }
    mPointPending[PP_MBC_BAND_IN_3] = true;
    mPointPending[PP_MBC_FREQ_2] = true;
    PushAllUnitSettings();
}

void cDynamicsUnit::InformOtherObjectsOfNewParameterSetting(UBYTE point)
{
    const sPelmoParameterType& descriptor = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    PrepareOwnParameterMessage(UWORD(kPointRangeBaseMethod + point), 5);
    mMessage.SetDataBufferUWORD(descriptor.mMin, 0);
    mMessage.SetDataBufferUWORD(descriptor.mMax, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
    InformOtherObjects(mMessage);
    InformOwnUWORD(UWORD(kPointValueBaseMethod + point), GetPointValue(point));
}

void cDynamicsUnit::WriteSideChainRecord(cKVNetMessage& message, UWORD offset) const
{
    const sDynamicsSideChain sideChain = GetSideChain();
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        message.SetDataBufferUBYTE(sideChain.mMBCSelf[band] ? 1 : 0, offset + band);
        message.SetDataBufferUBYTE(sideChain.mDynEQSelf[band] ? 1 : 0, offset + 4 + band);
        message.SetDataBufferUBYTE(sideChain.mMBCWide[band] ? 1 : 0, offset + 8 + band);
        message.SetDataBufferUBYTE(sideChain.mDynEQWide[band] ? 1 : 0, offset + 12 + band);
    }
    message.SetDataBufferUBYTE(UBYTE(sideChain.mSource.mChannelStripType), offset + 16);
    message.SetDataBufferUBYTE(sideChain.mSource.mChannelStripTypeNumber, offset + 17);
}

void cDynamicsUnit::UpdateFrontEnd()
{
    InformOwnUBYTE(kTypeMethod, UBYTE(GetType()));
    PrepareOwnParameterMessage(kSideChainMethod, kSideChainRecordLength);
    WriteSideChainRecord(mMessage, 0);
    InformOtherObjects(mMessage);
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point)
        InformOtherObjectsOfNewParameterSetting(point);
}

void cDynamicsUnit::WarnUIOfSetStatus()
{
    PrepareOwnParameterMessage(kSetStatusNoticeMethod, 0);
    InformOtherObjects(mMessage);
}

void cDynamicsUnit::InformExcept(UWORD method, UWORD senderConnectionId, UWORD senderHandle)
{
    mMessage.mConnectionId = senderConnectionId;
    mMessage.mSource = senderHandle;
    mMessage.mMethod = method;
    InformOtherObjects(mMessage);
}

// ---------------------------------------------------------------------------------------------
// Records

void cDynamicsUnit::CreateStatusMessage(cKVNetMessage& message) const
{
    message.SetLength(kStatusRecordLength);
    message.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    message.SetDataBufferUBYTE(UBYTE(GetType()), 1);
    WriteSideChainRecord(message, 2);
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point)
        message.SetDataBufferUWORD(GetPointValue(point), 20 + 2 * point);
}

void cDynamicsUnit::GetStatus(const cKVNetMessage& request)
{
    CreateStatusMessage(mMessage);
    ReplyOK(request);
}

void cDynamicsUnit::SetStatus(const cKVNetMessage& message)
{
    const sWakeIfPending wake{*this};
    if (mRHSFollower)
        return;
    ApplyStatus(message, kEverySender, kEverySender);
}

void cDynamicsUnit::LoadDefaultsOnRequest()
{
    const sWakeIfPending wake{*this};
    WarnUIOfSetStatus();
    LoadDefaultsByCurrentType();
}

void cDynamicsUnit::ApplyStatus(const cKVNetMessage& record, UWORD senderConnectionId, UWORD senderHandle)
{
    if (record.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s: empty status record refused", GetName());
        return;
    }
    const UBYTE version = record.GetDataBufferUBYTE(0);
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "SetStatus unhandled version number: %d", int(version));
        return;
    }
    if (record.GetLength() < kStatusRecordLength) {
        DebugErrTrace(TRACE_HERE, "%s: status record of %d bytes refused, %d expected", GetName(),
                      int(record.GetLength()), int(kStatusRecordLength));
        return;
    }
    const UBYTE type = record.GetDataBufferUBYTE(1);
    if (type != DYNAMICS_TYPE_MBC_4_BAND && type != DYNAMICS_TYPE_MBC_3_BAND) {
        DebugErrTrace(TRACE_HERE, "Unhandled DynamicsType: %d", int(type));
        return;
    }

    if (mCopyToRHS)
        mPaired->WarnUIOfSetStatus();
    WarnUIOfSetStatus();

    mVersion.Set(kStatusRecordVersion);
    const bool typeChanged = type != GetType();
    if (typeChanged) {
        mType.Set(type);
        mTypePending = true;
    }

    sDynamicsSideChain sideChain;
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        sideChain.mMBCSelf[band] = record.GetDataBufferUBYTE(2 + band) != 0;
        sideChain.mDynEQSelf[band] = record.GetDataBufferUBYTE(6 + band) != 0;
        sideChain.mMBCWide[band] = record.GetDataBufferUBYTE(10 + band) != 0;
        sideChain.mDynEQWide[band] = record.GetDataBufferUBYTE(14 + band) != 0;
    }
    sideChain.mSource.mChannelStripType = eChannelStripType(record.GetDataBufferUBYTE(18));
    sideChain.mSource.mChannelStripTypeNumber = record.GetDataBufferUBYTE(19);
    const bool sideChainChanged = sideChain != GetSideChain();
    StoreSideChain(sideChain);

    const bool wasBypassed = IsPointOn(PP_BYPASS);
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point) {
        const UWORD value = record.GetDataBufferUWORD(20 + 2 * point);
        if (typeChanged || value != GetPointValue(point)) {
            StorePoint(point, value);
            mPointPending[point] = true;
        }
    }
    // A record is outside input like a point message: every point is limited to its range before
    // it can index a table.
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point) {
        const sPelmoParameterType& descriptor = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
        const UWORD value = GetPointValue(point);
        const UWORD limited = cDynamicsProgramDefines::RangeLimitValue(value, descriptor.mMin, descriptor.mMax);
        if (limited != value) {
            StorePoint(point, limited);
            mPointPending[point] = true;
        }
    }
    if (ForceParameterIntoRange(PP_MBC_BAND_IN_3, false))
        mPointPending[PP_MBC_BAND_IN_3] = true;

    if (wasBypassed && !IsPointOn(PP_BYPASS)) {
        SetTempBypass(true);
        if (mCopyToRHS)
            mPaired->SetTempBypass(true);
    }
    if (sideChainChanged)
        RefreshSideChainSource();

    // The record as applied (limited), then every value, to every link but the sender.
    CreateStatusMessage(mMessage);
    InformExcept(kStatusMethod, senderConnectionId, senderHandle);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(GetType()), 0);
    InformExcept(kTypeMethod, senderConnectionId, senderHandle);
    mMessage.SetLength(kSideChainRecordLength);
    WriteSideChainRecord(mMessage, 0);
    InformExcept(kSideChainMethod, senderConnectionId, senderHandle);
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point) {
        const sPelmoParameterType& descriptor = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(descriptor.mMin, 0);
        mMessage.SetDataBufferUWORD(descriptor.mMax, 2);
        mMessage.SetDataBufferUBYTE(0, 4);
        InformExcept(UWORD(kPointRangeBaseMethod + point), senderConnectionId, senderHandle);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GetPointValue(point), 0);
        InformExcept(UWORD(kPointValueBaseMethod + point), senderConnectionId, senderHandle);
    }
    mChanged = true;
}

void cDynamicsUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == kStatusMethod) {
        CreateStatusMessage(mMessage);
    } else if (sourceMethod == kTypeMethod) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(GetType()), 0);
    } else if (sourceMethod == kSideChainMethod) {
        mMessage.SetLength(kSideChainRecordLength);
        WriteSideChainRecord(mMessage, 0);
    } else if (IsPointMethod(sourceMethod)) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GetPointValue(UBYTE(sourceMethod - kPointValueBaseMethod)), 0);
    } else if (sourceMethod >= kPointRangeBaseMethod && sourceMethod <= kLastParameterMethod) {
        const sPelmoParameterType& descriptor =
            cDynamicsProgramDefines::GetParameterTypeForParamPoint(UBYTE(sourceMethod - kPointRangeBaseMethod));
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(descriptor.mMin, 0);
        mMessage.SetDataBufferUWORD(descriptor.mMax, 2);
        mMessage.SetDataBufferUBYTE(0, 4);
    } else {
        DebugErrTrace(TRACE_HERE, "Dyn Method %X undefined at this level", unsigned(sourceMethod));
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

// ---------------------------------------------------------------------------------------------
// Defaults

void cDynamicsUnit::LoadDefaults()
{
    const sWakeIfPending wake{*this};
    mType.Set(DYNAMICS_TYPE_MBC_4_BAND);
    LoadDefaultsByCurrentType();
}

void cDynamicsUnit::LoadDefaultsByCurrentType()
{
    const sWakeIfPending wake{*this};
    mChanged = true;
    mVersion.Set(kStatusRecordVersion);
    StoreSideChain(sDynamicsSideChain());
    if (GetType() != DYNAMICS_TYPE_MBC_4_BAND && GetType() != DYNAMICS_TYPE_MBC_3_BAND)
        mType.Set(DYNAMICS_TYPE_MBC_4_BAND);
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point)
        StorePoint(point, cDynamicsProgramDefines::GetDefaultValueForParamPoint(GetType(), point));
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point)
        ForceParameterIntoRange(point, false);
    SetAllPending();
    RefreshSideChainSource();
    UpdateFrontEnd();
}

// ---------------------------------------------------------------------------------------------
// Range rules

bool cDynamicsUnit::ForceParameterIntoRange(UBYTE point, bool announce)
{
    if (point >= NUMBER_OF_PELMO_PARAM_POINTS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Param: %d, for: %s", int(point), GetName());
        return false;
    }
    const UWORD before = GetPointValue(point);
    const sPelmoParameterType& descriptor = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    StorePoint(point, cDynamicsProgramDefines::RangeLimitValue(before, descriptor.mMin, descriptor.mMax));
    if (point == PP_MBC_BAND_IN_3 && IsThreeBand() && IsPointOn(point))
        StorePoint(point, cDynamicsProgramDefines::kSwitchOff);
    if (point == PP_MBC_FREQ_1 || point == PP_MBC_FREQ_3 || (point == PP_MBC_FREQ_2 && !IsThreeBand()))
        KeepCrossoversApart(point, announce);
    const bool moved = GetPointValue(point) != before;
    if (moved)
        mPointPending[point] = true;
    return moved;
}

void cDynamicsUnit::MoveNeighbour(UBYTE point, double frequency, bool announce)
{
    const sPelmoParameterType& descriptor = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    const UWORD value =
        cDynamicsProgramDefines::RangeLimitValue(FreqToUWORD(frequency), descriptor.mMin, descriptor.mMax);
    if (value == GetPointValue(point))
        return;
    StorePoint(point, value);
    mPointPending[point] = true;
    if (announce)
        InformOtherObjectsOfNewParameterSetting(point);
}

void cDynamicsUnit::KeepCrossoversApart(UBYTE point, bool announce)
{
    constexpr double kUp = 2.414;
    constexpr double kDown = 0.414;
    const sPelmoParameterType& range = cDynamicsProgramDefines::GetParameterType(PPT_MBC_FREQ_1);
    const double lowest = UWORDToFreq(range.mMin);
    const double highest = UWORDToFreq(range.mMax);
    double l = GetPointFrequency(point);
    double f1 = GetPointFrequency(PP_MBC_FREQ_1);
    double f2 = GetPointFrequency(PP_MBC_FREQ_2);
    double f3 = GetPointFrequency(PP_MBC_FREQ_3);
    const bool threeBand = IsThreeBand();

    // Each neighbour moves only as far as the spacing needs, and is read back as stored so that
    // the point set keeps its distance from the stored value.
    auto move = [&](UBYTE neighbour, double frequency) {
        MoveNeighbour(neighbour, frequency, announce);
        return GetPointFrequency(neighbour);
    };

    if (point == PP_MBC_FREQ_1 && !threeBand) {
        if (f2 < kUp * l)
            f2 = move(PP_MBC_FREQ_2, std::min(highest, kUp * l));
        if (f3 < kUp * f2) {
            f3 = move(PP_MBC_FREQ_3, std::min(highest, kUp * f2));
            if (f2 > kDown * f3)
                f2 = move(PP_MBC_FREQ_2, kDown * f3);
        }
        l = std::min(l, kDown * f2);
    } else if (point == PP_MBC_FREQ_1) {
        if (f3 < kUp * l)
            f3 = move(PP_MBC_FREQ_3, std::min(highest, kUp * l));
        l = std::min(l, kDown * f3);
    } else if (point == PP_MBC_FREQ_2) {
        if (f1 > kDown * l) {
            f1 = move(PP_MBC_FREQ_1, std::max(lowest, kDown * l));
            l = std::max(l, kUp * f1);
        } else if (f3 < kUp * l) {
            f3 = move(PP_MBC_FREQ_3, std::min(highest, kUp * l));
            l = std::min(l, kDown * f3);
        }
    } else if (!threeBand) {
        if (f2 > kDown * l)
            f2 = move(PP_MBC_FREQ_2, std::max(lowest, kDown * l));
        if (f1 > kDown * f2) {
            f1 = move(PP_MBC_FREQ_1, std::max(lowest, kDown * f2));
            if (f2 < kUp * f1)
                f2 = move(PP_MBC_FREQ_2, kUp * f1);
        }
        l = std::max(l, kUp * f2);
    } else {
        if (f1 > kDown * l)
            f1 = move(PP_MBC_FREQ_1, std::max(lowest, kDown * l));
        l = std::max(l, kUp * f1);
    }
    if (std::fabs(l - GetPointFrequency(point)) > 1e-9) {
        const sPelmoParameterType& descriptor = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
        StorePoint(point, cDynamicsProgramDefines::RangeLimitValue(FreqToUWORD(l), descriptor.mMin,
                                                                   descriptor.mMax));
    }
}

// ---------------------------------------------------------------------------------------------
// Pushing and writing

bool cDynamicsUnit::HasPendingWork() const
{
    if (mTypePending || mCrossoverWritePending || mTempBypass || mLowBandMute)
        return true;
    for (bool pending : mPointPending)
        if (pending)
            return true;
    return false;
}

void cDynamicsUnit::WakeIfPending()
{
    if (HasPendingWork())
        WakeForTicks();
}

void cDynamicsUnit::ActionTick()
{
    if (mCrossoverWritePending) {
        if (mCrossoverCounter >= kCrossoverWriteTicks) {
            mCrossoverWritePending = false;
            WriteBiquadCoeffs();
        } else {
            ++mCrossoverCounter;
        }
    }
    if (mTempBypass) {
        if (mTempBypassCounter >= kTemporaryStateTicks) {
            mTempBypass = false;
            mTempBypassCounter = 0;
            SendBypassCoeffs();
        } else {
            ++mTempBypassCounter;
        }
    }
    if (mLowBandMute) {
        if (mLowBandMuteCounter >= kTemporaryStateTicks) {
            mLowBandMute = false;
            mLowBandMuteCounter = 0;
            mCrossoverCounter = 0;
            MultiBCompSetGainAndBandIn();
        } else {
            ++mLowBandMuteCounter;
        }
    }
    PushAllUnitSettings();
    // Everything written: the unit rests until a message or a call leaves a write pending.
    if (!HasPendingWork())
        RestFromTicks();
}

void cDynamicsUnit::PushAllUnitSettings()
{
    cDynamicsUnit* rhs = mCopyToRHS ? mPaired : nullptr;
    if (mTypePending) {
        if (rhs != nullptr)
            rhs->SetRHSTypeFromLHS(GetType());
        mTypePending = false;
    }
    if (rhs != nullptr) {
        for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point) {
            if (mPointPending[point])
                rhs->SetRHSValueFromLHS(point, GetPointValue(point));
        }
    }
    for (UBYTE point = 0; point < NUMBER_OF_PELMO_PARAM_POINTS; ++point) {
        if (!mPointPending[point])
            continue;
        if (rhs != nullptr)
            rhs->FlushParamToDriver(point);
        FlushParamToDriver(point);
    }
}

void cDynamicsUnit::SetRHSTypeFromLHS(eDynamicsType type)
{
    const sWakeIfPending wake{*this};
    if (type == GetType())
        return;
    mType.Set(type);
    mChanged = true;
    InformOwnUBYTE(kTypeMethod, UBYTE(type));
}

void cDynamicsUnit::SetRHSValueFromLHS(UBYTE point, UWORD value)
{
    const sWakeIfPending wake{*this};
    mPointPending[point] = true;
    if (value == GetPointValue(point))
        return;
    StorePoint(point, value);
    mChanged = true;
    InformOtherObjectsOfNewParameterSetting(point);
}

void cDynamicsUnit::SetRHSSideChainSourceFromLHS(const sDynamicsSideChain& sideChain)
{
    const sWakeIfPending wake{*this};
    StoreSideChain(sideChain);
    RefreshSideChainSource();
    PrepareOwnParameterMessage(kSideChainMethod, kSideChainRecordLength);
    WriteSideChainRecord(mMessage, 0);
    InformOtherObjects(mMessage);
}

void cDynamicsUnit::ClearPending(UBYTE first, UBYTE last)
{
    for (UBYTE point = first; point <= last; ++point)
        mPointPending[point] = false;
}

void cDynamicsUnit::FlushParamToDriver(UBYTE point)
{
    if (point == PP_TRIM) {
        SetPelmoTrim();
    } else if (point <= 4) {
        MultiBCompSetThreshold(point);
    } else if (point <= 12) {
        MultiBCompSetGainAndBandIn();
    } else if (point <= 16) {
        MultiBCompSetRatio(point);
    } else if (point <= 20) {
        MultiBCompSetFrequencyAndSlope();
    } else if (point == PP_MBC_SOFT_KNEE) {
        MultiBCompSetSoftKnee();
    } else if (point == PP_MBC_DETECTOR_TYPE || point <= 30) {
        for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band)
            MultiBCompSetAttackReleaseType(band);
        mPointPending[PP_MBC_DETECTOR_TYPE] = false;
        ClearPending(PP_MBC_ATTACK_1, PP_MBC_RELEASE_1 + 3);
    } else if (point >= PP_DYNEQ_THRESHOLD_1 && point < PP_DYNEQ_THRESHOLD_1 + 4) {
        DynEQSetThreshold(point);
    } else if (point <= 54) {
        DynEQSetCutBoostAndEQ(cDynamicsProgramDefines::GetDynEQBandForParamPoint(point));
    } else if (point <= 58) {
        DynEQSetEQIn();
    } else if (point == PP_BYPASS) {
        SetPelmoBypass();
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled Param: %d, for: %s", int(point), GetName());
        if (point < NUMBER_OF_PELMO_PARAM_POINTS)
            mPointPending[point] = false;
    }
}

UWORD cDynamicsUnit::GetWordAddress(UWORD word) const
{
    constexpr UBYTE kFirstWordEntry = 26;
    constexpr UBYTE kFirstSelfEntry = 130;
    if (word <= 103)
        return mAddresses.mAddresses[kFirstWordEntry + word];
    if (word >= kMBCSelfWord && word < kMBCSelfWord + 8)
        return mAddresses.mAddresses[kFirstSelfEntry + word - kMBCSelfWord];
    switch (word) {
    case kAllBandsOutWord: return mAddresses.mAddresses[138];
    case kTrimWord: return mAddresses.mAddresses[139];
    case kStereoWord: return mAddresses.mAddresses[140];
    case kWetWord: return mAddresses.mAddresses[141];
    case kDryWord: return mAddresses.mAddresses[142];
    default: break;
    }
    DebugErrTrace(TRACE_HERE, "%s: word %d has no address", GetName(), int(word));
    return 0xFFFF;
}

void cDynamicsUnit::WriteWord(UWORD word, ULONG value)
{
    const UWORD address = GetWordAddress(word);
    if (address != 0xFFFF)
        mFPGA.WriteCoefficientMemory(address, value);
}

void cDynamicsUnit::WriteSection(UBYTE section, const sBiquadCoefficients& coefficients)
{
    auto word = [](double c) { return ULONG(SLONG(c * 268435456.0) + 8); };
    mFPGA.WriteOneBiquad(mAddresses.mAddresses[section], word(coefficients.mB2), word(coefficients.mB1),
                         word(coefficients.mB0), word(coefficients.mMinusA2), word(coefficients.mMinusA1));
}

void cDynamicsUnit::SetPelmoTrim()
{
    mPointPending[PP_TRIM] = false;
    const SWORD gain = SWORD((int(GetPointValue(PP_TRIM)) - 32768) * 256 / 10);
    WriteWord(kTrimWord, ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)));
}

void cDynamicsUnit::SetPelmoBypass()
{
    mPointPending[PP_BYPASS] = false;
    SendBypassCoeffs();
}

void cDynamicsUnit::SendBypassCoeffs()
{
    const bool dry = mTempBypass || IsPointOn(PP_BYPASS);
    WriteWord(kDryWord, dry ? kUnity : 0);
    WriteWord(kWetWord, dry ? 0 : kUnity);
}

void cDynamicsUnit::SetTempBypass(bool on)
{
    const sWakeIfPending wake{*this};
    mTempBypass = on;
    mTempBypassCounter = 0;
    if (on) {
        mCrossoverWritePending = true;
        mCrossoverCounter = 0;
    }
    SendBypassCoeffs();
}

// ---------------------------------------------------------------------------------------------
// Side chain

void cDynamicsUnit::RefreshSideChainSource()
{
    const sWakeIfPending wake{*this};
    const sDynamicsSideChain sideChain = GetSideChain();
    if (mCopyToRHS)
        mPaired->SetRHSSideChainSourceFromLHS(sideChain);

    bool internal = true;
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band)
        internal = internal && sideChain.mMBCSelf[band] && sideChain.mDynEQSelf[band];

    UBYTE channelKind = 0;
    UBYTE channelNumber = 0;
    bool sourceStereo = false;
    if (!internal) {
        const sChannelStripKey& source = sideChain.mSource;
        const sMixerConfigurationSettings* configuration =
            gRKIdentification != nullptr ? &gRKIdentification->GetMixerConfiguration() : nullptr;
        const ULONG type = source.mChannelStripType;
        const bool mixType = (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX ||
                             type == CST_STEREO_MATRIX;
        bool usable = type != CST_NONE;
        if (usable && mixType)
            usable = configuration != nullptr && configuration->DoesMixChannelExist(source);
        internal = true;
        if (usable) {
            switch (type) {
            case CST_INPUT:
                channelKind = cChannelMapper::kInputChannelKind;
                sourceStereo = mStereo;
                channelNumber = mStereo ? UBYTE(source.mChannelStripTypeNumber & ~1u) : source.mChannelStripTypeNumber;
                internal = false;
                break;
            case CST_MONO_GROUP:
            case CST_STEREO_GROUP:
            case CST_MONO_AUX:
            case CST_STEREO_AUX:
            case CST_MAIN:
            case CST_MONO_MATRIX:
            case CST_STEREO_MATRIX:
                channelKind = cChannelMapper::kMixChannelKind;
                channelNumber = configuration->GetNumberOfMixChannel(source);
                sourceStereo = configuration->IsMixChannelStereo(channelNumber);
                internal = false;
                break;
            default: DebugErrTrace(TRACE_HERE, "Unhandled eChannelStripType: %d", int(type)); break;
            }
        }
    }

    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band) {
        WriteWord(UWORD(kMBCSelfWord + band), internal || sideChain.mMBCSelf[band] ? kUnity : 0);
        WriteWord(UWORD(kDynEQSelfWord + band), internal || sideChain.mDynEQSelf[band] ? kUnity : 0);
    }
    RefreshMBCSideChainFilters();
    for (UBYTE band = 0; band < NUMBER_OF_PELMO_BANDS; ++band)
        RefreshDynEQSideChainFilter(band);
    if (!internal && mChannelMapper != nullptr)
        mChannelMapper->SetDynamicsSideChainSelect(mIndex, sourceStereo, channelKind, channelNumber);
}
