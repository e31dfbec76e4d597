// The ganging screen of a unified touch screen on a messaging run with 128 mono inputs and 59 mix
// outputs. Opening the screen (the strips of its range tab on view, its tabs and sixteen gang
// settings objects) against building and showing as many plain widgets; the first show of another
// range tab, which makes its strips; and a change between two gangs of 16 members, with the strips
// it builds counted, against selecting 16 plain widgets and against the opening. Prints the
// ratios and goals at the end.

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/FormStepTiming.h"
#include "bench/TouchScreen/PlainWidgetBaseline.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace GangingScreenBenchmarks {

// The rack's gang master as far as the links need it: sixteen parameters that send nothing.
class cSilentGangMaster : public cNetObject
{
public:
    cSilentGangMaster()
        : cNetObject("Channel Ganging", UWORD(16), false, false)
    {
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

class cGangMasterStandIn
{
public:
    cGangMasterStandIn()
    {
        cMessagesPollLocker lock;
        mObject = std::make_unique<cSilentGangMaster>();
    }
    ~cGangMasterStandIn()
    {
        cMessagesPollLocker lock;
        mObject->Unregister();
        mObject.reset();
    }

private:
    std::unique_ptr<cSilentGangMaster> mObject;
};

// The full mixer with every mix output a strip of the screen (FX sends have none there): the
// channel model shows 59 of them with these counts.
sMixerConfigurationSettings SixtyFourMixes()
{
    sMixerConfigurationSettings configuration = BenchFullConfiguration();
    configuration.mNumberOfMonoGroups = 24;
    configuration.mNumberOfStereoGroups = 0;
    configuration.mNumberOfMonoAuxes = 24;
    configuration.mNumberOfStereoAuxes = 0;
    configuration.mNumberOfMonoFXSends = 0;
    configuration.mNumberOfStereoFXSends = 0;
    configuration.mNumberOfMonoMatrices = 10;
    configuration.mNumberOfStereoMatrices = 0;
    return configuration;
}

class cFullMixer
{
public:
    cFullMixer()
        : mChannels(nullptr, SixtyFourMixes(), {})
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

    cGangMasterStandIn mGangMaster;
    cChannelManager mChannels;
    cControlData mScreen;
};

cGangingForm* OpenGangingScreen(const cControlData& screen)
{
    auto* form = new cGangingForm(screen, nullptr);
    form->show();
    // The gang settings objects' links to the gang master are made.
    BenchDeliver();
    QCoreApplication::processEvents();
    return form;
}

struct sScreenCounts
{
    int mWidgets = 0;
    int mInputStrips = 0;
    int mMixStrips = 0;
};

const sScreenCounts& ScreenCounts()
{
    static sScreenCounts sCounts;
    if (sCounts.mWidgets == 0) {
        cFullMixer mixer;
        cGangingForm* form = OpenGangingScreen(mixer.mScreen);
        sCounts.mWidgets = form->findChildren<QWidget*>().size() + 1;
        for (cChannelStripWidget* strip : form->findChildren<cChannelStripWidget*>()) {
            if (strip->GetRequestedKey().mChannelStripType == CST_INPUT)
                ++sCounts.mInputStrips;
            else
                ++sCounts.mMixStrips;
        }
        DisposeBenchWidget(form);
    }
    return sCounts;
}

void OpenGangingScreen(benchmark::State& state)
{
    const sScreenCounts& counts = ScreenCounts();
    cFullMixer mixer;
    for (auto _ : state) {
        cGangingForm* form = OpenGangingScreen(mixer.mScreen);
        state.PauseTiming();
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
    state.counters["input strips"] = double(counts.mInputStrips);
    state.counters["mix strips"] = double(counts.mMixStrips);
    state.counters["widgets"] = double(counts.mWidgets);
}

// What the benchmarks run in, made before the first of them runs.
struct sGangingScreenBench : cTouchScreenBench
{
    sGangingScreenBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(OpenGangingScreen)->Setup(EnterBenchEnvironment<sGangingScreenBench>)->Unit(benchmark::kMillisecond);

void OpenGangingPlainWidgets(benchmark::State& state)
{
    const int widgets = ScreenCounts().mWidgets;
    OpenPlainWidgetTree(state, widgets, QSize(790, 598));
}
BENCHMARK(OpenGangingPlainWidgets)->Setup(EnterBenchEnvironment<sGangingScreenBench>)->Unit(benchmark::kMillisecond);

QList<sChannelStripKey> SixteenInputs(int first)
{
    QList<sChannelStripKey> keys;
    for (int i = 0; i < 16; ++i)
        keys.append(sChannelStripKey{CST_INPUT, UBYTE(first + i)});
    return keys;
}

// Between gang 1 (inputs 1-16) and gang 2 (inputs 17-32): members reselected, no strip built.
void ChangeGangTab(benchmark::State& state)
{
    cFullMixer mixer;
    cGangingForm* form = OpenGangingScreen(mixer.mScreen);
    form->GangObject(0)->SetGangMembers(SixteenInputs(0));
    form->GangObject(1)->SetGangMembers(SixteenInputs(16));
    const int strips = form->findChildren<cChannelStripWidget*>().size();
    UBYTE tab = 0;
    for (auto _ : state) {
        tab = UBYTE(1 - tab);
        form->GangTabSelected(tab);
        QCoreApplication::processEvents();
    }
    state.counters["members"] = double(form->MemberForm()->SelectedStrips().size());
    state.counters["strips built"] = double(form->findChildren<cChannelStripWidget*>().size() - strips);
    DisposeBenchWidget(form);
}
BENCHMARK(ChangeGangTab)->Setup(EnterBenchEnvironment<sGangingScreenBench>)->Unit(benchmark::kMicrosecond);

// The first show of the second input range tab of the opened screen, which makes its 32 strips.
void ShowTheNextInputRange(benchmark::State& state)
{
    cFullMixer mixer;
    const int made = TimeStepOnOpenedForm<cChannelStripWidget>(
        state, [&mixer] { return OpenGangingScreen(mixer.mScreen); },
        [](cGangingForm* form) {
            cTabWidget* ranges = form->MemberForm()->InputTabWidget();
            ranges->RequestTabChange(ranges->GetTabBar()->GetShownTabs().at(1)->GetTab());
        });
    state.counters["strips built"] = double(made);
}
BENCHMARK(ShowTheNextInputRange)->Setup(EnterBenchEnvironment<sGangingScreenBench>)->Unit(benchmark::kMillisecond);

// Sixteen plain widgets marked selected and sixteen others unmarked, repainted, per change.
void SelectPlainWidgets(benchmark::State& state)
{
    auto* top = new QWidget;
    top->resize(790, 598);
    QList<QWidget*> widgets;
    for (int i = 0; i < 32; ++i) {
        auto* widget = new QWidget(top);
        widget->setGeometry((i % 16) * 42, (i / 16) * 106, 34, 98);
        widgets.append(widget);
    }
    top->show();
    QCoreApplication::processEvents();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        for (int i = 0; i < 32; ++i) {
            widgets[i]->setProperty("selected", (i >= 16) == second);
            widgets[i]->update();
        }
        QCoreApplication::processEvents();
    }
    DisposeBenchWidget(top);
}
BENCHMARK(SelectPlainWidgets)->Setup(EnterBenchEnvironment<sGangingScreenBench>)->Unit(benchmark::kMicrosecond);

} // namespace GangingScreenBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("the ganging screen / as many plain widgets", "OpenGangingScreen", "OpenGangingPlainWidgets");
    reporter.PrintAgainstGoal("the ganging screen", "OpenGangingScreen", 50);
    reporter.PrintRatio("a gang tab change of 16 members / selecting 16 plain widgets", "ChangeGangTab",
                        "SelectPlainWidgets");
    reporter.PrintAgainstGoal("the first show of a range tab", "ShowTheNextInputRange", 50);
    // The screen once open costs at most a fifth of its opening to change gangs: 5 x or more.
    reporter.PrintRatio("the first open / a gang tab change", "OpenGangingScreen", "ChangeGangTab");
});
