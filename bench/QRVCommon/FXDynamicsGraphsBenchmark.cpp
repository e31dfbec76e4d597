// The multiband compressor graph beside its baselines in the same run:
// - a meter round of four bands through the overall view's live curve, against a plain loop of
//   the same complex products, magnitudes and logarithms over the same points;
// - a paint with nothing changed, which does no filter maths and allocates nothing (counted);
// - a crossover drag step (one crossover's four sections and the two bands beside it, then the
//   overall curves), against recomputing every section and band.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_MeterRoundThroughTheLiveCurve|BM_PlainLoopOfTheSameProducts|BM_PaintWithNothingChanged|BM_CrossoverDragStep|BM_RecomputeEveryBand)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <QApplication>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const UWORD kFrequencyLines[] = {21398, 36707, 52014};
const int kGainLines[] = {-12, -6, 6, 12};
const UWORD kMajorFrequencyLines[] = {36707};
const int kMajorGainLines[] = {0};
const sGainFreqGraphLineData kMultibandLines(kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines, 3, 4,
                                             1, 1);

// A four-band graph of the large panel graph's width, past its meters' start-up rounds.
struct sBenchGraph
{
    sBenchGraph()
        : style(sFont(QFont(QStringLiteral("Arial"), 10), 1.0f), 0, 3, 1, 0, QColor(0, 112, 0), QColor(0, 160, 80),
                QColor(0, 0, 0), QColor(230, 230, 230))
    {
        graph = std::make_unique<cMultiBCompWidget>("Bench MBC Meter Netobject", cMultiBCompWidget::MBC_FOUR_BANDS,
                                                    &style, &kMultibandLines);
        graph->resize(515, 262);
        graph->Resizeing();
        for (int crossover = 0; crossover < 3; ++crossover)
            graph->SetFourBandFreqs(cMultiBCompWidget::eMBCFreqParam(crossover), FreqToUWORD(150),
                                    FreqToUWORD(1200), FreqToUWORD(7000));
        graph->SetMBCSlopeMode(MBC_SLOPE_24);
        for (UBYTE b = 0; b < 4; ++b) {
            graph->SetMBCBandIn(b, true);
            graph->SetGain(b, 2.0);
        }
        for (int i = 0; i < cMultiBCompMeterNetObject::kStartupRounds; ++i)
            Round(0);
        Paint();
    }
    void Round(SWORD value)
    {
        for (UWORD n = 0; n < 4; ++n) {
            cKVNetMessage message(2);
            message.mMethod = UWORD(0x100 + n);
            message.SetDataBufferSWORD(SWORD(value - 64 * n), 0);
            graph->GetOverallGainCurveWidget()->GetMeterNetObject()->EntrypointMessage(message);
        }
    }
    // What the two views' paints compute, without the drawing.
    void Paint()
    {
        graph->UpdatePEQBBands();
        graph->UpdateMBCBandsForCrossOver();
        graph->UpdateMBCBandsForOverallGainCurve();
        cMultiBCompOverallGainCurveWidget* overall = graph->GetOverallGainCurveWidget();
        overall->UpdateMBCOverallStaticGainCurvePixelY();
        overall->UpdateMBCOverallPotentialGainCurvePixelY();
        overall->UpdateMBCOverallDynamicGainCurvePixelY();
    }

    cKVNetTestSystem messaging{false};
    sGraphStyleData style;
    std::unique_ptr<cMultiBCompWidget> graph;
};

sBenchGraph* gGraph = nullptr;

// What the benchmarks run in: the multiband graph they drive.
struct sFXDynamicsGraphsBench
{
    sFXDynamicsGraphsBench() { gGraph = &graph; }
    ~sFXDynamicsGraphsBench() { gGraph = nullptr; }
    sBenchGraph graph;
};

void BM_MeterRoundThroughTheLiveCurve(benchmark::State& state)
{
    SWORD value = -256;
    for (auto _ : state) {
        value = SWORD(value == -256 ? -512 : -256);
        gGraph->Round(value);
        gGraph->Paint();
        benchmark::DoNotOptimize(gGraph->graph->GetOverallGainCurveWidget()->GetDynamicY()[100]);
    }
}
BENCHMARK(BM_MeterRoundThroughTheLiveCurve)->Setup(EnterBenchEnvironment<sFXDynamicsGraphsBench>);

void BM_PlainLoopOfTheSameProducts(benchmark::State& state)
{
    const int n = gGraph->graph->GetPointCount();
    std::vector<std::complex<double>> stashes[4];
    for (int b = 0; b < 4; ++b)
        stashes[b].assign(gGraph->graph->GetBand(b)->GetStaticGainStash(),
                          gGraph->graph->GetBand(b)->GetStaticGainStash() + n);
    std::vector<double> rows(static_cast<size_t>(n), 0.0);
    double gain = 0.97;
    for (auto _ : state) {
        gain = gain == 0.97 ? 0.94 : 0.97;
        for (int i = 0; i < n; ++i) {
            std::complex<double> sum;
            for (int b = 0; b < 4; ++b)
                sum += stashes[b][size_t(i)] * gain;
            rows[size_t(i)] = (18.0 - 20.0 * std::log10(std::abs(sum))) * 4.4;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PlainLoopOfTheSameProducts)->Setup(EnterBenchEnvironment<sFXDynamicsGraphsBench>);

void BM_PaintWithNothingChanged(benchmark::State& state)
{
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        gGraph->Paint();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintWithNothingChanged)->Setup(EnterBenchEnvironment<sFXDynamicsGraphsBench>);

void BM_CrossoverDragStep(benchmark::State& state)
{
    UWORD second = FreqToUWORD(1200);
    for (auto _ : state) {
        second = UWORD(second == FreqToUWORD(1200) ? FreqToUWORD(1300) : FreqToUWORD(1200));
        gGraph->graph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(150), second, FreqToUWORD(7000));
        gGraph->Paint();
    }
}
BENCHMARK(BM_CrossoverDragStep)->Setup(EnterBenchEnvironment<sFXDynamicsGraphsBench>);

void BM_RecomputeEveryBand(benchmark::State& state)
{
    UWORD second = FreqToUWORD(1200);
    for (auto _ : state) {
        second = UWORD(second == FreqToUWORD(1200) ? FreqToUWORD(1300) : FreqToUWORD(1200));
        gGraph->graph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(150), second, FreqToUWORD(7000));
        for (int s = 0; s < gGraph->graph->GetSectionCount(); ++s)
            gGraph->graph->GetSection(s)->SetSPlaneStructDirty();
        gGraph->Paint();
    }
}
BENCHMARK(BM_RecomputeEveryBand)->Setup(EnterBenchEnvironment<sFXDynamicsGraphsBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("meter round / plain loop", "BM_MeterRoundThroughTheLiveCurve",
                        "BM_PlainLoopOfTheSameProducts");
    reporter.PrintRatio("every band / crossover drag step", "BM_RecomputeEveryBand", "BM_CrossoverDragStep");
});
