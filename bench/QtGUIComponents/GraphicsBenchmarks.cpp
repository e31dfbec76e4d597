// The project painter's button families painted once at 110 x 30 against the flat placeholder
// look of the same size, and a cache hit of the same look; a two-state switch image set built
// cold (six button requests through an empty cache) against the same set taken from the switch
// image cache. Prints the ratios at the end.

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// What the benchmarks run in: the project's looks.
struct sGraphicsBench
{
    const cUILooks looks{ProjectLooks()};
};

const QSize kButtonSize(110, 30);

struct sFamily
{
    const char* mName;
    const char* mStyle;
};

const sFamily kFamilies[] = {
    {"Sim", "GREEN_RECT_BUTTON"},
    {"Editor", "EDITOR_GREEN_RECT_BUTTON"},
    {"EditorRGB", "EDITOR_RGB_RECT_BUTTON **3**"},
    {"Momentary", "MOMENTARY_RED_ICON_DELETE_BUTTON"},
    {"Latching", "LATCHING_GREY_GREEN *OFF*"},
    {"KeyboardKey", "TEXT_ENTRY_BUTTON *OFF*"},
    {"TextEdit", "TEXT_EDIT_BUTTON"},
    {"QuickName", "QUICK_NAME_BUTTON"},
    {"RoundIcon", "ROUND_ICON_RED_POWER"},
    {"SystemPanel", "SYSTEM_STATUS_PANEL_BUTTON*ON*"},
    {"MainLRGanged", "MAIN_LR_GANGED_BUTTON"},
    {"MainLRIndividual", "MAIN_LR_INDIVIDUAL_BUTTON"},
    {"IndicatorOnly", "INDICATOR_ONLY"},
};

void PaintButton(benchmark::State& state, const sFamily& family)
{
    cProjectGraphicsFactory* factory = static_cast<cProjectGraphicsFactory*>(gProjectGraphicsFactory);
    // The icons a family lays over itself come from the cache, as in the application.
    factory->GetButtonPixmap(kButtonSize, family.mStyle);
    for (auto _ : state) {
        QPixmap pixmap = factory->GetButtonPixmap(kButtonSize, family.mStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}

void FlatButton(benchmark::State& state, const sFamily& family)
{
    const int look = cProjectGraphicsFactory::LookIndex("GetButtonPixmap");
    for (auto _ : state) {
        QPixmap pixmap = cProjectGraphicsFactory::DrawFlat(look, kButtonSize, family.mStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}

void CachedButton(benchmark::State& state, const sFamily& family)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cache->GetButtonPixmap(kButtonSize, family.mStyle);
    for (auto _ : state) {
        QPixmap pixmap = cache->GetButtonPixmap(kButtonSize, family.mStyle);
        benchmark::DoNotOptimize(pixmap);
    }
}

const QSize kSwitchSetSize(80, 40);
const QString kSwitchStyle("LATCHING_GREY_GREEN");

void SwitchSetCold(benchmark::State& state)
{
    for (auto _ : state) {
        cGraphicsFactory::Instance()->ClearCache();
        std::unique_ptr<cSwitchImages> images(
            gProjectSwitchImageFactory->GetSwitchImages(kSwitchSetSize, kSwitchStyle));
        benchmark::DoNotOptimize(images.get());
    }
}
BENCHMARK(SwitchSetCold)->Setup(EnterBenchEnvironment<sGraphicsBench>)->Unit(benchmark::kMicrosecond);

void SwitchSetWarm(benchmark::State& state)
{
    cSwitchImageFactory* cache = cSwitchImageFactory::Instance();
    cache->GetSwitchImages(kSwitchSetSize, kSwitchStyle);
    for (auto _ : state) {
        cSwitchImages* images = cache->GetSwitchImages(kSwitchSetSize, kSwitchStyle);
        benchmark::DoNotOptimize(images);
    }
}
BENCHMARK(SwitchSetWarm)->Setup(EnterBenchEnvironment<sGraphicsBench>)->Unit(benchmark::kMicrosecond);

// Each family's three ways of drawing a button, named after the family.
bool RegisterFamilyBenchmarks()
{
    for (const sFamily& family : kFamilies) {
        benchmark::RegisterBenchmark((std::string("Paint/") + family.mName).c_str(), PaintButton, family)
            ->Unit(benchmark::kMicrosecond)
            ->Setup(EnterBenchEnvironment<sGraphicsBench>);
        benchmark::RegisterBenchmark((std::string("Flat/") + family.mName).c_str(), FlatButton, family)
            ->Unit(benchmark::kMicrosecond)
            ->Setup(EnterBenchEnvironment<sGraphicsBench>);
        benchmark::RegisterBenchmark((std::string("CacheHit/") + family.mName).c_str(), CachedButton, family)
            ->Unit(benchmark::kMicrosecond)
            ->Setup(EnterBenchEnvironment<sGraphicsBench>);
    }
    return true;
}

const bool kFamilyBenchmarksRegistered [[maybe_unused]] = RegisterFamilyBenchmarks();

} // namespace

VANTOR_BENCHMARK_REPORT(1, [](cRatioReporter& reporter) {
    for (const sFamily& family : kFamilies) {
        const std::string painted = std::string("Paint/") + family.mName;
        reporter.PrintRatio((std::string(family.mName) + ": painted / flat").c_str(), painted,
                            std::string("Flat/") + family.mName);
        reporter.PrintRatio((std::string(family.mName) + ": painted / cache hit").c_str(), painted,
                            std::string("CacheHit/") + family.mName);
    }
    reporter.PrintRatio("two-state switch set: cold / warm", "SwitchSetCold", "SwitchSetWarm");
});
