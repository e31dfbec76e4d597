// The cue list editor's rebuild when the surface echoes a full cue list of 500 entries: the right
// list emptied, the model's painters made again and listed, the selection put back; against
// putting 500 plain text rows into a list box of the same size. Each counts its heap allocations
// per rebuild and per entry, beside what making one painter alone allocates: the model's own
// storage is fixed, so an entry costs its painter and the connections that list and model make to it.
// Prints the ratio at the end.
//
//   build/bench/TouchScreen/TouchScreenBenchmarks
//     --benchmark_filter='^(EchoFullCueList|AppendPlainRows)(/|$)'

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Scenes/CueList/ScenePlaylistForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {
namespace CueListEditorBenchmarks {

constexpr int kEntries = kNumberOfUserScenes;

void EchoFullCueList(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    std::array<UWORD, kNumberOfUserScenes> list;
    for (int n = 0; n < kEntries; ++n)
        list[size_t(n)] = UWORD((n * 7) % kNumberOfUserScenes);
    client->SetCueList(list);
    // The editor's screen: its list drivers take the screen's prefix.
    cControlData::cControlDataInternal record(nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_UNIFIED,
                                              nullptr);
    cScenePlaylistForm form(client, cControlData(&record));
    form.GetCueListList()->SetSelectedIndex(kEntries / 2);
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        form.LoadCueListToLocal();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["rows"] = double(form.GetCueListList()->Count());
    state.counters["allocations/rebuild"] = double(allocations) / double(state.iterations());
    state.counters["allocations/entry"] = double(allocations) / double(state.iterations()) / kEntries;

    // What making one painter alone costs, for the comparison with the figure per entry.
    cAllocationCounter::Start();
    auto* painter = new cSceneListWidgetPainterWithDelete(3, 0, nullptr);
    cAllocationCounter::Stop();
    state.counters["allocations/painter"] = double(cAllocationCounter::Count());
    delete painter;
    list.fill(0xFFFF);
    client->SetCueList(list);
}

// What the benchmarks run in, made before the first of them runs.
struct sCueListEditorBench : cTouchScreenBench
{
    sCueListEditorBench()
        : cTouchScreenBench(eTouchScreenBench::kEnquiryComplete)
    {
    }
};

BENCHMARK(EchoFullCueList)->Setup(EnterBenchEnvironment<sCueListEditorBench>)->Unit(benchmark::kMillisecond);

void AppendPlainRows(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cQRVListboxWidget list(QFlags<cControlData::ControlFlags>(), nullptr);
    list.resize(314, 480);
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        list.RemoveAndDeleteAllItems();
        for (int n = 0; n < kEntries; ++n)
            list.AddItemLater(new cTextListItem(QStringLiteral("%1)").arg(n + 1)));
        list.UpdateList();
        list.SetSelectedIndex(kEntries / 2);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations/rebuild"] = double(allocations) / double(state.iterations());
    list.RemoveAndDeleteAllItems();
}
BENCHMARK(AppendPlainRows)->Setup(EnterBenchEnvironment<sCueListEditorBench>)->Unit(benchmark::kMillisecond);

} // namespace CueListEditorBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("cue list editor: echo of 500 entries / 500 plain rows", "EchoFullCueList",
                        "AppendPlainRows");
});
