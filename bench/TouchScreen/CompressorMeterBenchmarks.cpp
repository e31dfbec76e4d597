// The compressor tab's 19-lamp strip fed one meter level per tick, as its meter driver feeds it
// on the syscall thread, against writing the same lamps directly: a steady level, and a level
// that moves one lamp a tick. Each counts the heap allocations and the lamp repaints per tick;
// the strip compares the level with at most its 19 thresholds. Prints the ratios at the end.

#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {
namespace CompressorMeterBenchmarks {

// What the benchmarks run in: the touch screen's looks.
struct sCompressorMeterBench
{
    const cUILooks looks{TouchScreenLooks()};
};

constexpr int kLamps = 19;

constexpr SWORD dB(int decibels)
{
    return SWORD(decibels * 256);
}

// The Ferrin model's input/output strip.
const SWORD kThresholds[kLamps + 1] = {-32767,  dB(-58), dB(-48), dB(-38), dB(-33), dB(-28), dB(-26),
                                       dB(-24), dB(-23), dB(-22), dB(-21), dB(-20), dB(-19), dB(-18),
                                       dB(-17), dB(-16), dB(-14), dB(-12), dB(-8),  dB(-2)};

// Lamps whose repaint requests are counted: a lamp asks for one exactly when its state changes.
class cLampRow
{
public:
    cLampRow()
    {
        for (cLEDWidget*& lamp : mLamps) {
            lamp = new cLEDWidget(&mParent);
            QObject::connect(lamp, &cLEDWidget::StateChanged, [this] { ++mRepaints; });
        }
    }

    QWidget mParent;
    std::array<cLEDWidget*, kLamps> mLamps{};
    long mRepaints = 0;
};

void Count(benchmark::State& state, long allocations, long repaints)
{
    state.counters["allocations/tick"] = double(allocations) / double(state.iterations());
    state.counters["repaints/tick"] = double(repaints) / double(state.iterations());
}

// Levels of the two runs: steady at -20 dB (11 lamps), or stepping between -20 and -19 dB.
SWORD LevelOf(bool moving, long tick)
{
    return moving && (tick & 1) != 0 ? dB(-19) : dB(-20);
}

void StripTick(benchmark::State& state, bool moving)
{
    cLampRow row;
    cCompStripLEDWidgetDriver strip(row.mLamps.data(), kLamps, kThresholds, false, &row.mParent);
    strip.NewMeterValueLog(LevelOf(moving, 0), 0);
    row.mRepaints = 0;
    long tick = 0;
    cAllocationCounter::Start();
    for (auto _ : state)
        strip.NewMeterValueLog(LevelOf(moving, ++tick), 0);
    cAllocationCounter::Stop();
    Count(state, cAllocationCounter::Count(), row.mRepaints);
}

// The same lamps written by hand from a lit count the caller already knows.
void DirectTick(benchmark::State& state, bool moving)
{
    cLampRow row;
    for (int k = 0; k < kLamps; ++k)
        row.mLamps[size_t(k)]->SetLED(k < 11);
    row.mRepaints = 0;
    long tick = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        const int lit = moving && (++tick & 1) != 0 ? 12 : 11;
        for (int k = 0; k < kLamps; ++k)
            row.mLamps[size_t(k)]->SetLED(k < lit);
    }
    cAllocationCounter::Stop();
    Count(state, cAllocationCounter::Count(), row.mRepaints);
}

void StripSteadyLevel(benchmark::State& state) { StripTick(state, false); }
void DirectSteadyLevel(benchmark::State& state) { DirectTick(state, false); }
void StripMovingLevel(benchmark::State& state) { StripTick(state, true); }
void DirectMovingLevel(benchmark::State& state) { DirectTick(state, true); }

BENCHMARK(StripSteadyLevel)->Setup(EnterBenchEnvironment<sCompressorMeterBench>);
BENCHMARK(DirectSteadyLevel)->Setup(EnterBenchEnvironment<sCompressorMeterBench>);
BENCHMARK(StripMovingLevel)->Setup(EnterBenchEnvironment<sCompressorMeterBench>);
BENCHMARK(DirectMovingLevel)->Setup(EnterBenchEnvironment<sCompressorMeterBench>);

} // namespace CompressorMeterBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a steady level on the 19-lamp strip / the lamps written directly", "StripSteadyLevel",
                        "DirectSteadyLevel");
    reporter.PrintRatio("a level moving a lamp a tick / the lamps written directly", "StripMovingLevel",
                        "DirectMovingLevel");
});
