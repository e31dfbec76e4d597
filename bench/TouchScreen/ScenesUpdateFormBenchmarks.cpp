// Switching the scene update tab between all 500 scenes and a cue list of 500 entries: the tab
// keeps both sets of row painters and only takes the rows out and puts the others in, painting
// once. Against rebuilding 500 plain rows of a QListWidget and painting it once. Prints the ratio
// at the end.

#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateFormLayout.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {
namespace ScenesUpdateFormBenchmarks {

constexpr int kRows = 500;

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SwitchUpdateTabLists(benchmark::State& state)
{
    cControlData::cControlDataInternal record(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    const cControlData controlData(&record);
    cSceneManagerIntermediateClient client;
    std::array<UWORD, kNumberOfUserScenes> cueList;
    for (UWORD entry = 0; entry < kNumberOfUserScenes; ++entry)
        cueList[entry] = UWORD(kNumberOfUserScenes - 1 - entry);
    client.SetCueList(cueList);
    auto form = std::make_unique<cScenesUpdateForm>(controlData, &client, nullptr);
    form->resize(788, 550);
    form->show();
    Settle();
    const Ui_cScenesUpdateForm& ui = form->Widgets();
    bool cueListShown = false;
    for (auto _ : state) {
        cueListShown = !cueListShown;
        form->SelectedListChanged(cueListShown ? ui.mCurrentPlaylistButton : ui.mAllScenesButton);
        ui.mSceneList->repaint();
    }
    state.counters["rows"] = kRows;
    form.reset();
    Settle();
}

// What the benchmarks run in, made before the first of them runs.
struct sScenesUpdateFormBench : cTouchScreenBench
{
    sScenesUpdateFormBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks, [] { cProjectUIUtility::Init(); })
    {
    }
};

BENCHMARK(SwitchUpdateTabLists)->Setup(EnterBenchEnvironment<sScenesUpdateFormBench>)->Unit(benchmark::kMicrosecond);

void RebuildPlainRows(benchmark::State& state)
{
    QListWidget list;
    list.resize(320, 481);
    list.show();
    Settle();
    for (auto _ : state) {
        list.clear();
        for (int row = 0; row < kRows; ++row)
            list.addItem(QStringLiteral("%1)").arg(row + 1));
        list.viewport()->repaint();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(RebuildPlainRows)->Setup(EnterBenchEnvironment<sScenesUpdateFormBench>)->Unit(benchmark::kMicrosecond);

} // namespace ScenesUpdateFormBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("500 rows: update tab list switch / QListWidget rebuild", "SwitchUpdateTabLists",
                        "RebuildPlainRows");
});
