#include "tests/support/KVNetTestSystem.h"

#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <algorithm>

sMessagingRunTimeSettings cKVNetTestSystem::Settings(bool createSystemBuilder, eConnectionTerminatedBehaviour behaviour)
{
    sMessagingRunTimeSettings settings;
    settings.mConnectionTerminatedBehaviour = behaviour;
    settings.mCreateSystemBuilder = createSystemBuilder;
    settings.mInitialPoolMessages = kTestPoolMessages;
    settings.mHeartbeat = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    return settings;
}

cKVNetTestSystem::cKVNetTestSystem(bool createSystemBuilder, eConnectionTerminatedBehaviour behaviour)
    : cKVNetTestSystem(Settings(createSystemBuilder, behaviour))
{
}

cKVNetTestSystem::cKVNetTestSystem(const sMessagingRunTimeSettings& settings)
    : mRunTime(settings)
{
    mRunTime.Initialise();
}

cKVNetTestSystem::~cKVNetTestSystem() = default;

ULONG cKVNetTestSystem::DeliverAll(ULONG maximumMessages)
{
    return DeliverQueued(maximumMessages);
}

ULONG cKVNetTestSystem::DeliverQueued(ULONG maximumMessages)
{
    // A link whose object is missing keeps the builder looking it up again at once, so the queue
    // never empties. The builder has one message of its own in the queue at a time (the lookup
    // or its answer): when, twice running, that is all that is left, nothing delivered here could
    // register the object, and going on to the limit would only burn time.
    constexpr ULONG kStep = 500;
    ULONG delivered = 0;
    int onlyTheBuilderLeft = 0;
    while (delivered < maximumMessages) {
        const ULONG step = std::min(kStep, maximumMessages - delivered);
        const ULONG done = gRegistryRouter->DeliverQueuedMessages(step);
        delivered += done;
        if (done < step)
            break;
        const cSystemBuilder* builder = gSystemBuilder.Load();
        const bool builderAlone = builder != nullptr && builder->IsWaitingForMissingObject()
                                  && gRegistryRouter->QueuedMessageCount() <= 1;
        onlyTheBuilderLeft = builderAlone ? onlyTheBuilderLeft + 1 : 0;
        if (onlyTheBuilderLeft == 2)
            break;
    }
    return delivered;
}

void cKVNetTestSystem::Tick(int count)
{
    cKVNetMessage tick;
    MakeTickMessage(tick);
    for (int i = 0; i < count; ++i) {
        SyscallSendMessage(tick);
        DeliverAll();
    }
}

void cKVNetTestSystem::StartSyscallThread()
{
    mRunTime.StartDelivery();
}

void cKVNetTestSystem::StartActionTicks(cActionTickParent* parent)
{
    mRunTime.StartActionTicks(parent);
}

void cKVNetTestSystem::StopThreads()
{
    mRunTime.StopThreads();
}

bool cKVNetTestSystem::WaitUntilIdle(int timeoutMs)
{
    return WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }, timeoutMs);
}
