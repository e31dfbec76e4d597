// The unified touch-screen window: a screen-key change between two menus whose forms are built,
// against a plain hide and show of the same two holders; and the teardown and rebuild of all
// menus around a show recall, against the window's first build. Prints both ratios at the end.

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "bench/QtGUIComponents/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct sMessaging
{
    cMessagingRunTime mRunTime{BenchMessaging()};
    bool mUp = mRunTime.Initialise();
};

// What the program's event loop does between two events: queued calls and deferred deletions
// (the notification popups of a torn-down screen go that way).
void RunQueuedWork()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

std::unique_ptr<cUserInterfaceDialog> BuiltWindow()
{
    auto window = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_UNIFIED, 2, nullptr);
    window->InitialEnquiryComplete();
    RunQueuedWork();
    // The surface's key links have no surface to reach here; they would keep the builder busy.
    if (cSystemBuilder* builder = gSystemBuilder)
        builder->AbortAllLinksAndExitbusy();
    return window;
}

void ShownWindow(cUserInterfaceDialog& window)
{
    window.show();
    QApplication::processEvents();
}

void ScreenKeyChange(benchmark::State& state)
{
    sMessaging messaging;
    auto window = BuiltWindow();
    ShownWindow(*window);
    window->TFTSwitchStateChanged(TFT_STATE_METERING);
    window->TFTSwitchStateChanged(TFT_STATE_ROUTING);
    bool metering = true;
    for (auto _ : state) {
        window->TFTSwitchStateChanged(metering ? TFT_STATE_METERING : TFT_STATE_ROUTING);
        metering = !metering;
    }
}
BENCHMARK(ScreenKeyChange)->Unit(benchmark::kMicrosecond);

void PlainShow(benchmark::State& state)
{
    sMessaging messaging;
    auto window = BuiltWindow();
    ShownWindow(*window);
    QWidget* metering = window->GetMenuHandler(MENU_METERING)->GetCurrentForm();
    QWidget* routing = window->GetMenuHandler(MENU_ROUTING)->GetCurrentForm();
    window->ShowForm(window->GetMenuHandler(MENU_METERING)->GetCurrentForm(), FORM_POSITION_CENTRE);
    window->ShowForm(window->GetMenuHandler(MENU_ROUTING)->GetCurrentForm(), FORM_POSITION_CENTRE);
    bool toMetering = true;
    for (auto _ : state) {
        (toMetering ? routing : metering)->hide();
        (toMetering ? metering : routing)->show();
        toMetering = !toMetering;
    }
}
BENCHMARK(PlainShow)->Unit(benchmark::kMicrosecond);

void FirstBuild(benchmark::State& state)
{
    sMessaging messaging;
    for (auto _ : state) {
        auto window = BuiltWindow();
        state.PauseTiming();
        window.reset();
        RunQueuedWork();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);

void ShowRecallRebuild(benchmark::State& state)
{
    sMessaging messaging;
    auto window = BuiltWindow();
    for (auto _ : state) {
        window->RecallShowStarted();
        window->RecallShowComplete();
        RunQueuedWork();
        state.PauseTiming();
        if (cSystemBuilder* builder = gSystemBuilder)
            builder->AbortAllLinksAndExitbusy();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowRecallRebuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The notification popups draw with the program's fonts.
    cFontManager::Init(1.0f);
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("screen-key change / plain hide and show of the same forms", "ScreenKeyChange", "PlainShow");
    reporter.PrintRatio("show-recall teardown and rebuild / first build", "ShowRecallRebuild", "FirstBuild");
    cFontManager::Cleanup();
    return 0;
}
