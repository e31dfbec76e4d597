#include "KVNet/QT/ActionTickDriver.h"

#include "KVNet/Core/ActionTickParent.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/ThreadSanitizer.h"


cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : QThread(nullptr)
    , cNetObject("Action Tick Driver", 0, true, false)
    , mTickParent(parent)
{
    MakeTickMessage(mTickMessage);
    moveToThread(this);
    setObjectName(QStringLiteral("ActionTickThread"));
    // The first tick goes out at once.
    mOutstandingTicks.store(1);
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    {
        std::lock_guard<std::mutex> locker(mSleepMutex);
        mStopping.store(true);
    }
    mStopRequested.notify_all();
    wait();
    ThreadJoined(this);
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    start(QThread::InheritPriority);
}

void cActionTickDriver::run()
{
    setPriority(QThread::HighPriority);
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + kTickPeriod;
    std::unique_lock<std::mutex> locker(mSleepMutex);
    while (!mStopRequested.wait_until(locker, deadline, [this] { return mStopping.load(); })) {
        locker.unlock();
        TickStep();
        locker.lock();
        // The cadence is kept from the deadlines, not from each wake-up; a step that comes late
        // is not made up with a burst of steps.
        deadline += kTickPeriod;
        const Clock::time_point now = Clock::now();
        if (deadline <= now)
            deadline = now + kTickPeriod;
    }
    locker.unlock();
    ThreadFinishing(this);
}

void cActionTickDriver::TickMe()
{
    TickStep();
}

void cActionTickDriver::TickStep()
{
    if (mStopping.load())
        return;
    if (mTickParent != nullptr)
        mTickParent->TickEvent();
    if (!SyscallGetStartTicks())
        return;
    const UWORD queued = SyscallGetNumberOfMessagesInBuffer();
    if (mOutstandingTicks.load() <= 1 && queued < kQueueLimitForTicks) {
        mOutstandingTicks.fetch_add(1);
        SyscallSendMessage(mTickMessage);
    }
}

void cActionTickDriver::ActionTick()
{
    mOutstandingTicks.fetch_sub(1);
}
