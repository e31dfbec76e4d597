// A sources frame of 64 palette strips built and torn down, against 64 plain widgets with two
// labels each in the same grid; a drag held over a layer of 24 bank places, one move a step, with
// the heap allocations of each move counted, against hit-testing the same 24 rectangles in a
// plain loop, and against Qt moving a plain picture as far, which is what a move over the place
// already held over costs besides the drag's own work (the drag itself allocates nothing then;
// passing from place to place, Qt hides one overlay and shows the next). Prints the ratios.

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "tests/support/AllocationCounter.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// What the benchmarks run in: the project's looks on the base fonts alone, and the channels of a
// form shown without a rack, whose net objects live in a messaging run of the benchmarks' own:
// every input has its strip.
struct sStripDragBench
{
    sStripDragBench()
    {
        messaging.Initialise();
        {
            cMessagesPollLocker lock;
            channels = std::make_unique<cChannelManager>();
        }
        cUIManagerHolder::Instance()->SetChannelManager(channels.get());
    }
    ~sStripDragBench()
    {
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        cUIManagerHolder::DeleteInstance();
        BenchTearDown(channels);
        messaging.Uninitialise();
    }
    const cUILooks looks{[] {
        cUILooks::sOptions options = ProjectLooks();
        options.mFonts = {cUILooks::BaseFonts()};
        return options;
    }()};
    cMessagingRunTime messaging{BenchMessaging()};
    std::unique_ptr<cChannelManager> channels;
};

constexpr int kSources = 64;
constexpr int kPaletteColumns = 16;
constexpr int kPlaces = 24;

void SourcesFrame(benchmark::State& state)
{
    for (auto _ : state) {
        cStripDragSourcesFrame frame;
        for (int n = 0; n < kSources; ++n)
            frame.AddStrip(n, new cChannelStripDragSource(sChannelStripKey{CST_INPUT, UBYTE(n)}, 40, &frame),
                           n / kPaletteColumns, n % kPaletteColumns);
        frame.FillRemainingSpace(kSources / kPaletteColumns, kPaletteColumns);
        frame.resize(1024, 500);
        frame.layout()->activate();
        benchmark::DoNotOptimize(frame.GetSources().size());
    }
}
BENCHMARK(SourcesFrame)->Setup(EnterBenchEnvironment<sStripDragBench>)->Unit(benchmark::kMillisecond);

void PlainWidgetsWithTwoLabels(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget frame;
        auto* grid = new QGridLayout(&frame);
        for (int n = 0; n < kSources; ++n) {
            auto* strip = new QWidget(&frame);
            auto* column = new QVBoxLayout(strip);
            column->addWidget(new QLabel(QStringLiteral("Ip\n%1").arg(n + 1), strip));
            column->addWidget(new QLabel(QStringLiteral("Input %1").arg(n + 1), strip));
            grid->addWidget(strip, n / kPaletteColumns, n % kPaletteColumns);
        }
        frame.resize(1024, 500);
        frame.layout()->activate();
        benchmark::DoNotOptimize(grid->count());
    }
}
BENCHMARK(PlainWidgetsWithTwoLabels)->Setup(EnterBenchEnvironment<sStripDragBench>)->Unit(benchmark::kMillisecond);

// A host with a layer of 24 bank places and one palette strip being dragged over them.
class cHeldDrag
{
public:
    cHeldDrag()
    {
        mHost.resize(1024, 400);
        mLayered = new cLayeredWidgetLayout(QRect(0, 0, 1024, 400), &mHost);
        mFramework.SetLayeredWidgetLayout(mLayered);
        auto* layer = new cLayerWidgetBase(nullptr, &mHost);
        layer->setGeometry(0, 0, 1024, 110);
        auto* row = new QHBoxLayout(layer);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        for (int s = 0; s < kPlaces; ++s) {
            auto* place = new cChannelStripDropReceiver(BANK_LEFT, 0, UBYTE(s), sChannelStripKey{CST_INPUT, UBYTE(s)},
                                                        40, layer);
            row->addWidget(place);
            layer->AddStrip(UBYTE(s), place);
            mFramework.RegisterSource(place);
            mFramework.RegisterReceiver(place);
            mPlaces.push_back(place);
        }
        mSource = new cChannelStripDragSource(sChannelStripKey{CST_INPUT, 40}, 40, &mHost);
        mSource->move(20, 250);
        mFramework.RegisterSource(mSource);
        mHost.show();
        QCoreApplication::processEvents();
        mFramework.RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
        const QPoint press = Centre(mSource);
        Send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        Send(QEvent::MouseMove, press + QPoint(8, 0), Qt::LeftButton);
        // Every place once, so whatever a first hover makes is made before the counting.
        for (QWidget* place : mPlaces)
            MoveOver(place);
    }
    // Let go over nothing, so no place is assigned.
    ~cHeldDrag()
    {
        Send(QEvent::MouseMove, QPoint(1000, 380), Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, QPoint(1000, 380), Qt::NoButton);
    }

    QPoint Centre(QWidget* widget) const { return widget->mapTo(&mHost, widget->rect().center()); }
    void MoveOver(QWidget* place) { Send(QEvent::MouseMove, Centre(place), Qt::LeftButton); }
    void Send(QEvent::Type type, QPoint hostPoint, Qt::MouseButtons held)
    {
        const QPoint global = mHost.mapToGlobal(hostPoint);
        QMouseEvent event(type, mSource->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(mSource, &event);
    }
    bool IsDragging() const { return mFramework.IsDragging(); }
    const std::vector<QWidget*>& Places() const { return mPlaces; }
    QRect PlaceRect(int index) const { return mFramework.MapRectToBase(mPlaces[size_t(index)]); }

private:
    QWidget mHost;
    cLayeredWidgetLayout* mLayered;
    cDragAndDropFramework mFramework;
    std::vector<QWidget*> mPlaces;
    cChannelStripDragSource* mSource;
};

void DragMoveOverPlaces(benchmark::State& state)
{
    cHeldDrag drag;
    if (!drag.IsDragging()) {
        state.SkipWithError("the drag did not start");
        return;
    }
    long allocations = 0;
    size_t next = 0;
    for (auto _ : state) {
        QWidget* place = drag.Places()[next];
        next = (next + 1) % drag.Places().size();
        cAllocationCounter::Start();
        drag.MoveOver(place);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations per move"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragMoveOverPlaces)->Setup(EnterBenchEnvironment<sStripDragBench>);

// The finger moving on over the place it is already held over: the steady state of a drag.
void DragMoveWithinAPlace(benchmark::State& state)
{
    cHeldDrag drag;
    if (!drag.IsDragging()) {
        state.SkipWithError("the drag did not start");
        return;
    }
    QWidget* place = drag.Places()[5];
    const QPoint centre = drag.Centre(place);
    long allocations = 0;
    int step = 0;
    for (auto _ : state) {
        const QPoint point = centre + QPoint(step % 2 == 0 ? 2 : -2, 0);
        ++step;
        cAllocationCounter::Start();
        drag.Send(QEvent::MouseMove, point, Qt::LeftButton);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations per move"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragMoveWithinAPlace)->Setup(EnterBenchEnvironment<sStripDragBench>);

// What Qt itself allocates to move a shown picture of the draggable's size over the same host:
// the part of a drag move that is not the drag's own.
void MovePlainPicture(benchmark::State& state)
{
    cHeldDrag drag;
    QWidget picture(drag.Places()[0]->window());
    picture.setGeometry(100, 20, 58, 116);
    picture.show();
    QCoreApplication::processEvents();
    long allocations = 0;
    int step = 0;
    for (auto _ : state) {
        const QPoint point(100 + (step % 2 == 0 ? 2 : -2), 20);
        ++step;
        cAllocationCounter::Start();
        picture.move(point);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations per move"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MovePlainPicture)->Setup(EnterBenchEnvironment<sStripDragBench>);

void HitTestPlainRectangles(benchmark::State& state)
{
    cHeldDrag drag;
    QVector<QRect> rects;
    for (int i = 0; i < kPlaces; ++i)
        rects.append(drag.PlaceRect(i));
    int next = 0;
    for (auto _ : state) {
        const QRect& target = rects[next];
        next = (next + 1) % kPlaces;
        const QPoint pointer = target.center();
        const QRect active = target.translated(3, 2);
        int hit = -1;
        qint64 best = 0;
        for (int i = 0; i < rects.size(); ++i) {
            if (rects[i].contains(pointer)) {
                hit = i;
                break;
            }
            const QRect overlap = rects[i].intersected(active);
            const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
            if (area > best) {
                best = area;
                hit = i;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(HitTestPlainRectangles)->Setup(EnterBenchEnvironment<sStripDragBench>);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("sources frame of 64 strips / 64 plain widgets with two labels", "SourcesFrame",
                        "PlainWidgetsWithTwoLabels");
    reporter.PrintRatio("a drag move over 24 places / hit-testing 24 rectangles", "DragMoveOverPlaces",
                        "HitTestPlainRectangles");
    reporter.PrintRatio("a drag move within a place / moving a plain picture", "DragMoveWithinAPlace",
                        "MovePlainPicture");
});
