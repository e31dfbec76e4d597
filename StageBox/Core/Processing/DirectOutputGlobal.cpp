#include "StageBox/Core/Processing/DirectOutputGlobal.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/DirectOutput.h"

#include <cstdio>

namespace {

constexpr UWORD kDirectOutputGlobalStartSentinel = 39037;
constexpr UWORD kDirectOutputGlobalEndSentinel = 43924;
constexpr int kDirectOutputGlobalInputs = 128;

} // namespace

cDirectOutputGlobal::cDirectOutputGlobal(cNonVolatileStorageManager& storage)
    : cSingleRecordObject(kObjectName, kNumberOfParameters, false, sStoreMethods{false, true, true})
    , mSentinels(kDirectOutputGlobalStartSentinel, kDirectOutputGlobalEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mSourcePoint.Place(storage);
    mFollowMute.Place(storage);
    mFollowFader.Place(storage);
    mFollowPreamp.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (!mSentinels.AreCorrect(storage)) {
        mSourcePoint.Set(cDirectOutput::kDefaultSourcePoint);
        mFollowMute.Set(0);
        mFollowFader.Set(0);
        mFollowPreamp.Set(0);
        mSentinels.Write();
    }
    CreateAssignments();
    mTrackingChanges = false;
    mChanged = false;
}

cDirectOutputGlobal::~cDirectOutputGlobal()
{
    Unregister();
}

void cDirectOutputGlobal::CreateAssignments()
{
    static const UWORD kDestinations[kNumberOfParameters] = {
        cDirectOutput::kSourcePointMethod, cDirectOutput::kFollowFaderMethod, cDirectOutput::kFollowMuteMethod,
        cDirectOutput::kFollowPreampMethod};
    char name[64];
    for (int channel = 1; channel <= kDirectOutputGlobalInputs; ++channel) {
        std::snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", channel);
        for (UWORD parameter = 0; parameter < kNumberOfParameters; ++parameter)
            CreateAssignmentsUtility(GetName(), UWORD(PARAMETER_BASE + parameter), name, kDestinations[parameter],
                                     false, 0, 1);
    }
}

UBYTE cDirectOutputGlobal::GetParameter(UWORD parameter) const
{
    switch (parameter) {
    case 0:
        return UBYTE(mSourcePoint.Get());
    case 1:
        return mFollowFader.Get();
    case 2:
        return mFollowMute.Get();
    case 3:
        return mFollowPreamp.Get();
    default:
        return 0;
    }
}

bool cDirectOutputGlobal::StoreParameter(UWORD parameter, UBYTE value)
{
    if (parameter != 0)
        value = BoolToUBYTE(UBYTEToBool(value));
    if (value == GetParameter(parameter))
        return false;
    switch (parameter) {
    case 0:
        mSourcePoint.Set(value);
        break;
    case 1:
        mFollowFader.Set(value);
        break;
    case 2:
        mFollowMute.Set(value);
        break;
    default:
        mFollowPreamp.Set(value);
        break;
    }
    return true;
}

bool cDirectOutputGlobal::SetGlobalSource(ULONG sourcePoint)
{
    mChanged = true;
    const bool differed = sourcePoint != mSourcePoint.Get();
    mSourcePoint.Set(sourcePoint);
    return differed;
}

void cDirectOutputGlobal::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mChanged = true;
        if (StoreParameter(UWORD(message.mMethod - PARAMETER_BASE), message.GetDataBufferUBYTE(0)))
            InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cDirectOutputGlobal::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    mChanged = true;
    for (UWORD parameter = 0; parameter < kNumberOfParameters; ++parameter) {
        if (StoreParameter(parameter, message.GetDataBufferUBYTE(1 + parameter)))
            InformOwnUBYTE(UWORD(PARAMETER_BASE + parameter), GetParameter(parameter));
    }
}

void cDirectOutputGlobal::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UWORD parameter = 0; parameter < kNumberOfParameters; ++parameter)
        mMessage.SetDataBufferUBYTE(GetParameter(parameter), 1 + parameter);
    ReplyOK(request);
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerUBYTE(connectionId, handle, destinationMethod, GetParameter(UWORD(sourceMethod - PARAMETER_BASE)));
}
