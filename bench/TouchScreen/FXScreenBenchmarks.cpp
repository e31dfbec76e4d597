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
#include "bench/support/RatioReporter.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::atomic<long> gAllocations{0};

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
BENCHMARK(OpenFXScreen)->Unit(benchmark::kMillisecond);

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
BENCHMARK(ReopenFXScreen)->Unit(benchmark::kMillisecond);

void SelectNextUnit(benchmark::State& state)
{
    cOpenedScreen screen;
    UBYTE unit = 0;
    for (auto _ : state) {
        unit = UBYTE((unit + 1) % cFXForm::kNumberOfUnits);
        screen.Select(unit);
    }
}
BENCHMARK(SelectNextUnit)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BuildPlainWidgets)->Unit(benchmark::kMillisecond);

void SendMeterValue(benchmark::State& state)
{
    cFXForm form(gSystem->mScreen, nullptr);
    form.show();
    cMeterWidget* meter = form.GetSendMeter(0)->LeftMeter();
    SWORD level = -12288;
    long before = 0;
    long values = 0;
    long allocations = 0;
    for (auto _ : state) {
        level = SWORD(level >= -256 ? -12288 : level + 256);
        before = gAllocations.load();
        meter->NewMeterValueLog(level, level);
        allocations += gAllocations.load() - before;
        ++values;
        QCoreApplication::processEvents();
    }
    state.counters["allocations per value"] = values > 0 ? double(allocations) / double(values) : 0.0;
}
BENCHMARK(SendMeterValue)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(PlainWidgetUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const cUILooks looks(TouchScreenLooks());
    cFXGUIFontManager::Init(1.0f);
    cFXImages::InstallInUIManagerHolder();
    {
        cBenchSystem system;
        gSystem = &system;
        system.Holder().RecreateImageCaches();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        cRatioReporter reporter(2);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatio("opening the FX screen / as many plain widgets", "OpenFXScreen", "BuildPlainWidgets");
        reporter.PrintAgainstGoal("opening the FX screen", "OpenFXScreen", 50);
        // Once opened the screen reuses what it made: at least 5 x.
        reporter.PrintRatio("opening the FX screen / opening it again (goal 5 x)", "OpenFXScreen", "ReopenFXScreen");
        reporter.PrintRatio("opening the FX screen / the next unit (goal 5 x)", "OpenFXScreen", "SelectNextUnit");
        reporter.PrintRatio("a send meter value / a plain widget update", "SendMeterValue", "PlainWidgetUpdate");
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        system.Holder().RecreateImageCaches();
        gSystem = nullptr;
    }
    return 0;
}
