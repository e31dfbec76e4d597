// The scene client's cross-fade tick, run on every 20 ms action tick, beside an empty tick:
// - with no cross-fade counting;
// - with one scene's cross-fade counting (restarted each tick, so that it never ends);
// each with the allocations it makes (the "allocations" counter, expected 0).
//
//   build/bench/QRVCommon/SceneCrossFadeBenchmarks

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

void CountAllocations(benchmark::State& state, long allocations)
{
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

// The baseline: a tick that does nothing but be called.
void BM_EmptyTick(benchmark::State& state)
{
    int ticks = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        ++ticks;
        benchmark::DoNotOptimize(ticks);
        benchmark::ClobberMemory();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_EmptyTick);

void BM_CrossFadeTickNoFade(benchmark::State& state)
{
    cSceneManagerIntermediateClient client;
    cAllocationCounter::Start();
    for (auto _ : state) {
        client.CrossFadeTick();
        benchmark::ClobberMemory();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_CrossFadeTickNoFade);

void BM_CrossFadeTickOneFade(benchmark::State& state)
{
    cSceneManagerIntermediateClient client;
    cAllocationCounter::Start();
    for (auto _ : state) {
        client.StartCrossFade(7);
        client.CrossFadeTick();
        benchmark::ClobberMemory();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_CrossFadeTickOneFade);

} // namespace

VANTOR_QT_BENCHMARK_MAIN();
