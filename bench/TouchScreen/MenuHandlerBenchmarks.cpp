// A unified screen's menus, on a messaging run with stand-ins for the surface's keys and LEDs and
// the event log server, so every link the menus ask for is made. A screen-key change to a menu whose form is built (the key's press
// through the key manager, the queued change to the window and the window's swap of the centre
// holder) against a plain QWidget::show of the same form; and the teardown and rebuild of a show
// recall (every menu but home and outputs) against the first build of them all: each handler, the
// forms made with their handlers and those the window shows at once (the others are made later,
// in the window's idle turns). Prints both ratios at the end.

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Core/MenuHandlers/EastMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/FXMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/GangingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/KorvoSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ProcessingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/RoutingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ScenesMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SouthMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SurfaceLockMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SurfaceSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/WestMenuHandler.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/TouchScreen/TouchScreenStandIns.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {
namespace MenuHandlerBenchmarks {

// The screen keys' and LEDs' objects the menus link to; the world stands in for the rest.
std::vector<std::unique_ptr<cBenchStandIn>> MakeStandIns()
{
    std::vector<std::unique_ptr<cBenchStandIn>> standIns;
    for (int state = 0; state < 10; ++state) {
        standIns.push_back(
            std::make_unique<cBenchStandIn>(cTFTSwitchRotaryManager::KeyObjectName(eTFTSwitchStates(state)), 16));
        standIns.push_back(
            std::make_unique<cBenchStandIn>(cTFTSwitchRotaryManager::LEDObjectName(eTFTSwitchStates(state)), 16));
    }
    standIns.push_back(std::make_unique<cBenchStandIn>("Event Log Server", 16));
    return standIns;
}

// The window's part in a menu change: the holder shown at a position is told and hidden, the
// new one placed, told and shown.
class cBenchWindow : public QWidget, public cMenuHandlerParent, public cUserInterfaceDialogBase
{
    Q_OBJECT

public:
    cBenchWindow()
        : cMenuHandlerParent(new cControlData::cControlDataInternal(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr))
    {
        resize(1024, 768);
    }
    ~cBenchWindow() override { DestroyControlData(); }

    void ShowForm(cFormHolder* holder, eFormPosition position) override
    {
        cFormHolder*& shown = mShown[size_t(position)];
        if (shown == holder) {
            holder->AboutToHideForm();
        } else if (shown != nullptr) {
            shown->AboutToHideForm();
            shown->hide();
        }
        if (holder->parentWidget() != this)
            holder->setParent(this);
        shown = holder;
        holder->move(FormPositionCorner(position));
        holder->AboutToShowForm();
        holder->show();
    }
    void Forget(cFormHolder* holder)
    {
        for (cFormHolder*& shown : mShown)
            if (shown == holder)
                shown = nullptr;
    }

    void PublicAddToGlobalLayer(sLayeredWidgetDetail) override {}
    void PublicRemoveFromGlobalLayer(QWidget*) override {}
    void HideHelp() override {}
    void SetTFTState(eTFTSwitchStates state) override { mState = state; }
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void SetScreenState(eScreenState) override {}

    std::array<cMenuHandlerBase*, TFT_STATE_LAST + 1> mMenus{};

public Q_SLOTS:
    void TFTSwitchStateChanged(eTFTSwitchStates state)
    {
        mState = state;
        if (cMenuHandlerBase* menu = mMenus[size_t(state)])
            ShowForm(menu->GetCurrentForm(), FORM_POSITION_CENTRE);
    }

private:
    eTFTSwitchStates mState = TFT_STATE_HOME;
    std::array<cFormHolder*, FORM_POSITION_COUNT> mShown{};
};

// The menus a show recall deletes, and the two it keeps.
struct sMenus
{
    std::unique_ptr<cHomeMenuHandler> mHome;
    std::unique_ptr<cOutputsMenuHandler> mOutputs;
    std::vector<std::unique_ptr<cMenuHandlerBase>> mRebuilt;
};

void BuildRecalledMenus(cBenchWindow& window, sMenus& menus)
{
    auto add = [&](cMenuHandlerBase* menu) {
        menus.mRebuilt.emplace_back(menu);
        return menu;
    };
    window.mMenus[TFT_STATE_PROCESSING] = add(new cProcessingMenuHandler(&window));
    window.mMenus[TFT_STATE_METERING] = add(new cMeteringMenuHandler(&window));
    window.mMenus[TFT_STATE_FX] = add(new cFXMenuHandler(&window));
    window.mMenus[TFT_STATE_SCENES] = add(new cScenesMenuHandler(&window));
    window.mMenus[TFT_STATE_GANGING] = add(new cGangingMenuHandler(&window));
    window.mMenus[TFT_STATE_KORVO_SETUP] = add(new cKorvoSetupMenuHandler(&window));
    window.mMenus[TFT_STATE_SURFACE_SETUP] = add(new cSurfaceSetupMenuHandler(&window));
    window.mMenus[TFT_STATE_UTILITY_SETUP] = add(new cUtilitySetupMenuHandler(&window));
    window.mMenus[TFT_STATE_ROUTING] = add(new cRoutingMenuHandler(&window));
    add(new cSurfaceLockMenuHandler(&window));
    // The side panels are shown as the window displays its menus.
    window.ShowForm(add(new cWestMenuHandler(&window))->GetCurrentForm(), FORM_POSITION_WEST);
    window.ShowForm(add(new cSouthMenuHandler(&window))->GetCurrentForm(), FORM_POSITION_SOUTH);
    window.ShowForm(add(new cEastMenuHandler(&window))->GetCurrentForm(), FORM_POSITION_EAST);
    window.ShowForm(window.mMenus[TFT_STATE_PROCESSING]->GetCurrentForm(), FORM_POSITION_CENTRE);
    QCoreApplication::sendPostedEvents();
    BenchDeliver();
}

void DeleteRecalledMenus(cBenchWindow& window, sMenus& menus)
{
    for (const auto& menu : menus.mRebuilt)
        window.Forget(menu->GetCurrentHolder());
    menus.mRebuilt.clear();
    for (cMenuHandlerBase*& menu : window.mMenus)
        if (menu != menus.mHome.get() && menu != menus.mOutputs.get())
            menu = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BuildAllMenus(cBenchWindow& window, sMenus& menus)
{
    menus.mHome = std::make_unique<cHomeMenuHandler>(&window);
    menus.mOutputs = std::make_unique<cOutputsMenuHandler>(&window);
    window.mMenus[TFT_STATE_HOME] = menus.mHome.get();
    window.mMenus[TFT_STATE_OUTPUTS] = menus.mOutputs.get();
    BuildRecalledMenus(window, menus);
}

void FirstBuild(benchmark::State& state)
{
    cBenchWindow window;
    for (auto _ : state) {
        sMenus menus;
        BuildAllMenus(window, menus);
        state.PauseTiming();
        DeleteRecalledMenus(window, menus);
        window.Forget(menus.mHome->GetCurrentHolder());
        window.Forget(menus.mOutputs->GetCurrentHolder());
        window.mMenus = {};
        menus = sMenus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BenchDeliver();
        state.ResumeTiming();
    }
}

// What the benchmarks run in: the touch screen's looks, which the processing screen's tabs and
// set-up menu draw with, and the stand-ins of the objects the menus link to.
struct sMenuHandlerBench : cTouchScreenBench
{
    sMenuHandlerBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
        BenchDeliver();
    }
    std::vector<std::unique_ptr<cBenchStandIn>> standIns = MakeStandIns();
};

BENCHMARK(FirstBuild)->Setup(EnterBenchEnvironment<sMenuHandlerBench>)->Unit(benchmark::kMillisecond);

void ShowRecallRebuild(benchmark::State& state)
{
    cBenchWindow window;
    sMenus menus;
    BuildAllMenus(window, menus);
    for (auto _ : state) {
        menus.mHome->HideCurrentFormAndNullParent();
        menus.mOutputs->HideCurrentFormAndNullParent();
        window.Forget(menus.mHome->GetCurrentHolder());
        window.Forget(menus.mOutputs->GetCurrentHolder());
        DeleteRecalledMenus(window, menus);
        BenchDeliver();
        BuildRecalledMenus(window, menus);
    }
}
BENCHMARK(ShowRecallRebuild)->Setup(EnterBenchEnvironment<sMenuHandlerBench>)->Unit(benchmark::kMillisecond);

struct sKeyedWindow
{
    cBenchWindow mWindow;
    cOutputsMenuHandler mOutputs{&mWindow};
    cScenesMenuHandler mScenes{&mWindow};
    cTFTSwitchRotaryManager mKeys{mWindow, &mWindow};

    sKeyedWindow()
    {
        QObject::connect(&mKeys, &cScreenKeyManagerBase::TFTSwitchStateChanged, &mWindow,
                         &cBenchWindow::TFTSwitchStateChanged, Qt::QueuedConnection);
        mWindow.mMenus[TFT_STATE_OUTPUTS] = &mOutputs;
        mWindow.mMenus[TFT_STATE_SCENES] = &mScenes;
        mWindow.show();
        BenchDeliver();
        // Both forms built and shown once.
        Press(TFT_STATE_OUTPUTS);
        Press(TFT_STATE_SCENES);
    }
    void Press(eTFTSwitchStates key)
    {
        mKeys.TFTSwitchPressed(key, 1);
        QCoreApplication::sendPostedEvents();
        BenchDeliver();
    }
};

void ScreenKeyChange(benchmark::State& state)
{
    sKeyedWindow screen;
    bool outputs = true;
    for (auto _ : state) {
        screen.Press(outputs ? TFT_STATE_OUTPUTS : TFT_STATE_SCENES);
        outputs = !outputs;
    }
}
BENCHMARK(ScreenKeyChange)->Setup(EnterBenchEnvironment<sMenuHandlerBench>)->Unit(benchmark::kMicrosecond);

void PlainMenuShow(benchmark::State& state)
{
    sKeyedWindow screen;
    QWidget* outputs = screen.mOutputs.GetCurrentForm();
    QWidget* scenes = screen.mScenes.GetCurrentForm();
    bool showOutputs = true;
    for (auto _ : state) {
        (showOutputs ? scenes : outputs)->hide();
        (showOutputs ? outputs : scenes)->show();
        QCoreApplication::sendPostedEvents();
        showOutputs = !showOutputs;
    }
}
BENCHMARK(PlainMenuShow)->Setup(EnterBenchEnvironment<sMenuHandlerBench>)->Unit(benchmark::kMicrosecond);

} // namespace MenuHandlerBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a unified screen's menus: screen-key change / plain show", "ScreenKeyChange", "PlainMenuShow");
    reporter.PrintRatio("a unified screen's menus: show-recall rebuild / first build", "ShowRecallRebuild",
                        "FirstBuild");
    reporter.PrintAgainstGoal("a unified screen's menus: first build", "FirstBuild", 50);
    reporter.PrintAgainstGoal("a unified screen's menus: show-recall rebuild", "ShowRecallRebuild", 50);
});

#include "MenuHandlerBenchmarks.moc"
