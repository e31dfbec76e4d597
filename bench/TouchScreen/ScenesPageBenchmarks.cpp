// Opening the Scenes page: the page with its tab bar and the scene manager (its 500 scene row
// painters, widgets, options menu, keyboard and popups), shown and laid out once, against a plain
// QListWidget of 500 rows of the same texts, shown and laid out once. Prints the ratio at the end.

#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace ScenesPageBenchmarks {

constexpr int kScenes = 500;

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenScenesPage(benchmark::State& state)
{
    cControlData::cControlDataInternal record(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    const cControlData controlData(&record);
    for (auto _ : state) {
        auto page = std::make_unique<cScenesTabForm>(controlData, nullptr);
        page->resize(790, 600);
        page->show();
        Settle();
        state.PauseTiming();
        page.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = kScenes;
}

// What the benchmarks run in, made before the first of them runs.
struct sScenesPageBench : cTouchScreenBench
{
    sScenesPageBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(OpenScenesPage)->Setup(EnterBenchEnvironment<sScenesPageBench>)->Unit(benchmark::kMillisecond);

void PlainListRows(benchmark::State& state)
{
    for (auto _ : state) {
        auto list = std::make_unique<QListWidget>();
        for (int scene = 0; scene < kScenes; ++scene)
            list->addItem(QStringLiteral("%1)").arg(scene + 1));
        list->resize(320, 481);
        list->show();
        Settle();
        state.PauseTiming();
        list.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = kScenes;
}
BENCHMARK(PlainListRows)->Setup(EnterBenchEnvironment<sScenesPageBench>)->Unit(benchmark::kMillisecond);

} // namespace ScenesPageBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("opening the Scenes page / 500 plain list rows", "OpenScenesPage", "PlainListRows");
});
