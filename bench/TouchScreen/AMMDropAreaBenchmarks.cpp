// A drag moving over the 64 slots of a mixer's drop area: the coordinator's hover test of each move
// against hit-testing the 64 slot rectangles in a plain loop. Prints the ratio at the end.

#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Forms/AudioSetup/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/AudioSetup/AMM/AMMDropWidget.h"
#include "bench/QtGUIComponents/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QRect>
#include <QVector>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A host with one drop area of 64 slots and a palette strip over it, the drag begun.
struct sDragScene
{
    sDragScene()
    {
        mHost = std::make_unique<QWidget>();
        mHost->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mHost.get());
        auto* base = new QWidget(mHost.get());
        base->setGeometry(0, 0, 1024, 768);
        mLayout->SetBaseWidget(base);
        mFramework = new cDragAndDropFramework(mHost.get());
        mFramework->SetLayeredWidgetLayout(mLayout);
        mArea = new cAMMDropWidget(nullptr, mFramework, nullptr, cUIAutoMicMixerManager::AMM_1, base);
        mArea->move(20, 200);
        mSource = new cAMMChannelStripDragSource(nullptr, sChannelStripKey{CST_INPUT, 0}, base);
        mSource->move(60, 240);
        mSource->raise();
        mFramework->RegisterSource(mSource);
        mHost->show();
        mFramework->UpdateReceiverGeometry();
        for (int i = 0; i < mArea->MaxInputs(); ++i)
            mSlotRects.append(QRect(mArea->Slot(i)->mapTo(mHost.get(), QPoint(0, 0)), mArea->Slot(i)->size()));
    }

    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout* mLayout = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    cAMMDropWidget* mArea = nullptr;
    cAMMChannelStripDragSource* mSource = nullptr;
    QVector<QRect> mSlotRects;
};

void HoverOverSlots(benchmark::State& state)
{
    sDragScene scene;
    scene.mFramework->BeginDrag(scene.mSource, scene.mSource->mapToGlobal(scene.mSource->rect().center()));
    int slot = 0;
    for (auto _ : state) {
        const QRect& rect = scene.mSlotRects.at(slot);
        scene.mFramework->CheckHover(scene.mHost->mapToGlobal(rect.center()));
        slot = (slot + 1) % scene.mSlotRects.size();
    }
    scene.mFramework->Drop();
    state.counters["slots"] = double(scene.mSlotRects.size());
}
BENCHMARK(HoverOverSlots)->Unit(benchmark::kMicrosecond);

void HitTestPlainRects(benchmark::State& state)
{
    sDragScene scene;
    int slot = 0;
    for (auto _ : state) {
        const QPoint point = scene.mSlotRects.at(slot).center();
        int hit = -1;
        for (int i = 0; i < scene.mSlotRects.size(); ++i) {
            if (scene.mSlotRects.at(i).contains(point)) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
        slot = (slot + 1) % scene.mSlotRects.size();
    }
}
BENCHMARK(HitTestPlainRects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunTouchScreenBenchmarks(argc, argv, eTouchScreenBench::kTouchScreenLooks, [](cRatioReporter& reporter) {
        reporter.PrintRatio("a drag move over 64 slots / hit-testing their rectangles", "HoverOverSlots",
                            "HitTestPlainRects");
    });
}
