// A scaled stereo meter half of 20 x 400 painted cold (the painter keeps nothing) against the
// flat placeholder look of the same size; and every configuration table rebuilt after a mixer
// and an input configuration change against all the tables built once at Init. Prints the
// ratios at the end.

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// What the benchmarks run in: the project's looks.
struct sControlLooksBench
{
    const cUILooks looks{ProjectLooks()};
};

const QSize kMeterSize(20, 400);
const QString kMeterStyle("METER_STEREO_STYLE_DEFAULT LEFT Min:**-15360** Max:**4608** ACTIVE_NUMERICAL_SCALE");

void PaintScaledStereoMeter(benchmark::State& state)
{
    cProjectGraphicsFactory* factory = static_cast<cProjectGraphicsFactory*>(gProjectGraphicsFactory);
    for (auto _ : state) {
        QPixmap pixmap = factory->GetScaledStereoMeter(kMeterSize, kMeterStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(PaintScaledStereoMeter)->Setup(EnterBenchEnvironment<sControlLooksBench>)->Unit(benchmark::kMicrosecond);

void FlatScaledStereoMeter(benchmark::State& state)
{
    const int look = cProjectGraphicsFactory::LookIndex("GetScaledStereoMeter");
    for (auto _ : state) {
        QPixmap pixmap = cProjectGraphicsFactory::DrawFlat(look, kMeterSize, kMeterStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(FlatScaledStereoMeter)->Setup(EnterBenchEnvironment<sControlLooksBench>)->Unit(benchmark::kMicrosecond);

sMixerConfigurationSettings Surround(bool paired)
{
    return sMixerConfigurationSettings{16, 8, 8, 4, 16, 8, MAIN_MIX_MODE_5_1, paired, 8, 8, 1};
}

// The rack's change of main pairing and of one input pair, as the holder passes it on.
void RebuildAfterConfigurationChange(benchmark::State& state)
{
    cProjectUIUtility::Init();
    sInputConfigurationSettings inputs;
    bool paired = false;
    for (auto _ : state) {
        paired = !paired;
        inputs.mIsStereo[3] = paired ? 1 : 0;
        cProjectUIUtility::InputConfigurationChanged(inputs);
        cProjectUIUtility::MixerConfigurationChanged(Surround(paired));
    }
    cProjectUIUtility::CleanUp();
}
BENCHMARK(RebuildAfterConfigurationChange)
    ->Setup(EnterBenchEnvironment<sControlLooksBench>)
    ->Unit(benchmark::kMicrosecond);

void BuildAllTablesAtInit(benchmark::State& state)
{
    for (auto _ : state) {
        cProjectUIUtility::Init();
        benchmark::DoNotOptimize(cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData());
        cProjectUIUtility::CleanUp();
    }
}
BENCHMARK(BuildAllTablesAtInit)->Setup(EnterBenchEnvironment<sControlLooksBench>)->Unit(benchmark::kMicrosecond);

} // namespace

