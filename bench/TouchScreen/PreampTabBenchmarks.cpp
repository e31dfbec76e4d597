// The Preamp tab of input 1 on a unified touch screen, on a messaging run with every channel of
// the full mixer: opening the processing screen on it (the tab bar, the bank form and the preamp
// form with its source block, receiver panel, model panels, setup menu and links) against
// building and showing as many plain widgets. Prints the ratio at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "bench/QtGUIComponents/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The full mixer's channels under the holder, input 1 selected, for one benchmark.
class cSelectedInput
{
public:
    cSelectedInput()
        : mChannels(nullptr, BenchFullConfiguration(), {})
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

    cChannelManager mChannels;
    cControlData mScreen;
};

cProcessingForm* OpenOnPreamp(const cControlData& screen)
{
    auto* form = new cProcessingForm(screen, nullptr);
    form->show();
    form->ChangeProccessingTab(PROCESSING_STATE_PREAMP);
    QCoreApplication::processEvents();
    return form;
}

void Dispose(QWidget* widget)
{
    delete widget;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BenchDeliver();
}

int WidgetCount()
{
    static int sCount = 0;
    if (sCount == 0) {
        cSelectedInput input;
        cProcessingForm* form = OpenOnPreamp(input.mScreen);
        sCount = form->findChildren<QWidget*>().size() + 1;
        Dispose(form);
    }
    return sCount;
}

void OpenPreampTab(benchmark::State& state)
{
    const int widgets = WidgetCount();
    cSelectedInput input;
    for (auto _ : state) {
        cProcessingForm* form = OpenOnPreamp(input.mScreen);
        state.PauseTiming();
        Dispose(form);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(OpenPreampTab)->Unit(benchmark::kMillisecond);

void OpenPlainWidgets(benchmark::State& state)
{
    const int widgets = WidgetCount();
    for (auto _ : state) {
        auto* top = new QWidget;
        top->resize(790, 600);
        // A shallow tree of the same size: a row of containers with leaves.
        QWidget* container = top;
        for (int index = 1; index < widgets; ++index) {
            auto* widget = new QWidget(index % 8 == 1 ? top : container);
            widget->setGeometry(index % 40, index % 30, 20, 10);
            if (index % 8 == 1)
                container = widget;
        }
        top->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        Dispose(top);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(OpenPlainWidgets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const cUILooks looks(TouchScreenLooks());
    cMessagingRunTime messaging(BenchMessaging());
    if (!messaging.Initialise())
        return 1;
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("the processing screen on input 1 with its Preamp tab / as many plain widgets",
                        "OpenPreampTab", "OpenPlainWidgets");
    cUIManagerHolder::DeleteInstance();
    return 0;
}
