// One local preamp gain change down to its two router coefficients, against a plain lookup of the
// same gain code; and a scene recall of the polarity of all 302 output sockets, against copying
// the same record. The "allocations" counter is per iteration and must stay 0.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"
#include "bench/support/BenchCounters.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The router on a storage file of its own, as the surface builds it.
struct sRouter
{
    sRouter()
        : mStorage(mFile.Path(), 0x10000, false, true)
        , mDriver(mUSB, mStorage, nullptr, std::array<cQSnakeStatusManager*, 2>{})
    {
    }

    cTemporaryStorageFile mFile;
    cUSBManager mUSB{"/dev/kv_dig_audio"};
    cNonVolatileStorageManager mStorage;
    cSurfaceChannelMapperUSBDriver mDriver;
};

void BM_PreampGainIntoTheRouter(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    sRouter router;
    cSurfaceMicPreDriver micPre(router.mUSB, router.mStorage, router.mDriver.GetChannelMapper());
    const SWORD gains[2] = {5248, 9 * 256 + 100};
    int next = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        micPre.SetGain(3, gains[next]);
        next ^= 1;
        benchmark::DoNotOptimize(router.mDriver.GetChannelMapper().GetCoefficient(8).mValue);
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_PreampGainIntoTheRouter)->Setup(LeaveBenchEnvironment);

void BM_GainCodeLookup(benchmark::State& state)
{
    const SWORD gains[2] = {5248, 9 * 256 + 100};
    int next = 0;
    for (auto _ : state) {
        const SWORD gain = gains[next];
        next ^= 1;
        benchmark::DoNotOptimize(MIC_PRE_LOOKUP[gain / 256].mCode);
        benchmark::DoNotOptimize(MIC_PRE_LOOKUP[gain / 256].mTrim);
    }
}
BENCHMARK(BM_GainCodeLookup)->Setup(LeaveBenchEnvironment);

void BM_PolarityRecallOfEverySocket(benchmark::State& state)
{
    cKVNetTestSystem system(false);
    sRouter router;
    cSurfaceOutputPolarity& polarity = router.mDriver.GetChannelMapper().GetOutputPolarity();
    // Every socket flips on each recall, so every flag is stored, re-applied and told.
    cKVNetMessage records[2] = {cKVNetMessage(cSurfaceOutputPolarity::kRecordLength),
                                cKVNetMessage(cSurfaceOutputPolarity::kRecordLength)};
    for (int r = 0; r < 2; ++r) {
        records[r].SetDataBufferUBYTE(cSurfaceOutputPolarity::kRecordVersion, 0);
        for (UWORD output = 0; output < cSurfaceOutputPolarity::kNumberOfOutputs; ++output)
            records[r].SetDataBufferUBYTE(UBYTE(r), 1 + output);
        records[r].mMethod = M_ALL_SET_CURRENT_STORE;
        records[r].mDestination = polarity.GetHandle();
        records[r].mSource = INVALID_HANDLE;
    }
    // One recall of each first, so that buffers sized on first use are in place.
    polarity.EntrypointMessage(records[1]);
    polarity.EntrypointMessage(records[0]);
    int next = 1;
    cAllocationCounter::Start();
    for (auto _ : state) {
        polarity.EntrypointMessage(records[next]);
        next ^= 1;
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_PolarityRecallOfEverySocket)->Setup(LeaveBenchEnvironment);

void BM_CopyOfThePolarityRecord(benchmark::State& state)
{
    std::vector<UBYTE> from(cSurfaceOutputPolarity::kRecordLength, 1);
    std::vector<UBYTE> to(cSurfaceOutputPolarity::kRecordLength);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        from[1] = UBYTE(from[1] ^ 1);
    }
}
BENCHMARK(BM_CopyOfThePolarityRecord)->Setup(LeaveBenchEnvironment);

} // namespace
