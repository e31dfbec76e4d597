#include "QtGUIComponents/KVNetDrivers/NonLinearContCntrDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>

namespace {

constexpr UBYTE kSynchronised = 255;

} // namespace

cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char* name, const cNonLinearLookup* lookup)
    : mLookup(lookup)
{
    if (lookup == nullptr || lookup->GetTable() == nullptr || lookup->GetLastIndex() < 1) {
        DebugErrTrace(TRACE_HERE, "Non-linear driver \"%s\" refused: its law needs at least two points",
                      name != nullptr ? name : "");
        mLookup = nullptr;
        return;
    }
    mLinearUpper = lookup->GetLastIndex();
    mdBValue.store(Point(0));
    if (name != nullptr)
        SetAudioObject(new cNonLinearContCntrNetObject(name, this));
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    DestroyAudioObject();
}

void cNonLinearContCntrDriver::Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove, bool bidirectional)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Non-linear driver has no object to link \"%s\" 0x%X to",
                      sourcePath != nullptr ? sourcePath : "", unsigned(sourceParameter));
        return;
    }
    CreateAssignmentsUtility(sourcePath, sourceParameter, object->GetName(),
                             cNonLinearContCntrNetObject::kdBValueParameter, bidirectional, remove, kSynchronised);
}

void cNonLinearContCntrDriver::ReverseLink(const char* destinationPath, UWORD destinationParameter, UBYTE remove,
                                           bool bidirectional)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Non-linear driver has no object to link to \"%s\" 0x%X",
                      destinationPath != nullptr ? destinationPath : "", unsigned(destinationParameter));
        return;
    }
    CreateAssignmentsUtility(object->GetName(), cNonLinearContCntrNetObject::kdBValueParameter, destinationPath,
                             destinationParameter, bidirectional, remove, kSynchronised);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeLower() const
{
    return HasLaw() ? Point(0) : 0;
}

UWORD cNonLinearContCntrDriver::GetControllerRangeUpper() const
{
    return HasLaw() ? Point(mLinearUpper) : 0;
}

UWORD cNonLinearContCntrDriver::ClampToLaw(UWORD dBValue) const
{
    return std::clamp(dBValue, Point(0), Point(mLookup->GetLastIndex()));
}

UWORD cNonLinearContCntrDriver::RangeLimitLinearValue(UWORD linearValue) const
{
    return std::clamp(linearValue, mLinearLower, mLinearUpper);
}

void cNonLinearContCntrDriver::ValuesToRead()
{
    if (cNetObject* object = GetAudioObject())
        object->WakeForTicksFromAnyThread();
}

void cNonLinearContCntrDriver::WritedBControllerValue(UWORD dBValue)
{
    if (!HasLaw())
        return;
    mdBValue.store(ClampToLaw(dBValue));
    ValuesToRead();
}

void cNonLinearContCntrDriver::FlushLinearValueTodBValue(UWORD linearValue)
{
    // The step indexes the law: it is limited to the steps first.
    if (!HasLaw())
        return;
    mdBValue.store(ClampToLaw(Point(RangeLimitLinearValue(linearValue))));
    ValuesToRead();
}

void cNonLinearContCntrDriver::FlushdBValueToLinearValue()
{
    if (HasLaw())
        SetLinearValue(mLookup->GetIndex(GetdBValue()));
}

UWORD cNonLinearContCntrDriver::SetAndFlushNonLinearValueToLinearValue(UWORD dBValue)
{
    if (!HasLaw())
        return 0;
    WritedBControllerValue(dBValue);
    FlushdBValueToLinearValue();
    // Even for the same step: the dB value may have moved within it.
    InternalValueChanged();
    return GetdBValue();
}

UWORD cNonLinearContCntrDriver::SetAndFlushLinearValueToNonLinearValue(UWORD linearValue)
{
    if (!HasLaw())
        return 0;
    const UWORD step = RangeLimitLinearValue(linearValue);
    if (step == GetLinearValue())
        return step;
    FlushLinearValueTodBValue(step);
    SetLinearValue(step);
    InternalValueChanged();
    return step;
}

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
{
}

cNonLinearContCntrNetObject::~cNonLinearContCntrNetObject()
{
    Unregister();
}

void cNonLinearContCntrNetObject::ActionTick()
{
    mDriver->SyncControl();
    if (mFirstTick) {
        mFirstTick = false;
        mCacheddBValue = mDriver->GetdBValue();
        return;
    }
    if (mDriver->GetdBValue() != mCacheddBValue) {
        mCacheddBValue = mDriver->GetdBValue();
        InformObjectsOfNewControllerValue();
    }
    if (mDriver->GetLinearValue() != mCachedLinearValue) {
        mCachedLinearValue = mDriver->GetLinearValue();
        InformObjectsOfNewLinearValue();
    }
    // Every store and every sync asked for wakes the object again.
    RestFromTicks();
}

void cNonLinearContCntrNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kdBValueParameter:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        ContinuousControllerValue(message);
        InformOtherObjects(message);
        break;
    case kLinearValueParameter:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        LinearContinuousControllerValue(message);
        InformOtherObjects(message);
        break;
    case kTouchedParameter:
        DebugErrTrace(TRACE_HERE, "M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case kdBRangeParameter:
    case kFaderNullParameter:
    case kLinearRangeParameter:
        // The law fixes both ranges: carried through to the other links only.
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNonLinearContCntrNetObject::ContinuousControllerValue(const cKVNetMessage& message)
{
    mCacheddBValue = mDriver->SetAndFlushNonLinearValueToLinearValue(message.GetDataBufferUWORD(0));
}

void cNonLinearContCntrNetObject::LinearContinuousControllerValue(const cKVNetMessage& message)
{
    mCachedLinearValue = mDriver->SetAndFlushLinearValueToNonLinearValue(message.GetDataBufferUWORD(0));
}

void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    switch (sourceMethod) {
    case kdBValueParameter:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mCacheddBValue, 0);
        break;
    case kTouchedParameter:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        break;
    case kdBRangeParameter:
        FillRange(mDriver->GetControllerRangeLower(), mDriver->GetControllerRangeUpper());
        break;
    case kLinearValueParameter:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mCachedLinearValue, 0);
        break;
    case kLinearRangeParameter:
        FillRange(mDriver->GetLinearLower(), mDriver->GetLinearUpper());
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SyscallSendMessage(mMessage);
}

void cNonLinearContCntrNetObject::FillRange(UWORD lower, UWORD upper)
{
    mMessage.SetLength(5);
    mMessage.SetDataBufferUWORD(lower, 0);
    mMessage.SetDataBufferUWORD(upper, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewControllerValue()
{
    InformLinks(kdBValueParameter, mCacheddBValue);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewLinearValue()
{
    InformLinks(kLinearValueParameter, mCachedLinearValue);
}

void cNonLinearContCntrNetObject::InformLinks(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}
