// The Tessa editor's graphs beside their baseline in the same run: one meter round (four band
// values into each graph's meter object) with the curve work both graphs' repaints then do,
// against a plain loop over as many columns. A round reruns only the magnitude passes over the
// cached responses: no filter maths, and no allocation.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_MeterRoundThroughGraphs|BM_PlainColumnLoop)(/|$)'
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

struct sNoDrivers : public iDynamicsDynEQGraphDriver,
                    public iDynamicsMultiBCompFreqDriver,
                    public iDynamicsMultiBCompGainDriver
{
    void DynEQFrequencyDragged(ePelmoDynEQBandSubType, UWORD) override {}
    void DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType) override {}
    void DynEQCutBoostDragged(ePelmoDynEQBandSubType, UWORD) override {}
    void DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType) override {}
    double DynEQGetRatioForCutBoost(signed char index) override { return cDynamicsDynEQBand::RatioSlopeForIndex(index); }
    void MultiBCompFrequencyDragged(eDynMBCFreqParam, UWORD) override {}
    void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam) override {}
    void MultiBandCompGainDragged(ePelmoMBCBandSubType, UWORD) override {}
    void MultiBandCompGainDragpointActive(ePelmoMBCBandSubType) override {}
};

const UWORD kGridFreqs[] = {21219, 36526, 51834};
const int kGridGains[] = {-12, 0, 12};
const sGainFreqGraphLineData kEditorGraphLines(kGridFreqs, kGridGains, kGridFreqs, kGridGains, 3, 3, 0, 0);
const sGainFreqGraphLineDataWithLegend kScale(&kEditorGraphLines, nullptr, nullptr, 0, 0);

// Both graphs at the editor's width, every band in, settled by one paint each.
struct sBenchGraphs
{
    sBenchGraphs()
        : style(cFontManager::Instance()->mArial10, 4, 4, 2, 2, QColor(40, 60, 64), QColor(90, 120, 124),
                QColor(12, 18, 22), QColor(200, 210, 210))
        , dynEQ(&drivers, "Bench DynEQ Meter Netobject", &style, &kScale)
        , multiband(&drivers, &drivers, "Bench Meter Netobject", &style, &kScale)
    {
        dynEQ.resize(790, 300);
        multiband.resize(790, 330);
        multiband.SetBandFreqs(DMBCFP_LOWER, 24000, 34000, 46000);
        for (int b = 0; b < 4; ++b) {
            const ePelmoDynEQBandSubType eq = ePelmoDynEQBandSubType(b);
            dynEQ.SetFreq(eq, UWORD(22000 + 9000 * b));
            dynEQ.SetEQTypeAndQ(eq, cDynamicsDynEQBand::PDEQBT_BELL, 384);
            dynEQ.SetAboveBelow(eq, true);
            dynEQ.SetThreshdBFS(eq, -20.0);
            dynEQ.SetRatioG(eq, cDynamicsDynEQBand::RatioSlopeForIndex(80), 80);
            dynEQ.SetEQBandIn(eq, true);
            const ePelmoMBCBandSubType band = ePelmoMBCBandSubType(b);
            multiband.SetMBCBandIn(band, true);
            multiband.SetGain(band, 32768 + 20);
            multiband.SetThreshold(band, -20 * 256 + 4608);
            multiband.SetRatio(band, 22);
        }
        dynEQ.grab();
        multiband.grab();
    }

    // What the graphs' paints run for a meter round: each dynamic EQ band's per-paint update (only
    // its meter changed) and the multiband's per-band functions and dynamic curve.
    void RepaintCurves()
    {
        for (int b = 0; b < 4; ++b) {
            cDynamicsDynEQBand* band = dynEQ.GetBand(ePelmoDynEQBandSubType(b));
            band->Refresh(dynEQ.GetMeter()->GetMeterValue(UBYTE(b)));
        }
        multiband.UpdatePEQBBands();
        multiband.UpdateMBCBandsForOverallGainCurve();
        multiband.GetGainCurveWidget()->UpdateMBCOverallDynamicGainCurvePixelY();
    }

    bool FilterMathsClean() const
    {
        for (int i = 0; i < multiband.GetSectionCount(); ++i) {
            if (multiband.GetSection(i)->IsCoefficientsDirty() || multiband.GetSection(i)->IsResponseDirty())
                return false;
        }
        for (int b = 0; b < 4; ++b) {
            if (dynEQ.GetBand(ePelmoDynEQBandSubType(b))->mSPlaneDirty)
                return false;
        }
        return true;
    }

    sNoDrivers drivers;
    sGraphStyleData style;
    cDynamicsDynEQWidget dynEQ;
    cDynamicsMultiBCompWidget multiband;
};

sBenchGraphs* gGraphs = nullptr;

// What the benchmarks run in: the touch screen's looks and the two graphs they drive.
struct sDynamicsGraphsBench
{
    sDynamicsGraphsBench() { gGraphs = &graphs; }
    ~sDynamicsGraphsBench() { gGraphs = nullptr; }
    const cUILooks looks{TouchScreenLooks()};
    sBenchGraphs graphs;
};

void CountAllocationsPerRound(benchmark::State& state)
{
    state.counters["allocations/round"] =
        benchmark::Counter(double(cAllocationCounter::Count()) / double(std::max<int64_t>(1, state.iterations())));
}

void BM_MeterRoundThroughGraphs(benchmark::State& state)
{
    cKVNetMessage message(2);
    SWORD level = -1200;
    // Repaint requests reach no event queue: the run measures the graphs' own work.
    cDrawingUtility::mAllowUpdates = false;
    cAllocationCounter::Start();
    for (auto _ : state) {
        level = level > -100 ? SWORD(-1200) : SWORD(level + 37);
        for (UBYTE band = 0; band < 4; ++band) {
            message.mMethod = UWORD(cDynamicsBandMeterNetObject::kFirstBandMethod + band);
            message.SetDataBufferSWORD(SWORD(level - 50 * band), 0);
            gGraphs->dynEQ.GetMeter()->EntrypointMessage(message);
            gGraphs->multiband.GetGainCurveWidget()->GetMeter()->EntrypointMessage(message);
        }
        gGraphs->RepaintCurves();
    }
    cAllocationCounter::Stop();
    cDrawingUtility::mAllowUpdates = true;
    CountAllocationsPerRound(state);
    if (!gGraphs->FilterMathsClean())
        state.SkipWithError("a meter round evaluated filter sections");
}
BENCHMARK(BM_MeterRoundThroughGraphs)
    ->Setup(EnterBenchEnvironment<sDynamicsGraphsBench>)
    ->Unit(benchmark::kMicrosecond);

// The same columns in a plain loop: for each graph's bands, one magnitude in dB per column.
void BM_PlainColumnLoop(benchmark::State& state)
{
    const int dynEQColumns = gGraphs->dynEQ.GetColumnCount();
    const int multibandColumns = gGraphs->multiband.GetPixelWidth();
    std::vector<double> curve(size_t(std::max(dynEQColumns, multibandColumns)));
    double gain = 0.5;
    cAllocationCounter::Start();
    for (auto _ : state) {
        gain = gain > 1.5 ? 0.5 : gain + 0.01;
        for (int b = 0; b < 4; ++b) {
            for (int i = 0; i < dynEQColumns; ++i)
                curve[size_t(i)] = 20.0 * std::log10(gain + 1e-6 * i);
        }
        for (int i = 0; i < multibandColumns; ++i)
            curve[size_t(i)] = 20.0 * std::log10(gain * 4.0 + 1e-6 * i);
        benchmark::DoNotOptimize(curve.data());
    }
    cAllocationCounter::Stop();
    CountAllocationsPerRound(state);
}
BENCHMARK(BM_PlainColumnLoop)->Setup(EnterBenchEnvironment<sDynamicsGraphsBench>)->Unit(benchmark::kMicrosecond);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("meter round through both graphs / plain column loop", "BM_MeterRoundThroughGraphs",
                        "BM_PlainColumnLoop");
});
