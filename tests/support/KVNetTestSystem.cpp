#include "tests/support/KVNetTestSystem.h"

#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/Syscall.h"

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
    return DeliverQueuedUntilSettled(maximumMessages);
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
