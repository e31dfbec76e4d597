// The processing screen of a unified touch screen with input 1 selected, on a messaging run with
// every channel of the full mixer. Opening the screen with its PEQ tab (the tab bar, the set-up
// menu with its links to every input's order, the bank form and the PEQ form), and with its
// Preamp tab (the preamp form with its source block, receiver panel, model panels, setup menu
// and links), each against building and showing as many plain widgets; and a tab change between
// two forms already built, with the forms built and the allocations of its paint counted. Opening
// the Comp tab (every compressor model's panel built) against as many plain widgets, and a model
// switch of the built tab, which builds nothing. Opening the Gate and Filter tabs likewise, and a
// channel change on each tab, which builds no form. Opening the GEQ tab (on mix 1, the GEQ being
// a tab of mixes), the Delay tab and the Ins A tab likewise. Prints each tab's opening ratio and
// the opening against its goal at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/PlainWidgetBaseline.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {
namespace ProcessingScreenBenchmarks {

// The full mixer's channels under the holder, input 1 selected, for one benchmark.
class cSelectedInput
{
public:
    cSelectedInput()
        : mChannels(&mPoints, BenchFullConfiguration(), {})
        , mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        cUIManagerHolder::Instance()->SetChannelManager(&mChannels);
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(mChannels.GetChannel(CST_INPUT, 0));
    }
    ~cSelectedInput()
    {
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mScreen.DestroyControlData();
    }

    // The channels' patch points, their inserts' sends and returns among them, which the tabs
    // ask for.
    cAudioSendReceivePointManager mPoints;
    cChannelManager mChannels;
    cControlData mScreen;
};

cProcessingForm* OpenOn(const cControlData& screen, eProcessingState tab)
{
    auto* form = new cProcessingForm(screen, nullptr);
    form->show();
    form->ChangeProccessingTab(tab);
    QCoreApplication::processEvents();
    return form;
}

cProcessingForm* OpenOnPEQ(const cControlData& screen)
{
    return OpenOn(screen, PROCESSING_STATE_PEQ);
}

// The GEQ is a tab of mixes: the screen opened on it shows mix 1; every other tab shows input 1.
void SelectChannelFor(cSelectedInput& input, eProcessingState tab)
{
    if (tab == PROCESSING_STATE_GEQ)
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(input.mChannels.GetChannel(CST_MONO_AUX, 0));
}

// The widgets of the screen opened on that tab, counted once per tab.
int WidgetCount(eProcessingState tab)
{
    static std::map<eProcessingState, int> sCounts;
    int& count = sCounts[tab];
    if (count == 0) {
        cSelectedInput input;
        SelectChannelFor(input, tab);
        cProcessingForm* form = OpenOn(input.mScreen, tab);
        count = form->findChildren<QWidget*>().size() + 1;
        DisposeBenchWidget(form);
    }
    return count;
}

// The screen opened on the tab given as the benchmark's argument.
void OpenProcessingScreen(benchmark::State& state)
{
    const auto tab = eProcessingState(state.range(0));
    const int widgets = WidgetCount(tab);
    cSelectedInput input;
    SelectChannelFor(input, tab);
    for (auto _ : state) {
        cProcessingForm* form = OpenOn(input.mScreen, tab);
        state.PauseTiming();
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
}

// What the benchmarks run in: the touch screen's looks and the compressor models' pictures, as
// the program has the holder make them.
struct sProcessingScreenBench : cTouchScreenBench
{
    sProcessingScreenBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks, [] {
            cCompImages::InstallInUIManagerHolder();
            cUIManagerHolder::Instance()->RecreateImageCaches();
        })
    {
    }
};

BENCHMARK(OpenProcessingScreen)->Setup(EnterBenchEnvironment<sProcessingScreenBench>)
    ->Arg(PROCESSING_STATE_PEQ)
    ->Arg(PROCESSING_STATE_PREAMP)
    ->Arg(PROCESSING_STATE_COMP)
    ->Arg(PROCESSING_STATE_GATE)
    ->Arg(PROCESSING_STATE_FILTERS)
    ->Arg(PROCESSING_STATE_GEQ)
    ->Arg(PROCESSING_STATE_DELAY)
    ->Arg(PROCESSING_STATE_INSERT_A)
    ->Unit(benchmark::kMillisecond);

// As many plain widgets as the screen opened on that tab has.
void OpenProcessingPlainWidgets(benchmark::State& state)
{
    const int widgets = WidgetCount(eProcessingState(state.range(0)));
    OpenPlainWidgetTree(state, widgets, QSize(790, 600));
}
BENCHMARK(OpenProcessingPlainWidgets)->Setup(EnterBenchEnvironment<sProcessingScreenBench>)
    ->Arg(PROCESSING_STATE_PEQ)
    ->Arg(PROCESSING_STATE_PREAMP)
    ->Arg(PROCESSING_STATE_COMP)
    ->Arg(PROCESSING_STATE_GATE)
    ->Arg(PROCESSING_STATE_FILTERS)
    ->Arg(PROCESSING_STATE_GEQ)
    ->Arg(PROCESSING_STATE_DELAY)
    ->Arg(PROCESSING_STATE_INSERT_A)
    ->Unit(benchmark::kMillisecond);

// The model arriving at the built Comp tab's type watcher, as the channel selector sends it.
void SendModel(cCompressorTypeWatcher* watcher, UBYTE model)
{
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = watcher->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUBYTE(model, 0);
    SyscallSendMessage(message);
    BenchDeliver();
    QCoreApplication::processEvents();
}

// Between the Ferrin and manual peak models on the built tab: the panels are shown and hidden,
// never built.
void SwitchCompressorModel(benchmark::State& state)
{
    cSelectedInput input;
    cProcessingForm* form = OpenOn(input.mScreen, PROCESSING_STATE_COMP);
    auto* comp = dynamic_cast<cCompressorForm*>(form->GetBlockForm(cProcessingForm::FORM_COMP));
    if (comp == nullptr) {
        state.SkipWithError("no Comp tab");
        DisposeBenchWidget(form);
        return;
    }
    // Shown as the tab container shows it, so that a model lays out at once.
    comp->AboutToShowForm();
    const int widgets = comp->findChildren<QWidget*>().size();
    bool ferrin = false;
    for (auto _ : state) {
        ferrin = !ferrin;
        SendModel(comp->GetTypeWatcher(), ferrin ? UBYTE(cCompressorForm::MODEL_FERRIN)
                                                 : UBYTE(cCompressorForm::MODEL_MANUAL_PEAK));
    }
    state.counters["widgets built"] = double(comp->findChildren<QWidget*>().size() - widgets);
    state.counters["model"] = double(comp->GetCurrentType());
    DisposeBenchWidget(form);
}
BENCHMARK(SwitchCompressorModel)->Setup(EnterBenchEnvironment<sProcessingScreenBench>)->Unit(benchmark::kMicrosecond);

// Between the PEQ and Gate tabs, both built first: no form is built, and the paint that follows
// allocates nothing.
void ChangeTabBetweenBuiltForms(benchmark::State& state)
{
    cSelectedInput input;
    cProcessingForm* form = OpenOnPEQ(input.mScreen);
    form->ChangeProccessingTab(PROCESSING_STATE_GATE);
    form->ChangeProccessingTab(PROCESSING_STATE_PEQ);
    form->repaint();
    QCoreApplication::processEvents();
    const int built = form->BuiltFormCount();
    long paintAllocations = 0;
    bool peq = false;
    for (auto _ : state) {
        form->ChangeProccessingTab(peq ? PROCESSING_STATE_PEQ : PROCESSING_STATE_GATE);
        peq = !peq;
        cAllocationCounter::Start();
        form->repaint();
        cAllocationCounter::Stop();
        paintAllocations += cAllocationCounter::Count();
    }
    auto count = [](QWidget* widget) {
        cAllocationCounter::Start();
        widget->repaint();
        cAllocationCounter::Stop();
        return double(cAllocationCounter::Count());
    };
    state.counters["bar"] = count(form->GetTabBar());
    state.counters["block form"] = count(form->ActiveChild());
    state.counters["pane"] = count(form->GetTabWidget());
    state.counters["forms built"] = double(form->BuiltFormCount() - built);
    state.counters["allocations/paint"] = double(paintAllocations) / double(state.iterations());
    DisposeBenchWidget(form);
}
BENCHMARK(ChangeTabBetweenBuiltForms)
    ->Setup(EnterBenchEnvironment<sProcessingScreenBench>)
    ->Unit(benchmark::kMicrosecond);

// Between two channels of one type on the screen opened on the tab given as the argument, as the
// surface's select keys change it: every tab of the screen follows, and no form is built.
void ChangeChannelOnTab(benchmark::State& state)
{
    const auto tab = eProcessingState(state.range(0));
    // The GEQ is a tab of mixes; the other tabs are shown on inputs.
    const eChannelStripType type = tab == PROCESSING_STATE_GEQ ? CST_MONO_AUX : CST_INPUT;
    cSelectedInput input;
    cChannel* channels[2] = {input.mChannels.GetChannel(type, 0), input.mChannels.GetChannel(type, 1)};
    if (channels[0] == nullptr || channels[1] == nullptr) {
        state.SkipWithError("no two channels of the tab's type");
        return;
    }
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channels[0]);
    cProcessingForm* form = OpenOn(input.mScreen, tab);
    const int built = form->BuiltFormCount();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channels[second ? 1 : 0]);
        QCoreApplication::processEvents();
    }
    state.counters["forms built"] = double(form->BuiltFormCount() - built);
    DisposeBenchWidget(form);
}
BENCHMARK(ChangeChannelOnTab)->Setup(EnterBenchEnvironment<sProcessingScreenBench>)
    ->Arg(PROCESSING_STATE_PEQ)
    ->Arg(PROCESSING_STATE_PREAMP)
    ->Arg(PROCESSING_STATE_COMP)
    ->Arg(PROCESSING_STATE_GATE)
    ->Arg(PROCESSING_STATE_FILTERS)
    ->Arg(PROCESSING_STATE_GEQ)
    ->Unit(benchmark::kMicrosecond);

// A widget that paints a picture made once, as a drawn tab does.
class cPictureWidget : public QWidget
{
public:
    explicit cPictureWidget(QWidget* parent)
        : QWidget(parent)
        , mPicture(20, 10)
    {
        mPicture.fill(Qt::darkGray);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, mPicture);
    }

private:
    QPixmap mPicture;
};

// The floor of such a paint: Qt's own repaint of a tree of as many widgets that each paint a
// ready picture.
void RepaintPlainWidgets(benchmark::State& state)
{
    const int widgets = WidgetCount(PROCESSING_STATE_PEQ);
    QWidget top;
    top.resize(790, 600);
    for (int index = 1; index < widgets; ++index)
        (new cPictureWidget(&top))->setGeometry((index % 39) * 20, (index / 39) * 12, 20, 10);
    top.show();
    top.repaint();
    QCoreApplication::processEvents();
    long paintAllocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        top.repaint();
        cAllocationCounter::Stop();
        paintAllocations += cAllocationCounter::Count();
    }
    state.counters["allocations/paint"] = double(paintAllocations) / double(state.iterations());
}
BENCHMARK(RepaintPlainWidgets)->Setup(EnterBenchEnvironment<sProcessingScreenBench>)->Unit(benchmark::kMicrosecond);

} // namespace ProcessingScreenBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    struct sTab
    {
        eProcessingState mTab;
        const char* mRatio;
        const char* mGoal;
    };
    const sTab tabs[] = {
        {PROCESSING_STATE_PEQ, "the processing screen on input 1 with its PEQ tab / as many plain widgets",
         "the processing screen on input 1 with its PEQ tab"},
        {PROCESSING_STATE_PREAMP, "the processing screen on input 1 with its Preamp tab / as many plain widgets",
         "the processing screen on input 1 with its Preamp tab"},
        {PROCESSING_STATE_COMP, "the processing screen on input 1 with its Comp tab / as many plain widgets",
         "the processing screen on input 1 with its Comp tab"},
        {PROCESSING_STATE_GATE, "the processing screen on input 1 with its Gate tab / as many plain widgets",
         "the processing screen on input 1 with its Gate tab"},
        {PROCESSING_STATE_FILTERS, "the processing screen on input 1 with its Filter tab / as many plain widgets",
         "the processing screen on input 1 with its Filter tab"},
        {PROCESSING_STATE_GEQ, "the processing screen on mix 1 with its GEQ tab / as many plain widgets",
         "the processing screen on mix 1 with its GEQ tab"},
        {PROCESSING_STATE_DELAY, "the processing screen on input 1 with its Delay tab / as many plain widgets",
         "the processing screen on input 1 with its Delay tab"},
        {PROCESSING_STATE_INSERT_A, "the processing screen on input 1 with its Ins A tab / as many plain widgets",
         "the processing screen on input 1 with its Ins A tab"},
    };
    for (const sTab& tab : tabs)
        reporter.PrintRatio(tab.mRatio, "OpenProcessingScreen/" + std::to_string(tab.mTab),
                            "OpenProcessingPlainWidgets/" + std::to_string(tab.mTab));
    for (const sTab& tab : tabs)
        reporter.PrintAgainstGoal(tab.mGoal, "OpenProcessingScreen/" + std::to_string(tab.mTab), 50);
});
