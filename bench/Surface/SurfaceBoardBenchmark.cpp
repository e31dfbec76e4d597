// One tick of the surface's meters written into the switch and LED board's image (36 strip
// meters and their gain-reduction LEDs), against a plain copy of the 305-byte image; and a
// 512-entry patch table applied to the channel-mapper mirror with its hooks, against copying its
// 1536 bytes. The "allocations" counter is per iteration and must stay 0.

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "bench/support/BenchCounters.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

class cBenchLayout : public cSurfaceHardwareDiscoveryBase
{
public:
    cBenchLayout() { SetUnitType(UNIT_TYPE_VARO_C); }
};

class cBenchMirror : public cChannelMapperDiscovery
{
public:
    cBenchMirror()
        : cChannelMapperDiscovery(kObjectName, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    ~cBenchMirror() override { Unregister(); }
    void VirtualSoundCheckUpdated() override {}
    void VirtualSoundCheckUpdated(UBYTE) override {}
    void AboutToChangeSource(ePatchEvent, const sAudioSource*, UWORD, eChannelStripType) override { ++mHooks; }
    void HaveChangedSource(ePatchEvent, const sAudioSource*, UWORD, eChannelStripType) override { ++mHooks; }
    long mHooks = 0;
};

void BM_MeterTickIntoTheImage(benchmark::State& state)
{
    // With a builder for the board's radio groups to queue their links on; none is delivered.
    cKVNetTestSystem system;
    cBenchLayout layout;
    cUSBManager usb("/dev/kv_processing");
    cSwitchLEDUSBDriver board(layout, usb, false);
    UBYTE level = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        for (UBYTE strip = 0; strip < 36; ++strip) {
            board.SetMeterLEDs(strip, UBYTE((level + strip) % 22), UBYTE(strip % 22));
            board.SetGRMeterLEDs(strip, UBYTE((level + strip) % 7));
        }
        ++level;
        benchmark::DoNotOptimize(board.GetImageByte(189));
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_MeterTickIntoTheImage)->Setup(LeaveBenchEnvironment);

void BM_CopyOfTheImage(benchmark::State& state)
{
    std::vector<UBYTE> from(SWITCH_LED_IMAGE_SIZE, 0xA5);
    std::vector<UBYTE> to(SWITCH_LED_IMAGE_SIZE);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        from[0] = UBYTE(from[0] + 1);
    }
}
BENCHMARK(BM_CopyOfTheImage)->Setup(LeaveBenchEnvironment);

void BM_PatchTableIntoTheMirror(benchmark::State& state)
{
    // The builder takes the mirror's links to the rack, which never come: nothing is delivered.
    cKVNetTestSystem system;
    cBenchMirror mirror;
    cKVNetMessage tables[2] = {cKVNetMessage(1536), cKVNetMessage(1536)};
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 512; ++i) {
            tables[t].SetDataBufferUBYTE(UBYTE(t == 0 ? 1 : 2), 3 * i);
            tables[t].SetDataBufferUWORD(UWORD(i), 3 * i + 1);
        }
        tables[t].mMethod = 0x108B;
        tables[t].mDestination = mirror.GetHandle();
        tables[t].mSource = INVALID_HANDLE;
    }
    int next = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        mirror.EntrypointMessage(tables[next]);
        next ^= 1;
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
    state.counters["hooks"] = benchmark::Counter(double(mirror.mHooks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PatchTableIntoTheMirror)->Setup(LeaveBenchEnvironment);

void BM_CopyOfTheTable(benchmark::State& state)
{
    std::vector<UBYTE> from(1536, 0x5A);
    std::vector<UBYTE> to(1536);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        from[0] = UBYTE(from[0] + 1);
    }
}
BENCHMARK(BM_CopyOfTheTable)->Setup(LeaveBenchEnvironment);

} // namespace
