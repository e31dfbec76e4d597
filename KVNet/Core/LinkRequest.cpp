#include "KVNet/Core/LinkRequest.h"

#include "KVNet/Core/KVNetMethods.h"

void MakeInformListRequest(cKVNetMessage& message, UWORD method, UWORD toConnectionId, UWORD toHandle, UWORD fromHandle,
                           const sInformListEntry& entry)
{
    message.mConnectionId = toConnectionId;
    message.mDestination = toHandle;
    message.mSource = fromHandle;
    message.mMethod = method;
    message.SetLength(INFORM_LIST_PAYLOAD_LENGTH);
    message.SetDataBufferUWORD(entry.mConnectionId, 0);
    message.SetDataBufferUWORD(entry.mHandle, 2);
    message.SetDataBufferUWORD(entry.mDestinationMethod, 4);
    message.SetDataBufferUWORD(entry.mSourceMethod, 6);
    if (method == M_OBJECT_ADD_TO_INFORM_LIST) {
        message.SetDataBufferUBYTE(entry.mDataGram, 8);
        message.SetDataBufferUBYTE(entry.mSync, 9);
    }
}

void MakeLocalLinkRequest(cKVNetMessage& message, UWORD objectHandle, UWORD sourceMethod, UWORD listenerHandle,
                          UWORD destinationMethod, bool sync)
{
    sInformListEntry entry;
    entry.mConnectionId = LOCAL_CONNECTION_ID;
    entry.mHandle = listenerHandle;
    entry.mDestinationMethod = destinationMethod;
    entry.mSourceMethod = sourceMethod;
    entry.mSync = sync ? 1 : 0;
    MakeInformListRequest(message, M_OBJECT_ADD_TO_INFORM_LIST, LOCAL_CONNECTION_ID, objectHandle, listenerHandle, entry);
}

void MakeTickMessage(cKVNetMessage& message)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = 0;
    message.mSource = INVALID_HANDLE;
    message.mMethod = M_REG_TICK;
    message.SetLength(0);
}
