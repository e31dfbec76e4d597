// The touch screen's channel model beside baselines measured in the same run:
// - re-synchronising all 291 channels after a mixer configuration change (each gives its patch
//   points up, syncs and claims them again, then the point manager validates its targets),
//   against a plain pass over the same channels' strip keys, with the allocations per pass (the
//   "allocations" counter), once with the same configuration and once alternating two that move
//   the mixes;
// - finding a channel by strip key (GetChannel) against a QHash of the same keys;
// - a processing intermediate name handed out from the channel's buffer against a QHash of the
//   same names.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_ResyncAllChannelsSameConfiguration|BM_ResyncAllChannelsMovingEveryMix|BM_BaselinePassOverChannelKeys|BM_GetChannelByStripKey|BM_BaselineQHashByStripKey|BM_CachedIntermediateName|BM_BaselineQHashOfNames)(/|$)'

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <QByteArray>
#include <QHash>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

sMixerConfigurationSettings BenchMixer(UBYTE monoGroups, UBYTE stereoGroups)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = monoGroups;
    mixer.mNumberOfStereoGroups = stereoGroups;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfStereoFXSends = 4;
    mixer.mNumberOfMonoAuxes = 8;
    mixer.mNumberOfStereoAuxes = 4;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    mixer.mMainLRStereo = true;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 2;
    mixer.mNumberOfPAFLs = 2;
    return mixer;
}

std::vector<cChannel*> AllChannels(const cChannelManager& manager)
{
    std::vector<cChannel*> channels;
    for (const QList<cChannel*>* list :
         {&manager.GetAllInputChannels(), &manager.GetAllMixOutputChannels(), &manager.GetAllFXReturnChannels(),
          &manager.GetDCAChannels(), &manager.GetMuteGroupChannels(), &manager.GetMonitorChannels(),
          &manager.GetMIDIStripChannels()})
        channels.insert(channels.end(), list->begin(), list->end());
    return channels;
}

int KeyId(const sChannelStripKey& key)
{
    return int(key.mChannelStripType) << 8 | key.mChannelStripTypeNumber;
}

void SyncAll(benchmark::State& state, bool alternate)
{
    cMessagingRunTime messaging{BenchMessaging()};
    const sMixerConfigurationSettings first = BenchMixer(8, 4);
    const sMixerConfigurationSettings second = BenchMixer(12, 2);
    const sInputConfigurationSettings inputs;
    auto points = std::make_unique<cAudioSendReceivePointManager>();
    auto manager = std::make_unique<cChannelManager>(points.get(), first, inputs);
    const std::vector<cChannel*> channels = AllChannels(*manager);
    long allocations = 0;
    bool flip = false;
    for (auto _ : state) {
        const sMixerConfigurationSettings& mixer = alternate && flip ? second : first;
        flip = !flip;
        cAllocationCounter::Start();
        for (cChannel* channel : channels)
            channel->ReleaseAllParentage();
        for (cChannel* channel : channels)
            channel->SyncState(mixer, inputs, false);
        for (cChannel* channel : channels)
            points->PerformInitialReceivePointValidation(channel);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    manager.reset();
    points.reset();
}

void BM_ResyncAllChannelsSameConfiguration(benchmark::State& state)
{
    SyncAll(state, false);
}
BENCHMARK(BM_ResyncAllChannelsSameConfiguration)->Setup(LeaveBenchEnvironment);

void BM_ResyncAllChannelsMovingEveryMix(benchmark::State& state)
{
    SyncAll(state, true);
}
BENCHMARK(BM_ResyncAllChannelsMovingEveryMix)->Setup(LeaveBenchEnvironment);

void BM_BaselinePassOverChannelKeys(benchmark::State& state)
{
    cChannelManager manager(nullptr, BenchMixer(8, 4), {});
    const std::vector<cChannel*> channels = AllChannels(manager);
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        int sum = 0;
        for (const cChannel* channel : channels)
            sum += KeyId(channel->GetChannelStripKey()) + channel->IsStereo();
        benchmark::DoNotOptimize(sum);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BaselinePassOverChannelKeys)->Setup(LeaveBenchEnvironment);

// Every strip key the configuration has, visited in turn.
std::vector<sChannelStripKey> LookupKeys(const cChannelManager& manager)
{
    std::vector<sChannelStripKey> keys;
    for (const cChannel* channel : AllChannels(manager)) {
        if (channel->IsVisible() && channel->GetChannelType() != cChannel::CT_MUTE_GROUP)
            keys.push_back(channel->GetChannelStripKey());
    }
    return keys;
}

void BM_GetChannelByStripKey(benchmark::State& state)
{
    const sMixerConfigurationSettings mixer = BenchMixer(8, 4);
    cChannelManager manager(nullptr, mixer, {});
    const std::vector<sChannelStripKey> keys = LookupKeys(manager);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.GetChannel(keys[i], mixer));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_GetChannelByStripKey)->Setup(LeaveBenchEnvironment);

void BM_BaselineQHashByStripKey(benchmark::State& state)
{
    const sMixerConfigurationSettings mixer = BenchMixer(8, 4);
    cChannelManager manager(nullptr, mixer, {});
    const std::vector<sChannelStripKey> keys = LookupKeys(manager);
    QHash<int, cChannel*> hash;
    for (const sChannelStripKey& key : keys)
        hash.insert(KeyId(key), manager.GetChannel(key, mixer));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hash.value(KeyId(keys[i])));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_BaselineQHashByStripKey)->Setup(LeaveBenchEnvironment);

void BM_CachedIntermediateName(benchmark::State& state)
{
    cChannelManager manager(nullptr, BenchMixer(8, 4), {});
    const QList<cChannel*>& inputs = manager.GetAllInputChannels();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs[i]->GetHPFIntermediateName());
        i = (i + 1) % inputs.size();
    }
}
BENCHMARK(BM_CachedIntermediateName)->Setup(LeaveBenchEnvironment);

void BM_BaselineQHashOfNames(benchmark::State& state)
{
    cChannelManager manager(nullptr, BenchMixer(8, 4), {});
    QHash<int, QByteArray> names;
    for (cChannel* input : manager.GetAllInputChannels())
        names.insert(KeyId(input->GetChannelStripKey()), QByteArray(input->GetHPFIntermediateName()));
    const QList<cChannel*>& inputs = manager.GetAllInputChannels();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(names.value(KeyId(inputs[i]->GetChannelStripKey())).constData());
        i = (i + 1) % inputs.size();
    }
}
BENCHMARK(BM_BaselineQHashOfNames)->Setup(LeaveBenchEnvironment);

} // namespace
