// The input stereo form: building and showing it with its 64 pair switches, against a plain
// widget of 64 checkable buttons under as many labels; and one switch toggled with the button rule
// that follows, against a plain button toggled. Prints the ratios at the end.

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace StereoConfigBenchmarks {

constexpr int kPairs = 64;

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

cControlData::cControlDataInternal& Record()
{
    static cControlData::cControlDataInternal record(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    return record;
}

void BuildStereoForm(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<cStereoConfigForm>(cControlData(&Record()), nullptr);
        form->show();
        Settle();
        state.PauseTiming();
        form.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["switches"] = kPairs;
}

// What the benchmarks run in, made before the first of them runs.
struct sStereoConfigBench : cTouchScreenBench
{
    sStereoConfigBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks)
    {
    }
};

BENCHMARK(BuildStereoForm)->Setup(EnterBenchEnvironment<sStereoConfigBench>)->Unit(benchmark::kMillisecond);

std::unique_ptr<QWidget> PlainSwitches(QList<QPushButton*>* buttons = nullptr)
{
    auto page = std::make_unique<QWidget>();
    page->resize(788, 520);
    for (int pair = 0; pair < kPairs; ++pair) {
        const int left = (pair % 8) * 87;
        const int top = (pair / 8) * 90;
        auto* label = new QLabel(QStringLiteral("%1 / %2").arg(2 * pair + 1).arg(2 * pair + 2), page.get());
        label->setGeometry(left, top + 20, 87, 20);
        auto* button = new QPushButton(QStringLiteral("Mono"), page.get());
        button->setCheckable(true);
        button->setGeometry(left + 16, top + 40, 55, 30);
        if (buttons != nullptr)
            buttons->append(button);
    }
    return page;
}

void PlainSwitchesBuilt(benchmark::State& state)
{
    for (auto _ : state) {
        auto page = PlainSwitches();
        page->show();
        Settle();
        state.PauseTiming();
        page.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["switches"] = kPairs;
}
BENCHMARK(PlainSwitchesBuilt)->Setup(EnterBenchEnvironment<sStereoConfigBench>)->Unit(benchmark::kMillisecond);

void ToggleAStereoSwitch(benchmark::State& state)
{
    cStereoConfigForm form(cControlData(&Record()), nullptr);
    form.show();
    Settle();
    cSwitchWidget* pair = form.StereoSwitches().at(kPairs / 2);
    UBYTE next = 1;
    for (auto _ : state) {
        pair->SetState(next);
        next = UBYTE(1 - next);
        Settle();
    }
}
BENCHMARK(ToggleAStereoSwitch)->Setup(EnterBenchEnvironment<sStereoConfigBench>)->Unit(benchmark::kMicrosecond);

void TogglePlainSwitch(benchmark::State& state)
{
    QList<QPushButton*> buttons;
    auto page = PlainSwitches(&buttons);
    page->show();
    Settle();
    QPushButton* pair = buttons.at(kPairs / 2);
    for (auto _ : state) {
        pair->toggle();
        Settle();
    }
}
BENCHMARK(TogglePlainSwitch)->Setup(EnterBenchEnvironment<sStereoConfigBench>)->Unit(benchmark::kMicrosecond);

} // namespace StereoConfigBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("building the stereo form / 64 plain switches", "BuildStereoForm", "PlainSwitchesBuilt");
    reporter.PrintRatio("toggling a stereo switch / a plain switch", "ToggleAStereoSwitch", "TogglePlainSwitch");
});
