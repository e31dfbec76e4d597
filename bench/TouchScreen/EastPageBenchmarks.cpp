// Showing a new east page on the offline rack and surface: its two blocks (a gate and a
// compressor, following the selected input) made, linked to the soft rotaries and shown, against
// making and showing as many plain widgets as the two blocks hold. The system builder's work on
// the queued links and the teardown stay out of the timing, as they happen off the GUI thread's
// page change in the program. Prints the ratio at the end.

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
namespace EastPageBenchmarks {

cOfflineSystem* gSystem = nullptr;

// What the benchmarks run in: an offline rack and surface with the holder on them.
struct sEastPageBench
{
    sEastPageBench() { gSystem = &system; }
    ~sEastPageBench() { gSystem = nullptr; }
    cOfflineSystem system;
};
int gBlockWidgets = 0;

sSoftControlBlock Block(eSoftRotaryBlockType type)
{
    sSoftControlBlock block;
    block.BlockType = type;
    block.Behaviour = SRBB_FOLLOW_SEL;
    block.RotaryColours[0] = RGB_LED_RED;
    block.RotaryColours[1] = RGB_LED_GREEN;
    block.RotaryColours[2] = RGB_LED_BLUE;
    return block;
}

void EastPageOfTwoLinkedBlocks(benchmark::State& state)
{
    cControlData screen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                               TOUCH_SCREEN_UNIFIED, nullptr));
    cTFTSoftRotaryManager manager(TOUCH_SCREEN_UNIFIED);
    gSystem->Holder().SetCurrentlySelectedChannel(gSystem->Holder().GetChannelManager()->GetChannel(CST_INPUT, 0));
    gSystem->Settle();
    QWidget column;
    column.resize(112, 541);
    column.show();
    for (auto _ : state) {
        auto* top = new cEastComponentBlock(0, true, Block(SRBT_GATE_PART1), screen, &column);
        top->setGeometry(0, 1, 112, 269);
        auto* bottom = new cEastComponentBlock(0, false, Block(SRBT_COMP_PART1), screen, &column);
        bottom->setGeometry(0, 271, 112, 269);
        top->Link();
        bottom->Link();
        top->show();
        bottom->show();
        state.PauseTiming();
        gBlockWidgets = int(top->findChildren<QWidget*>().size() + bottom->findChildren<QWidget*>().size()) + 2;
        gSystem->Settle();
        top->Unlink();
        bottom->Unlink();
        delete top;
        delete bottom;
        gSystem->Settle();
        state.ResumeTiming();
    }
    state.counters["widgets"] = gBlockWidgets;
    screen.DestroyControlData();
}
BENCHMARK(EastPageOfTwoLinkedBlocks)->Setup(EnterBenchEnvironment<sEastPageBench>)->Unit(benchmark::kMicrosecond);

void AsManyPlainWidgets(benchmark::State& state)
{
    const int count = gBlockWidgets > 0 ? gBlockWidgets : 60;
    QWidget column;
    column.resize(112, 541);
    column.show();
    std::vector<QWidget*> widgets;
    for (auto _ : state) {
        for (int index = 0; index < count; ++index) {
            auto* widget = new QWidget(&column);
            widget->setGeometry(index % 3 * 35, index / 3 * 25 % 520, 30, 20);
            widget->show();
            widgets.push_back(widget);
        }
        state.PauseTiming();
        qDeleteAll(widgets);
        widgets.clear();
        state.ResumeTiming();
    }
    state.counters["widgets"] = count;
}
BENCHMARK(AsManyPlainWidgets)->Setup(EnterBenchEnvironment<sEastPageBench>)->Unit(benchmark::kMicrosecond);

} // namespace EastPageBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a new east page of two linked blocks / as many plain widgets made and shown",
                        "EastPageOfTwoLinkedBlocks", "AsManyPlainWidgets");
});
