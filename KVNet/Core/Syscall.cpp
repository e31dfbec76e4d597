#include "KVNet/Core/Syscall.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"

#include <chrono>
#include <mutex>
#include <thread>

cAtomicPointer<cRegistryRouter> gRegistryRouter;
cAtomicPointer<cSystemBuilder> gSystemBuilder;
std::atomic<cSyscallWaitCondition*> gSyscallWaitCondition{nullptr};

cSyscallWaitCondition* SyscallProcessWaitCondition()
{
    // Never deleted, so not even a thread still running at exit can wake a destroyed one.
    static cSyscallWaitCondition* const condition = new cSyscallWaitCondition;
    return condition;
}

namespace {
std::recursive_mutex gStartTicksMutex;
bool gStartTicks = false;
}

namespace {
// How long the thread watches the queue before it sleeps: long enough to catch the next post
// of a burst, short enough not to hold a core that the thread just woken by a delivery (a
// connection thread writing a reply, say) needs on a machine with few cores. It is bounded by
// wall time, not by a count of pause instructions, whose length differs a hundredfold between
// processors.
constexpr std::chrono::nanoseconds kSyscallSpinBeforeSleeping{2000};
constexpr int kSyscallSpinsPerClockRead = 8;
// A thread whose last sleep was this short is in an exchange (a set answered by another unit,
// whose next set follows the answer): it watches for kSyscallBusyWatch, yielding its core to
// any thread that wants it from the first look on, which catches the next post of the exchange
// without a wake-up. What it delivered last is most likely an answer that a connection thread
// must now write, and on few cores that thread waits for this one's core.
// A thread that sleeps longer (ticks every 20 ms, an idle unit) never watches that long.
constexpr std::chrono::microseconds kSyscallBusyGap{500};
constexpr std::chrono::microseconds kSyscallBusyWatch{100};

bool SyscallHasWork(const std::atomic<bool>& keepRunning)
{
    if (!keepRunning.load())
        return true;
    cRegistryRouter* registry = gRegistryRouter.Load();
    return registry == nullptr || registry->HasQueuedMessages();
}

// The look before sleeping, under the queue's mutex: a poster publishes under it without a
// fence of its own, so a message published before this look is seen by it, and one published
// after finds the thread marked asleep.
bool SyscallHasWorkLastLook(const std::atomic<bool>& keepRunning)
{
    if (!keepRunning.load())
        return true;
    cRegistryRouter* registry = gRegistryRouter.Load();
    return registry == nullptr || registry->GetNumberOfMessagesInBuffer() != 0;
}

inline void SyscallSpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}
} // namespace

// The poster reads mSleeping after queueing under the queue's mutex; the sleeper sets it before
// its last look at the queue, taken under that mutex too. So one of the two always sees the
// other, and the condition's mutex keeps the wake-up from arriving before the sleeper waits. The first poster to see the
// thread asleep clears the mark, so a burst of posts pays for one wake-up, not one each while
// the thread is still waking.
void cSyscallWaitCondition::Wake()
{
    if (!mSleeping.load() || !mSleeping.exchange(false))
        return;
    std::lock_guard<std::mutex> locker(mMutex);
    mCondition.notify_all();
}

void cSyscallWaitCondition::SleepUntilWoken(const std::atomic<bool>& keepRunning)
{
    const auto start = std::chrono::steady_clock::now();
    const bool busy = mLastSleep < kSyscallBusyGap;
    const auto spinUntil = start + kSyscallSpinBeforeSleeping;
    const auto watchUntil = start + kSyscallBusyWatch;
    for (;;) {
        if (SyscallHasWork(keepRunning)) {
            mLastSleep = std::chrono::steady_clock::duration::zero();
            return;
        }
        // One look per several pauses: each look takes the posters' count line away from the
        // poster writing it, which then waits to get it back.
        for (int spin = 0; spin < kSyscallSpinsPerClockRead; ++spin)
            SyscallSpinPause();
        const auto now = std::chrono::steady_clock::now();
        if (now >= watchUntil || (!busy && now >= spinUntil))
            break;
        if (busy)
            std::this_thread::yield();
    }
    // What the deliveries before gathered goes back to the pool now, not at every wake-up.
    if (cRegistryRouter* registry = gRegistryRouter.Load())
        registry->ReturnDeliveredMessages();
    std::unique_lock<std::mutex> locker(mMutex);
    mSleeping.store(true);
    const auto sleptAt = std::chrono::steady_clock::now();
    if (!SyscallHasWorkLastLook(keepRunning))
        mCondition.wait(locker);
    mSleeping.store(false);
    mLastSleep = std::chrono::steady_clock::now() - sleptAt;
}

void SyscallWakeDeliveryThread()
{
    if (cSyscallWaitCondition* condition = gSyscallWaitCondition.load())
        condition->Wake();
}

void InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder, ULONG initialPoolMessages)
{
    gRegistryRouter = new cRegistryRouter(initialPoolMessages);
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("KVNet System Builder", 0, 40, behaviour, nullptr);
    NetworkInitialise();
}

void SetSystemBuilder(cSystemBuilder* systemBuilder)
{
    if (gSystemBuilder != nullptr) {
        DebugErrTrace(TRACE_HERE, "SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = systemBuilder;
}

void UninitialiseSyscall()
{
    delete gSystemBuilder.Exchange(nullptr);
    delete gRegistryRouter.Exchange(nullptr);
}

void SyscallSetStartTicks(bool startTicks)
{
    std::lock_guard<std::recursive_mutex> locker(gStartTicksMutex);
    gStartTicks = startTicks;
}

bool SyscallGetStartTicks()
{
    std::lock_guard<std::recursive_mutex> locker(gStartTicksMutex);
    return gStartTicks;
}

void SyscallSendMessage(cKVNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID) {
        if (cRegistryRouter* registry = gRegistryRouter.Load())
            registry->PostLocalMessage(message);
    } else {
        SendNetworkMessage(message);
    }
}

void SyscallSendReplaceableMessage(cKVNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID) {
        if (cRegistryRouter* registry = gRegistryRouter.Load())
            registry->PostLocalMessage(message);
    } else {
        SendNetworkMessage(message, TRANSMIT_REPLACEABLE);
    }
}

void SyscallSendDatagramMessage(const cKVNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID) {
        if (cRegistryRouter* registry = gRegistryRouter.Load())
            registry->PostLocalMessage(message);
    } else {
        SendNetworkDatagramMessage(message);
    }
}

void SyscallMessagesPollLock()
{
    if (cRegistryRouter* registry = gRegistryRouter.Load())
        registry->MessagesPollLock();
}

bool SyscallMessagesPollTryLock()
{
    cRegistryRouter* registry = gRegistryRouter.Load();
    return registry == nullptr || registry->MessagesPollTryLock();
}

void SyscallMessagesPollUnLock()
{
    if (cRegistryRouter* registry = gRegistryRouter.Load())
        registry->MessagesPollUnLock();
}

void SyscallEndDeliveryBatch()
{
    if (cRegistryRouter* registry = gRegistryRouter.Load())
        registry->EndDeliveryBatch();
}

extern "C" UWORD SyscallGetNumberOfMessagesInBuffer()
{
    cRegistryRouter* registry = gRegistryRouter.Load();
    if (registry == nullptr)
        return 0;
    const ULONG count = registry->GetNumberOfMessagesInBuffer();
    return count > 0xFFFF ? UWORD(0xFFFF) : UWORD(count);
}
