#include "QRVCommon/USBManager.h"
#include "QRVCommon/EthernetSwitchSetup.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tFrames = std::vector<std::vector<UBYTE>>;

TEST(EthernetSwitchSetupTest, TheSwitchIsSetUpOnceAndEachPortGoesToItsSwitchPortAndIsReadBack)
{
    cKVNetTestSystem system(false);
    cUSBManager manager;
    cRecordingUSBDevice device;
    manager.SetDevice(&device);
    cEthernetSwitchSetup rack(manager, 1);
    EXPECT_EQ(device.mFrames, (tFrames{{0x00, 0x08, 0x11, 0x00, 0x01, 0x16, 0xC0, 0x33},
                                       {0x00, 0x06, 0x11, 0x01, 0x01, 0x16}}));
    EXPECT_EQ(device.mReads, 1);

    device.mFrames.clear();
    rack.SetPortEnabledState(2, true);
    rack.SetPortEnabledState(0, false);
    EXPECT_EQ(device.mFrames, (tFrames{{0x00, 0x08, 0x11, 0x00, 0x01, 0x14, 0x00, 0x03},
                                       {0x00, 0x06, 0x11, 0x01, 0x01, 0x14},
                                       {0x00, 0x08, 0x11, 0x00, 0x01, 0x12, 0x00, 0x10},
                                       {0x00, 0x06, 0x11, 0x01, 0x01, 0x12}}));
    EXPECT_TRUE(rack.IsPortEnabled(2));
    EXPECT_FALSE(rack.IsPortEnabled(0));

    device.mFrames.clear();
    rack.SetPortEnabledState(3, true);
    EXPECT_TRUE(device.mFrames.empty()) << "a rack has three slots";
    cEthernetSwitchSetup compact(manager, 12);
    device.mFrames.clear();
    compact.SetPortEnabledState(0, true);
    ASSERT_EQ(device.mFrames.size(), 2u);
    EXPECT_EQ(device.mFrames[0][5], 0x13);
}

TEST(EthernetSwitchSetupTest, PortsMapByUnitType)
{
    struct sCase
    {
        ULONG mUnitType;
        int mPorts[3];
    };
    const sCase cases[] = {
        {1, {2, 3, 4}}, {3, {2, 3, 4}}, {7, {2, 3, 4}},    {4, {4, -1, -1}},   {6, {4, -1, -1}},  {9, {3, 4, -1}},
        {11, {3, 4, -1}}, {12, {3, -1, -1}}, {14, {3, -1, -1}}, {0, {-1, -1, -1}}, {8, {-1, -1, -1}}, {15, {-1, -1, -1}},
    };
    for (const sCase& test : cases) {
        for (UBYTE port = 0; port < 3; ++port)
            EXPECT_EQ(cEthernetSwitchSetup::MapPort(test.mUnitType, port), test.mPorts[port])
                << test.mUnitType << " port " << int(port);
    }
}

TEST(EthernetSwitchSetupTest, AFailedWriteOrFlushIsTracedAndLeavesThePortAsItWas)
{
    cKVNetTestSystem system(false);
    cUSBManager manager;
    cRecordingUSBDevice device;
    manager.SetDevice(&device);
    cEthernetSwitchSetup rack(manager, 2);
    device.mFailWrites = true;
    rack.SetPortEnabledState(1, true);
    EXPECT_FALSE(rack.IsPortEnabled(1));
    EXPECT_TRUE(system.Log().HasError("Error Tx File"));

    manager.SetDevice(nullptr);
    rack.SetPortEnabledState(1, true);
    EXPECT_FALSE(rack.IsPortEnabled(1)) << "without a device nothing is written";
}

} // namespace
