#include "bench/support/BenchMessaging.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"

sMessagingRunTimeSettings BenchMessaging()
{
    sMessagingRunTimeSettings settings;
    settings.mHeartbeat = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    return settings;
}

ULONG BenchDeliver(ULONG maximumMessages)
{
    return gRegistryRouter->DeliverQueuedMessages(maximumMessages);
}

void BenchTick(ULONG maximumMessages)
{
    cKVNetMessage tick;
    tick.mConnectionId = 0;
    tick.mDestination = 0;
    tick.mSource = INVALID_HANDLE;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    BenchDeliver(maximumMessages);
}

void BenchLink(const cNetObject& object, UWORD parameter, const cNetObject& listener)
{
    cKVNetMessage message(INFORM_LIST_PAYLOAD_LENGTH);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = listener.GetHandle();
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    message.SetDataBufferUWORD(listener.GetHandle(), 2);
    message.SetDataBufferUWORD(parameter, 4);
    message.SetDataBufferUWORD(parameter, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(0, 9);
    SyscallSendMessage(message);
    BenchDeliver();
}
