#include "KVNet/Core/ActionTickParent.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/ActionTickDriver.h"
#include "KVNet/QT/SyscallThread.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

class cCountingTickParent : public cActionTickParent
{
public:
    void TickEvent() override { ++mTickEvents; }
    std::atomic<int> mTickEvents{0};
};

void PostJunk(int count)
{
    cKVNetMessage junk;
    junk.mConnectionId = 0;
    junk.mDestination = 0xFFFF;
    for (int i = 0; i < count; ++i)
        SyscallSendMessage(junk);
}

TEST(ActionTickDriver, AtMostTwoTicksWaitAndNoneWhileTheQueueIsLong)
{
    cKVNetTestSystem system(false);
    cRecordingNetObject scanned("Scanned", 0, true, false); // something for the ticks to call
    SyscallSetStartTicks(true);
    cActionTickDriver driver(nullptr); // not started: each step is run by hand
    EXPECT_EQ(driver.GetOutstandingTicks(), 1) << "the constructor posts the first tick";
    driver.TickMe();
    EXPECT_EQ(driver.GetOutstandingTicks(), 2);
    driver.TickMe();
    EXPECT_EQ(driver.GetOutstandingTicks(), 2) << "delivery stalled: no third tick";
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 2);
    system.DeliverAll();
    EXPECT_EQ(driver.GetOutstandingTicks(), 0);

    PostJunk(4999);
    driver.TickMe();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 5000) << "4999 queued: the tick is posted";
    system.DeliverAll();
    PostJunk(5000);
    driver.TickMe();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 5000) << "5000 queued: no tick";
    EXPECT_EQ(driver.GetOutstandingTicks(), 0);
    system.DeliverAll();
    SyscallSetStartTicks(false);
    driver.TickMe();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0) << "ticks off: nothing posted";
}

// A tick goes out on every step while ticks are on, whether or not the scanned objects rest: its
// walk calls only the awake ones, and its tock follows it even when no object is tock-scanned.
TEST(ActionTickDriver, TicksGoOutEveryStepAndReachOnlyTheAwake)
{
    cKVNetTestSystem system(false);
    cCountingTickParent parent;
    cRecordingNetObject scanned("Scanned", 0, true, false);
    SyscallSetStartTicks(true);
    cActionTickDriver driver(&parent);
    system.DeliverAll();
    ASSERT_EQ(scanned.TickCount(), 1);

    gRegistryRouter->SetRestingFromTicks(&scanned, true);
    for (int step = 0; step < 3; ++step) {
        driver.TickMe();
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1) << "the tick goes out at rest too";
        EXPECT_EQ(system.DeliverAll(), 2u) << "the tick and its tock";
    }
    EXPECT_EQ(parent.mTickEvents.load(), 3);
    EXPECT_EQ(scanned.TickCount(), 1) << "a resting object is left out";

    scanned.WakeForTicksFromAnyThread();
    driver.TickMe();
    system.DeliverAll();
    EXPECT_EQ(scanned.TickCount(), 2);

    cRecordingNetObject tocked("Tocked", 0, false, true);
    driver.TickMe();
    EXPECT_EQ(system.DeliverAll(), 2u) << "the tick and its tock";
    EXPECT_EQ(tocked.TockCount(), 1);
}

TEST(ActionTickDriver, EveryScannedObjectTicksAndTocksAbout50TimesASecond)
{
    cKVNetTestSystem system(false);
    cCountingTickParent parent;
    cRecordingNetObject scanned("Scanned", 0, true, true);
    system.StartSyscallThread();
    SyscallSetStartTicks(true);
    system.StartActionTicks(&parent);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return scanned.TockCount() >= 10; }));
    system.StopThreads();
    // Loose bounds: this checks the mechanism, not the timing of a loaded machine.
    EXPECT_GE(parent.mTickEvents.load(), 9);
    EXPECT_GE(scanned.TickCount(), 10);
    EXPECT_LE(scanned.TickCount() - scanned.TockCount(), 1);
}

class cTimedTickParent : public cActionTickParent
{
public:
    static constexpr int kSteps = 50;
    void TickEvent() override
    {
        const int step = mSteps.load();
        if (step < kSteps)
            mTimes[size_t(step)] = std::chrono::steady_clock::now();
        mSteps.store(step + 1);
    }
    std::array<std::chrono::steady_clock::time_point, kSteps> mTimes{};
    std::atomic<int> mSteps{0};
};

// The steps follow a fixed schedule: the k-th never comes before k periods have passed, late
// wake-ups do not push the schedule back, and each step's tick reaches the awake object.
TEST(ActionTickDriver, StepsKeepA20MsCadenceAndEveryTickArrives)
{
    using std::chrono::milliseconds;
    cKVNetTestSystem system(false);
    cTimedTickParent parent;
    cRecordingNetObject scanned("Scanned", 0, true, false);
    system.StartSyscallThread();
    SyscallSetStartTicks(true);
    const auto start = std::chrono::steady_clock::now();
    int stepsWithTicks = 0;
    {
        cActionTickDriver driver(&parent);
        driver.StartTimer();
        ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return parent.mSteps.load() >= cTimedTickParent::kSteps; }));
        stepsWithTicks = parent.mSteps.load();
        SyscallSetStartTicks(false);
    }
    ASSERT_TRUE(system.WaitUntilIdle());
    for (int k = 0; k < cTimedTickParent::kSteps; ++k)
        ASSERT_GE(parent.mTimes[size_t(k)] - start, milliseconds(20 * (k + 1))) << "step " << k << " ran early";
    const auto span = parent.mTimes.back() - parent.mTimes.front();
    EXPECT_LT(span, milliseconds(20 * (cTimedTickParent::kSteps - 1) + 500)) << "the schedule drifted";
    // The constructor's tick and one per step; one may be held back by the two-tick limit.
    EXPECT_GE(scanned.TickCount(), stepsWithTicks);
    system.StopThreads();
}

// Each step is a timer event of the driver's own thread, delivered by that thread's event
// loop, so a tick parent may use queued calls and timers of its own there.
class cThreadNotingTickParent : public cActionTickParent
{
public:
    void TickEvent() override
    {
        mThread.store(QThread::currentThread());
        mLoopLevel.store(QThread::currentThread()->loopLevel());
        mSteps.fetch_add(1);
    }
    std::atomic<QThread*> mThread{nullptr};
    std::atomic<int> mLoopLevel{-1};
    std::atomic<int> mSteps{0};
};

TEST(ActionTickDriver, StepsRunInTheDriverThreadsEventLoop)
{
    cKVNetTestSystem system(false);
    cThreadNotingTickParent parent;
    {
        cActionTickDriver driver(&parent);
        EXPECT_EQ(driver.objectName(), QStringLiteral("ActionTickThread"));
        driver.StartTimer();
        ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return parent.mSteps.load() >= 3; }));
        EXPECT_EQ(parent.mThread.load(), &driver);
        EXPECT_EQ(parent.mLoopLevel.load(), 1);
        EXPECT_EQ(driver.thread(), &driver);
    }
}

// The thread's own dispatcher carries what a parent may ask for there: a queued call, a
// single-shot timer and a repeating one stopped from its own handler, each in that thread.
class cLoopUsingTickParent : public cActionTickParent
{
public:
    void TickEvent() override
    {
        if (mSteps.fetch_add(1) != 0)
            return;
        QThread* thread = QThread::currentThread();
        auto* context = new QObject;
        context->moveToThread(thread);
        QMetaObject::invokeMethod(
            context, [this, thread] { mQueuedInThread.store(QThread::currentThread() == thread); },
            Qt::QueuedConnection);
        QTimer::singleShot(60, context, [this, thread, context] {
            mSingleShotInThread.store(QThread::currentThread() == thread);
            context->deleteLater();
        });
        auto* repeating = new QTimer(context);
        QObject::connect(repeating, &QTimer::timeout, context, [this, repeating] {
            if (mRepeats.fetch_add(1) == 2)
                repeating->stop();
        });
        repeating->start(5);
    }
    std::atomic<int> mSteps{0};
    std::atomic<bool> mQueuedInThread{false};
    std::atomic<bool> mSingleShotInThread{false};
    std::atomic<int> mRepeats{0};
};

TEST(ActionTickDriver, AParentsQueuedCallsAndTimersRunInTheTickThread)
{
    cKVNetTestSystem system(false);
    cLoopUsingTickParent parent;
    {
        cActionTickDriver driver(&parent);
        driver.StartTimer();
        ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return parent.mSingleShotInThread.load(); }));
        EXPECT_TRUE(parent.mQueuedInThread.load());
        const int steps = parent.mSteps.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(parent.mRepeats.load(), 3) << "the repeating timer stopped from its own handler";
        EXPECT_GE(parent.mSteps.load(), steps + 3) << "the 20 ms steps go on beside the parent's timers";
    }
}

TEST(ActionTickDriver, WithTicksOffOnlyTheParentIsCalled)
{
    cKVNetTestSystem system(false);
    cCountingTickParent parent;
    cRecordingNetObject scanned("Scanned", 0, true, false);
    system.StartSyscallThread();
    system.StartActionTicks(&parent);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return parent.mTickEvents.load() >= 5; }));
    system.StopThreads();
    EXPECT_EQ(scanned.TickCount(), 1) << "only the tick the driver posts when it is created";
}

TEST(Syscall, LocalMessagesWakeTheSyscallThreadAndRemoteOnesNeverEnterTheQueue)
{
    cKVNetTestSystem system(false);
    cRecordingNetObject target("Target", 1);
    system.StartSyscallThread();

    cKVNetMessage message(2);
    message.mConnectionId = 3;
    message.mDestination = target.GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(9, 0);
    SyscallSendMessage(message);
    SyscallSendDatagramMessage(message);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0);

    for (UWORD value = 1; value <= 100; ++value) {
        message.mConnectionId = 0;
        message.SetDataBufferUWORD(value, 0);
        if (value % 2)
            SyscallSendMessage(message);
        else
            SyscallSendDatagramMessage(message);
    }
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return target.Value(0) == 100; }));
    EXPECT_EQ(target.ReceivedWithMethod(PARAMETER_BASE).size(), 100u);
}

TEST(Syscall, AfterQuittingMessagesStayQueuedAndTheBuilderIsIdle)
{
    cKVNetTestSystem system(true);
    cRecordingNetObject target("Target", 1);
    system.StartSyscallThread();
    sParameterLinkingCommand command;
    command.SetSourcePath("Target");
    // Another unit's object: the link waits at the head for it.
    command.SetDestinationPath("Console/Not There Yet");
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = PARAMETER_BASE;
    gSystemBuilder->AddLinkCommandToList(command, false);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return system.Log().HasError("Can't find = Console/Not There Yet"); }));
    EXPECT_TRUE(gSystemBuilder->IsBusy());
    system.StopThreads();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
    EXPECT_EQ(gSystemBuilder->GetState(), cSystemBuilder::SBS_IDLE);

    cKVNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(5, 0);
    const UWORD before = SyscallGetNumberOfMessagesInBuffer();
    SyscallSendMessage(message);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), before + 1);
    gRegistryRouter->SyscallPoll();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), before + 1) << "delivery stays off";
    EXPECT_TRUE(target.ReceivedWithMethod(PARAMETER_BASE).empty());
}

TEST(Syscall, ASecondSystemBuilderIsRefused)
{
    cKVNetTestSystem system(true);
    cSystemBuilder* installed = gSystemBuilder;
    cSystemBuilder other("Other Builder", 0, 0, CTB_GIVE_UP_UNIT_LINKS, nullptr);
    SetSystemBuilder(&other);
    EXPECT_EQ(gSystemBuilder.Load(), installed);
    EXPECT_EQ(system.Log().CountErrors("SystemBuilder allready set!"), 1);
}

// Connection threads post, and so wake the syscall thread, until the connection table has
// joined them: a syscall thread that goes away meanwhile must leave nothing behind that a
// late wake-up could touch (the sanitizer builds check).
TEST(Syscall, PostersMayWakeASyscallThreadThatIsGoingAway)
{
    cKVNetTestSystem system(false);
    cRecordingNetObject target("Target", 1);
    std::atomic<bool> posting{true};
    std::thread poster([&] {
        cKVNetMessage message(2);
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUWORD(1, 0);
        while (posting.load()) {
            // Only while a thread delivers is the queue kept short; otherwise it waits.
            if (SyscallGetNumberOfMessagesInBuffer() < 500)
                SyscallSendMessage(message);
            else
                QThread::yieldCurrentThread();
        }
    });
    for (int round = 0; round < 200; ++round) {
        auto thread = std::make_unique<cSyscallThread>();
        thread->StartSyscall();
        if (round % 2 == 0)
            QThread::usleep(50);
        thread.reset();
        EXPECT_EQ(gSyscallWaitCondition.load(), nullptr);
        // A quitting thread switches the registry's delivery off for good; the next one here
        // needs it on.
        gRegistryRouter->SetSyscallPollCanRun(true);
    }
    posting.store(false);
    poster.join();
}

} // namespace
