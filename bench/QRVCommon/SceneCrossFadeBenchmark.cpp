// The scene client's own action tick, run on every 20 ms tick, beside an empty tick:
// - with no cross-fade counting;
// - with one scene's cross-fade counting (restarted each tick, so that it never ends);
// each with the allocations it makes (the "allocations" counter, expected 0). The client has found
// its intermediate and its rack mirror holds the scene's header, as on a running system.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_EmptyTick|BM_CrossFadeTickNoFade|BM_CrossFadeTickOneFade)(/|$)'

#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "bench/support/BenchCounters.h"
#include "bench/support/BenchMain.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/QRVQtGUIComponents/SceneRowsFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using tClient = cSceneManagerIntermediateClient;
constexpr UWORD kFadingScene = 7;

// The client with everything it links to, its headers fetched.
struct sSceneClientSystem
{
    sSceneClientSystem()
    {
        cSceneHeader header;
        header.SetName("Fade");
        header.mExistsWithData = true;
        header.mCrossFadeTime = 0xFFFF;
        mRackManager.mHeaders[kFadingScene] = header;
        mClient = std::make_unique<tClient>();
        mSystem.DeliverAll();
        mSystem.Tick(3);
    }

    cKVNetTestSystem mSystem;
    cHeaderServingSceneManager mRackManager{tClient::kRackSceneManagerName};
    cHeaderServingSceneManager mSurfaceManager{tClient::kSurfaceSceneManagerName};
    cManagerStandIn mIntermediate{tClient::kIntermediateName, tClient::kNumberOfParameters};
    cManagerStandIn mEmbeddedRecall{tClient::kEmbeddedRecallName, 1};
    std::unique_ptr<tClient> mClient;
};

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
BENCHMARK(BM_EmptyTick)->Setup(LeaveBenchEnvironment);

void BM_CrossFadeTickNoFade(benchmark::State& state)
{
    sSceneClientSystem system;
    tClient& client = *system.mClient;
    if (!client.IsIntermediateFound())
        state.SkipWithError("the intermediate was not found");
    cAllocationCounter::Start();
    for (auto _ : state) {
        client.ActionTick();
        benchmark::ClobberMemory();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_CrossFadeTickNoFade)->Setup(LeaveBenchEnvironment);

void BM_CrossFadeTickOneFade(benchmark::State& state)
{
    sSceneClientSystem system;
    tClient& client = *system.mClient;
    client.StartSceneCrossFade(kFadingScene);
    if (!client.IsCrossFadeActive())
        state.SkipWithError("the scene's header gave no fade");
    cAllocationCounter::Start();
    for (auto _ : state) {
        client.StartSceneCrossFade(kFadingScene);
        client.ActionTick();
        benchmark::ClobberMemory();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_CrossFadeTickOneFade)->Setup(LeaveBenchEnvironment);

} // namespace
