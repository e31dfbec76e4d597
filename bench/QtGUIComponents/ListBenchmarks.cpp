// Painting a list box of 10,000 rows against one of 10 (only the visible rows may cost), and
// adding 10,000 rows at once, which must announce the change once. Prints the paint ratio.

#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone.
struct sListBench
{
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
};

void PaintList(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    cListboxWidget list({});
    list.resize(300, 400);
    QList<QString> texts;
    for (int row = 0; row < rows; ++row)
        texts.append(QString("Row %1").arg(row, 5, 10, QChar('0')));
    list.AddAndAllocateItems(texts);
    list.SetSelectedIndex(rows / 2);
    list.SetItemAppearsActive(rows / 2 + 1, false);
    cListboxBoxWidget* body = list.GetListboxBoxWidget();
    QPixmap target(body->size());
    for (auto _ : state) {
        body->render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(PaintList)->Setup(EnterBenchEnvironment<sListBench>)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void AddItems(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    int announcements = 0;
    int calls = 0;
    std::vector<std::unique_ptr<cListboxWidget>> kept;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<cListboxWidget>(QFlags<cControlData::ControlFlags>());
        QList<cAbstractListItem*> items;
        items.reserve(rows);
        for (int row = 0; row < rows; ++row)
            items.append(new cTextListItem(QString("Row %1").arg(row), list.get()));
        QObject::connect(list.get(), &cListboxWidget::ListModified, [&announcements] { ++announcements; });
        state.ResumeTiming();
        list->AddItems(items);
        ++calls;
        state.PauseTiming();
        // Freed after the run: tearing down 10,000 rows between runs leaves the allocator's free
        // lists long, and the next run would measure glibc sorting them.
        kept.push_back(std::move(list));
        state.ResumeTiming();
    }
    kept.clear();
    state.counters["ListModified per call"] = calls > 0 ? static_cast<double>(announcements) / calls : 0.0;
}
BENCHMARK(AddItems)->Setup(EnterBenchEnvironment<sListBench>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

