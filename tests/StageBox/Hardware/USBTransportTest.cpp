#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class cCountingUSBDriver : public cUSBDriverBase
{
public:
    cCountingUSBDriver(cUSBManager& manager, int transactions)
        : cUSBDriverBase(manager)
        , mTransactions(transactions)
    {
    }

    bool USBSetup() override
    {
        if (mTransactions == 0)
            return false;
        --mTransactions;
        return true;
    }
    void USBReturn() override { ++mReturns; }

    int mTransactions;
    int mReturns = 0;
};

TEST(USBTransport, PinsAreFramesOnlyWithADevice)
{
    cKVNetTestSystem system;
    cUSBManager usb("/dev/test-usb");
    EXPECT_EQ(usb.GetVersionText(), "No Device");
    EXPECT_FALSE(usb.GetDeviceFailure());
    usb.USBSetPortPin(88, true);
    EXPECT_FALSE(usb.USBGetPortPin(88)) << "no device file is open";

    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    usb.USBSetPortPin(89, true);
    usb.USBSetPortPin(90, false);
    ASSERT_EQ(device.mFrames.size(), 2u) << "the first pin was set before the device came";
    EXPECT_EQ(device.mFrames[0], (std::vector<UBYTE>{0x00, 0x05, 0x0B, 89, 1}));
    EXPECT_EQ(device.mFrames[1], (std::vector<UBYTE>{0x00, 0x05, 0x0B, 90, 0}));
    EXPECT_EQ(device.mFlushes, 2);
    EXPECT_TRUE(usb.USBGetPortPin(90));

    device.mFailWrites = true;
    usb.USBSetPortPin(91, true);
    EXPECT_EQ(system.Log().CountErrors("/dev/test-usb - Error Tx File - device gone"), 1);
    EXPECT_EQ(usb.GetPortPin(91), true) << "the level asked is kept";
}

TEST(USBTransport, AFirmwareUpdateReadsNothingAndWritesNoFrame)
{
    cKVNetTestSystem system;
    cUSBManager usb("/dev/test-usb", "Version 2.9");
    EXPECT_EQ(usb.GetVersionText(), "No Device") << "the version text passed in is not the device's";
    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    std::FILE* image = std::tmpfile();
    ASSERT_NE(image, nullptr);
    std::fputs("firmware image", image);
    std::rewind(image);
    usb.UpdateFirmware(image);
    EXPECT_EQ(std::ftell(image), 0L);
    std::fclose(image);
    EXPECT_TRUE(device.mFrames.empty());
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(USBTransport, AHardwareOfflineManagerSkipsOnlyDriversThatAreOfflineThemselves)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    cCountingUSBDriver first(usb, 2);
    cCountingUSBDriver second(usb, 1);
    first.AddDriver(10, 0);
    second.AddDriver(5, 3);

    usb.SetHardwareOffline(true);
    EXPECT_TRUE(first.IsOffline());
    second.SetOfflineFlag(false);
    usb.USBStart();
    EXPECT_EQ(first.mReturns, 0);
    EXPECT_EQ(second.mReturns, 1) << "a driver that clears its own flag is still served";

    usb.SetHardwareOffline(false);
    usb.USBStart();
    EXPECT_EQ(first.mReturns, 2) << "the loop restarts until no driver starts a transaction";

    for (int tick = 0; tick < 3; ++tick)
        usb.KickerTick();
    EXPECT_FALSE(first.IsKicked()) << "period 0 is never kicked";
    EXPECT_TRUE(second.IsKicked());

    first.RemoveDriver();
    first.RemoveDriver();
    EXPECT_EQ(system.Log().CountErrors("USB Driver not in list!"), 1);
    second.RemoveDriver();
}

} // namespace
