#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/MeteringDriver.h"
#include "StageBox/Core/Hardware/MeteringSources.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every read in full with a steady level.
class cSteadyMeterDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE*, int) override { return true; }
    int Read(UBYTE* bytes, int count) override
    {
        std::memset(bytes, 0x3C, size_t(count));
        return count;
    }
    bool Flush() override { return true; }
};

// A meter display that only counts what reaches it.
class cMeterCounter : public cNetObject
{
public:
    explicit cMeterCounter(const char* name)
        : cNetObject(name, 8, false, false)
    {
    }
    ~cMeterCounter() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= 0x1001 && message.mMethod <= 0x1006) {
            ++mMessages;
            mBytes += message.GetLength();
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    long mMessages = 0;
    long mBytes = 0;
};

} // namespace

// Once running, a metering tick with eight displays linked allocates nothing: read, convert and
// six informs to each.
TEST(MeteringAllocationTest, AMeteringTickAllocatesNothing)
{
    // The audio core's meter table, which the published values go through.
    struct sInstalledMeterTable
    {
        sInstalledMeterTable() { gMeterTodBLookup = &mTable; }
        ~sInstalledMeterTable() { gMeterTodBLookup = nullptr; }
        cMeterLevelTodBConvertLookup mTable;
    } meterTable;
    cKVNetTestSystem system;
    cSteadyMeterDevice device;
    cUSBManager usb;
    usb.SetDevice(&device);
    cMeteringDriver driver("Metering Sources", usb);
    std::vector<std::unique_ptr<cMeterCounter>> displays;
    for (int n = 0; n < 8; ++n) {
        displays.push_back(std::make_unique<cMeterCounter>(("Meter Display " + std::to_string(n)).c_str()));
        for (UWORD block = 0; block < 6; ++block)
            AddListener(system, driver.GetSources(), UWORD(0x1001 + block), *displays.back(), UWORD(0x1001 + block),
                        false);
    }
    for (int warm = 0; warm < 3; ++warm) {
        usb.KickerTick();
        driver.GetSources().ActionTick();
        system.DeliverAll();
    }
    cAllocationCounter::Start();
    for (int tick = 0; tick < 20; ++tick) {
        usb.KickerTick();
        driver.GetSources().ActionTick();
        system.DeliverAll();
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(displays[7]->mMessages, 23 * 6);
    EXPECT_EQ(displays[7]->mBytes, 23 * 6524);
}
