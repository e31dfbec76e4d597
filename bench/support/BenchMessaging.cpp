#include "bench/support/BenchMessaging.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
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
    MakeTickMessage(tick);
    SyscallSendMessage(tick);
    BenchDeliver(maximumMessages);
}

void BenchLink(const cNetObject& object, UWORD parameter, const cNetObject& listener)
{
    cKVNetMessage message;
    MakeLocalLinkRequest(message, object.GetHandle(), parameter, listener.GetHandle(), parameter, false);
    SyscallSendMessage(message);
    BenchDeliver();
}
