#include "QRVCommon/Expanders/LinxaDigitalPair.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"

cLinxaDigitalPair::cLinxaDigitalPair(const char* name, UWORD pair)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mPair(pair)
{
}

cLinxaDigitalPair::~cLinxaDigitalPair()
{
    Unregister();
}

void cLinxaDigitalPair::InformValue()
{
    PrepareOwnParameterMessage(kValueParameter, 1);
    mMessage.SetDataBufferUBYTE(GetValue(), 0);
    InformOtherObjects(mMessage);
}

void cLinxaDigitalPair::SetStatus(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, kStatusRecordLength)) {
        DebugErrTrace(TRACE_HERE, "%s - status record too short, %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(1);
    if (!IsValidValue(value)) {
        DebugErrTrace(TRACE_HERE, "%s - value %d out of range", GetName(), int(value));
        return;
    }
    const bool differs = Normalised(value) != GetValue();
    if (differs) {
        StoreValue(Normalised(value));
        ApplyValue();
        InformValue();
    }
    if (differs || MarksUnchangedRecallAsChange())
        mChangedSinceTracking = true;
}

void cLinxaDigitalPair::ReplyStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mMessage.SetDataBufferUBYTE(GetValue(), 1);
    ReplyOK(request);
}

void cLinxaDigitalPair::ResetStatus()
{
    mChangedSinceTracking = true;
    StoreValue(DefaultValue());
    ApplyValue();
    InformValue();
}

void cLinxaDigitalPair::SetFromParameter(cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "%s - value needs 1 byte", GetName());
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (!IsValidValue(value)) {
        DebugErrTrace(TRACE_HERE, "%s - value %d out of range", GetName(), int(value));
        return;
    }
    mChangedSinceTracking = true;
    StoreValue(Normalised(value));
    ApplyValue();
    InformOtherObjects(message);
}

void cLinxaDigitalPair::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackChanges && !mChangedSinceTracking) {
            ReplyFail(message);
            return;
        }
        [[fallthrough]];
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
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
    case kValueParameter:
        SetFromParameter(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cLinxaDigitalPair::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod != kValueParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetValue(), 0);
    SyscallSendMessage(mMessage);
}
