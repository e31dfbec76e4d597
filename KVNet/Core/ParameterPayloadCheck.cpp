#include "KVNet/Core/ParameterPayloadCheck.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"

bool CheckParameterPayloadLength(const cNetObject& object, const cKVNetMessage& message, UWORD requiredLength)
{
    if (message.GetLength() >= requiredLength)
        return true;
    DebugInputRefusalTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: payload length %d, expected %d", unsigned(message.mMethod),
                  object.GetName(), int(message.GetLength()), int(requiredLength));
    return false;
}
