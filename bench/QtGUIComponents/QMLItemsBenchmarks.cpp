// The QML screens' drawing work: one tick of a six-band EQ graph against the same evaluation as a
// plain loop of std::complex; the strip one repaint builds from the simplified curves against
// the same strip from the unsimplified ones; and 128 stereo meters fed through their widget
// drivers against the same meter objects with a display that only stores.

#include "KVNet/Core/MeterDriverBase.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/QMLItems/HPFQmlBand.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBands = 6;
constexpr int kColumns = 650;
constexpr int kStereoMeters = 128;

// A graph of six bands as a channel's EQ shows them: high pass, low shelf, three bells, high
// shelf.
struct sSixBandGraph
{
    sSixBandGraph()
    {
        graph.setSize(QSizeF(649, 325));
        auto list = graph.bandList();
        list.append(&list, &hpf);
        for (cPEQQmlBand& band : bands)
            list.append(&list, &band);
        graph.setQMLPEQObjectAndStart(nullptr);
        const double hz[] = {120, 400, 1200, 3500, 9000};
        const int types[] = {cPEQQmlBand::LFSHELF, cPEQQmlBand::BELL, cPEQQmlBand::BELL, cPEQQmlBand::BELL,
                             cPEQQmlBand::HFSHELF};
        hpf.SetFrequency(FreqToUWORD(60.0));
        hpf.SetType(cHPFQmlBand::BUTTERWORTH_24);
        for (int i = 0; i < 5; ++i) {
            bands[i].SetFrequency(FreqToUWORD(hz[i]));
            bands[i].SetType(UBYTE(types[i]));
            bands[i].SetWidth(UWORD(i * 4 << 8));
            bands[i].SetGain(UWORD(GAIN((i % 2 ? -6 : 6) * 256)));
        }
        graph.InternalActionTick();
    }
    // Marks every band dirty with a new gain, as six changes from the network would.
    void Touch(int iteration)
    {
        hpf.SetType(cHPFQmlBand::BUTTERWORTH_24);
        for (cPEQQmlBand& band : bands)
            band.SetGain(UWORD(GAIN((iteration & 1 ? 3 : 6) * 256)));
    }
    cPEQQmlBackEnd graph;
    cHPFQmlBand hpf;
    cPEQQmlBand bands[5];
};

void BM_PEQGraphTick(benchmark::State& state)
{
    sSixBandGraph six;
    int iteration = 0;
    for (auto _ : state) {
        six.Touch(++iteration);
        six.graph.InternalActionTick();
        benchmark::DoNotOptimize(six.graph.CombinedCurve().data());
    }
    state.SetItemsProcessed(state.iterations() * kBands * kColumns);
}

// The same six responses and their sum, written as the textbook loop: ω from Hz per column,
// std::complex sections, 20·log10 of the magnitude.
void BM_PlainComplexLoop(benchmark::State& state)
{
    sSixBandGraph six;
    std::vector<double> hz(kColumns);
    for (int x = 0; x < kColumns; ++x)
        hz[size_t(x)] = UWORDToFreq(six.graph.GetFreqFromGraphPos(UWORD(x)));
    std::vector<double> sum(kColumns);
    const double w = 2.0 * 3.141592654 * 1000.0;
    for (auto _ : state) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int band = 0; band < kBands; ++band) {
            for (int x = 0; x < kColumns; ++x) {
                const std::complex<double> s(0.0, 2.0 * 3.141592654 * hz[size_t(x)]);
                const std::complex<double> h = (s * s + 0.9 * w * s + w * w) / (s * s + 0.4 * w * s + w * w);
                sum[size_t(x)] += 20.0 * std::log10(std::abs(h));
            }
        }
        benchmark::DoNotOptimize(sum.data());
    }
    state.SetItemsProcessed(state.iterations() * kBands * kColumns);
}

void BM_PEQGraphStrip(benchmark::State& state)
{
    sSixBandGraph six;
    six.graph.setAllowSizeChanges(true);
    cPEQQmlBackEnd::tVertexList vertices;
    for (auto _ : state) {
        six.graph.BuildVertices(vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["vertices/band"] = double(vertices.size()) / kBands;
}

// The same drawing from curves of one point per column, as it would be without simplification.
void BM_PEQGraphStripUnsimplified(benchmark::State& state)
{
    sSixBandGraph six;
    std::vector<std::vector<QPointF>> curves;
    for (const cPEQQmlBandBase* band : six.graph.Bands()) {
        std::vector<QPointF> curve;
        for (int x = 0; x < kColumns; ++x)
            curve.emplace_back(x, six.graph.GetGraphPosFromGain(band->ResponseDb()[size_t(x)]));
        curves.push_back(curve);
    }
    cPEQQmlBackEnd::tVertexList vertices;
    cPEQQmlBackEnd::tVertexList clipped;
    const QColor line(0, 255, 0);
    const QColor fill(0, 255, 0, 127);
    for (auto _ : state) {
        vertices.clear();
        for (const auto& curve : curves) {
            cPEQQmlBackEnd::DrawLine(curve, line, 2.0f, vertices);
            cPEQQmlBackEnd::DrawFill(163.5, curve, fill, vertices);
        }
        cPEQQmlBackEnd::ClipTriangleStrip(vertices, {0.0f, 325.0f}, {-1.0f, 0.0f}, clipped);
        cPEQQmlBackEnd::ClipTriangleStrip(clipped, {0.0f, 0.0f}, {1.0f, 0.0f}, vertices);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["vertices/band"] = double(vertices.size()) / kBands;
}

// A meter widget reduced to what it keeps.
class cStoringMeter : public cMeterDriverBase
{
public:
    void NewMeterValueLog(SWORD level, SWORD peak) override
    {
        mLevel = level;
        mPeak = peak;
    }
    void SetName(const char*) override {}
    bool UseDisplayValueNoBallistics() override { return false; }
    SWORD mLevel = 0;
    SWORD mPeak = 0;
};

class cStoringDisplay : public cMeterDisplayDriverBase
{
public:
    explicit cStoringDisplay(const char* name)
        : cMeterDisplayDriverBase(name, 256, -64, false, 0)
    {
    }
    ~cStoringDisplay() override { DestroyAudioObject(); }
    void NewMeterValueLog(SWORD level, SWORD peak) override
    {
        mLevel = level;
        mPeak = peak;
    }
    SWORD mLevel = 0;
    SWORD mPeak = 0;
};

// 256 meter sides fed one level each per iteration, as the metering stream does every 20 ms.
template <typename tMake>
void FeedMeters(benchmark::State& state, tMake make)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    {
        std::vector<cNetObject*> objects;
        auto owners = make(objects);
        cKVNetMessage message(3);
        message.mMethod = cMeterNet::kLevelParameter;
        message.SetDataBufferUBYTE(0, 2);
        int iteration = 0;
        for (auto _ : state) {
            const SWORD level = SWORD((++iteration & 7) * -512);
            message.SetDataBufferSWORD(level, 0);
            gRegistryRouter->MessagesPollLock();
            for (cNetObject* object : objects)
                object->EntrypointMessage(message);
            gRegistryRouter->MessagesPollUnLock();
        }
        state.SetItemsProcessed(state.iterations() * 2 * kStereoMeters);
        gRegistryRouter->MessagesPollLock();
        owners.reset();
        gRegistryRouter->MessagesPollUnLock();
        gRegistryRouter->DiscardQueuedMessages();
    }
    messaging.Uninitialise();
}

struct sWidgetMeters
{
    std::vector<cStoringMeter> meters = std::vector<cStoringMeter>(2 * kStereoMeters);
    std::vector<std::unique_ptr<cMeterWidgetDisplayDriver>> drivers;
};

struct sPlainMeters
{
    std::vector<std::unique_ptr<cStoringDisplay>> displays;
};

void BM_StereoMetersThroughDrivers(benchmark::State& state)
{
    FeedMeters(state, [](std::vector<cNetObject*>& objects) {
        auto set = std::make_unique<sWidgetMeters>();
        gRegistryRouter->MessagesPollLock();
        for (int i = 0; i < 2 * kStereoMeters; ++i) {
            const std::string name = "Un Bench Meter " + std::to_string(i);
            set->drivers.push_back(std::make_unique<cMeterWidgetDisplayDriver>(&set->meters[size_t(i)], name.c_str(),
                                                                                256, -64, false, 0));
            objects.push_back(set->drivers.back()->MeterObject());
        }
        gRegistryRouter->MessagesPollUnLock();
        return set;
    });
}

void BM_StereoMetersPlainDisplay(benchmark::State& state)
{
    FeedMeters(state, [](std::vector<cNetObject*>& objects) {
        auto set = std::make_unique<sPlainMeters>();
        gRegistryRouter->MessagesPollLock();
        for (int i = 0; i < 2 * kStereoMeters; ++i) {
            const std::string name = "Un Plain Meter " + std::to_string(i);
            set->displays.push_back(std::make_unique<cStoringDisplay>(name.c_str()));
            objects.push_back(set->displays.back()->GetAudioObject());
        }
        gRegistryRouter->MessagesPollUnLock();
        return set;
    });
}

} // namespace

BENCHMARK(BM_PEQGraphTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainComplexLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PEQGraphStrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PEQGraphStripUnsimplified)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StereoMetersThroughDrivers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StereoMetersPlainDisplay)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("EQ graph tick, 6 bands / plain std::complex loop", "BM_PEQGraphTick", "BM_PlainComplexLoop");
    reporter.PrintRatio("EQ strip from raw curves / from simplified curves", "BM_PEQGraphStripUnsimplified",
                        "BM_PEQGraphStrip");
    reporter.PrintRatio("128 stereo meters: widget drivers / plain display", "BM_StereoMetersThroughDrivers",
                        "BM_StereoMetersPlainDisplay");
    benchmark::Shutdown();
    return 0;
}
