// Repainting a compressor graph whose values did not change, against a repaint after a threshold
// change that recomputes the 276-column curve and redraws it; the heap allocations of the unchanged
// repaint are counted (it should make none) and the curve computations of both. Prints the ratio.

#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone, and the messaging
// system the graph's driver registers in.
struct sCompressorGraphBench
{
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
    cKVNetTestSystem messaging{false};
};

constexpr int kSide = 276;

struct sCompressorGraph
{
    sCompressorGraph()
    {
        widget.resize(kSide, kSide);
        widget.setAttribute(Qt::WA_DontShowOnScreen);
        widget.show();
        widget.Init("Bench Compressor Graph");
        widget.SetRatio(20);
        widget.SetThreshold(-10.0f);
        widget.SetGain(6.0f);
        widget.SetSoftKnee(true);
        Paint();
    }
    void Paint() { widget.Paint(painter); }

    QImage image{kSide, kSide, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
    cCompressorGraphWidget widget;
};

void RepaintUnchanged(benchmark::State& state)
{
    sCompressorGraph graph;
    const int calculations = graph.widget.CurveCalculations();
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        graph.Paint();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["curve computations"] = double(graph.widget.CurveCalculations() - calculations);
    state.counters["allocations per repaint"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RepaintUnchanged)->Setup(EnterBenchEnvironment<sCompressorGraphBench>);

void RepaintAfterThresholdChange(benchmark::State& state)
{
    sCompressorGraph graph;
    const int calculations = graph.widget.CurveCalculations();
    float threshold = -10.0f;
    for (auto _ : state) {
        threshold = threshold < 0.0f ? threshold + 0.5f : -40.0f;
        graph.widget.SetThreshold(threshold);
        graph.Paint();
    }
    state.counters["curve computations"] =
        benchmark::Counter(double(graph.widget.CurveCalculations() - calculations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RepaintAfterThresholdChange)->Setup(EnterBenchEnvironment<sCompressorGraphBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("compressor graph: repaint after a threshold change / unchanged repaint",
                        "RepaintAfterThresholdChange", "RepaintUnchanged");
});
