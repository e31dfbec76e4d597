// The strip assignment form opened for the full mixer's 128 mono inputs and a VaroC's three banks
// of 12 strips (216 places on six layers), against building and showing as many plain widgets of
// two labels as the form has strips once every page has been seen; and, on a form whose pages have
// all been seen, a change of layer and bank and a second opening, each against the first opening,
// and the first showing of a layer.
// Prints the ratios at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/PlainWidgetBaseline.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace StripAssignmentsBenchmarks {

// The full mixer's channels and a three-bank surface's bank switcher client under the holder.
class cThreeBankSurface
{
public:
    cThreeBankSurface()
        : mChannels(nullptr, BenchFullConfiguration(), {})
        , mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        mHardware.SetUnitType(UNIT_TYPE_VARO_C);
        {
            cMessagesPollLocker lock;
            mBanks = std::make_unique<cUIBankSwitcherManager>(&mHardware, "Bench UI Bank Switcher Manager");
        }
        cUIManagerHolder::Instance()->SetChannelManager(&mChannels);
        mWorldBanks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
        cUIManagerHolder::Instance()->SetBankSwitcherManager(mBanks.get());
    }
    ~cThreeBankSurface()
    {
        cUIManagerHolder::Instance()->SetBankSwitcherManager(mWorldBanks);
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        {
            cMessagesPollLocker lock;
            mBanks.reset();
        }
        mScreen.DestroyControlData();
    }

    cChannelManager mChannels;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBanks;
    // The world's client, the holder's again once the benchmark is done.
    cUIBankSwitcherManager* mWorldBanks = nullptr;
    cControlData mScreen;
};

cStripAssignmentsForm* OpenForm(const cThreeBankSurface& surface)
{
    auto* form = new cStripAssignmentsForm(surface.mScreen, nullptr, &surface.mHardware);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

void ShowEveryTab(cTabWidget* tabs)
{
    if (tabs == nullptr || tabs->GetActiveTabGroup() == nullptr)
        return;
    const int count = tabs->GetActiveTabGroup()->GetTabs().size();
    for (int tab = 0; tab < count; ++tab) {
        tabs->RequestTabChange(UBYTE(tab));
        QCoreApplication::processEvents();
    }
    tabs->RequestTabChange(UBYTE(0));
}

// The way a person goes through the banks: each bank's six layers, A to F.
void VisitEveryLayer(cStripAssignmentsForm* form)
{
    cTabWidget* banks = form->GetDestinationTabWidget();
    const int count = banks->GetActiveTabGroup() != nullptr ? banks->GetActiveTabGroup()->GetTabs().size() : 0;
    for (int bank = 0; bank < count; ++bank) {
        banks->RequestTabChange(UBYTE(bank));
        for (UBYTE layer = 0; layer < cStripAssignmentsForm::kNumberOfLayers; ++layer) {
            form->GetLayerRadio()->SetSelectedButtonIndex(layer);
            QCoreApplication::processEvents();
        }
    }
}

// Every source tab, range tab, bank and layer shown once: the form holds every strip it can show.
void VisitEveryPage(cStripAssignmentsForm* form)
{
    cTabWidget* sources = form->GetSourceTabWidget();
    const int count = sources->GetActiveTabGroup()->GetTabs().size();
    for (int tab = 0; tab < count; ++tab) {
        sources->RequestTabChange(UBYTE(tab));
        QCoreApplication::processEvents();
        ShowEveryTab(form->GetInputsTabWidget());
        ShowEveryTab(form->GetMixesTabWidget());
    }
    sources->RequestTabChange(UBYTE(0));
    VisitEveryLayer(form);
    QCoreApplication::processEvents();
}

// The strips of the form (sources and places) once every page has been seen, counted once.
int StripCount()
{
    static int sStrips = 0;
    if (sStrips == 0) {
        cThreeBankSurface surface;
        cStripAssignmentsForm* form = OpenForm(surface);
        VisitEveryPage(form);
        sStrips = form->findChildren<cChannelStripDragSource*>().size();
        DisposeBenchWidget(form);
    }
    return sStrips;
}

void OpenStripAssignmentsForm(benchmark::State& state)
{
    const int strips = StripCount();
    cThreeBankSurface surface;
    for (auto _ : state) {
        cStripAssignmentsForm* form = OpenForm(surface);
        state.PauseTiming();
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
    state.counters["inputs"] = double(surface.mChannels.GetVisibleInputChannels().size());
    state.counters["strips"] = double(strips);
}

// What the benchmarks run in, made before the first of them runs.
struct sStripAssignmentsBench : cTouchScreenBench
{
    sStripAssignmentsBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(OpenStripAssignmentsForm)
    ->Setup(EnterBenchEnvironment<sStripAssignmentsBench>)
    ->Unit(benchmark::kMillisecond);

// A layer button pressed for the first time on a form just opened: its places are shown.
void ShowALayerForTheFirstTime(benchmark::State& state)
{
    cThreeBankSurface surface;
    for (auto _ : state) {
        state.PauseTiming();
        cStripAssignmentsForm* form = OpenForm(surface);
        state.ResumeTiming();
        form->GetLayerRadio()->SetSelectedButtonIndex(1);
        QCoreApplication::processEvents();
        state.PauseTiming();
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
}
BENCHMARK(ShowALayerForTheFirstTime)
    ->Setup(EnterBenchEnvironment<sStripAssignmentsBench>)
    ->Unit(benchmark::kMillisecond);

// One bank and layer change after another, through all 18, on a form that has shown them all.
void ChangeLayerAndBank(benchmark::State& state)
{
    cThreeBankSurface surface;
    cStripAssignmentsForm* form = OpenForm(surface);
    VisitEveryPage(form);
    cTabWidget* banks = form->GetDestinationTabWidget();
    const int bankCount = banks->GetActiveTabGroup()->GetTabs().size();
    int step = 0;
    for (auto _ : state) {
        const int bank = (step / cStripAssignmentsForm::kNumberOfLayers) % bankCount;
        const UBYTE layer = UBYTE(step % cStripAssignmentsForm::kNumberOfLayers);
        if (layer == 0)
            banks->RequestTabChange(UBYTE(bank));
        form->GetLayerRadio()->SetSelectedButtonIndex(layer);
        QCoreApplication::processEvents();
        ++step;
    }
    DisposeBenchWidget(form);
}
BENCHMARK(ChangeLayerAndBank)->Setup(EnterBenchEnvironment<sStripAssignmentsBench>)->Unit(benchmark::kMillisecond);

// The form hidden and shown again in the window that holds it, as the surface set-up page does
// when its tab comes back.
void ReopenStripAssignmentsForm(benchmark::State& state)
{
    cThreeBankSurface surface;
    auto* window = new QWidget;
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new cStripAssignmentsForm(surface.mScreen, window, &surface.mHardware);
    column->addWidget(form);
    window->show();
    QCoreApplication::processEvents();
    VisitEveryPage(form);
    for (auto _ : state) {
        form->hide();
        QCoreApplication::processEvents();
        form->show();
        QCoreApplication::processEvents();
    }
    DisposeBenchWidget(window);
}
BENCHMARK(ReopenStripAssignmentsForm)
    ->Setup(EnterBenchEnvironment<sStripAssignmentsBench>)
    ->Unit(benchmark::kMillisecond);

// As many plain widgets of two labels as the form has strips, in a grid on a top widget.
void OpenPlainTwoLabelWidgets(benchmark::State& state)
{
    const int strips = StripCount();
    for (auto _ : state) {
        auto* top = new QWidget;
        top->resize(785, 543);
        auto* grid = new QGridLayout(top);
        for (int i = 0; i < strips; ++i) {
            auto* strip = new QWidget(top);
            auto* column = new QVBoxLayout(strip);
            column->addWidget(new QLabel(QStringLiteral("Ip"), strip));
            column->addWidget(new QLabel(QString::number(i + 1), strip));
            grid->addWidget(strip, i / 16, i % 16);
        }
        top->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        DisposeBenchWidget(top);
        state.ResumeTiming();
    }
    state.counters["strips"] = double(strips);
}
BENCHMARK(OpenPlainTwoLabelWidgets)
    ->Setup(EnterBenchEnvironment<sStripAssignmentsBench>)
    ->Unit(benchmark::kMillisecond);

} // namespace StripAssignmentsBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("opening the strip assignment form / as many plain two-label widgets",
                        "OpenStripAssignmentsForm", "OpenPlainTwoLabelWidgets");
    reporter.PrintAgainstGoal("opening the strip assignment form", "OpenStripAssignmentsForm", 50);
    // Once opened the form reuses its strips: at least 5 x.
    reporter.PrintRatio("opening the form / a layer or bank change (goal 5 x)", "OpenStripAssignmentsForm",
                        "ChangeLayerAndBank");
    reporter.PrintRatio("opening the form / opening it again (goal 5 x)", "OpenStripAssignmentsForm",
                        "ReopenStripAssignmentsForm");
    reporter.PrintRatio("opening the form / a layer's first showing", "OpenStripAssignmentsForm",
                        "ShowALayerForTheFirstTime");
});
