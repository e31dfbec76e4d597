// The touch screen's routing tables beside a baseline measured in the same run: the routing
// record of every pair of channel classes (GetRoutingInfo, in main mix mode 3 so that the mono
// main's records are looked at too), against reading the same 81 entries of a plain table of
// parameter numbers, with the allocations per pass (the "allocations" counter, expected 0).
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_GetRoutingInfoForAllClassPairs|BM_BaselinePlainTableRead)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Every bus in use, two mono matrices making room for the mains of main mix mode 3.
sMixerConfigurationSettings BenchMixer()
{
    sMixerConfigurationSettings mixer = BenchFullConfiguration();
    mixer.mNumberOfMonoMatrices = UBYTE(mixer.mNumberOfMonoMatrices - 2);
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    return mixer;
}

// One channel of each routing class, with the mono main as the main.
std::vector<cChannel*> OnePerClass(const cChannelManager& manager)
{
    const std::pair<eChannelStripType, UBYTE> keys[] = {
        {CST_INPUT, 5},         {CST_FX_RETURN, 1}, {CST_MONO_GROUP, 3}, {CST_MONO_AUX, 2},      {CST_MONO_FX_SEND, 1},
        {CST_MAIN, 2},          {CST_MONO_MATRIX, 1}, {CST_DCA, 4},      {CST_STEREO_IEM, 0}};
    std::vector<cChannel*> channels;
    for (const auto& key : keys)
        channels.push_back(manager.GetChannel(key.first, key.second));
    return channels;
}

struct sBenchRack
{
    sBenchRack()
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cKVNetMessage message(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        BenchMixer().PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    }
    ~sBenchRack() { cDiscovery::DeleteInstance(); }
};

void BM_GetRoutingInfoForAllClassPairs(benchmark::State& state)
{
    cMessagingRunTime messaging{BenchMessaging()};
    sBenchRack rack;
    cChannelManager manager(nullptr, BenchMixer(), {});
    const std::vector<cChannel*> channels = OnePerClass(manager);
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i] == nullptr || !channels[i]->IsValid()) {
            state.SkipWithError(("routing class " + std::to_string(i) + " has no channel here").c_str());
            return;
        }
    }
    cRoutingManager routing;
    routing.RefreshMixConfig();
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        int sum = 0;
        for (const cChannel* first : channels)
            for (const cChannel* second : channels)
                sum += routing.GetRoutingInfo(first, second).mOnParam;
        benchmark::DoNotOptimize(sum);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetRoutingInfoForAllClassPairs)->Setup(LeaveBenchEnvironment);

void BM_BaselinePlainTableRead(benchmark::State& state)
{
    UWORD table[sRoutingParams::kNumberOfClasses][sRoutingParams::kNumberOfClasses];
    for (int a = 0; a < sRoutingParams::kNumberOfClasses; ++a)
        for (int b = 0; b < sRoutingParams::kNumberOfClasses; ++b)
            table[a][b] = UWORD(RoutingMatrix[a][b] * 0x100);
    benchmark::DoNotOptimize(table);
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        int sum = 0;
        for (int a = 0; a < sRoutingParams::kNumberOfClasses; ++a)
            for (int b = 0; b < sRoutingParams::kNumberOfClasses; ++b)
                sum += table[b][a];
        benchmark::DoNotOptimize(sum);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BaselinePlainTableRead)->Setup(LeaveBenchEnvironment);

} // namespace
