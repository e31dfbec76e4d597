// Scrolling a list of the 500 scene slots one row per frame, each frame painted at once: the
// touch screen's scene list of scene rows (names, marks and cross-fade bars from both sides'
// header mirrors) against a plain QListWidget of the same texts. Counts the heap allocations of
// a frame once every row has been painted, and those of the same list of rows that draw nothing:
// the list's own share, so the difference is what the rows allocate. Prints the ratio at the end.

#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "tests/QRVQtGUIComponents/SceneRowsFixture.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone.
struct sSceneListBench
{
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
};

const int kScenes = 500;
const QSize kListSize(420, 600);

QString SceneName(int scene)
{
    return QStringLiteral("Scene %1 of the show").arg(scene + 1);
}

// Runs a frame per iteration, counting its heap allocations.
template <typename tFrame>
void TimeFrames(benchmark::State& state, const tFrame& frame)
{
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        frame();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations per frame"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

// A row that draws nothing: what the list itself allocates per frame.
class cBlankRow : public cAbstractListItem
{
public:
    QString GetDescription() override { return QString(); }
    void CustomPaint(QPainter&, QRect&) override {}
};

void ScrollList(benchmark::State& state, bool sceneRows)
{
    cSceneRowsFixture scenes;
    for (UWORD scene = 0; scene < kScenes; ++scene) {
        cSceneHeader header = cSceneRowsFixture::Header(SceneName(scene).toUtf8().constData(), scene % 4 != 3);
        header.mLocked = scene % 7 == 0;
        header.mHasFilters = scene % 5 == 0;
        header.mCrossFadeTime = scene % 3 == 0 ? 512 : 0;
        scenes.mRackManager.mHeaders[scene] = header;
    }
    scenes.Start();
    scenes.mClient.SetCurrentRole(2, 0, 249);

    std::vector<std::unique_ptr<cAbstractListItem>> rows;
    cScenesListboxWidget list(QFlags<cControlData::ControlFlags>(), nullptr);
    for (UWORD scene = 0; scene < kScenes; ++scene) {
        if (sceneRows)
            rows.push_back(std::make_unique<cSceneListWidgetPainter>(scene, nullptr, sSceneListWidgetAttributes::SceneManagerList()));
        else
            rows.push_back(std::make_unique<cBlankRow>());
        list.AddItem(rows.back().get());
    }
    list.resize(kListSize);
    list.show();
    list.SetCurrentAndGoIndex(0, 1);
    QApplication::processEvents();
    cListboxBoxWidget* body = list.GetListboxBoxWidget();
    const int rowHeight = list.GetItemHeight();
    const int maxOffset = list.GetMaxPixelsOffset();
    int offset = 0;
    const auto frame = [&] {
        offset = offset + rowHeight > maxOffset ? 0 : offset + rowHeight;
        list.SetPixelsOffset(offset);
        body->repaint();
    };
    // The first pass: every row's text is made once.
    for (int row = 0; row <= maxOffset / rowHeight + 1; ++row)
        frame();

    TimeFrames(state, frame);
    state.counters["rows per frame"] = double(body->height() / rowHeight + 1);
    list.RemoveAllItems();
}

void ScrollSceneList(benchmark::State& state)
{
    ScrollList(state, true);
}
BENCHMARK(ScrollSceneList)->Setup(EnterBenchEnvironment<sSceneListBench>);

void ScrollListOfBlankRows(benchmark::State& state)
{
    ScrollList(state, false);
}
BENCHMARK(ScrollListOfBlankRows)->Setup(EnterBenchEnvironment<sSceneListBench>);

void ScrollPlainListWidget(benchmark::State& state)
{
    QListWidget list;
    for (int scene = 0; scene < kScenes; ++scene)
        list.addItem(QString::number(scene + 1) + QStringLiteral(")  ") + SceneName(scene));
    list.resize(kListSize);
    list.show();
    QApplication::processEvents();
    QScrollBar* bar = list.verticalScrollBar();
    int value = 0;
    const auto frame = [&] {
        value = value + 1 > bar->maximum() ? 0 : value + 1;
        bar->setValue(value);
        list.viewport()->repaint();
    };
    for (int row = 0; row <= bar->maximum() + 1; ++row)
        frame();

    TimeFrames(state, frame);
}
BENCHMARK(ScrollPlainListWidget)->Setup(EnterBenchEnvironment<sSceneListBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("500 scene rows scrolled a row per frame: scene list / QListWidget", "ScrollSceneList",
                        "ScrollPlainListWidget");
});
