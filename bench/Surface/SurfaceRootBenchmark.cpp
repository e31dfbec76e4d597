// The surface root's two heaviest jobs, each beside a baseline in the same run: the whole surface
// of a VaroC built offline on a rack stand-in and torn down, against the rack root built and torn
// down; and a mixer configuration change that re-creates every strip and its links, against as
// many plain links made and removed between two objects. "links" counts the links one step makes.

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "bench/support/BenchMain.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

ULONG LinksMade()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr ? builder->GetLinksMade() : 0;
}

void BM_SurfaceBuiltAndTornDown(benchmark::State& state)
{
    for (auto _ : state) {
        cSurfaceModel model(UNIT_TYPE_VARO_C);
        benchmark::DoNotOptimize(model.Surface().GetBankSwitcherManager());
    }
}
BENCHMARK(BM_SurfaceBuiltAndTornDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_RackRootBuiltAndTornDown(benchmark::State& state)
{
    cRKBoxTestRack rack;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&rack.Build());
        rack.TearDown();
    }
}
BENCHMARK(BM_RackRootBuiltAndTornDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

// The links a change between the two configurations makes, counted once before the run.
ULONG gLinksPerChange = 0;

void BM_MixerConfigurationRecreatesEveryStrip(benchmark::State& state)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    sMixerConfigurationSettings configurations[2] = {SurfaceModelMixerConfiguration(),
                                                     SurfaceModelMixerConfiguration()};
    configurations[1].mNumberOfMonoAuxes = 8;
    int next = 1;
    const ULONG before = LinksMade();
    for (auto _ : state) {
        model.ChangeMixerConfiguration(configurations[next]);
        next ^= 1;
    }
    const ULONG made = LinksMade() - before;
    gLinksPerChange = state.iterations() != 0 ? ULONG(made / state.iterations()) : 0;
    state.counters["links"] = benchmark::Counter(double(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixerConfigurationRecreatesEveryStrip)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_PlainRelinkOfAsManyLinks(benchmark::State& state)
{
    cKVNetTestSystem system;
    cRecordingNetObject source("Relink Source", 0x400);
    cRecordingNetObject destination("Relink Destination", 0x400);
    source.SetKeepingReceived(false);
    destination.SetKeepingReceived(false);
    system.DeliverAll();
    const ULONG links = gLinksPerChange != 0 ? gLinksPerChange : 4000;
    for (auto _ : state) {
        for (UBYTE remove : {UBYTE(0), UBYTE(255)}) {
            for (ULONG link = 0; link < links; ++link) {
                const UWORD parameter = UWORD(PARAMETER_BASE + link % 0x400);
                CreateAssignmentsUtility("Relink Source", parameter, "Relink Destination", parameter, false, remove, 0);
            }
            system.DeliverAll(50000000);
        }
    }
    state.counters["links"] = benchmark::Counter(double(links));
}
BENCHMARK(BM_PlainRelinkOfAsManyLinks)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

} // namespace
