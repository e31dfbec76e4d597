#include "KVNet/QT/LostCommsReceiver.h"
#include "KVNet/QT/LostCommsSender.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The workers are driven here without their threads and timers: each AgeTTL is one second.
class LostCommsReceiverTest : public ::testing::Test
{
protected:
    LostCommsReceiverTest()
    {
        QObject::connect(&mReceiver, &cLostCommsReceiverWorker::UnitLowTTLWarning,
                         [this](UWORD id, bool low) { mWarnings.emplace_back(id, low); });
    }

    void Age(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            mReceiver.AgeTTL();
    }

    cKVNetTestSystem mSystem;
    cLostCommsReceiverWorker mReceiver;
    std::vector<std::pair<UWORD, bool>> mWarnings;
};

TEST_F(LostCommsReceiverTest, AConnectionIsWeakAfterFiveSilentSecondsUntilAHeartbeatArrives)
{
    mReceiver.NewUDPConnectionSlot(3);
    EXPECT_EQ(mReceiver.GetTimeToLive(3), 30);
    Age(4);
    EXPECT_TRUE(mWarnings.empty());
    Age(1);
    EXPECT_EQ(mReceiver.GetTimeToLive(3), 25);
    EXPECT_EQ(mWarnings, (std::vector<std::pair<UWORD, bool>>{{3, true}}));

    mReceiver.ReceivedMessageSlot(3);
    EXPECT_EQ(mReceiver.GetTimeToLive(3), 30);
    Age(1);
    EXPECT_EQ(mWarnings, (std::vector<std::pair<UWORD, bool>>{{3, true}, {3, false}}));

    // A heartbeat for a connection that is not watched starts nothing.
    mReceiver.ReceivedMessageSlot(4);
    EXPECT_EQ(mReceiver.GetTimeToLive(4), 0);
}

TEST_F(LostCommsReceiverTest, ThirtySilentSecondsLoseTheConnection)
{
    mReceiver.NewUDPConnectionSlot(2);
    Age(29);
    EXPECT_EQ(mReceiver.GetTimeToLive(2), 1);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "Communication lost to unit - "), 0);
    Age(1);
    EXPECT_EQ(mReceiver.GetTimeToLive(2), 0);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "Communication lost to unit - "), 1);

    // Not watched any more: further seconds change nothing.
    Age(30);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "Communication lost to unit - "), 1);

    mReceiver.NewUDPConnectionSlot(2);
    mReceiver.SetReportLostComms(2, false);
    Age(30);
    EXPECT_EQ(mReceiver.GetTimeToLive(2), 0);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::History, "Communication lost to unit - "), 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(LostCommsReceiverTest, RegisteringAnIdTwiceIsReportedAndKeepsTheEntry)
{
    cLostCommsSenderWorker sender;
    sender.NewUDPConnectionSlot(7);
    sender.NewUDPConnectionSlot(7);
    EXPECT_EQ(mSystem.Log().CountErrors("Lost Comms Sender already active, ConnectionId 7"), 1);
    EXPECT_TRUE(sender.IsHeartbeatActive(7));

    mReceiver.NewUDPConnectionSlot(7);
    Age(1);
    mReceiver.NewUDPConnectionSlot(7);
    EXPECT_EQ(mSystem.Log().CountErrors("Lost Comms Receiver Unit Already in Use, ConnectionId 7"), 1);
    EXPECT_EQ(mReceiver.GetTimeToLive(7), 29);

    sender.ConnectionClosedSlot(7);
    mReceiver.ConnectionClosedSlot(7);
    EXPECT_FALSE(sender.IsHeartbeatActive(7));
    EXPECT_EQ(mReceiver.GetTimeToLive(7), 0);

    // Ids come from the table; one outside 1 to 70 indexes nothing.
    sender.NewUDPConnectionSlot(0);
    mReceiver.NewUDPConnectionSlot(71);
    EXPECT_EQ(mSystem.Log().CountErrors("given invalid ConnectionId"), 2);
}

// Takes the right to raise scheduling priorities from the calling thread alone (a thread's
// capabilities are its own), as an unprivileged rack has none.
void DropPriorityRightOfThisThread()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    data[0].effective &= ~(1u << CAP_SYS_NICE);
    syscall(SYS_capset, &header, data);
}

// The worker takes round-robin real-time scheduling on its thread; a refusal is told, not an error.
TEST(LostCommsSenderTest, ARefusedRealTimePriorityIsToldAsANotification)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "without the right" : "with whatever rights the test has");
        cKVNetTestSystem system;
        int policy = -1;
        std::thread thread([&] {
            if (refused)
                DropPriorityRightOfThisThread();
            cLostCommsSenderWorker sender;
            sender.InitOnThread();
            sched_param parameters{};
            pthread_getschedparam(pthread_self(), &policy, &parameters);
        });
        thread.join();
        EXPECT_EQ(system.Log().CountEntries(cRecordingEventLogger::eLevel::Notification,
                                            "Unable to set LostCommsSender priority"),
                  policy == SCHED_RR ? 0 : 1);
        EXPECT_EQ(system.Log().CountErrors("Unable to set LostCommsSender priority"), 0);
        if (refused)
            EXPECT_NE(policy, SCHED_RR);
    }
}

} // namespace
