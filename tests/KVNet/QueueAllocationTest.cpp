// Proves that queueing and delivering messages allocates nothing once the system is up. Kept in
// its own executable because the allocation counter replaces the global operator new.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Takes parameter changes and passes them on, as every parameter object does.
class cRelayObject : public cNetObject
{
public:
    cRelayObject(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cRelayObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod)) {
            ++mReceived;
            InformOtherObjects(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    std::atomic<int> mReceived{0};
};

void SendToRelay(const cRelayObject& relay, UWORD length, cKVNetMessage& message)
{
    message.SetLength(length);
    message.mConnectionId = 0;
    message.mDestination = relay.GetHandle();
    message.mSource = 0;
    message.mMethod = PARAMETER_BASE;
    SyscallSendMessage(message);
}

TEST(QueueAllocation, QueueingAndDeliveringUpTo1280BytesAllocatesNothing)
{
    cKVNetTestSystem system(true);
    cRelayObject relay("Relay");
    cRelayObject listener("Listener");
    sParameterLinkingCommand command;
    command.SetSourcePath("Relay");
    command.SetDestinationPath("Listener");
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = PARAMETER_BASE;
    gSystemBuilder->AddLinkCommandToList(command, false);
    system.DeliverAll();

    cKVNetMessage message(1280);
    for (UWORD length : {UWORD(6), UWORD(1280)}) {
        SendToRelay(relay, length, message);
        system.DeliverAll();
    }

    cAllocationCounter::Start();
    for (int round = 0; round < 100; ++round) {
        for (UWORD length : {UWORD(0), UWORD(6), UWORD(16), UWORD(640), UWORD(1280)})
            SendToRelay(relay, length, message);
        system.DeliverAll();
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(listener.mReceived.load(), 502);
}

TEST(QueueAllocation, ASyscallThreadDeliversWithoutAllocating)
{
    // The program's first stock of messages holds the whole burst.
    sMessagingRunTimeSettings settings = cKVNetTestSystem::Settings(false);
    settings.mInitialPoolMessages = cKVNetMessagePool::kDefaultInitialMessages;
    cKVNetTestSystem system(settings);
    cRelayObject relay("Relay");
    system.StartSyscallThread();
    cKVNetMessage message(1280);
    SendToRelay(relay, 6, message);
    ASSERT_TRUE(system.WaitUntilIdle());

    cAllocationCounter::Start();
    for (int i = 0; i < 20000; ++i)
        SendToRelay(relay, 6, message);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return relay.mReceived.load() == 20001; }));
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    system.StopThreads();
}

} // namespace
