// One metering tick of a south meter bank of 64 strips: every strip's two level meters take a new
// level and peak as their meter objects hand them over on the syscall thread, against a plain
// loop writing the same 128 levels and peaks into fields. Each counts the heap allocations per
// tick, which must be none. Prints the ratio at the end.

#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <memory>

namespace {
namespace SouthMeterBankBenchmarks {

constexpr int kStrips = 64;

// Levels that change every tick, as a live signal does.
SWORD LevelOf(long tick, int strip)
{
    return SWORD(-20 * 256 + ((tick + strip) & 7) * 128);
}

void Count(benchmark::State& state, long allocations)
{
    state.counters["allocations/tick"] = double(allocations) / double(state.iterations());
    state.counters["strips"] = kStrips;
}

void SouthMeterBankTick(benchmark::State& state)
{
    cChannelManager channels(nullptr, BenchFullConfiguration(), {});
    cUIManagerHolder::Instance()->SetChannelManager(&channels);
    {
        const cSouthMeterConfigData inputs(SOUTH_METER_BANK_INPUTS);
        cSouthMeterDisplay bank(0, &inputs, nullptr);
        QCoreApplication::processEvents();
        std::array<cQtSignalSlotMeterDriver*, 2 * kStrips> meters{};
        for (int strip = 0; strip < kStrips && strip < bank.Strips()->count(); ++strip) {
            meters[size_t(2 * strip)] = bank.Strips()->at(strip)->leftMeterBackend();
            meters[size_t(2 * strip + 1)] = bank.Strips()->at(strip)->rightMeterBackend();
        }
        long tick = 0;
        cAllocationCounter::Start();
        for (auto _ : state) {
            ++tick;
            for (int m = 0; m < 2 * kStrips; ++m)
                if (meters[size_t(m)] != nullptr)
                    meters[size_t(m)]->NewMeterValueLog(LevelOf(tick, m), LevelOf(tick, m + 1));
        }
        cAllocationCounter::Stop();
        Count(state, cAllocationCounter::Count());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BenchDeliver();
    cUIManagerHolder::Instance()->SetChannelManager(nullptr);
}

// What the benchmarks run in, made before the first of them runs.
struct sSouthMeterBankBench : cTouchScreenBench
{
    sSouthMeterBankBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(SouthMeterBankTick)->Setup(EnterBenchEnvironment<sSouthMeterBankBench>);

// The same levels and peaks written into plain fields.
void PlainLevelWrites(benchmark::State& state)
{
    struct sMeter
    {
        std::atomic<SWORD> mLevel{0};
        std::atomic<SWORD> mPeak{0};
    };
    auto meters = std::make_unique<std::array<sMeter, 2 * kStrips>>();
    long tick = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        ++tick;
        for (int m = 0; m < 2 * kStrips; ++m) {
            (*meters)[size_t(m)].mLevel.store(LevelOf(tick, m), std::memory_order_relaxed);
            (*meters)[size_t(m)].mPeak.store(LevelOf(tick, m + 1), std::memory_order_relaxed);
        }
        benchmark::DoNotOptimize(meters->data());
    }
    cAllocationCounter::Stop();
    Count(state, cAllocationCounter::Count());
}
BENCHMARK(PlainLevelWrites)->Setup(EnterBenchEnvironment<sSouthMeterBankBench>);

} // namespace SouthMeterBankBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a metering tick of a 64-strip south meter bank / as many plain level writes",
                        "SouthMeterBankTick", "PlainLevelWrites");
});
