// The hover check a drag runs on every move of the finger, over 10 and 100 receivers in a grid
// (the image moving across them, so the target changes), against Qt finding the widget under the
// same point among the same widgets (QWidget::childAt), the least any hit test costs. Prints the
// ratios at the end.

#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class cBenchImage : public cDraggableWidget
{
public:
    void HoverEnter(cDropReceiver*) override { ++mEnters; }
    void HoverLeave() override { ++mLeaves; }
    int mEnters = 0;
    int mLeaves = 0;
};

class cBenchSource : public cDragSource
{
public:
    using cDragSource::cDragSource;
    cDraggableWidget* CreateDraggableWidget(QPoint) const override
    {
        cBenchImage* image = new cBenchImage;
        image->setGeometry(0, 0, 40, 40);
        return image;
    }
};

class cBenchReceiver : public QWidget, public cDropReceiver
{
public:
    using QWidget::QWidget;
    void DropAction(cDragSource*) override {}
    void HoverEnter(cDragSource*) override { ++mEnters; }
    void HoverLeave() override {}
    int mEnters = 0;
};

// A 1000 x 800 host with a source in its corner and receivers of 60 x 40 in rows of ten.
struct sScene
{
    explicit sScene(int receivers)
    {
        mHost.resize(1000, 800);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1000, 800), &mHost);
        mFramework.SetLayeredWidgetLayout(mLayout);
        mSource = new cBenchSource(&mHost);
        mSource->setGeometry(0, 760, 40, 40);
        mFramework.RegisterSource(mSource);
        for (int i = 0; i < receivers; ++i) {
            cBenchReceiver* receiver = new cBenchReceiver(&mHost);
            receiver->setGeometry(20 + (i % 10) * 90, 20 + (i / 10) * 70, 60, 40);
            mFramework.RegisterReceiver(receiver);
        }
        mHost.show();
        QCoreApplication::processEvents();
        mFramework.BeginDrag(mSource, mSource->mapToGlobal(QPoint(5, 5)));
    }
    // The points the finger passes through, sweeping the grid row by row.
    std::vector<QPoint> Path(int receivers) const
    {
        std::vector<QPoint> points;
        const int rows = (receivers + 9) / 10;
        for (int row = 0; row < rows; ++row) {
            for (int x = 0; x < 940; x += 15)
                points.push_back(mHost.mapToGlobal(QPoint(x, 30 + row * 70)));
        }
        return points;
    }

    QWidget mHost;
    cLayeredWidgetLayout* mLayout;
    cDragAndDropFramework mFramework;
    cBenchSource* mSource;
};

void HoverCheck(benchmark::State& state)
{
    const int receivers = int(state.range(0));
    sScene scene(receivers);
    const std::vector<QPoint> path = scene.Path(receivers);
    size_t step = 0;
    for (auto _ : state) {
        const QPoint point = path[step++ % path.size()];
        // What a move does: the image follows, then the hover check.
        QMouseEvent move(QEvent::MouseMove, scene.mSource->mapFromGlobal(point), point, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(scene.mSource, &move);
    }
    state.counters["receivers"] = receivers;
}
BENCHMARK(HoverCheck)->Setup(LeaveBenchEnvironment)->Arg(10)->Arg(100);

void ChildAt(benchmark::State& state)
{
    const int receivers = int(state.range(0));
    sScene scene(receivers);
    const std::vector<QPoint> path = scene.Path(receivers);
    size_t step = 0;
    for (auto _ : state) {
        const QPoint point = path[step++ % path.size()];
        QWidget* under = scene.mHost.childAt(scene.mHost.mapFromGlobal(point));
        benchmark::DoNotOptimize(under);
    }
    state.counters["receivers"] = receivers;
}
BENCHMARK(ChildAt)->Setup(LeaveBenchEnvironment)->Arg(10)->Arg(100);

} // namespace

