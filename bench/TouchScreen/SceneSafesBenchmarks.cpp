// The thirteen safes grids of the safes editors: a rebuild with an unchanged configuration,
// which keeps every header and cell object, against the first build of the same grids, which
// makes them all. Both count the deferred deletions and the aggregates' recalculations the
// rebuild queues. Then "Safe All" on the Inputs grid against setting as many integers. Then the
// conversions between the grids and the filter records, on the grids of a full configuration
// (all 64 buses) with their channels: the whole dirty check of an unchanged grid, as the global
// and role safes forms run it every 500 ms, against comparing the two records byte for byte;
// and writing the whole rack record into the grids (the seven rack areas, with the parents'
// recalculations run) against setting as many flags. Prints the ratios at the end.

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {
namespace SceneSafesBenchmarks {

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
        return {[this]() -> const sMixerConfigurationSettings& { return mMixer; },
                []() -> const cChannelProxyManager& { return NoChannelModelProxies(); },
                [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
                [this]() -> const cSocketProxyManager& { return mSockets; }};
    }
};

void RunQueuedWork()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

size_t CountCells(cSafesModelManager& manager)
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
        // Built when a safes editor first asks for the grids.
        manager->SafesModels();
        RunQueuedWork();
        state.PauseTiming();
        cells = CountCells(*manager);
        manager.reset();
        RunQueuedWork();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(FirstBuild)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void UnchangedRebuild(benchmark::State& state)
{
    sSources sources;
    cSafesModelManager manager(sources.Sources());
    manager.SafesModels();
    RunQueuedWork();
    for (auto _ : state) {
        manager.InputConfigChanged();
        RunQueuedWork();
    }
    state.counters["cells"] = double(CountCells(manager));
}
BENCHMARK(UnchangedRebuild)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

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
BENCHMARK(InputsSafeAll)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(SettingAsManyIntegers)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The grids of a full configuration, with the channels and proxies the UI manager holder makes,
// so that every bus column is there.
struct sFilterGrids
{
    cMessagingRunTime mMessaging{BenchMessaging()};
    bool mMessagingUp = mMessaging.Initialise();
    sMixerConfigurationSettings mMixer = BenchFullConfiguration();
    cSurfaceHardwareDiscoveryBase mHardware;
    cAudioSendReceivePointManager mPoints;
    cChannelManager mChannels{&mPoints, mMixer, sInputConfigurationSettings()};
    cChannelProxyManager mProxies{&mChannels, mMixer};
    cSocketManager mSocketManager;
    cSocketProxyManager mSockets{&mSocketManager, VELOX_CONNECTION_NONE, &mChannels};
    cSafesModelManager mSafes{
        {[this]() -> const sMixerConfigurationSettings& { return mMixer; },
         [this]() -> const cChannelProxyManager& { return mProxies; },
         [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
         [this]() -> const cSocketProxyManager& { return mSockets; }}};

    // Built here, before any timing: the grids wait for their first ask.
    cUISceneSafeManager& mGrid = *mSafes.UISceneSafeManager();

    cUISceneSafeManager& Grid() { return mGrid; }
};

// Every flag of the rack record drawn at random, the mixer configuration left as it is. The two
// legs of an FX return are alike, as one row of the grid stands for both.
void Randomise(cStageBoxSceneSafesOrRecallFilter& record, std::mt19937& random)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    const auto* configuration = reinterpret_cast<const unsigned char*>(&record.mMixerConfiguration);
    for (size_t i = 0; i < sizeof(record); ++i)
        if (bytes + i < configuration || bytes + i >= configuration + sizeof(record.mMixerConfiguration))
            bytes[i] = static_cast<unsigned char>(random() & 1);
    for (int leg = 0; leg < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs; leg += 2)
        record.mFXReturn[leg + 1] = record.mFXReturn[leg];
}

constexpr size_t kRackRecordFlags = sizeof(cStageBoxSceneSafesOrRecallFilter) - sizeof(sMixerConfigurationSettings);

void FilterIsDirtyUnchanged(benchmark::State& state)
{
    sFilterGrids grids;
    RunQueuedWork();
    std::mt19937 random(7);
    cStageBoxSceneSafesOrRecallFilter stageBox;
    cSurfaceSceneSafesOrRecallFilter surface;
    Randomise(stageBox, random);
    SetCellsFromFilters<GlobalSafes>(grids.Grid(), stageBox, surface);
    RunQueuedWork();
    for (auto _ : state) {
        const bool dirty = CheckFiltersDirty<GlobalSafes>(grids.Grid(), stageBox, surface);
        benchmark::DoNotOptimize(dirty);
        if (dirty) {
            state.SkipWithError("the grid differs from the record it was set from");
            break;
        }
    }
}
BENCHMARK(FilterIsDirtyUnchanged)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The two pairs of records the net object holds, compared as bytes.
void FilterRecordsCompared(benchmark::State& state)
{
    std::mt19937 random(7);
    auto current = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    Randomise(*current, random);
    auto received = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*current);
    const cSurfaceSceneSafesOrRecallFilter currentSurface;
    const cSurfaceSceneSafesOrRecallFilter receivedSurface;
    for (auto _ : state) {
        benchmark::DoNotOptimize(current.get());
        benchmark::DoNotOptimize(received.get());
        const bool equal = std::memcmp(current.get(), received.get(), sizeof(*current)) == 0 &&
                           std::memcmp(&currentSurface, &receivedSurface, sizeof(currentSurface)) == 0;
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(FilterRecordsCompared)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The whole rack record written into the grids, alternating two random records so that about
// half the cells change each round, and the queued recalculations of the headers run.
void FilterSetRackAreas(benchmark::State& state)
{
    sFilterGrids grids;
    RunQueuedWork();
    std::mt19937 random(7);
    cStageBoxSceneSafesOrRecallFilter records[2];
    Randomise(records[0], random);
    Randomise(records[1], random);
    int next = 0;
    for (auto _ : state) {
        SetStageBoxCellsFromFilter<GlobalSafes>(grids.Grid(), records[next]);
        next ^= 1;
        for (int level = 0; level < 8; ++level)
            QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(FilterSetRackAreas)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

// As many one-byte flags set in a loop as the rack record holds.
void SettingAsManyFlags(benchmark::State& state)
{
    std::vector<unsigned char> flags(kRackRecordFlags);
    unsigned char value = 0;
    for (auto _ : state) {
        value ^= 1;
        for (unsigned char& flag : flags)
            flag = value;
        benchmark::DoNotOptimize(flags.data());
        benchmark::ClobberMemory();
    }
    state.counters["flags"] = double(flags.size());
}
BENCHMARK(SettingAsManyFlags)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

} // namespace SceneSafesBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("thirteen safes grids: first build / unchanged rebuild", "FirstBuild", "UnchangedRebuild");
    reporter.PrintRatio("Inputs grid: Safe All / setting as many integers", "InputsSafeAll", "SettingAsManyIntegers");
    reporter.PrintRatio("unchanged grids: whole dirty check / byte comparison of the records", "FilterIsDirtyUnchanged",
                        "FilterRecordsCompared");
    reporter.PrintRatio("rack record into the grids: Set of seven areas / setting as many flags",
                        "FilterSetRackAreas", "SettingAsManyFlags");
    reporter.PrintAgainstGoal("thirteen safes grids: first build", "FirstBuild", 50);
    reporter.PrintAgainstGoal("rack record into the grids: Set of seven areas", "FilterSetRackAreas", 50);
});
