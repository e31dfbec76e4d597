// The touch screen's patch model beside its baseline, measured in the same run:
// - one patch task cycle moving the 128 input channel targets to other sources, through the
//   owners' validation and the flush to the UI, against applying the same table as it arrives
//   from the rack (tracking off: nothing marked to send);
// - the action tick that sends one whole table: the "allocations" counter counts the whole
//   process per tick. Building and informing allocate nothing; the registry's queue takes a
//   local copy of a message over its static size (1280 bytes) from the heap, so the 1536-byte
//   table to a local link reads 2 where the 384-byte one reads 0.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_PatchCycleOf128Inputs|BM_ApplyTheSameTableFromTheRack|BM_TickSendingOneTable)(/|$)'

#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using tManager = cAudioSendReceivePointManager;
constexpr unsigned short kInputs = 128;

// A channel owning one stereo pair of input targets, validating every change and hearing of it,
// as the UI channels do; it accepts every patch.
class cBenchChannel : public cAudioReceivePointParent
{
public:
    cBenchChannel(unsigned short left, tManager* manager)
        : cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    {
        ClaimChildTarget(INPUT_CHANNEL_TARGET, left, manager, true);
        ClaimChildTarget(INPUT_CHANNEL_TARGET, (unsigned short)(left + 1), manager, true);
    }
    void ReceivePointUpdated() override
    {
        for (cAudioReceivePoint* point : GetReceivePoints())
            mUpdated += point->IsUpdated(this) ? 1 : 0;
    }
    void ValidateReceivePointChanges() override { ++mValidations; }

    long mUpdated = 0;
    long mValidations = 0;
};

// Takes whatever is sent to it.
class cQuietListener : public cNetObject
{
public:
    explicit cQuietListener(const char* name)
        : cNetObject(name, tManager::kNumberOfParameters, false, false)
    {
    }
    ~cQuietListener() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod))
            cNetObject::EntrypointMessage(message);
    }
};

struct sBenchPatching
{
    sBenchPatching()
    {
        messaging.Initialise();
        manager = std::make_unique<tManager>();
        for (unsigned short left = 0; left < kInputs; left += 2)
            channels.push_back(std::make_unique<cBenchChannel>(left, manager.get()));
        BenchDeliver();
    }
    ~sBenchPatching()
    {
        channels.clear();
        BenchTearDown(manager);
        BenchDeliver();
    }

    // Every input from the local inputs, or every input from I/O port 1: two tables that differ
    // in every entry.
    QList<sASRPMTask> Tasks(bool fromPort)
    {
        QList<sASRPMTask> tasks;
        for (unsigned short input = 0; input < kInputs; ++input)
            tasks.append(manager->CreateTaskSetTargetToHaveSource(
                INPUT_CHANNEL_TARGET, input, fromPort ? SOURCE_IO_PORT_1_INPUT : SOURCE_LOCAL_INPUT,
                (unsigned short)(fromPort ? input : input % 64)));
        return tasks;
    }
    cKVNetMessage Table(bool fromPort)
    {
        cKVNetMessage message(kInputs * AUDIO_SOURCE_WIRE_LENGTH);
        for (unsigned short input = 0; input < kInputs; ++input) {
            sAudioSource source;
            source.mSourceType = fromPort ? SOURCE_IO_PORT_1_INPUT : SOURCE_LOCAL_INPUT;
            source.mSourceNumber = fromPort ? input : input % 64;
            WriteAudioSource(message, source, UWORD(input * AUDIO_SOURCE_WIRE_LENGTH));
        }
        message.mMethod = tManager::kInputChannelTableMethod;
        message.mConnectionId = 0;
        message.mSource = INVALID_HANDLE;
        return message;
    }

    cMessagingRunTime messaging{BenchMessaging()};
    std::unique_ptr<tManager> manager;
    std::vector<std::unique_ptr<cBenchChannel>> channels;
};

void BM_PatchCycleOf128Inputs(benchmark::State& state)
{
    sBenchPatching bench;
    const QList<sASRPMTask> tables[2] = {bench.Tasks(false), bench.Tasks(true)};
    int which = 0;
    for (auto _ : state) {
        bench.manager->PerformTasks(tables[which]);
        which ^= 1;
    }
    long validations = 0;
    for (const auto& channel : bench.channels)
        validations += channel->mValidations;
    state.counters["validations"] = benchmark::Counter(double(validations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kInputs);
}
BENCHMARK(BM_PatchCycleOf128Inputs)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_ApplyTheSameTableFromTheRack(benchmark::State& state)
{
    sBenchPatching bench;
    cKVNetMessage tables[2] = {bench.Table(false), bench.Table(true)};
    int which = 0;
    for (auto _ : state) {
        bench.manager->NewAudioPatch(tables[which], INPUT_CHANNEL_TARGET);
        which ^= 1;
    }
    state.counters["marked"] = bench.manager->IsTargetTypeDirty(INPUT_CHANNEL_TARGET) ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * kInputs);
}
BENCHMARK(BM_ApplyTheSameTableFromTheRack)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// Arguments: the target type whose table is sent (2: the main Velox link outputs, 1536 bytes;
// 8: the input channels, 384 bytes) and whether an object is linked to receive it (without one
// the tick builds the table and informs nobody).
void BM_TickSendingOneTable(benchmark::State& state)
{
    sBenchPatching bench;
    const auto type = eAudioTargetType(state.range(0));
    cQuietListener listener("Patch Table Listener");
    if (state.range(1) != 0)
        BenchLink(*bench.manager, tManager::TableMethodOf(type), listener);
    unsigned short source = 0;
    long allocations = 0;
    // The first send sizes the manager's message once.
    bench.manager->PerformTaskSetTargetToHaveSource(type, 0, SOURCE_LOCAL_INPUT, source);
    bench.manager->ActionTick();
    BenchDeliver();
    for (auto _ : state) {
        state.PauseTiming();
        source = (unsigned short)((source + 1) % 64);
        bench.manager->PerformTaskSetTargetToHaveSource(type, 0, SOURCE_LOCAL_INPUT, source);
        state.ResumeTiming();
        cAllocationCounter::Start();
        bench.manager->ActionTick();
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        state.PauseTiming();
        BenchDeliver();
        state.ResumeTiming();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * tManager::GetNumberOfReceivePoints(type) * AUDIO_SOURCE_WIRE_LENGTH);
}
BENCHMARK(BM_TickSendingOneTable)->Setup(LeaveBenchEnvironment)
    ->ArgNames({"type", "linked"})
    ->Args({VLX_OUTPUT_TARGET, 0})
    ->Args({VLX_OUTPUT_TARGET, 1})
    ->Args({INPUT_CHANNEL_TARGET, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
