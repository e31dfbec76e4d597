// The tick of an idle offline rack and surface, as the editor runs them with nothing touched,
// against the tick of a registry holding nothing but the test system's own objects. The
// "core_percent" counter is the share of one core that ticking every 20 ms would take.

#include "bench/support/BenchMain.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/KVNetTestSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kTicksPerSecond = 50.0;

// Ticks as the action-tick thread does, each tick and the tock it queues delivered at once.
void TickTimed(benchmark::State& state, cKVNetTestSystem& system)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        system.Tick();
        const auto end = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(end - start).count();
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["core_percent"] =
        state.iterations() > 0 ? 100.0 * kTicksPerSecond * seconds / double(state.iterations()) : 0;
}

void BM_EmptyTick(benchmark::State& state)
{
    cKVNetTestSystem system;
    TickTimed(state, system);
}

class cIdleOfflineSystem : public cOfflineRackAndSurface
{
public:
    cKVNetTestSystem& System() { return mRack.System(); }
};

void BM_IdleRackAndSurfaceTick(benchmark::State& state)
{
    cIdleOfflineSystem offline;
    // What the start left for the first ticks to do (meters, first reports) is done first.
    offline.System().Tick(50);
    TickTimed(state, offline.System());
}

} // namespace

BENCHMARK(BM_EmptyTick)->Setup(LeaveBenchEnvironment)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleRackAndSurfaceTick)->Setup(LeaveBenchEnvironment)->UseManualTime()->Unit(benchmark::kMicrosecond);
