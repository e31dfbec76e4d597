// The north-west toolbar's name and colour popup on a unified screen's global layer: opening it on
// a channel (loading the channel's title, colour and name, putting it on the layer, painting it
// and taking it off again), alternating between two channels, against putting a plain form of the
// same size on the same layer. The popup's eight colour buttons draw their faces once per size:
// the counter "colourImageSets" is how many distinct image sets the buttons showed over the run
// (8 when they were drawn once). Prints the ratio at the end.

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>

namespace {
namespace NameAndColourPopupBenchmarks {

// A unified screen's dialog: its global layer over a form area, and one corner form shown.
class cBenchDialog : public QWidget, public cMenuHandlerParent, public cUserInterfaceDialogBase
{
public:
    cBenchDialog()
        : cMenuHandlerParent(new cControlData::cControlDataInternal(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr))
    {
        resize(1024, 768);
        mFormArea = new QWidget;
        mLayout = std::make_unique<cLayeredWidgetLayout>(QRect(0, 0, 1024, 768), this);
        mLayout->SetBaseWidget(mFormArea);
        RegisterForScreen(TOUCH_SCREEN_UNIFIED);
        mForm = new cFormBase(*this);
        mHolder = new cFormHolder(*this, mForm, QSize(112, 55));
        ShowForm(mHolder, FORM_POSITION_WEST);
        show();
    }
    ~cBenchDialog() override
    {
        delete mHolder;
        mLayout.reset();
        DestroyControlData();
    }

    void ShowForm(cFormHolder* holder, eFormPosition) override
    {
        holder->setParent(mFormArea);
        holder->move(0, 0);
        holder->AboutToShowForm();
        holder->show();
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    void HideHelp() override {}
    void SetTFTState(eTFTSwitchStates state) override { mState = state; }
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void SetScreenState(eScreenState) override {}

    cFormBase* Form() const { return mForm; }

private:
    QWidget* mFormArea;
    std::unique_ptr<cLayeredWidgetLayout> mLayout;
    cFormBase* mForm;
    cFormHolder* mHolder;
    eTFTSwitchStates mState = TFT_STATE_HOME;
};

struct sScreen
{
    cUILooks mLooks{TouchScreenLooks()};
    cBenchDialog mDialog;
};

void OpenNameAndColourPopup(benchmark::State& state)
{
    sScreen screen;
    cChannel kick({CST_INPUT, 0}, cChannel::CT_INPUT, false, true, QStringLiteral("Kick"));
    cChannel keys({CST_INPUT, 2}, cChannel::CT_INPUT, true, true, QStringLiteral("Keys"));
    auto* popup = new cNameAndColourPopup(screen.mDialog.Form(), false);
    popup->SetFormBase(screen.mDialog.Form());
    std::set<const void*> imageSets;
    bool first = true;
    for (auto _ : state) {
        popup->ChangeChannel(first ? &kick : &keys);
        popup->Display();
        QCoreApplication::sendPostedEvents();
        popup->Close();
        first = !first;
        state.PauseTiming();
        for (int button = 0; button < cChannelColourSelectWidget::kButtonCount; ++button)
            imageSets.insert(popup->GetColourSelect()->Button(button)->SwitchImages());
        state.ResumeTiming();
    }
    state.counters["colourImageSets"] = double(imageSets.size());
    delete popup;
}

// What the benchmarks run in: the holder they make, deleted before another source's benchmarks.
struct sNameAndColourPopupBench : cTouchScreenBench
{
    sNameAndColourPopupBench()
        : cTouchScreenBench(eTouchScreenBench::kPlain)
    {
    }
};

BENCHMARK(OpenNameAndColourPopup)
    ->Setup(EnterBenchEnvironment<sNameAndColourPopupBench>)
    ->Unit(benchmark::kMicrosecond);

void ShowPlainForm(benchmark::State& state)
{
    sScreen screen;
    cFormBase* owner = screen.mDialog.Form();
    auto* form = new cFormBase(cControlData(*owner));
    form->setFixedSize(732, 512);
    const QRect place(146, 128, 732, 512);
    for (auto _ : state) {
        owner->AddToGlobalLayer(form, place, UI_LAYER_12, true);
        form->show();
        QCoreApplication::sendPostedEvents();
        form->hide();
        owner->RemoveFromGlobalLayer(form);
    }
    delete form;
}
BENCHMARK(ShowPlainForm)->Setup(EnterBenchEnvironment<sNameAndColourPopupBench>)->Unit(benchmark::kMicrosecond);

} // namespace NameAndColourPopupBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("name and colour popup: open on a channel / plain form of its size", "OpenNameAndColourPopup",
                        "ShowPlainForm");
});
