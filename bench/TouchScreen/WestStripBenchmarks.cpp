// The West column's processing strip on the offline rack and surface, every control bound to the
// surface's channel selector, following a change of the selected channel: between two inputs
// (every section stays) and between an input and an FX send (every section goes and comes back).
// Each against re-showing as many plain widgets in the same way, with the heap allocations of the
// change counted and the binding table's channel read to show that no control was relinked.
// Prints both ratios at the end.

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "TouchScreen/Forms/West/WestProcessingForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {
namespace WestStripBenchmarks {

cOfflineSystem* gSystem = nullptr;

// What the benchmarks run in: an offline rack and surface with the holder on them, which brings
// the touch screen's looks.
struct sWestStripBench
{
    sWestStripBench() { gSystem = &system; }
    ~sWestStripBench() { gSystem = nullptr; }
    cOfflineSystem system;
};

// The widgets the strip shows and hides per channel: two in each section and the trim meter.
constexpr int kSectionWidgets = 9;

// The strip as the West menu handler makes it, with both channels selected once, so that what
// follows a change is what every later change does.
class cBenchStrip
{
public:
    cBenchStrip(cChannel* first, cChannel* second)
        : mScreen(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
        , mChannels{first, second}
    {
        mStrip = std::make_unique<cWestProcessingForm>(mScreen, nullptr);
        mStrip->Init();
        mStrip->show();
        for (cChannel* channel : {second, first})
            Select(channel);
    }
    ~cBenchStrip()
    {
        mStrip.reset();
        Select(mBefore);
        mScreen.DestroyControlData();
    }

    // The next of the two channels, as the surface's select key reports it; returns the
    // allocations of the change itself.
    long Next()
    {
        mNext = 1 - mNext;
        const ULONG links = gSystemBuilder->GetLinksRequested();
        cAllocationCounter::Start();
        gSystem->Holder().SetCurrentlySelectedChannel(mChannels[size_t(mNext)]);
        cAllocationCounter::Stop();
        mLinkRequests += long(gSystemBuilder->GetLinksRequested() - links);
        return cAllocationCounter::Count();
    }
    static void Select(cChannel* channel)
    {
        gSystem->Holder().SetCurrentlySelectedChannel(channel);
        gSystem->Settle();
    }
    // Whether the controls' table still holds its first links: made once, never moved.
    bool ControlsKeptTheirLinks() const
    {
        const cBindingTable* table = mStrip->GetBindings();
        return table != nullptr && table->IsBound() && table->GetChannel() < 0;
    }

    cChannel* const mBefore = gSystem->Holder().GetCurrentlySelectedChannel();
    cControlData mScreen;
    std::array<cChannel*, 2> mChannels;
    std::unique_ptr<cWestProcessingForm> mStrip;
    int mNext = 0;
    long mLinkRequests = 0;
};

cChannel* Channel(eChannelStripType type, UBYTE number)
{
    return gSystem->Holder().GetChannelManager()->GetChannel(type, number);
}

void Follow(benchmark::State& state, cChannel* first, cChannel* second)
{
    cBenchStrip strip(first, second);
    long allocations = 0;
    for (auto _ : state) {
        allocations += strip.Next();
        // The meters' link requests reach the system builder between changes, as the action
        // tick delivers them in the program.
        state.PauseTiming();
        gSystem->Settle();
        state.ResumeTiming();
    }
    state.counters["allocations/change"] = double(allocations) / double(state.iterations());
    // The visibility rules applied again on their own, no link moved.
    cAllocationCounter::Start();
    strip.mStrip->ShowWidgets();
    cAllocationCounter::Stop();
    state.counters["allocations/visibility"] = double(cAllocationCounter::Count());
    state.counters["controls relinked"] = strip.ControlsKeptTheirLinks() ? 0.0 : 1.0;
    // The meters' and the on-surface option's, each one node of the system builder's list.
    state.counters["link requests/change"] = double(strip.mLinkRequests) / double(state.iterations());
}

void WestStripBetweenInputs(benchmark::State& state)
{
    Follow(state, Channel(CST_INPUT, 0), Channel(CST_INPUT, 1));
}
BENCHMARK(WestStripBetweenInputs)->Setup(EnterBenchEnvironment<sWestStripBench>)->Unit(benchmark::kMicrosecond);

void WestStripInputAndFXSend(benchmark::State& state)
{
    Follow(state, Channel(CST_INPUT, 0), Channel(CST_MONO_FX_SEND, 0));
}
BENCHMARK(WestStripInputAndFXSend)->Setup(EnterBenchEnvironment<sWestStripBench>)->Unit(benchmark::kMicrosecond);

// What a change costs the holder and its other listeners without a strip.
void SelectionChangeAlone(benchmark::State& state)
{
    const std::array<cChannel*, 2> channels{Channel(CST_INPUT, 0), Channel(CST_INPUT, 1)};
    cChannel* before = gSystem->Holder().GetCurrentlySelectedChannel();
    int next = 0;
    long allocations = 0;
    for (auto _ : state) {
        next = 1 - next;
        cAllocationCounter::Start();
        gSystem->Holder().SetCurrentlySelectedChannel(channels[size_t(next)]);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        state.PauseTiming();
        gSystem->Settle();
        state.ResumeTiming();
    }
    gSystem->Holder().SetCurrentlySelectedChannel(before);
    gSystem->Settle();
    state.counters["allocations/change"] = double(allocations) / double(state.iterations());
}
BENCHMARK(SelectionChangeAlone)->Setup(EnterBenchEnvironment<sWestStripBench>)->Unit(benchmark::kMicrosecond);

// The floor: as many plain widgets shown again (between inputs nothing changes), or hidden and
// shown (an FX send hides every section).
void PlainWidgets(benchmark::State& state, bool toggle)
{
    QWidget top;
    top.resize(112, 541);
    std::array<QWidget*, kSectionWidgets> widgets{};
    for (int index = 0; index < kSectionWidgets; ++index) {
        widgets[size_t(index)] = new QWidget(&top);
        widgets[size_t(index)]->setGeometry(10, 10 + index * 55, 90, 25);
    }
    top.show();
    bool shown = true;
    long allocations = 0;
    for (auto _ : state) {
        shown = toggle ? !shown : true;
        cAllocationCounter::Start();
        for (QWidget* widget : widgets)
            widget->setVisible(shown);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations/change"] = double(allocations) / double(state.iterations());
}

void PlainWidgetsShownAgain(benchmark::State& state)
{
    PlainWidgets(state, false);
}
BENCHMARK(PlainWidgetsShownAgain)->Setup(EnterBenchEnvironment<sWestStripBench>)->Unit(benchmark::kMicrosecond);

void PlainWidgetsHiddenAndShown(benchmark::State& state)
{
    PlainWidgets(state, true);
}
BENCHMARK(PlainWidgetsHiddenAndShown)->Setup(EnterBenchEnvironment<sWestStripBench>)->Unit(benchmark::kMicrosecond);

} // namespace WestStripBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("the west strip between two inputs / as many plain widgets shown again",
                        "WestStripBetweenInputs", "PlainWidgetsShownAgain");
    reporter.PrintRatio("the west strip between an input and an FX send / as many plain widgets hidden and shown",
                        "WestStripInputAndFXSend", "PlainWidgetsHiddenAndShown");
});
