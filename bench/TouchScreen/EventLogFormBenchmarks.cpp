// The event log form's two hot paths: a batch of 600 events from six sources merged into the list
// shown (sorted, trimmed to 100 rows per source), against sorting the same rows in a plain vector;
// and one new event while 600 rows are shown, against appending one row to a plain list box.
// Prints the ratios at the end.
//
//   build/bench/TouchScreen/TouchScreenBenchmarks
//     --benchmark_filter='^(MergeSixHundredEvents|SortSixHundredRowsInAVector|OneNewEventAmongSixHundred|AppendToAPlainListOfSixHundred)(/|$)'

#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {
namespace EventLogFormBenchmarks {

constexpr int kSources = 6;
constexpr int kPerSource = 100;
const char* const kTags[kSources] = {"Korvo", "Surface", "Vantor", "Korvo", "Surface", "TouchScreen"};

// Times out of order, so that the sort has work to do.
QList<sTraceEvent> Batch(int source, qint64 start)
{
    const QDateTime base(QDate(2024, 3, 5), QTime(14, 0, 0));
    QList<sTraceEvent> events;
    for (int n = 0; n < kPerSource; ++n) {
        sTraceEvent event;
        event.mLevel = n % 5;
        event.mDateTime = base.addSecs(start + (n * 37) % kPerSource * kSources + source);
        event.SetText("Channel 12 compressor threshold changed");
        events << event;
    }
    return events;
}

struct sShownForm
{
    cUILooks mLooks{TouchScreenLooks()};
    // On the unified screen, as the program opens the form.
    cControlData::cControlDataInternal mScreen{nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr};
    cFormBase mOwner{cControlData(&mScreen)};
    cEventLogForm* mForm;

    sShownForm()
    {
        mOwner.resize(790, 600);
        mForm = new cEventLogForm(mOwner, &mOwner);
        mForm->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
        QCoreApplication::processEvents();
        Merge(0);
    }
    ~sShownForm() { delete mForm; }
    void Merge(qint64 start)
    {
        for (int source = 0; source < kSources; ++source)
            mForm->RecentEventsSlot(Batch(source, start), true, eEventLogSources(source), kTags[source]);
    }
};

void MergeSixHundredEvents(benchmark::State& state)
{
    sShownForm shown;
    // The batches are made before the runs: a local time costs the C library's time zone look-up.
    constexpr int kRounds = 16;
    std::vector<std::array<QList<sTraceEvent>, kSources>> rounds(kRounds);
    for (int round = 0; round < kRounds; ++round)
        for (int source = 0; source < kSources; ++source)
            rounds[round][source] = Batch(source, 1000 * (round + 1));
    int round = 0;
    for (auto _ : state) {
        for (int source = 0; source < kSources; ++source)
            shown.mForm->RecentEventsSlot(rounds[round][source], true, eEventLogSources(source), kTags[source]);
        round = (round + 1) % kRounds;
    }
    state.counters["rows"] = double(shown.mForm->GetListbox()->Count());
}

// What the benchmarks run in, made before the first of them runs.
struct sEventLogFormBench : cTouchScreenBench
{
    sEventLogFormBench()
        : cTouchScreenBench(eTouchScreenBench::kEnquiryComplete)
    {
    }
};

BENCHMARK(MergeSixHundredEvents)->Setup(EnterBenchEnvironment<sEventLogFormBench>)->Unit(benchmark::kMicrosecond);

void SortSixHundredRowsInAVector(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    std::vector<std::unique_ptr<cEventLogListItem>> owned;
    for (int source = 0; source < kSources; ++source)
        for (const sTraceEvent& event : Batch(source, 0))
            owned.push_back(std::make_unique<cEventLogListItem>(event, QString::fromLatin1(kTags[source])));
    std::vector<cAbstractListItem*> rows;
    for (auto _ : state) {
        rows.clear();
        for (const auto& row : owned)
            rows.push_back(row.get());
        std::stable_sort(rows.begin(), rows.end(), CompareMoreThan);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(SortSixHundredRowsInAVector)->Setup(EnterBenchEnvironment<sEventLogFormBench>)->Unit(benchmark::kMicrosecond);

void OneNewEventAmongSixHundred(benchmark::State& state)
{
    sShownForm shown;
    // Newer than every shown row, made before the runs.
    QList<sTraceEvent> events = Batch(2, 100000);
    for (int n = 0; n < events.size(); ++n)
        events[n].mDateTime = events[0].mDateTime.addSecs(n);
    const QString tag = QStringLiteral("Vantor");
    int next = 0;
    for (auto _ : state) {
        shown.mForm->EventSlot(events[next], EVENT_LOG_SOURCE_LOCAL, tag);
        next = (next + 1) % events.size();
    }
    state.counters["rows"] = double(shown.mForm->GetListbox()->Count());
}
BENCHMARK(OneNewEventAmongSixHundred)->Setup(EnterBenchEnvironment<sEventLogFormBench>)->Unit(benchmark::kMicrosecond);

void AppendToAPlainListOfSixHundred(benchmark::State& state)
{
    cUILooks looks{TouchScreenLooks()};
    cQRVListboxWidget list(QFlags<cControlData::ControlFlags>(), nullptr);
    list.resize(757, 450);
    for (int n = 0; n < kSources * kPerSource; ++n)
        list.AddItemLater(new cTextListItem(QStringLiteral("Row %1").arg(n)));
    list.UpdateList();
    for (auto _ : state) {
        // One in, the oldest out, as the form keeps its count.
        cAbstractListItem* oldest = list.ItemAt(0);
        list.RemoveItem(oldest);
        delete oldest;
        list.AddItem(new cTextListItem(QStringLiteral("New row")));
    }
    list.RemoveAndDeleteAllItems();
}
BENCHMARK(AppendToAPlainListOfSixHundred)
    ->Setup(EnterBenchEnvironment<sEventLogFormBench>)
    ->Unit(benchmark::kMicrosecond);

} // namespace EventLogFormBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("event log: merge of 600 events / sort of 600 rows in a vector", "MergeSixHundredEvents",
                        "SortSixHundredRowsInAVector");
    reporter.PrintRatio("event log: one new event among 600 rows / plain list box append",
                        "OneNewEventAmongSixHundred", "AppendToAPlainListOfSixHundred");
});
