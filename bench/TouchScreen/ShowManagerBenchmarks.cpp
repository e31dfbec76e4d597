// The show manager's console list refill, which every change of the user's shows brings: the 200
// user shows of a busy console read from the show client and shown again after the factory rows,
// against putting 200 plain text rows into a list box. Prints the ratio at the end.
//
//   build/bench/TouchScreen/TouchScreenBenchmarks
//     --benchmark_filter='^(RefillShowList|AddShowListPlainItems)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {
namespace ShowManagerBenchmarks {

constexpr int kShows = 200;
// The show file manager's report of one more show.
constexpr UWORD kShowAdded = 0x1001;

void TellShow(cShowManagerClient& client, const sShowKey& key)
{
    cKVNetMessage message;
    key.PutShowKeyInMessage(message, kShowAdded);
    cMessagesPollLocker lock;
    client.EntrypointMessage(message);
}

void RefillShowList(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
    for (int n = 0; n < 4; ++n)
        TellShow(*client, sShowKey(QStringLiteral("Factory %1").arg(n), SHOW_LOCATION_FACTORY, 300, QString()));
    // Names out of order, so that the client's sort has work to do.
    for (int n = 0; n < kShows; ++n)
        TellShow(*client, sShowKey(QStringLiteral("Gig %1").arg((n * 97) % kShows), SHOW_LOCATION_USER, 300,
                                   QStringLiteral("01.02.26  10:00:00AM")));
    QCoreApplication::processEvents();
    // On the unified screen, as the program opens the form.
    cControlData::cControlDataInternal screen(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    cFormBase owner{cControlData(&screen)};
    owner.resize(790, 600);
    auto* form = new cShowManagerForm(owner, &owner);
    for (auto _ : state)
        form->RefreshLocalShowLists();
    state.counters["rows"] = double(form->Widgets().mSBC.mList->Count());
    delete form;
}

// What the benchmarks run in, made before the first of them runs.
struct sShowManagerBench : cTouchScreenBench
{
    sShowManagerBench()
        : cTouchScreenBench(eTouchScreenBench::kEnquiryComplete)
    {
    }
};

BENCHMARK(RefillShowList)->Setup(EnterBenchEnvironment<sShowManagerBench>)->Unit(benchmark::kMicrosecond);

void AddShowListPlainItems(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cQRVListboxWidget list(QFlags<cControlData::ControlFlags>(), nullptr);
    list.resize(272, 311);
    for (auto _ : state) {
        list.RemoveAndDeleteAllItems();
        for (int n = 0; n < kShows + 4; ++n)
            list.AddItemLater(new cTextListItem(QStringLiteral("Gig %1").arg(n)));
        list.UpdateList();
    }
    list.RemoveAndDeleteAllItems();
}
BENCHMARK(AddShowListPlainItems)->Setup(EnterBenchEnvironment<sShowManagerBench>)->Unit(benchmark::kMicrosecond);

} // namespace ShowManagerBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("show manager: refill of 200 user shows / 204 plain rows", "RefillShowList",
                        "AddShowListPlainItems");
});
