// A parametric graph's whole curve set at the parametric form's width, 748 columns: four bands
// (low shelf, two bells, high shelf) and the high-pass (24 dB) and low-pass filters, each
// recomputed as the graph's paint does, against the same complex evaluations written as one plain
// loop over arrays. Prints the ratio at the end.

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "bench/support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 748;
constexpr double kTwoPi = 6.283185308;

struct sBandSetting
{
    UBYTE mType;
    GAIN mGain;
    UWORD mFreq;
    UWORD mWidth;
};
const sBandSetting kBands[] = {
    {PEQ_LOW_SHELF, 4 * 256, 16000, 0}, {PEQ_BELL, -6 * 256, 27000, 0x0400},
    {PEQ_BELL, 3 * 256, 40000, 0x1000}, {PEQ_HIGH_SHELF, -3 * 256, 50000, 0},
};
constexpr UWORD kHighPassFreq = 18000;
constexpr UWORD kLowPassFreq = 52000;

cPEQGraph MakeGraph()
{
    cPEQGraph graph;
    graph.SetGainRange(-20, 20);
    graph.Resize(QSize(kColumns, 334));
    return graph;
}

void GraphCurveSet(benchmark::State& state)
{
    const cPEQGraph graph = MakeGraph();
    std::vector<std::unique_ptr<cPEQBand>> bands;
    for (const sBandSetting& setting : kBands) {
        auto band = std::make_unique<cPEQBand>(nullptr);
        const UBYTE types[] = {setting.mType};
        band->SetAvailableEQTypes(1, types);
        band->SetGainValue(setting.mGain);
        band->SetFrequencyValue(setting.mFreq);
        band->SetWidthValue(setting.mWidth);
        band->SetPixelWidth(&graph);
        bands.push_back(std::move(band));
    }
    cHPFBand highPass(nullptr, true);
    highPass.SetHPFType(HPF_24DB_BUTTERWORTH);
    highPass.SetPFFreq(kHighPassFreq);
    highPass.SetPixelWidth(&graph);
    cLPFBand lowPass(nullptr, true);
    lowPass.SetPFFreq(kLowPassFreq);
    lowPass.SetPixelWidth(&graph);
    for (auto _ : state) {
        for (auto& band : bands)
            band->UpdateSPlaneCalculation(&graph);
        highPass.UpdateSPlaneCalculation(&graph);
        lowPass.UpdateSPlaneCalculation(&graph);
        benchmark::DoNotOptimize(bands.back()->CurveDB().data());
        benchmark::DoNotOptimize(lowPass.CurvePixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GraphCurveSet);

// The same sections' coefficients, the same per-column complex division and dB, written into
// plain arrays: what the curves cost beyond the arithmetic.
struct sSection
{
    double mN2, mN1, mN0, mD2, mD1, mD0;
};

sSection BandSection(const sBandSetting& setting)
{
    const double w0 = kTwoPi * UWORDToFreq(setting.mFreq);
    const double a = std::pow(10.0, setting.mGain / 256.0 / 20.0);
    if (setting.mType == PEQ_LOW_SHELF)
        return {0, 1, kTwoPi * w0 * a / (1 + a), 0, 1, kTwoPi * w0 / (1 + a)};
    if (setting.mType == PEQ_HIGH_SHELF)
        return {0, kTwoPi * a / (1 + a), w0, 0, kTwoPi / (1 + a), w0};
    const double m = 3.141592654 / cPEQBand::WidthFromValue(setting.mWidth);
    const double h = m * (a - 1) / (a + 1);
    return {1, (m + h) * w0, w0 * w0, 1, (m - h) * w0, w0 * w0};
}

void PlainLoop(benchmark::State& state)
{
    const cPEQGraph graph = MakeGraph();
    const double* w = graph.AngularFrequencies();
    const double* w2 = graph.SquaredAngularFrequencies();
    const double highPass = kTwoPi * UWORDToFreq(kHighPassFreq);
    const double lowPass = kTwoPi * UWORDToFreq(kLowPassFreq);
    // Six curves, the high-pass in two sections.
    std::vector<sSection> sections;
    for (const sBandSetting& setting : kBands)
        sections.push_back(BandSection(setting));
    sections.push_back({1, 0, 0, 1, highPass / 0.541196100146, highPass * highPass});
    sections.push_back({1, 0, 0, 1, highPass / 1.306562964876, highPass * highPass});
    sections.push_back({0, 0, lowPass * lowPass, 1, lowPass / 0.707106781187, lowPass * lowPass});
    std::vector<double> dB(6 * kColumns);
    std::vector<float> y(6 * kColumns);
    const double pixelsPerDB = graph.PixelsPerDB();
    for (auto _ : state) {
        for (int curve = 0; curve < 6; ++curve) {
            for (int i = 0; i < kColumns; ++i) {
                auto at = [&](const sSection& s) {
                    return std::complex<double>(s.mN0 - s.mN2 * w2[i], s.mN1 * w[i]) /
                           std::complex<double>(s.mD0 - s.mD2 * w2[i], s.mD1 * w[i]);
                };
                std::complex<double> h;
                if (curve < 4)
                    h = at(sections[size_t(curve)]);
                else if (curve == 4)
                    h = at(sections[4]) * at(sections[5]);
                else
                    h = at(sections[6]);
                const double magnitude = std::abs(h);
                const double value = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
                dB[size_t(curve * kColumns + i)] = value;
                y[size_t(curve * kColumns + i)] = float((20 - value) * pixelsPerDB + 0.5);
            }
        }
        benchmark::DoNotOptimize(dB.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainLoop);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("748-column curve set of four bands and two filters / the same evaluations in a plain loop",
                        "GraphCurveSet", "PlainLoop");
    return 0;
}
