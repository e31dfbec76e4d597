#include "KVNet/Core/ContinuousController.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>
#include <cmath>

namespace {

UWORD ContinuousControllerSpan(UWORD minimum, UWORD maximum)
{
    return maximum >= minimum ? UWORD(maximum - minimum) : 0;
}

// A message from the object to itself, so that a value set from any thread takes effect on the
// thread that delivers messages.
void ContinuousControllerPostToSelf(const cNetObject& object, UWORD method, const cKVNetMessage& payload)
{
    cKVNetMessage message(payload);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = object.GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

} // namespace

cContinuousControllerDriver::cContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                                         bool createObject)
    : mMinimum(minimum)
    , mMaximum(maximum)
    , mSpan(ContinuousControllerSpan(minimum, maximum))
    , mLevelType(levelType)
    , mFaderNull(false)
{
    if (name != nullptr && createObject)
        SetAudioObject(new cContinuousController(name, this));
}

cContinuousControllerDriver::~cContinuousControllerDriver()
{
    DestroyAudioObject();
}

void cContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mLevelType = levelType;
    mSpan = ContinuousControllerSpan(minimum, maximum);
}

void cContinuousControllerDriver::WriteControllerFaderNULL(bool faderNull)
{
    mFaderNull = faderNull;
}

void cContinuousControllerDriver::NewValueToRead()
{
    if (cNetObject* object = GetAudioObject())
        object->WakeForTicksFromAnyThread();
}

cContinuousController* cContinuousControllerDriver::GetController() const
{
    return dynamic_cast<cContinuousController*>(GetAudioObject());
}

void cContinuousControllerDriver::QueueLink(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                            UWORD destinationParam, bool bidirect, UBYTE remove)
{
    CreateAssignmentsUtility(sourcePath, sourceParam, destinationPath, destinationParam, bidirect, remove, 1);
}

void cContinuousControllerDriver::Link(const char* sourcePath, UWORD sourceParam, UBYTE remove, bool bidirect)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Continuous controller driver has no object to link \"%s\" 0x%X to",
                      sourcePath != nullptr ? sourcePath : "", unsigned(sourceParam));
        return;
    }
    QueueLink(sourcePath, sourceParam, object->GetName(), cContinuousController::kValueParameter, bidirect, remove);
}

void cContinuousControllerDriver::ReverseLink(const char* destinationPath, UWORD destinationParam, UBYTE remove,
                                              bool bidirect)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Continuous controller driver has no object to link to \"%s\" 0x%X",
                      destinationPath != nullptr ? destinationPath : "", unsigned(destinationParam));
        return;
    }
    QueueLink(object->GetName(), cContinuousController::kValueParameter, destinationPath, destinationParam, bidirect,
              remove);
}

void cContinuousControllerDriver::LinkRange(const char* sourcePath, UWORD sourceParam, UBYTE remove)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Continuous controller driver has no object to link \"%s\" 0x%X to",
                      sourcePath != nullptr ? sourcePath : "", unsigned(sourceParam));
        return;
    }
    QueueLink(sourcePath, sourceParam, object->GetName(), cContinuousController::kRangeParameter, false, remove);
}

void cContinuousControllerDriver::ReverseLinkRange(const char* destinationPath, UWORD destinationParam, UBYTE remove)
{
    const cNetObject* object = GetAudioObject();
    if (object == nullptr) {
        DebugErrTrace(TRACE_HERE, "Continuous controller driver has no object to link to \"%s\" 0x%X",
                      destinationPath != nullptr ? destinationPath : "", unsigned(destinationParam));
        return;
    }
    QueueLink(object->GetName(), cContinuousController::kRangeParameter, destinationPath, destinationParam, false,
              remove);
}

void cContinuousControllerDriver::PostContinuousControllerValue(UWORD value)
{
    cContinuousController* controller = GetController();
    if (controller == nullptr) {
        DebugErrTrace(TRACE_HERE, "Audio object not created! Value %d not posted", int(value));
        return;
    }
    controller->PostContinuousControllerValue(value);
}

void cContinuousControllerDriver::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    cContinuousController* controller = GetController();
    if (controller == nullptr) {
        DebugErrTrace(TRACE_HERE, "Audio object not created! Range %d to %d and value %d not posted", int(minimum),
                      int(maximum), int(value));
        return;
    }
    controller->PostContinuousControllerRangeAndValue(minimum, maximum, value);
}

UWORD cContinuousControllerDriver::ClampValue(int value) const
{
    const UWORD maximum = mMaximum;
    const UWORD minimum = mMinimum;
    if (value > maximum)
        return maximum;
    if (value < minimum)
        return minimum;
    return UWORD(value);
}

UWORD cContinuousControllerDriver::EncodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == mMinimum ? 0 : value;
}

UWORD cContinuousControllerDriver::DecodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == 0 ? mMinimum.load() : value;
}

float cContinuousControllerDriver::GetFloatForUWORD(UWORD value) const
{
    const UWORD clamped = ClampValue(value);
    const UWORD span = mSpan;
    if (span == 0)
        return 0.0f;
    return float(clamped - mMinimum) / float(span);
}

UWORD cContinuousControllerDriver::GetUWORDForFloat(float position) const
{
    if (std::isnan(position)) {
        DebugErrTrace(TRACE_HERE, "Controller position is not a number; taken as 0.0");
        position = 0.0f;
    }
    position = std::clamp(position, 0.0f, 1.0f);
    if (position == 0.0f && mLevelType)
        return 0;
    return UWORD(mMinimum + long(std::roundf(float(mSpan) * position)));
}

cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mValue(0)
    , mTouched(0)
    , mFirstReadPending(true)
    , mDriver(driver)
{
    if (driver == nullptr)
        DebugErrTrace(TRACE_HERE, "Continuous controller \"%s\" made without a driver", GetName());
    // The value is a level; touches, ranges and deltas are events or parts and keep their place.
    if (IsOwnParameter(kValueParameter))
        MarkWholeValueParameter(kValueParameter);
}

cContinuousController::~cContinuousController()
{
    Unregister();
}

void cContinuousController::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kValueParameter:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        ContinuousControllerValue(&message);
        InformOtherObjects(message);
        break;
    case kTouchedParameter:
        DebugErrTrace(TRACE_HERE, "M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case kRangeParameter:
        if (!CheckParameterPayloadLength(*this, message, kRangePayloadLength))
            return;
        ContinuousControllerRange(&message);
        // Passed on even when refused: the links judge the range for themselves.
        InformOtherObjects(message);
        break;
    case kFaderNullParameter:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        ContinuousControllerFaderNULL(&message);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cContinuousController::ActionTick()
{
    if (mDriver == nullptr)
        return;
    if (mFirstReadPending) {
        TakeFirstReading();
        if (mDriver->ReportsNewValues())
            RestFromTicks();
        return;
    }
    const UWORD value = mDriver->ReadControllerValue();
    const UBYTE touched = mDriver->ReadControllerTouched();
    if (value == mValue && touched == mTouched) {
        if (mDriver->ReportsNewValues())
            RestFromTicks();
        return;
    }
    if (value != mValue) {
        mValue = value;
        InformObjectsOfNewControllerValue();
    }
    if (touched != mTouched) {
        mTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
}

void cContinuousController::TakeFirstReading()
{
    mFirstReadPending = false;
    mValue = mDriver->ReadControllerValue();
    mTouched = mDriver->ReadControllerTouched();
}

void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (mDriver == nullptr || sourceMethod < kValueParameter || sourceMethod > kRangeParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A controller that has not been polled yet would otherwise hand out a value it never read.
    if (mFirstReadPending)
        TakeFirstReading();
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    switch (sourceMethod) {
    case kValueParameter:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mValue, 0);
        break;
    case kTouchedParameter:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mTouched, 0);
        break;
    default:
        mMessage.SetLength(kRangePayloadLength);
        mMessage.SetDataBufferUWORD(mDriver->GetMinimum(), 0);
        mMessage.SetDataBufferUWORD(mDriver->GetMaximum(), 2);
        mMessage.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0, 4);
        break;
    }
    SyscallSendMessage(mMessage);
}

void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    if (mDriver == nullptr)
        return;
    const UWORD minimum = mDriver->GetMinimum();
    const UWORD maximum = mDriver->GetMaximum();
    // Each bound the value violates is reported; both can be when the range is inverted.
    if (value > maximum)
        TracePostedValueOutOfRange(minimum, maximum, value);
    if (value < minimum)
        TracePostedValueOutOfRange(minimum, maximum, value);
    cKVNetMessage payload(2);
    payload.SetDataBufferUWORD(mDriver->ClampValue(value), 0);
    ContinuousControllerPostToSelf(*this, kValueParameter, payload);
}

void cContinuousController::TracePostedValueOutOfRange(UWORD minimum, UWORD maximum, UWORD value) const
{
    DebugErrTrace(TRACE_HERE, "PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", int(minimum),
                  int(maximum), int(value), GetName());
}

void cContinuousController::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (mDriver == nullptr)
        return;
    UWORD clamped = value;
    if (value > maximum)
        clamped = maximum;
    else if (value < minimum)
        clamped = minimum;
    if (clamped != value) {
        DebugErrTrace(TRACE_HERE, "PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                      int(minimum), int(maximum), int(value));
    }

    cKVNetMessage range(kRangeAndValuePayloadLength);
    range.SetDataBufferUWORD(minimum, 0);
    range.SetDataBufferUWORD(maximum, 2);
    range.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0, 4);
    range.SetDataBufferUWORD(clamped, 5);
    ContinuousControllerPostToSelf(*this, kRangeParameter, range);

    cKVNetMessage valueOnly(2);
    valueOnly.SetDataBufferUWORD(clamped, 0);
    ContinuousControllerPostToSelf(*this, kValueParameter, valueOnly);
}

void cContinuousController::InformObjectsOfNewControllerValue()
{
    InformLinks(kValueParameter, 2, mValue);
}

void cContinuousController::InformObjectsOfNewControllerTouched()
{
    InformLinks(kTouchedParameter, 1, mTouched);
}

void cContinuousController::InformLinks(UWORD method, UWORD length, UWORD value)
{
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = method;
    mMessage.SetLength(length);
    if (length == 1)
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    else
        mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cContinuousController::ContinuousControllerValue(cKVNetMessage* message)
{
    if (mDriver == nullptr)
        return;
    mDriver->WriteControllerValue(message->GetDataBufferUWORD(0));
    mValue = mDriver->ReadControllerValue();
}

void cContinuousController::ContinuousControllerRange(cKVNetMessage* message)
{
    const UWORD lower = message->GetDataBufferUWORD(0);
    const UWORD upper = message->GetDataBufferUWORD(2);
    const bool levelType = message->GetDataBufferUBYTE(4) != 0;
    if (upper < lower) {
        DebugErrTrace(TRACE_HERE, "ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", int(upper),
                      int(lower));
        return;
    }
    if (mDriver == nullptr)
        return;
    UWORD value = mValue;
    mDriver->WriteControllerRange(lower, upper, levelType);
    if (message->GetLength() >= kRangeAndValuePayloadLength)
        value = message->GetDataBufferUWORD(5);
    mDriver->WriteControllerValue(std::clamp(value, lower, upper));
    mValue = mDriver->ReadControllerValue();
}

void cContinuousController::ContinuousControllerFaderNULL(cKVNetMessage* message)
{
    if (mDriver != nullptr)
        mDriver->WriteControllerFaderNULL(message->GetDataBufferUBYTE(0) != 0);
}
