// The channel mapper's heavy roads: building it on empty storage (the default patch and the
// full configure pass over every destination), and every patch table sent again with every
// entry moved, against the same tables sent unchanged (compares only, nothing rewritten).

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kChannelMapperBenchStorageSize = 0x10000;

// Messaging, the rack identity with all 64 buses, and a storage file; the mapper is built on it.
class cChannelMapperBench
{
public:
    cChannelMapperBench()
        : mMessaging(BenchMessaging())
    {
        mMessaging.Initialise();
        mIdentity.SetMixerConfiguration(BenchFullConfiguration());
        gRKIdentification = &mIdentity;
    }
    ~cChannelMapperBench()
    {
        mMapper.reset();
        mStorage.reset();
        gRKIdentification = nullptr;
    }

    // Empty storage: the mapper loads its default patch.
    void NewStorage()
    {
        mMapper.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Mapper.nvs"),
                                                                kChannelMapperBenchStorageSize, true, true);
    }
    void Build()
    {
        mMapper = std::make_unique<cChannelMapper>(*mStorage, nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{},
                                                   mFilter);
    }
    void Destroy() { mMapper.reset(); }
    cChannelMapper& Mapper() { return *mMapper; }

private:
    cMessagingRunTime mMessaging;
    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelMapper> mMapper;
};

cKVNetMessage ChannelMapperBenchTable(UWORD method, UWORD count, const sAudioSource& (*source)(UWORD, bool), bool odd)
{
    cKVNetMessage message(UWORD(count * AUDIO_SOURCE_WIRE_LENGTH));
    message.mMethod = method;
    for (UWORD n = 0; n < count; ++n)
        WriteAudioSource(message, source(n, odd), UWORD(n * AUDIO_SOURCE_WIRE_LENGTH));
    return message;
}

// Two patches that differ in every entry: local inputs, then Velox inputs.
const sAudioSource& ChannelMapperBenchSource(UWORD n, bool odd)
{
    static sAudioSource source;
    source = odd ? sAudioSource{SOURCE_VLX_INPUT, UWORD(n % 512)} : sAudioSource{SOURCE_LOCAL_INPUT, UWORD(n % 64)};
    return source;
}

// Every patch table the mapper takes, in one patch or the other.
std::vector<cKVNetMessage> ChannelMapperBenchPatch(bool odd)
{
    const struct
    {
        UWORD mMethod;
        UWORD mCount;
    } tables[] = {{cChannelMapper::kInputPatchMethod, 128},
                  {cChannelMapper::kLocalOutputPatchMethod, 32},
                  {cChannelMapper::kInsertAReturnPatchMethod, 128},
                  {cChannelMapper::kInsertBReturnPatchMethod, 128},
                  {cChannelMapper::kIOPortOutputPatchBaseMethod + 0, 128},
                  {cChannelMapper::kIOPortOutputPatchBaseMethod + 1, 128},
                  {cChannelMapper::kIOPortOutputPatchBaseMethod + 2, 128},
                  {cChannelMapper::kVLXOutputPatchMethod, 512},
                  {cChannelMapper::kQSnakeOutputPatchBaseMethod + 0, 32},
                  {cChannelMapper::kQSnakeOutputPatchBaseMethod + 1, 32},
                  {cChannelMapper::kAuvoOutputPatchMethod, 40},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 0, 64},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 1, 32},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 2, 64},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 3, 32},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 4, 6},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 5, 64},
                  {cChannelMapper::kMixExternalInputPatchBaseMethod + 6, 32},
                  {cChannelMapper::kFXUnitInputPatchMethod, 32},
                  {cChannelMapper::kDynamicsUnitPatchMethod, 64}};
    std::vector<cKVNetMessage> messages;
    for (const auto& table : tables)
        messages.push_back(ChannelMapperBenchTable(table.mMethod, table.mCount, ChannelMapperBenchSource, odd));
    return messages;
}

void BM_ChannelMapperBuildOnEmptyStorage(benchmark::State& state)
{
    cChannelMapperBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.NewStorage();
        state.ResumeTiming();
        bench.Build();
        state.PauseTiming();
        bench.Destroy();
        gRegistryRouter->DiscardQueuedMessages();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChannelMapperBuildOnEmptyStorage)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

// state.range(0): 1 moves every entry each time, 0 sends the stored patch again.
void BM_ChannelMapperRepatchEveryTable(benchmark::State& state)
{
    cChannelMapperBench bench;
    bench.NewStorage();
    bench.Build();
    const bool moves = state.range(0) != 0;
    std::vector<cKVNetMessage> patches[2] = {ChannelMapperBenchPatch(false), ChannelMapperBenchPatch(true)};
    for (cKVNetMessage& message : patches[0])
        bench.Mapper().EntrypointMessage(message);
    int turn = 0;
    for (auto _ : state) {
        if (moves)
            turn = 1 - turn;
        for (cKVNetMessage& message : patches[turn])
            bench.Mapper().EntrypointMessage(message);
        state.PauseTiming();
        gRegistryRouter->DiscardQueuedMessages();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChannelMapperRepatchEveryTable)
    ->Setup(LeaveBenchEnvironment)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

} // namespace
