// Opening the Global Safes view over the thirteen safes grids of an offline-sized configuration:
// the widget made, its QML loaded and the Inputs tab's header items instantiated, against a view
// of as many plain QML rectangles as the safes view holds items; and the same view hidden and
// shown again against its first open. Prints the ratios. Runs on the display it is given (the
// grid draws with OpenGL; offscreen it draws nothing but loads the same).

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/TreeInstantiator.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
namespace SafesViewBenchmarks {

int CountItems(const QQuickItem* item)
{
    int count = 1;
    for (const QQuickItem* child : item->childItems())
        count += CountItems(child);
    return count;
}

cTreeInstantiator* FindRowTree(QQuickItem* item)
{
    if (auto* tree = qobject_cast<cTreeInstantiator*>(item))
        if (item->objectName() == QLatin1String("SafesRowTree"))
            return tree;
    for (QQuickItem* child : item->childItems())
        if (cTreeInstantiator* found = FindRowTree(child))
            return found;
    return nullptr;
}

// Turns the event loop until the current tab's row headers are made, for at most two seconds.
bool WaitForRows(cQuickScenesWidget& view)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        QCoreApplication::processEvents();
        cTreeInstantiator* rows = view.rootObject() != nullptr ? FindRowTree(view.rootObject()) : nullptr;
        if (rows != nullptr && rows->ItemCount() > 0)
            return true;
    }
    return false;
}

// The grids, built before any timing as the safes form has them when it makes its view (their
// own build is measured in SceneSafesBenchmarks.cpp), and a shown host for the view.
struct sSafes
{
    sMixerConfigurationSettings mMixer{};
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cSafesModelManager> mManager;
    cUISceneSafeManager* mGrids = nullptr;
    QQmlObjectListModel<cSafesModel>* mModels = nullptr;
    QWidget mHost;
    sSafes()
    {
        mManager = std::make_unique<cSafesModelManager>(sSafesModelSources{
            [this]() -> const sMixerConfigurationSettings& { return mMixer; }, []() -> const cChannelProxyManager& { return NoChannelModelProxies(); },
            [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; }, []() -> const cSocketProxyManager& { return NoSocketProxies(); }});
        mGrids = mManager->UISceneSafeManager();
        mModels = mManager->SafesModels();
        QCoreApplication::processEvents();
        mHost.resize(790, 560);
        mHost.show();
    }
};

int gViewItems = 0;

void OpenGlobalSafes(benchmark::State& state)
{
    sSafes safes;
    for (auto _ : state) {
        cQuickScenesWidget view(safes.mGrids, safes.mModels, cSceneSafeNode::GlobalSafe, false, &safes.mHost);
        view.show();
        if (!WaitForRows(view)) {
            state.SkipWithError("the Inputs tab's rows never came");
            break;
        }
        gViewItems = CountItems(view.rootObject());
    }
    state.counters["items"] = gViewItems;
}

// What the benchmarks run in, made before the first of them runs.
struct sSafesViewBench : cTouchScreenBench
{
    sSafesViewBench()
        : cTouchScreenBench(eTouchScreenBench::kTouchScreenLooks, [] { RegisterProcessingGraphsQmlTypes(); })
    {
    }
};

BENCHMARK(OpenGlobalSafes)->Setup(EnterBenchEnvironment<sSafesViewBench>)->Unit(benchmark::kMillisecond);

// The same view hidden and shown again, as the safes form does when it is left and opened
// again: its pages and header items are kept.
void ReopenGlobalSafes(benchmark::State& state)
{
    sSafes safes;
    cQuickScenesWidget view(safes.mGrids, safes.mModels, cSceneSafeNode::GlobalSafe, false, &safes.mHost);
    view.show();
    if (!WaitForRows(view)) {
        state.SkipWithError("the Inputs tab's rows never came");
        return;
    }
    for (auto _ : state) {
        view.hide();
        QCoreApplication::processEvents();
        view.show();
        // The view's visible flag reaches QML from the event loop.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.rootObject());
    }
}
BENCHMARK(ReopenGlobalSafes)->Setup(EnterBenchEnvironment<sSafesViewBench>)->Unit(benchmark::kMillisecond);

void OpenAsManyPlainRectangles(benchmark::State& state)
{
    QWidget host;
    host.resize(790, 560);
    host.show();
    const int count = gViewItems > 0 ? gViewItems : 1000;
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Rectangles.qml")));
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no folder for the rectangles' QML");
        return;
    }
    file.write("import QtQuick 2.12\nItem { width: 790; height: 560\n"
               "Repeater { model: _count; Rectangle { width: 10; height: 10; "
               "x: index % 79 * 10; y: Math.floor(index / 79) % 56 * 10 } } }\n");
    file.close();
    for (auto _ : state) {
        QQuickWidget view(&host);
        view.rootContext()->setContextProperty(QStringLiteral("_count"), count);
        view.setSource(QUrl::fromLocalFile(file.fileName()));
        view.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view.rootObject());
    }
    state.counters["items"] = count;
}
BENCHMARK(OpenAsManyPlainRectangles)->Setup(EnterBenchEnvironment<sSafesViewBench>)->Unit(benchmark::kMillisecond);

} // namespace SafesViewBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("Global Safes: open the view / as many plain rectangles", "OpenGlobalSafes",
                        "OpenAsManyPlainRectangles");
    reporter.PrintAgainstGoal("Global Safes: open the view", "OpenGlobalSafes", 50);
    reporter.PrintRatio("Global Safes: open again / first open (at most 0.2)", "ReopenGlobalSafes",
                        "OpenGlobalSafes");
});
