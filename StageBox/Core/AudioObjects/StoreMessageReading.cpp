#include "StageBox/Core/AudioObjects/StoreMessageReading.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"

bool ReadTrackingSwitch(const cNetObject& object, const cKVNetMessage& message, bool& on)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Tracking switch of \"%s\" refused: no payload", object.GetName());
        return false;
    }
    on = message.GetDataBufferUBYTE(0) != 0;
    return true;
}

bool ReadRecordVersion(const cNetObject& object, const cKVNetMessage& message, UBYTE& version)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: no payload", object.GetName());
        return false;
    }
    version = message.GetDataBufferUBYTE(0);
    return true;
}
