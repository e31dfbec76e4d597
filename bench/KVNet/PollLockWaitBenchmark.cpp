// How long another thread waits for the messages-poll lock while the syscall thread delivers a
// queue that never empties (a show recall keeps it so), against the same lock taken while the
// syscall thread idles. The GUI thread takes the lock at every driver it makes or deletes: a
// waiter that lost the race at each batch waited many batches for each of them.
//
//   BM_PollLockIdle        the baseline: the lock taken and given back, nothing delivered
//   BM_PollLockDelivering  the same while every delivery takes about 20 µs and posts the next
//                          message; the mean and longest waits, and the longest in batches of
//                          256 deliveries, against the goal of three (the batch it came in, the
//                          next, and a moment for the waiter to be given a core)

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOnce.h"
#include "bench/support/BenchMessaging.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using tClock = std::chrono::steady_clock;
constexpr auto kDeliveryWork = std::chrono::microseconds(20);
constexpr int kQueued = 2000;

// Works a while on each message and posts the next, so the queue stays as long as it started.
class cBusySink : public cNetObject
{
public:
    explicit cBusySink(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cBusySink() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod)) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const auto until = tClock::now() + kDeliveryWork;
        while (tClock::now() < until) {
        }
        mDelivered.fetch_add(1, std::memory_order_relaxed);
        if (mFlooding.load(std::memory_order_relaxed))
            SyscallSendMessage(message);
    }
    cKVNetMessage Message() const
    {
        cKVNetMessage message(2);
        message.SetLength(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUWORD(1, 0);
        return message;
    }
    std::atomic<long> mDelivered{0};
    std::atomic<bool> mFlooding{true};
};

sMessagingRunTimeSettings LocalMessaging()
{
    sMessagingRunTimeSettings settings = BenchMessaging();
    settings.mCreateSystemBuilder = false;
    return settings;
}

// One take of the lock, timed from the call to the hold.
double TakeOnceMicroseconds()
{
    const auto start = tClock::now();
    SyscallMessagesPollLock();
    const auto held = tClock::now();
    SyscallMessagesPollUnLock();
    return std::chrono::duration<double, std::micro>(held - start).count();
}

void RunTakes(benchmark::State& state, const cBusySink* sink)
{
    double longest = 0;
    double total = 0;
    long takes = 0;
    const long deliveredBefore = sink != nullptr ? sink->mDelivered.load() : 0;
    const auto started = tClock::now();
    for (auto _ : state) {
        const double waited = TakeOnceMicroseconds();
        state.SetIterationTime(waited / 1e6);
        longest = std::max(longest, waited);
        total += waited;
        ++takes;
        // As a GUI thread does between two drivers, give the syscall thread a moment.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    state.counters["mean_wait_us"] = takes > 0 ? total / double(takes) : 0;
    state.counters["longest_wait_us"] = longest;
    if (sink != nullptr) {
        const double seconds = std::chrono::duration<double>(tClock::now() - started).count();
        const double batchUs =
            1e6 * seconds / std::max(1.0, double(sink->mDelivered.load() - deliveredBefore)) *
            double(cRegistryRouter::kDeliveryBatch);
        state.counters["batch_us"] = batchUs;
        state.counters["longest_wait_batches"] = longest / batchUs;
        std::printf("longest wait for the lock while delivering: %.1f batches against 3: %s\n", longest / batchUs,
                    longest / batchUs <= 3 ? "met" : "MISSED");
    }
}

void BM_PollLockIdle(benchmark::State& state)
{
    cMessagingRunTime messaging(LocalMessaging());
    messaging.Initialise();
    messaging.StartThreads();
    RunTakes(state, nullptr);
    messaging.StopThreads();
    messaging.Uninitialise();
}

void BM_PollLockDelivering(benchmark::State& state)
{
    cMessagingRunTime messaging(LocalMessaging());
    messaging.Initialise();
    {
        cBusySink sink("Busy Sink");
        cKVNetMessage message = sink.Message();
        for (int i = 0; i < kQueued; ++i)
            SyscallSendMessage(message);
        messaging.StartThreads();
        while (sink.mDelivered.load() < kQueued)
            std::this_thread::yield();
        RunTakes(state, &sink);
        sink.mFlooding.store(false);
        messaging.StopThreads();
    }
    messaging.Uninitialise();
}

} // namespace

BENCHMARK(BM_PollLockIdle)
    ->Setup(LeaveBenchEnvironment)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(BenchIterations(500));
BENCHMARK(BM_PollLockDelivering)
    ->Setup(LeaveBenchEnvironment)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(BenchIterations(500));
