// The routing screen of a unified touch screen on a messaging run with every channel of the full
// mixer and 128 inputs: a relink from one input to the next (thousands of rows built once, only
// their links move), against as many plain property writes as the relink has rows to relink.
// Prints the ratio at the end.

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVariant>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace RoutingViewBenchmarks {

// The full mixer's channels under the holder and a shown routing view, input 1 selected.
class cShownRoutingView
{
public:
    cShownRoutingView()
        : mChannels(nullptr, BenchFullConfiguration(), {})
        , mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
        cUIManagerHolder::Instance()->SetChannelManager(&mChannels);
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(mChannels.GetChannel(CST_INPUT, 0));
        mHost = std::make_unique<QWidget>();
        mHost->resize(790, 600);
        mView = new cRoutingQuickWidget(mScreen, mHost.get());
        mHost->show();
        Drain();
    }
    ~cShownRoutingView()
    {
        mHost.reset();
        Drain();
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mScreen.DestroyControlData();
    }

    // The benchmark's rack has no mixer objects: the queued links are dropped, not looked for.
    static void Drain()
    {
        QCoreApplication::processEvents();
        if (cSystemBuilder* builder = gSystemBuilder.Load())
            builder->AbortAllLinksAndExitbusy();
        BenchDeliver();
    }

    // The rows an input's relink runs through: its destinations and its DCA assignments.
    int RowsOfAnInput() const
    {
        int rows = mView->dcas()->count();
        for (const cRoutingGroup* group : mView->AllOutputGroups()->toList())
            rows += group->number();
        return rows;
    }

    cChannelManager mChannels;
    cControlData mScreen;
    std::unique_ptr<QWidget> mHost;
    cRoutingQuickWidget* mView = nullptr;
};

// Input 1 to input 2 and back: every row of the input's routing unlinked and linked again.
void RelinkRoutingView(benchmark::State& state)
{
    cShownRoutingView shown;
    cChannel* inputs[2] = {shown.mChannels.GetChannel(CST_INPUT, 1), shown.mChannels.GetChannel(CST_INPUT, 0)};
    int next = 0;
    for (auto _ : state) {
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(inputs[next]);
        QCoreApplication::processEvents();
        next ^= 1;
        state.PauseTiming();
        cShownRoutingView::Drain();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(shown.RowsOfAnInput());
    state.counters["inputs"] = double(shown.mChannels.GetChannels(CST_INPUT).size());
}

// The routing screen opened on input 1: the view with its rows made, shown and linked.
void OpenRoutingView(benchmark::State& state)
{
    for (auto _ : state) {
        auto shown = std::make_unique<cShownRoutingView>();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

// What the benchmarks run in: the holder they make, deleted before another source's benchmarks.
struct sRoutingViewBench : cTouchScreenBench
{
    sRoutingViewBench()
        : cTouchScreenBench(eTouchScreenBench::kPlain)
    {
    }
};

BENCHMARK(RelinkRoutingView)->Setup(EnterBenchEnvironment<sRoutingViewBench>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRoutingView)->Setup(EnterBenchEnvironment<sRoutingViewBench>)->Unit(benchmark::kMillisecond);

// As many property writes as a relink has row links to remove and make.
void WritePlainProperties(benchmark::State& state)
{
    int rows = 0;
    {
        cShownRoutingView shown;
        rows = shown.RowsOfAnInput();
    }
    QObject plain;
    int value = 0;
    for (auto _ : state) {
        for (int write = 0; write < 2 * rows; ++write)
            plain.setProperty("level", ++value);
    }
    state.counters["writes"] = double(2 * rows);
}
BENCHMARK(WritePlainProperties)->Setup(EnterBenchEnvironment<sRoutingViewBench>)->Unit(benchmark::kMillisecond);

} // namespace RoutingViewBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("a routing relink of input 1 in a 128-input configuration / as many plain property writes",
                        "RelinkRoutingView", "WritePlainProperties");
});
