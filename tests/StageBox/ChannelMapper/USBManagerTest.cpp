#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/USBManager.h"
#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class cUSBManagerTestDriver : public cUSBDriverBase
{
public:
    explicit cUSBManagerTestDriver(cUSBManager& manager)
        : cUSBDriverBase(manager)
    {
    }

    bool USBSetup() override
    {
        ++mSetups;
        return false;
    }
    void USBReturn() override {}

    int mSetups = 0;
};

TEST(USBManager, KeepsAtMost64DriversSortedByTheirKey)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    std::vector<std::unique_ptr<cUSBManagerTestDriver>> drivers;
    const UBYTE keys[] = {40, 10, 40, 5};
    for (UBYTE key : keys) {
        drivers.push_back(std::make_unique<cUSBManagerTestDriver>(usb));
        drivers.back()->AddDriver(key, 2);
    }
    ASSERT_EQ(usb.GetNumberOfDrivers(), 4);
    EXPECT_EQ(usb.GetDriver(0), drivers[3].get());
    EXPECT_EQ(usb.GetDriver(1), drivers[1].get());
    EXPECT_EQ(usb.GetDriver(2), drivers[0].get()) << "drivers of one key keep their order";
    EXPECT_EQ(usb.GetDriver(3), drivers[2].get());

    drivers[1]->RemoveDriver();
    EXPECT_EQ(usb.GetNumberOfDrivers(), 3);
    EXPECT_EQ(usb.GetDriver(1), drivers[0].get());
    while (drivers.size() < 70) {
        drivers.push_back(std::make_unique<cUSBManagerTestDriver>(usb));
        drivers.back()->AddDriver(1, 1);
    }
    EXPECT_EQ(usb.GetNumberOfDrivers(), cUSBManager::kMaximumDrivers);
    EXPECT_EQ(system.Log().CountErrors("No room for USB Driver!"), 5);

    usb.SetHardwareOffline(true);
    EXPECT_TRUE(drivers[0]->IsOffline());
    usb.KickerTick();
    EXPECT_FALSE(drivers[0]->IsKicked()) << "a period of two needs two ticks";
    usb.KickerTick();
    EXPECT_TRUE(drivers[0]->IsKicked());
    EXPECT_EQ(drivers[0]->mSetups, 0) << "without a device no driver is polled";
}

TEST(USBManager, TheChannelMapperDriverRegistersAndLeaves)
{
    cChannelMapperTestRack rack;
    ASSERT_EQ(rack.USB().GetNumberOfDrivers(), 1);
    EXPECT_EQ(rack.USB().GetDriver(0), &rack.Driver());
    rack.USB().SetHardwareOffline(true);
    EXPECT_TRUE(rack.Driver().IsOffline());
    rack.Restart();
    EXPECT_EQ(rack.USB().GetNumberOfDrivers(), 1) << "the old driver left as the new one came";
}

} // namespace
