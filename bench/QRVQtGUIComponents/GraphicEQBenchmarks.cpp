// The graphic EQ response graph: a repaint with no value change, with the pixmap rebuilds and heap
// allocations of the repaint counted, against blitting three ready pixmaps with a plain painter;
// one band's new coefficients against computing all 28 bands again. Prints the ratios at the end.

#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQFreqResponseGraph.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// What the benchmarks run in: the project's looks.
struct sGraphicEQBench
{
    const cUILooks looks{ProjectLooks()};
};

constexpr int kWidth = 748;
constexpr int kHeight = 200;

// A bell at the band's centre, in the graph's own double coefficients.
struct sBell
{
    double mA0, mA1, mA2, mB1, mB2;
};

sBell BellAt(int band, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * M_PI * cGraphicEQFreqResponseGraph::BandCentreFrequency(band) / 96000.0;
    const double alpha = std::sin(w0) / (2.0 * 4.3);
    const double norm = 1.0 + alpha / a;
    return {(1.0 + alpha * a) / norm, -2.0 * std::cos(w0) / norm, (1.0 - alpha * a) / norm,
            2.0 * std::cos(w0) / norm, -(1.0 - alpha / a) / norm};
}

struct sGraph
{
    sGraph()
    {
        graph.resize(kWidth, kHeight);
        graph.Init(QStringLiteral("Processing"), cGraphicEQWidgetBase::kBands);
        for (int band = 0; band < cGraphicEQWidgetBase::kBands; ++band)
            Calculate(band, (band % 7) - 3.0);
        graph.SetFillSeparateCurves(true);
        graph.SetGraphIsDirty();
    }

    void Calculate(int band, double gainDb)
    {
        const sBell bell = BellAt(band, gainDb);
        graph.CalculateBiQuad(band, bell.mA0, bell.mA1, bell.mA2, bell.mB1, bell.mB2);
    }

    cKVNetTestSystem system{false};
    cGraphicEQFreqResponseGraph graph;
};

void GEQResponseRepaintUnchanged(benchmark::State& state)
{
    sGraph setup;
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&target);
        setup.graph.PaintGraph(painter);
    }
    const int rebuildsBefore = setup.graph.GetPixmapRebuilds();
    QPainter painter(&target);
    long allocations = 0;
    long repaints = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        setup.graph.PaintGraph(painter);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        ++repaints;
    }
    state.counters["pixmap rebuilds"] = double(setup.graph.GetPixmapRebuilds() - rebuildsBefore);
    state.counters["allocations per repaint"] = repaints != 0 ? double(allocations) / repaints : 0.0;
}
BENCHMARK(GEQResponseRepaintUnchanged)->Setup(EnterBenchEnvironment<sGraphicEQBench>);

void BlitThreePixmaps(benchmark::State& state)
{
    // The graph's layers: an opaque scale under two transparent ones.
    QPixmap layers[3];
    for (QPixmap& layer : layers) {
        layer = QPixmap(kWidth, kHeight);
        layer.fill(Qt::transparent);
    }
    layers[0].fill(QColor(11, 11, 11));
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        for (const QPixmap& layer : layers)
            painter.drawPixmap(0, 0, layer);
    }
}
BENCHMARK(BlitThreePixmaps)->Setup(EnterBenchEnvironment<sGraphicEQBench>);

void GEQOneBandCoefficients(benchmark::State& state)
{
    sGraph setup;
    int step = 0;
    for (auto _ : state) {
        setup.Calculate(9, (step++ % 13) - 6.0);
        benchmark::DoNotOptimize(setup.graph.GetSumResponse().data());
    }
}
BENCHMARK(GEQOneBandCoefficients)->Setup(EnterBenchEnvironment<sGraphicEQBench>);

void GEQAllBandsCoefficients(benchmark::State& state)
{
    sGraph setup;
    int step = 0;
    for (auto _ : state) {
        const double gain = (step++ % 13) - 6.0;
        for (int band = 0; band < cGraphicEQWidgetBase::kBands; ++band)
            setup.Calculate(band, gain);
        benchmark::DoNotOptimize(setup.graph.GetSumResponse().data());
    }
}
BENCHMARK(GEQAllBandsCoefficients)->Setup(EnterBenchEnvironment<sGraphicEQBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("GEQ response repaint without a change / blitting three pixmaps",
                        "GEQResponseRepaintUnchanged", "BlitThreePixmaps");
    reporter.PrintRatio("all 28 bands' coefficients / one band's", "GEQAllBandsCoefficients",
                        "GEQOneBandCoefficients");
});
