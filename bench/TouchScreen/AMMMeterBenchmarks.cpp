// The AMM strip's gain meter (8 x 144 pixels) fed a level that moves by a tenth a tick: repainting
// only the band between the old and the new level, as the meter does, against repainting the
// whole meter. The level update itself is counted for heap allocations per tick. Prints the ratio
// at the end.

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QPixmap>
#include <QRect>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace AMMMeterBenchmarks {

std::unique_ptr<cUserControlMeter> ShownMeter()
{
    auto meter = std::make_unique<cUserControlMeter>(QFlags<cControlData::ControlFlags>());
    meter->resize(8, 144);
    QPixmap off(8, 144);
    off.fill(Qt::darkGray);
    QPixmap on(8, 144);
    on.fill(Qt::green);
    meter->Init(off, on, off, 0, 0, true);
    meter->show();
    return meter;
}

float PositionOf(long tick)
{
    return (tick & 1) != 0 ? 0.6f : 0.5f;
}

void BandRepaint(benchmark::State& state)
{
    auto meter = ShownMeter();
    QRect band;
    QObject::connect(meter.get(), &cUserControlMeter::UpdateThisRect, [&band](QRect dirty) { band = dirty; });
    long tick = 0;
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        meter->UpdateToPos(PositionOf(++tick));
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        meter->repaint(band);
    }
    state.counters["allocations/update"] = double(allocations) / double(state.iterations());
}

void FullRepaint(benchmark::State& state)
{
    auto meter = ShownMeter();
    long tick = 0;
    for (auto _ : state) {
        meter->UpdateToPos(PositionOf(++tick));
        meter->repaint();
    }
}

BENCHMARK(BandRepaint)->Setup(LeaveBenchEnvironment);
BENCHMARK(FullRepaint)->Setup(LeaveBenchEnvironment);

} // namespace AMMMeterBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a full meter repaint / the band between the levels", "FullRepaint", "BandRepaint");
});
