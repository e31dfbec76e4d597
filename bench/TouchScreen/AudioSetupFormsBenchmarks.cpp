// The PAFL form opened with the six main columns of "5.1 Surround" against as many plain widgets,
// and the talkback assignment's strips rebuilt after a mixer configuration change against
// building as many plain widgets. Prints the ratios at the end.

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/PlainWidgetBaseline.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// The touch screen the forms are made for, as the set-up pages hand it on.
struct sScreen
{
    sScreen()
        : mControlData(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                              TOUCH_SCREEN_UNIFIED, nullptr))
    {
    }
    ~sScreen() { mControlData.DestroyControlData(); }

    cControlData mControlData;
};

// The rack's configuration as the UI knows it, in "5.1 Surround".
void UseSurroundMains()
{
    if (cDiscovery::Instance()->GetStageBoxDiscoveryObject() == nullptr)
        cDiscovery::Instance()->Connect("", nullptr, false);
    cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    sMixerConfigurationSettings mixer = rack->GetMixerConfiguration();
    mixer.mMainMixMode = eMainMixMode(5);
    mixer.mNumberOfPAFLs = 2;
    cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
    mixer.PackKVNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetKVNetMessageLength());
    rack->StoreMixerConfiguration(message);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->NewMixerConfiguration(false);
    QCoreApplication::processEvents();
}

cPAFLForm* OpenPAFLForm(const cControlData& screen)
{
    auto* form = new cPAFLForm(screen, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

int PAFLFormWidgets()
{
    static int sWidgets = 0;
    if (sWidgets == 0) {
        sScreen screen;
        cPAFLForm* form = OpenPAFLForm(screen.mControlData);
        sWidgets = form->findChildren<QWidget*>().size() + 1;
        DisposeBenchWidget(form);
    }
    return sWidgets;
}

void OpenPAFLFormWithSixMains(benchmark::State& state)
{
    // The holder's world is the enquiry's; the forms draw in the touch screen's looks too.
    cUILooks looks{TouchScreenLooks()};
    const int widgets = PAFLFormWidgets();
    sScreen screen;
    for (auto _ : state) {
        cPAFLForm* form = OpenPAFLForm(screen.mControlData);
        state.PauseTiming();
        const bool six = form->GetMainsDriver(true, 5) != nullptr;
        DisposeBenchWidget(form);
        state.ResumeTiming();
        if (!six) {
            state.SkipWithError("the mixer has no six main channels");
            return;
        }
    }
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(OpenPAFLFormWithSixMains)->Unit(benchmark::kMillisecond);

void OpenPAFLPlainWidgets(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    OpenPlainWidgetTree(state, PAFLFormWidgets(), QSize(780, 510));
}
BENCHMARK(OpenPAFLPlainWidgets)->Unit(benchmark::kMillisecond);

int StripWidgets(const cTalkbackAssignmentForm& form)
{
    return form.GetContainer()->findChildren<QWidget*>().size();
}

void RebuildTalkbackStrips(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    sScreen screen;
    auto* form = new cTalkbackAssignmentForm(screen.mControlData, true, nullptr);
    form->show();
    QCoreApplication::processEvents();
    if (form->GetContainer()->GetButtons().isEmpty()) {
        DisposeBenchWidget(form);
        state.SkipWithError("no mixes to assign");
        return;
    }
    for (auto _ : state) {
        form->GetContainer()->MixerConfigurationChanged();
        QCoreApplication::processEvents();
    }
    state.counters["widgets"] = double(StripWidgets(*form));
    state.counters["strips"] = double(form->GetContainer()->GetButtons().size());
    DisposeBenchWidget(form);
}
BENCHMARK(RebuildTalkbackStrips)->Unit(benchmark::kMillisecond);

void BuildStripsPlainWidgets(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    static int sWidgets = 0;
    if (sWidgets == 0) {
        sScreen screen;
        auto* form = new cTalkbackAssignmentForm(screen.mControlData, true, nullptr);
        sWidgets = StripWidgets(*form);
        DisposeBenchWidget(form);
    }
    OpenPlainWidgetTree(state, sWidgets, QSize(756, 488));
}
BENCHMARK(BuildStripsPlainWidgets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunTouchScreenBenchmarks(
        argc, argv, eTouchScreenBench::kEnquiryComplete,
        [](cRatioReporter& reporter) {
            reporter.PrintRatio("opening the PAFL form with six mains / as many plain widgets",
                                "OpenPAFLFormWithSixMains", "OpenPAFLPlainWidgets");
            reporter.PrintRatio("rebuilding the talkback strips / building as many plain widgets",
                                "RebuildTalkbackStrips", "BuildStripsPlainWidgets");
        },
        UseSurroundMains);
}
