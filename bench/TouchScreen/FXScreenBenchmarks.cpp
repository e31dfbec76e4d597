// The FX screen on the offline rack and surface: opening it (the unit row, unit 0's front panel,
// the sixteen bottom strips and their drivers) against building as many plain widgets; once
// opened, showing it again and going from unit to unit, each against the first opening; and one
// meter value reaching the selected unit's send meter against a plain widget's update, with the
// allocations each value costs. Prints the ratios at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
namespace FXScreenBenchmarks {

class cBenchSystem : public cHolderOnOfflineSystem
{
public:
    cBenchSystem()
        : mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        cProjectUIUtility::Init();
        Holder().InitialEnquiryComplete();
        Settle();
    }
    ~cBenchSystem() { mScreen.DestroyControlData(); }

    using cHolderOnOfflineSystem::Holder;
    using cHolderOnOfflineSystem::Settle;
    cControlData mScreen;
};

cBenchSystem* gSystem = nullptr;

// What the benchmarks run in: the touch screen's looks, the FX fonts and pictures the holder makes
// as in the program, and the offline system.
struct sFXScreenBench
{
    sFXScreenBench()
    {
        gSystem = &system;
        system.Holder().RecreateImageCaches();
    }
    ~sFXScreenBench()
    {
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        system.Holder().RecreateImageCaches();
        gSystem = nullptr;
    }
    static bool InstallFXPictures()
    {
        cFXGUIFontManager::Init(1.0f);
        cFXImages::InstallInUIManagerHolder();
        return true;
    }
    const cUILooks looks{TouchScreenLooks()};
    const bool picturesInstalled = InstallFXPictures();
    cBenchSystem system;
};
int gScreenWidgets = 0;

void OpenFXScreen(benchmark::State& state)
{
    for (auto _ : state) {
        auto* form = new cFXForm(gSystem->mScreen, nullptr);
        gScreenWidgets = 1 + form->findChildren<QWidget*>().size();
        delete form;
        QCoreApplication::processEvents();
    }
    state.counters["widgets"] = double(gScreenWidgets);
}
BENCHMARK(OpenFXScreen)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMillisecond);

// The FX key's first press: the screen made in its window, shown and drawn.
void FirstShowFXScreen(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        auto* form = new cFXForm(gSystem->mScreen, window.get());
        window->resize(form->size());
        window->show();
        window->repaint();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstShowFXScreen)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMillisecond);

// The screen in a window that stays shown, as the menu's holder keeps it, every unit seen once.
class cOpenedScreen
{
public:
    cOpenedScreen()
        : mWindow(new QWidget)
        , mForm(new cFXForm(gSystem->mScreen, mWindow.get()))
    {
        mWindow->resize(mForm->size());
        mWindow->show();
        QCoreApplication::processEvents();
        for (UBYTE unit = 0; unit < cFXForm::kNumberOfUnits; ++unit)
            Select(unit);
        Select(0);
    }
    void Select(UBYTE unit)
    {
        mForm->FXUnitSelected(unit, true);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> mWindow;
    cFXForm* mForm;
};

void ReopenFXScreen(benchmark::State& state)
{
    cOpenedScreen screen;
    for (auto _ : state) {
        screen.mForm->hide();
        QCoreApplication::processEvents();
        screen.mForm->show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ReopenFXScreen)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMillisecond);

void SelectNextUnit(benchmark::State& state)
{
    cOpenedScreen screen;
    UBYTE unit = 0;
    for (auto _ : state) {
        unit = UBYTE((unit + 1) % cFXForm::kNumberOfUnits);
        screen.Select(unit);
    }
}
BENCHMARK(SelectNextUnit)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMillisecond);

void BuildPlainWidgets(benchmark::State& state)
{
    const int count = std::max(1, gScreenWidgets);
    for (auto _ : state) {
        auto* top = new QWidget();
        for (int index = 1; index < count; ++index)
            (new QWidget(top))->setGeometry(index % 40, index % 30, 20, 10);
        delete top;
        QCoreApplication::processEvents();
    }
    state.counters["widgets"] = double(count);
}
BENCHMARK(BuildPlainWidgets)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMillisecond);

void SendMeterValue(benchmark::State& state)
{
    cFXForm form(gSystem->mScreen, nullptr);
    form.show();
    cMeterWidget* meter = form.GetSendMeter(0)->LeftMeter();
    SWORD level = -12288;
    long values = 0;
    long allocations = 0;
    for (auto _ : state) {
        level = SWORD(level >= -256 ? -12288 : level + 256);
        cAllocationCounter::Start();
        meter->NewMeterValueLog(level, level);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        ++values;
        QCoreApplication::processEvents();
    }
    state.counters["allocations per value"] = values > 0 ? double(allocations) / double(values) : 0.0;
}
BENCHMARK(SendMeterValue)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMicrosecond);

void PlainWidgetUpdate(benchmark::State& state)
{
    QWidget widget;
    widget.resize(16, 132);
    widget.show();
    for (auto _ : state) {
        widget.update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PlainWidgetUpdate)->Setup(EnterBenchEnvironment<sFXScreenBench>)->Unit(benchmark::kMicrosecond);

} // namespace FXScreenBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("opening the FX screen / as many plain widgets", "OpenFXScreen", "BuildPlainWidgets");
    reporter.PrintAgainstGoal("opening the FX screen", "OpenFXScreen", 50);
    reporter.PrintRatio("opening the FX screen / opening it again (goal 5 x)", "OpenFXScreen", "ReopenFXScreen");
    reporter.PrintRatio("opening the FX screen / the next unit (goal 5 x)", "OpenFXScreen", "SelectNextUnit");
    reporter.PrintRatio("a send meter value / a plain widget update", "SendMeterValue", "PlainWidgetUpdate");
});
