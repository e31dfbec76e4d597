// The touch-screen metering repeater's selected-channel meters beside the base repeater's own
// work on the same blocks, measured in the same run: one metering cycle (six blocks) through the
// base repeater, and through the touch-screen repeater with a selected stereo-less input and a
// listener on its two extra meters. The ratio is the cost of the extra meters per cycle (target:
// a few per cent, and no heap allocation per cycle).
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_BaseRepeaterCycle|BM_TouchScreenRepeaterCycleWithSelectedMeters)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Six blocks whose levels differ from one value to the next.
std::vector<cKVNetMessage> MeteringCycle()
{
    std::vector<cKVNetMessage> cycle;
    for (int block = 0; block < cMeteringRepeaterBase::kNumberOfBlocks; ++block) {
        const UWORD length = cMeteringRepeaterBase::kBlockLengths[block];
        cKVNetMessage message(length);
        for (int value = 0; value < length / 2; ++value)
            message.SetDataBufferSWORD(SWORD(-20000 + 1500 * (value % 16)), 2 * value);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mMethod = UWORD(cMeteringRepeaterBase::kInputBlock1 + block);
        cycle.push_back(message);
    }
    return cycle;
}

void Link(const cNetObject& source, UWORD sourceMethod, const cNetObject& listener, UWORD destinationMethod)
{
    cKVNetMessage request;
    MakeLocalLinkRequest(request, source.GetHandle(), sourceMethod, listener.GetHandle(), destinationMethod, false);
    SyscallSendMessage(request);
    BenchDeliver();
}

template <typename Repeater>
void RunCycles(benchmark::State& state, Repeater& repeater)
{
    std::vector<cKVNetMessage> cycle = MeteringCycle();
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        for (cKVNetMessage& block : cycle)
            repeater.EntrypointMessage(block);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        // What the cycle sent went into the queue: taken out again, as its delivery would.
        gRegistryRouter->DiscardQueuedMessages();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void BM_BaseRepeaterCycle(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cMeteringRepeaterBase repeater("Bench Base Repeater", true, cMeteringRepeaterBase::kNumberOfParameters);
    BenchDeliver();
    RunCycles(state, repeater);
}
BENCHMARK(BM_BaseRepeaterCycle)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_TouchScreenRepeaterCycleWithSelectedMeters(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cTouchScreenMeteringRepeater repeater("Bench Touch Screen Repeater");
    cNetObject listener("Bench Selected Meters Listener", 2, false, false);
    BenchDeliver();
    Link(repeater, cTouchScreenMeteringRepeater::kSelectedChannelMeter1Param, listener, PARAMETER_BASE);
    Link(repeater, cTouchScreenMeteringRepeater::kSelectedChannelMeter2Param, listener, PARAMETER_BASE + 1);
    cKVNetMessage select(3);
    select.SetDataBufferUBYTE(UBYTE(CST_INPUT), 0);
    select.SetDataBufferUBYTE(17, 2);
    select.mConnectionId = LOCAL_CONNECTION_ID;
    select.mMethod = cMeteringRepeaterBase::kChannelSelectParam;
    repeater.EntrypointMessage(select);
    gRegistryRouter->DiscardQueuedMessages();
    RunCycles(state, repeater);
    listener.Unregister();
}
BENCHMARK(BM_TouchScreenRepeaterCycleWithSelectedMeters)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("touch-screen cycle with selected meters / base cycle",
                        "BM_TouchScreenRepeaterCycleWithSelectedMeters", "BM_BaseRepeaterCycle");
});
