// The thirteen safes grids of the safes editors: a rebuild with an unchanged configuration,
// which keeps every header and cell object, against the first build of the same grids, which
// makes them all. Both count the deferred deletions and the aggregates' recalculations the
// rebuild queues. Then "Safe All" on the Inputs grid against setting as many integers. Prints
// the ratios at the end.

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "bench/QtGUIComponents/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct sSources
{
    sMixerConfigurationSettings mMixer{};
    cSurfaceHardwareDiscoveryBase mHardware;
    // The sockets and their proxies are net objects.
    cMessagingRunTime mMessaging{BenchMessaging()};
    bool mMessagingUp = mMessaging.Initialise();
    cSocketManager mSocketManager;
    cSocketProxyManager mSockets{&mSocketManager, VELOX_CONNECTION_NONE, nullptr};

    sSafesModelSources Sources()
    {
        return {[this]() -> const sMixerConfigurationSettings& { return mMixer; }, [] { return nullptr; },
                [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
                [this]() -> const cSocketProxyManager* { return &mSockets; }};
    }
};

void RunQueuedWork()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

size_t CountCells(const cSafesModelManager& manager)
{
    size_t cells = 0;
    for (int i = 0; i < manager.SafesModels()->size(); ++i)
        cells += size_t(manager.SafesModels()->at(i)->cells().size());
    return cells;
}

void FirstBuild(benchmark::State& state)
{
    sSources sources;
    size_t cells = 0;
    for (auto _ : state) {
        auto manager = std::make_unique<cSafesModelManager>(sources.Sources());
        RunQueuedWork();
        state.PauseTiming();
        cells = CountCells(*manager);
        manager.reset();
        RunQueuedWork();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(FirstBuild)->Unit(benchmark::kMillisecond);

void UnchangedRebuild(benchmark::State& state)
{
    sSources sources;
    cSafesModelManager manager(sources.Sources());
    RunQueuedWork();
    for (auto _ : state) {
        manager.InputConfigChanged();
        RunQueuedWork();
    }
    state.counters["cells"] = double(CountCells(manager));
}
BENCHMARK(UnchangedRebuild)->Unit(benchmark::kMillisecond);

// "Safe All" on the Inputs grid: the all cell pushes its value to every existing cell below it
// and the event loop then recalculates each aggregate once. Alternates On and Off so that every
// round changes every cell.
void InputsSafeAll(benchmark::State& state)
{
    sSources sources;
    cSafesModelManager manager(sources.Sources());
    RunQueuedWork();
    cSafesModel* inputs = manager.SafesModels()->at(0);
    cSceneSafeCell* all = inputs->allNode();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        all->setOnGS(on ? cSceneSafeNode::On : cSceneSafeNode::Off);
        for (int level = 0; level < 8; ++level)
            QCoreApplication::sendPostedEvents();
    }
    state.counters["cells"] = double(inputs->cells().size());
}
BENCHMARK(InputsSafeAll)->Unit(benchmark::kMicrosecond);

// As many plain integers set in a loop as the Inputs grid has cells.
void SettingAsManyIntegers(benchmark::State& state)
{
    sSources sources;
    cSafesModelManager manager(sources.Sources());
    RunQueuedWork();
    std::vector<int> values(size_t(manager.SafesModels()->at(0)->cells().size()));
    int value = 0;
    for (auto _ : state) {
        value ^= 1;
        for (int& v : values)
            v = value;
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = double(values.size());
}
BENCHMARK(SettingAsManyIntegers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("thirteen safes grids: first build / unchanged rebuild", "FirstBuild", "UnchangedRebuild");
    reporter.PrintRatio("Inputs grid: Safe All / setting as many integers", "InputsSafeAll", "SettingAsManyIntegers");
    return 0;
}
