// The Home screen's system overview with a full status tree: the rack and the surface, the ten
// expander positions of their links present, and the five option card ports. Opening it (the
// tree and its QML view) against creating as many plain QML items; and one status line change,
// which makes every node above it recompute its worst state, against a plain loop over as many
// values. Prints both ratios at the end.

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Forms/Home/LinxSystemNode.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>
#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
namespace HomeScreenBenchmarks {

constexpr UBYTE kExpanderPositions = 10;

struct sExpanders
{
    std::vector<std::unique_ptr<cTouchScreenQSnakeStatusManager>> mOwned;
    cQuickSystemInfo::sExpanderManagers mManagers;
};

std::unique_ptr<cTouchScreenQSnakeStatusManager> Manager(eQSnakeLocation location, const char* name)
{
    auto manager = std::make_unique<cTouchScreenQSnakeStatusManager>(nullptr, location, name,
                                                                     QList<cSocket::eSocketLocation>(), nullptr);
    for (UBYTE device = 0; device < kExpanderPositions; ++device)
        manager->SetDeviceConnected(device, true);
    return manager;
}

sExpanders& Expanders()
{
    static sExpanders expanders = [] {
        sExpanders made;
        cMessagesPollLocker lock;
        made.mOwned.push_back(Manager(QSNAKE_LOCATION_RACK, "Bench Rack Linx"));
        made.mOwned.push_back(Manager(QSNAKE_LOCATION_SURFACE, "Bench Surface Linx"));
        const eQSnakeLocation ports[] = {QSNAKE_LOCATION_IO_PORT_1, QSNAKE_LOCATION_IO_PORT_2, QSNAKE_LOCATION_IO_PORT_3,
                                         QSNAKE_LOCATION_SURFACE_IO_PORT_4, QSNAKE_LOCATION_SURFACE_IO_PORT_5};
        int port = 0;
        for (eQSnakeLocation location : ports) {
            const QByteArray name = "Bench Port Linx " + QByteArray::number(++port);
            made.mOwned.push_back(Manager(location, name.constData()));
        }
        made.mManagers.mRack = made.mOwned[0].get();
        made.mManagers.mSurface = made.mOwned[1].get();
        for (size_t i = 2; i < 5; ++i)
            made.mManagers.mRackPorts << made.mOwned[i].get();
        for (size_t i = 5; i < 7; ++i)
            made.mManagers.mSurfacePorts << made.mOwned[i].get();
        return made;
    }();
    return expanders;
}

QWidget& Host()
{
    static QWidget host;
    host.resize(790, 600);
    return host;
}

int CountItems(QQuickItem* item)
{
    int count = 1;
    for (QQuickItem* child : item->childItems())
        count += CountItems(child);
    return count;
}

// How many QML items the view of the full tree makes, measured once.
int HomeItemCount()
{
    static const int count = [] {
        cQuickSystemInfo info(&Host(), Expanders().mManagers);
        return info.rootObject() != nullptr ? CountItems(info.rootObject()) : 0;
    }();
    return count;
}

void OpenHome(benchmark::State& state)
{
    for (auto _ : state) {
        auto* info = new cQuickSystemInfo(&Host(), Expanders().mManagers);
        benchmark::DoNotOptimize(info->rootObject());
        delete info;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["items"] = HomeItemCount();
}

// What the benchmarks run in: the project's looks, the picture provider of the QML factory and
// the holder; the expanders the status tree made are deleted on leaving.
struct sHomeScreenBench
{
    ~sHomeScreenBench()
    {
        {
            cMessagesPollLocker lock;
            Expanders().mOwned.clear();
        }
        BenchDeliver();
    }
    const cUILooks looks{ProjectLooks()};
    cTouchScreenBench world{eTouchScreenBench::kPlain, [] {
                                cQMLEngineManager::Instance()->AddImageProvider(
                                    QStringLiteral("graphicsfactory"), [] { return new cQMLFactoryImageProvider; });
                                cUIManagerHolder::Instance();
                            }};
};

BENCHMARK(OpenHome)->Setup(EnterBenchEnvironment<sHomeScreenBench>)->Unit(benchmark::kMillisecond);

void PlainItems(benchmark::State& state)
{
    const int items = HomeItemCount();
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine());
    component.setData(QByteArray("import QtQuick 2.12\nItem { Repeater { model: ") + QByteArray::number(items - 2) +
                          "; Item {} } }",
                      QUrl());
    for (auto _ : state) {
        QObject* made = component.create();
        benchmark::DoNotOptimize(made);
        delete made;
    }
    state.counters["items"] = items;
}
BENCHMARK(PlainItems)->Setup(EnterBenchEnvironment<sHomeScreenBench>)->Unit(benchmark::kMillisecond);

int CountLines(const cSystemNode* node)
{
    int count = node->statuses()->size() + node->messages()->size();
    for (int i = 0; i < node->flattenedChildren()->size(); ++i)
        count += CountLines(node->flattenedChildren()->at(i));
    return count;
}

// The secondary behind the rack's first expander: the deepest line of the tree.
cStatus* DeepestLine(cQuickSystemInfo& info)
{
    cSystemNode* linxPorts = info.GetRackNode()->children()->at(0);
    auto* primary = static_cast<cLinxSystemNode*>(linxPorts->children()->at(0));
    return primary->chainedChild()->GetSyncStatus();
}

void StatusLineChange(benchmark::State& state)
{
    cQuickSystemInfo info(&Host(), Expanders().mManagers);
    cStatus* line = DeepestLine(info);
    line->setStatusAFromBool(true);
    bool good = false;
    for (auto _ : state) {
        line->setStatusAFromBool(good);
        good = !good;
        benchmark::DoNotOptimize(std::max(info.GetRackNode()->combinedStatus(), info.GetSurfaceNode()->combinedStatus()));
    }
    state.counters["lines"] = CountLines(info.GetRackNode()) + CountLines(info.GetSurfaceNode());
}
BENCHMARK(StatusLineChange)->Setup(EnterBenchEnvironment<sHomeScreenBench>)->Unit(benchmark::kMicrosecond);

void PlainWorstOfValues(benchmark::State& state)
{
    int lines = 0;
    {
        cQuickSystemInfo info(&Host(), Expanders().mManagers);
        lines = CountLines(info.GetRackNode()) + CountLines(info.GetSurfaceNode());
    }
    std::vector<int> values(size_t(lines), 1);
    size_t flipped = values.size() - 1;
    for (auto _ : state) {
        values[flipped] = values[flipped] == 1 ? 5 : 1;
        benchmark::DoNotOptimize(*std::max_element(values.begin(), values.end()));
    }
    state.counters["lines"] = lines;
}
BENCHMARK(PlainWorstOfValues)->Setup(EnterBenchEnvironment<sHomeScreenBench>)->Unit(benchmark::kMicrosecond);

} // namespace HomeScreenBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("Home with a full status tree: open / as many plain QML items", "OpenHome", "PlainItems");
    reporter.PrintRatio("one status line change: the tree's worst states / a plain loop over as many values",
                        "StatusLineChange", "PlainWorstOfValues");
});
