// The strip assignment form opened for the full mixer's 128 mono inputs and a VaroC's three banks
// of 12 strips (216 places on six layers), against building and showing as many plain widgets of
// two labels as the form has strips. Prints the ratio at the end.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "bench/QtGUIComponents/RatioReporter.h"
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
        cUIManagerHolder::Instance()->SetBankSwitcherManager(mBanks.get());
    }
    ~cThreeBankSurface()
    {
        cUIManagerHolder::Instance()->SetBankSwitcherManager(nullptr);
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
    cControlData mScreen;
};

cStripAssignmentsForm* OpenForm(const cControlData& screen)
{
    auto* form = new cStripAssignmentsForm(screen, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

// The strips of the opened form (sources and places), counted once.
int StripCount()
{
    static int sStrips = 0;
    if (sStrips == 0) {
        cThreeBankSurface surface;
        cStripAssignmentsForm* form = OpenForm(surface.mScreen);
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
        cStripAssignmentsForm* form = OpenForm(surface.mScreen);
        state.PauseTiming();
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
    state.counters["inputs"] = double(surface.mChannels.GetVisibleInputChannels().size());
    state.counters["strips"] = double(strips);
}
BENCHMARK(OpenStripAssignmentsForm)->Unit(benchmark::kMillisecond);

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
BENCHMARK(OpenPlainTwoLabelWidgets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunTouchScreenBenchmarks(argc, argv, eTouchScreenBench::kTouchScreenLooks, [](cRatioReporter& reporter) {
        reporter.PrintRatio("opening the strip assignment form / as many plain two-label widgets",
                            "OpenStripAssignmentsForm", "OpenPlainTwoLabelWidgets");
        reporter.PrintAgainstGoal("opening the strip assignment form", "OpenStripAssignmentsForm", 50);
    });
}
