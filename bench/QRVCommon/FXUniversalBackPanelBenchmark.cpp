// An FX unit's back panel beside its baseline in the same run: building the universal back panel
// of one unit on a cold FX image cache (just remade, its pictures read and decoded) and on a warm
// one, against a plain widget with as many plain children, without pictures, drivers or links.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_BackPanelColdCache|BM_BackPanelWarmCache|BM_BackPanelPlainWidgets)(/|$)'

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>
#include <QWidget>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// One echo unit over its point manager, and the holder with the FX image cache it makes.
struct sBackPanelBenchUnit
{
    sBackPanelBenchUnit()
    {
        messaging.Initialise();
        cProjectUIUtility::Init();
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        cUIManagerHolder::Instance()->RecreateImageCaches();
        points = std::make_unique<cAudioSendReceivePointManager>();
        cMessagesPollLocker lock;
        unit = std::make_unique<cFXUnit>(UBYTE(0), points.get());
        unit->UpdateProgramType(IFX_PROG_ECHO);
    }
    ~sBackPanelBenchUnit()
    {
        {
            cMessagesPollLocker lock;
            unit.reset();
            points.reset();
        }
        gRegistryRouter->DiscardQueuedMessages();
        cUIManagerHolder::DeleteInstance();
        BenchDeliver();
        cFXGUIFontManager::Cleanup();
        cProjectUIUtility::CleanUp();
        messaging.Uninitialise();
    }

    std::unique_ptr<cFXUniversalBackPanel> Build()
    {
        return std::make_unique<cFXUniversalBackPanel>(nullptr, unit.get());
    }

    cMessagingRunTime messaging{BenchMessaging()};
    std::unique_ptr<cAudioSendReceivePointManager> points;
    std::unique_ptr<cFXUnit> unit;
};

sBackPanelBenchUnit* gBackPanelUnit = nullptr;

// What the benchmarks run in: the touch screen's looks and the unit whose back panel they build.
struct sFXUniversalBackPanelBench
{
    sFXUniversalBackPanelBench() { gBackPanelUnit = &unit; }
    ~sFXUniversalBackPanelBench() { gBackPanelUnit = nullptr; }
    const cUILooks looks{TouchScreenLooks()};
    sBackPanelBenchUnit unit;
};

void BM_BackPanelColdCache(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        cUIManagerHolder::Instance()->RecreateImageCaches();
        state.ResumeTiming();
        std::unique_ptr<cFXUniversalBackPanel> panel = gBackPanelUnit->Build();
        BenchDeliver();
        benchmark::DoNotOptimize(panel.get());
        panel.reset();
        BenchDeliver();
    }
    state.counters["reads"] = benchmark::Counter(
        double(cUIManagerHolder::Instance()->GetFXImages()->GetResourceReadCount()), benchmark::Counter::kDefaults);
}
BENCHMARK(BM_BackPanelColdCache)
    ->Setup(EnterBenchEnvironment<sFXUniversalBackPanelBench>)
    ->Unit(benchmark::kMillisecond);

void BM_BackPanelWarmCache(benchmark::State& state)
{
    gBackPanelUnit->Build().reset();
    BenchDeliver();
    const int reads = cUIManagerHolder::Instance()->GetFXImages()->GetResourceReadCount();
    for (auto _ : state) {
        std::unique_ptr<cFXUniversalBackPanel> panel = gBackPanelUnit->Build();
        BenchDeliver();
        benchmark::DoNotOptimize(panel.get());
        panel.reset();
        BenchDeliver();
    }
    state.counters["reads"] = benchmark::Counter(
        double(cUIManagerHolder::Instance()->GetFXImages()->GetResourceReadCount() - reads),
        benchmark::Counter::kDefaults);
}
BENCHMARK(BM_BackPanelWarmCache)
    ->Setup(EnterBenchEnvironment<sFXUniversalBackPanelBench>)
    ->Unit(benchmark::kMillisecond);

// As many plain child widgets as the panel has, at the panel's size.
void BM_BackPanelPlainWidgets(benchmark::State& state)
{
    int children = 0;
    {
        std::unique_ptr<cFXUniversalBackPanel> panel = gBackPanelUnit->Build();
        children = panel->findChildren<QWidget*>().size();
        panel.reset();
        BenchDeliver();
    }
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        parent->setFixedSize(790, 272);
        for (int n = 0; n < children; ++n)
            (new QWidget(parent.get()))->setGeometry((n % 20) * 39, (n / 20) * 20, 38, 19);
        benchmark::DoNotOptimize(parent.get());
    }
    state.counters["widgets"] = benchmark::Counter(double(children), benchmark::Counter::kDefaults);
}
BENCHMARK(BM_BackPanelPlainWidgets)
    ->Setup(EnterBenchEnvironment<sFXUniversalBackPanelBench>)
    ->Unit(benchmark::kMillisecond);

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    reporter.PrintRatio("back panel, cold cache / plain widgets", "BM_BackPanelColdCache", "BM_BackPanelPlainWidgets");
    reporter.PrintRatio("back panel, warm cache / plain widgets", "BM_BackPanelWarmCache", "BM_BackPanelPlainWidgets");
});
