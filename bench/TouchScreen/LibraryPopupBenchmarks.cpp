// The processing library popup's list refresh, which a change of any library brings: the 250
// user libraries a full surface holds are read from the library client, sorted by name and shown
// again with the selection kept, against putting 250 plain text rows into the same list box.
// Prints the ratio at the end.
//
//   build/bench/TouchScreen/TouchScreenBenchmarks
//     --benchmark_filter='^(RefreshFullLibraryList|AddPlainListItems)(/|$)'

#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace LibraryPopupBenchmarks {

constexpr int kLibraries = cLibraryManagerClient::kMaximumUserLibraries;

void RefreshFullLibraryList(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cLibraryManagerClient* client = cUIManagerHolder::Instance()->GetLibraryManagerClient();
    client->RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    // Names out of order, so that the sort has work to do.
    for (int n = 0; n < kLibraries; ++n) {
        auto library = std::make_unique<cLibraryData>(QStringLiteral("Vocal %1").arg((n * 97) % kLibraries),
                                                      LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
        client->AddLibrary(library);
    }
    // On the unified screen, as the program opens the popup.
    cControlData::cControlDataInternal screen(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    cFormBase owner{cControlData(&screen)};
    owner.resize(790, 560);
    auto* popup = new cLibraryForm(&owner, LIBRARY_TYPE_PEQ);
    popup->GetList()->SetSelectedIndex(kLibraries / 2);
    for (auto _ : state)
        popup->LibrariesChanged();
    state.counters["rows"] = double(popup->GetList()->Count());
    delete popup;
    client->RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
}

// What the benchmarks run in, made before the first of them runs.
struct sLibraryPopupBench : cTouchScreenBench
{
    sLibraryPopupBench()
        : cTouchScreenBench(eTouchScreenBench::kEnquiryComplete)
    {
    }
};

BENCHMARK(RefreshFullLibraryList)->Setup(EnterBenchEnvironment<sLibraryPopupBench>)->Unit(benchmark::kMicrosecond);

void AddPlainListItems(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cQRVListboxWidget list(QFlags<cControlData::ControlFlags>(), nullptr);
    list.resize(200, 260);
    for (auto _ : state) {
        list.RemoveAndDeleteAllItems();
        for (int n = 0; n < kLibraries; ++n)
            list.AddItemLater(new cTextListItem(QStringLiteral("Vocal %1").arg(n)));
        list.UpdateList();
        list.SetSelectedIndex(kLibraries / 2);
    }
    list.RemoveAndDeleteAllItems();
}
BENCHMARK(AddPlainListItems)->Setup(EnterBenchEnvironment<sLibraryPopupBench>)->Unit(benchmark::kMicrosecond);

} // namespace LibraryPopupBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("library popup: refresh of 250 libraries / 250 plain rows", "RefreshFullLibraryList",
                        "AddPlainListItems");
});
