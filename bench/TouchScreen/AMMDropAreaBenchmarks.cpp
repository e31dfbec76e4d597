// The AMM screen opened (its 8 strips and 64 overview columns) against as many plain widgets, and
// a drag moving over the 64 slots of a mixer's drop area: the coordinator's hover test of each
// move against hit-testing the 64 slot rectangles in a plain loop. Prints the ratios at the end.

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMMForm.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/PlainWidgetBaseline.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>

#include <QRect>
#include <QVector>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace AMMDropAreaBenchmarks {

// The touch screen the screen is made for, as the Korvo setup page hands it on.
struct sScreen
{
    sScreen()
        : mControlData(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                              TOUCH_SCREEN_UNIFIED, nullptr))
    {
    }
    ~sScreen() { mControlData.DestroyControlData(); }

    cControlData mControlData;
};

cAMMForm* OpenAMMScreen(const cControlData& screen)
{
    auto* form = new cAMMForm(screen, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

int AMMScreenWidgets()
{
    static int sWidgets = 0;
    if (sWidgets == 0) {
        sScreen screen;
        cAMMForm* form = OpenAMMScreen(screen.mControlData);
        sWidgets = form->findChildren<QWidget*>().size() + 1;
        DisposeBenchWidget(form);
    }
    return sWidgets;
}

void OpenAMMScreen(benchmark::State& state)
{
    const int widgets = AMMScreenWidgets();
    sScreen screen;
    for (auto _ : state) {
        cAMMForm* form = OpenAMMScreen(screen.mControlData);
        state.PauseTiming();
        DisposeBenchWidget(form);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
}

// What the benchmarks run in, made before the first of them runs: the touch screen's looks and
// the AMM screen's pictures (its faders' knobs and grooves), as the program has the holder make them.
struct sAMMDropAreaBench : cTouchScreenBench
{
    sAMMDropAreaBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks, [] {
            cAMMImages::InstallInUIManagerHolder();
            cUIManagerHolder::Instance()->RecreateImageCaches();
        })
    {
    }
};

BENCHMARK(OpenAMMScreen)->Setup(EnterBenchEnvironment<sAMMDropAreaBench>)->Unit(benchmark::kMillisecond);

void OpenAMMPlainWidgets(benchmark::State& state)
{
    OpenPlainWidgetTree(state, AMMScreenWidgets(), QSize(770, 502));
}
BENCHMARK(OpenAMMPlainWidgets)->Setup(EnterBenchEnvironment<sAMMDropAreaBench>)->Unit(benchmark::kMillisecond);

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
BENCHMARK(HoverOverSlots)->Setup(EnterBenchEnvironment<sAMMDropAreaBench>)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(HitTestPlainRects)->Setup(EnterBenchEnvironment<sAMMDropAreaBench>)->Unit(benchmark::kMicrosecond);

} // namespace AMMDropAreaBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("opening the AMM screen / as many plain widgets", "OpenAMMScreen", "OpenAMMPlainWidgets");
    reporter.PrintAgainstGoal("opening the AMM screen", "OpenAMMScreen", 50);
    reporter.PrintRatio("a drag move over 64 slots / hit-testing their rectangles", "HoverOverSlots",
                        "HitTestPlainRects");
});
