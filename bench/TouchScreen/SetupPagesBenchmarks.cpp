// The set-up pages: building each page with the form of its first tab, against a plain widget
// with a tab widget of as many tabs and a plain page under each; and changing to a sub tab whose
// form is made, against a plain QWidget::show of one page and hide of another. Prints the ratios
// at the end.

#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace SetupPagesBenchmarks {

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

cControlData::cControlDataInternal& Record()
{
    static cControlData::cControlDataInternal record(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    return record;
}

template <class tPage>
std::unique_ptr<tPage> MakePage();
template <>
std::unique_ptr<cKorvoSetupForm> MakePage()
{
    return std::make_unique<cKorvoSetupForm>(cControlData(&Record()), nullptr);
}
template <>
std::unique_ptr<cSurfaceSetupForm> MakePage()
{
    return std::make_unique<cSurfaceSetupForm>(cControlData(&Record()), nullptr);
}
template <>
std::unique_ptr<cUtilitySetupForm> MakePage()
{
    return std::make_unique<cUtilitySetupForm>(cControlData(&Record()), nullptr, nullptr);
}

template <class tPage>
void BuildPage(benchmark::State& state)
{
    int tabs = 0;
    for (auto _ : state) {
        auto page = MakePage<tPage>();
        page->show();
        Settle();
        state.PauseTiming();
        const cSetupPageTabs& pageTabs = page->Tabs();
        tabs = pageTabs.SectionCount();
        for (int section = 0; section < pageTabs.SectionCount(); ++section)
            tabs += pageTabs.SubTabCount(section);
        page.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["tabs"] = tabs;
}

// What the benchmarks run in, made before the first of them runs.
struct sSetupPagesBench : cTouchScreenBench
{
    sSetupPagesBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK_TEMPLATE(BuildPage, cKorvoSetupForm)
    ->Setup(EnterBenchEnvironment<sSetupPagesBench>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BuildPage, cSurfaceSetupForm)
    ->Setup(EnterBenchEnvironment<sSetupPagesBench>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BuildPage, cUtilitySetupForm)
    ->Setup(EnterBenchEnvironment<sSetupPagesBench>)
    ->Unit(benchmark::kMillisecond);

// The Korvo page's tabs: six sections and their 26 sub tabs.
void PlainWidgetsAndTabs(benchmark::State& state)
{
    const int tabs = int(state.range(0));
    for (auto _ : state) {
        auto page = std::make_unique<QWidget>();
        page->resize(800, 598);
        auto* tabWidget = new QTabWidget(page.get());
        tabWidget->resize(770, 542);
        for (int tab = 0; tab < tabs; ++tab)
            tabWidget->addTab(new QWidget, QStringLiteral("Tab %1").arg(tab));
        page->show();
        Settle();
        state.PauseTiming();
        page.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["tabs"] = tabs;
}

BENCHMARK(PlainWidgetsAndTabs)->Setup(EnterBenchEnvironment<sSetupPagesBench>)->Arg(32)->Unit(benchmark::kMillisecond);

void ChangeToAMadeSubTab(benchmark::State& state)
{
    auto page = MakePage<cKorvoSetupForm>();
    page->show();
    page->Tabs().ShowTab(cKorvoSetupForm::SECTION_CONFIG, cKorvoSetupForm::CONFIG_INPUT_STEREOS);
    page->Tabs().ShowTab(cKorvoSetupForm::SECTION_CONFIG, cKorvoSetupForm::CONFIG_MIXER);
    Settle();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        page->Tabs().ShowTab(cKorvoSetupForm::SECTION_CONFIG,
                      second ? cKorvoSetupForm::CONFIG_INPUT_STEREOS : cKorvoSetupForm::CONFIG_MIXER);
        Settle();
    }
    state.counters["forms"] = page->Tabs().MadeFormCount();
}
BENCHMARK(ChangeToAMadeSubTab)->Setup(EnterBenchEnvironment<sSetupPagesBench>)->Unit(benchmark::kMicrosecond);

void PlainShow(benchmark::State& state)
{
    QWidget page;
    page.resize(800, 598);
    auto* first = new QWidget(&page);
    auto* second = new QWidget(&page);
    first->resize(770, 502);
    second->resize(770, 502);
    second->hide();
    page.show();
    Settle();
    bool toSecond = false;
    for (auto _ : state) {
        toSecond = !toSecond;
        (toSecond ? first : second)->hide();
        (toSecond ? second : first)->show();
        Settle();
    }
}
BENCHMARK(PlainShow)->Setup(EnterBenchEnvironment<sSetupPagesBench>)->Unit(benchmark::kMicrosecond);

} // namespace SetupPagesBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("building the Korvo page / a plain page of 32 tabs", "BuildPage<cKorvoSetupForm>",
                        "PlainWidgetsAndTabs/32");
    reporter.PrintRatio("building the Surface page / a plain page of 32 tabs", "BuildPage<cSurfaceSetupForm>",
                        "PlainWidgetsAndTabs/32");
    reporter.PrintRatio("building the Utility page / a plain page of 32 tabs", "BuildPage<cUtilitySetupForm>",
                        "PlainWidgetsAndTabs/32");
    reporter.PrintRatio("changing to a made sub tab / a plain show", "ChangeToAMadeSubTab", "PlainShow");
    reporter.PrintRatio("relinking the simulator to another Remvo slot / as many plain link commands",
                        "RelinkTheSimulatorToAnotherRemvoSlot", "PlainLinkCommands/332");
});
