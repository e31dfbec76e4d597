#include "QRVCommon/OptionCards/OptionCardStoreObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"

cOptionCardStoreObject::cOptionCardStoreObject(const char* name, UWORD numberOfParameters, bool tickScan)
    : cNetObject(name, numberOfParameters, tickScan, false)
{
}

void cOptionCardStoreObject::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - empty status record", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (!AcceptsVersion(version)) {
        if (TracesRefusedVersion())
            DebugErrTrace(TRACE_HERE, "Mismatched version numbers: %d", int(version));
        else
            DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    if (message.GetLength() < RecordLengthOf(version)) {
        DebugErrTrace(TRACE_HERE, "%s - status record is %d bytes, not %d", GetName(), int(message.GetLength()),
                      int(RecordLengthOf(version)));
        return;
    }
    ApplyRecord(message);
    mChanged = true;
}

void cOptionCardStoreObject::ReplyRecord(const cKVNetMessage& request)
{
    WriteRecord();
    ReplyOK(request);
}

void cOptionCardStoreObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFilter)
            return;
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyRecord(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTracking && !mChanged)
            ReplyFail(message);
        else
            ReplyRecord(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTracking = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        break;
    }
    if (!IsOwnParameter(message.mMethod) || !ParameterMessage(message))
        cNetObject::EntrypointMessage(message);
}
