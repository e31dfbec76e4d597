// The Meters screen of a unified touch screen on a messaging run with every channel of the full
// mixer (128 mono inputs). Opening the input meter page (the 48 strips of its two rows in view,
// with their meters, drivers and links) against building and showing as many plain widgets as
// the page has; a scroll of one row down, which makes the row it brings into view; the answer to
// an input configuration change that keeps the strips, and the rebuild on one that pairs two
// inputs, which makes only the strips it changes, the old strips' later deletion timed apart; and a change between two tabs whose pages
// are built, with the pages it builds counted. Prints the opening ratio, the goals and the first
// open against a change to the built page at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/FormStepTiming.h"
#include "bench/TouchScreen/PlainWidgetBaseline.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
namespace MetersScreenBenchmarks {

// The full mixer's channels under the holder, for one benchmark.
class cFullMixer
{
public:
    cFullMixer()
        : mChannels(nullptr, BenchFullConfiguration(), {})
        , mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        cUIManagerHolder::Instance()->SetChannelManager(&mChannels);
    }
    ~cFullMixer()
    {
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mScreen.DestroyControlData();
    }

    cChannelManager mChannels;
    cControlData mScreen;
};

cInputMeteringForm* OpenInputPage(const cControlData& screen)
{
    auto* page = new cInputMeteringForm(screen, nullptr);
    page->show();
    QCoreApplication::processEvents();
    return page;
}

// The widgets of the opened input page, counted once.
int WidgetCount()
{
    static int sCount = 0;
    if (sCount == 0) {
        cFullMixer mixer;
        cInputMeteringForm* page = OpenInputPage(mixer.mScreen);
        sCount = page->findChildren<QWidget*>().size() + 1;
        DisposeBenchWidget(page);
    }
    return sCount;
}

void OpenInputMeterPage(benchmark::State& state)
{
    const int widgets = WidgetCount();
    cFullMixer mixer;
    for (auto _ : state) {
        cInputMeteringForm* page = OpenInputPage(mixer.mScreen);
        state.PauseTiming();
        DisposeBenchWidget(page);
        state.ResumeTiming();
    }
    state.counters["strips"] = double(mixer.mChannels.GetVisibleInputChannels().size());
    state.counters["widgets"] = double(widgets);
}

// What the benchmarks run in, made before the first of them runs.
struct sMetersScreenBench : cTouchScreenBench
{
    sMetersScreenBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(OpenInputMeterPage)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMillisecond);

// A scroll of one row down the opened page, which makes the third row's 24 strips.
void ScrollOneRowDown(benchmark::State& state)
{
    cFullMixer mixer;
    const int made = TimeStepOnOpenedForm<cChannelStripWithMeters>(
        state, [&mixer] { return OpenInputPage(mixer.mScreen); },
        [](cInputMeteringForm* page) {
            const int second = page->GetStripLayoutManager()->GetRows().at(1)->y();
            page->GetScrollArea()->verticalScrollBar()->setValue(second);
        });
    state.counters["strips built"] = double(made);
}
BENCHMARK(ScrollOneRowDown)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMillisecond);

// The shown page's answer to an input configuration change that leaves its strips as they are:
// they are kept.
void RebuildOnInputConfiguration(benchmark::State& state)
{
    cFullMixer mixer;
    cInputMeteringForm* page = OpenInputPage(mixer.mScreen);
    for (auto _ : state) {
        Q_EMIT cUIManagerHolder::Instance()->InputConfigurationChanged();
        QCoreApplication::processEvents();
    }
    state.counters["rebuilds"] = double(page->RebuildCount());
    state.counters["strip builds"] = double(page->StripBuildCount());
    DisposeBenchWidget(page);
}
BENCHMARK(RebuildOnInputConfiguration)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMillisecond);

// The rebuild on a change that pairs the first two inputs, or parts them again: the strips it
// changes made again, every other strip in view kept and laid out again one place on or back. The
// old strips, hidden, are deleted in an event of their own once the new ones are shown: timed
// apart, not in the rebuild.
void RebuildOnAStereoPairChange(benchmark::State& state)
{
    cFullMixer mixer;
    const QList<cChannel*> inputs = mixer.mChannels.GetVisibleInputChannels();
    cInputMeteringForm* page = OpenInputPage(mixer.mScreen);
    bool stereo = false;
    double deletionMs = 0;
    for (auto _ : state) {
        stereo = !stereo;
        inputs[0]->SetStereo(stereo, true);
        inputs[1]->SetStereo(stereo, !stereo);
        Q_EMIT cUIManagerHolder::Instance()->InputConfigurationChanged();
        QCoreApplication::processEvents();
        state.PauseTiming();
        QElapsedTimer deletion;
        deletion.start();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        deletionMs += double(deletion.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    inputs[0]->SetStereo(false, true);
    inputs[1]->SetStereo(false, true);
    state.counters["strip builds"] = double(page->StripBuildCount());
    state.counters["old strips' deletion ms"] =
        deletionMs / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    DisposeBenchWidget(page);
}
BENCHMARK(RebuildOnAStereoPairChange)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMillisecond);

// As many plain widgets as the opened page has, in a shallow tree of the same size.
void OpenPlainWidgets(benchmark::State& state)
{
    const int widgets = WidgetCount();
    OpenPlainWidgetTree(state, widgets, QSize(790, 557));
}
BENCHMARK(OpenPlainWidgets)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMillisecond);

// The Meters key's first visit: the screen made with its input page, shown and drawn.
void OpenMetersScreen(benchmark::State& state)
{
    cFullMixer mixer;
    for (auto _ : state) {
        auto* screen = new cParentMeteringForm(mixer.mScreen, nullptr);
        screen->show();
        screen->repaint();
        state.PauseTiming();
        DisposeBenchWidget(screen);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenMetersScreen)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMillisecond);

// Between Inputs and FX once both pages are built: no page is built again.
void ChangeTabBetweenBuiltPages(benchmark::State& state)
{
    cFullMixer mixer;
    auto* screen = new cParentMeteringForm(mixer.mScreen, nullptr);
    screen->show();
    cTabWidget* pane = screen->GetTabWidget();
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_FX));
    pane->RequestTabChange(screen->GetTab(cParentMeteringForm::PAGE_INPUTS));
    QCoreApplication::processEvents();
    const int built = screen->BuiltPageCount();
    bool inputs = false;
    for (auto _ : state) {
        const auto page = inputs ? cParentMeteringForm::PAGE_INPUTS : cParentMeteringForm::PAGE_FX;
        pane->RequestTabChange(screen->GetTab(page));
        inputs = !inputs;
        QCoreApplication::processEvents();
    }
    state.counters["pages built"] = double(screen->BuiltPageCount() - built);
    DisposeBenchWidget(screen);
}
BENCHMARK(ChangeTabBetweenBuiltPages)->Setup(EnterBenchEnvironment<sMetersScreenBench>)->Unit(benchmark::kMicrosecond);

} // namespace MetersScreenBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("the input meter page of 128 strips / as many plain widgets", "OpenInputMeterPage",
                        "OpenPlainWidgets");
    reporter.PrintAgainstGoal("the input meter page of 128 strips", "OpenInputMeterPage", 50);
    reporter.PrintAgainstGoal("a scroll of one row down it", "ScrollOneRowDown", 50);
    reporter.PrintAgainstGoal("its answer to a change that keeps its strips", "RebuildOnInputConfiguration", 50);
    reporter.PrintAgainstGoal("its rebuild on a stereo pair's change", "RebuildOnAStereoPairChange", 50);
    // A page once built costs at most a fifth of its first open to show again: 5 x or more.
    reporter.PrintRatio("the first open / a change to the built page", "OpenInputMeterPage",
                        "ChangeTabBetweenBuiltPages");
});
