// One metering tick of the rack as it runs every manager tick: the USB read cycle (49 frames
// out, 46 replies in), 3262 meter words converted to dB and the six blocks informed to each
// linked display and delivered. The budget is 0.5 ms with eight displays.

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/MeteringDriver.h"
#include "StageBox/Core/Hardware/MeteringSources.h"
#include "bench/support/BenchMain.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class cBenchMeterDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE*, int) override { return true; }
    int Read(UBYTE* bytes, int count) override
    {
        std::memset(bytes, 0x2A, size_t(count));
        return count;
    }
    bool Flush() override { return true; }
};

class cBenchMeterDisplay : public cNetObject
{
public:
    explicit cBenchMeterDisplay(const char* name)
        : cNetObject(name, 8, false, false)
    {
    }
    ~cBenchMeterDisplay() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= 0x1001 && message.mMethod <= 0x1006)
            return;
        cNetObject::EntrypointMessage(message);
    }
};

void BM_MeteringTick(benchmark::State& state)
{
    // The audio core's meter table, which every published value goes through.
    cMeterLevelTodBConvertLookup meterTable;
    gMeterTodBLookup = &meterTable;
    cKVNetTestSystem system;
    cBenchMeterDevice device;
    cUSBManager usb;
    usb.SetDevice(&device);
    cMeteringDriver driver("Metering Sources", usb);
    std::vector<std::unique_ptr<cBenchMeterDisplay>> displays;
    for (int n = 0; n < state.range(0); ++n) {
        displays.push_back(std::make_unique<cBenchMeterDisplay>(("Bench Meter Display " + std::to_string(n)).c_str()));
        for (UWORD block = 0; block < 6; ++block)
            AddListener(system, driver.GetSources(), UWORD(0x1001 + block), *displays.back(), UWORD(0x1001 + block),
                        false);
    }
    for (auto _ : state) {
        usb.KickerTick();
        driver.GetSources().ActionTick();
        system.DeliverAll();
    }
    state.SetItemsProcessed(state.iterations());
    gMeterTodBLookup = nullptr;
}
BENCHMARK(BM_MeteringTick)->Setup(LeaveBenchEnvironment)->Arg(1)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
