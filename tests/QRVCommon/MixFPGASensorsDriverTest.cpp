#include "QRVCommon/MixFPGASensorsDriver.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tFrame = std::vector<UBYTE>;

TEST(MixFPGASensorsDriverTest, RawValuesConvertToDegreesAndVolts)
{
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertRawSensorValue(2458, cMixFPGASensorsDriver::SENSOR_TEMPERATURE), 29.3,
                0.05);
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertRawSensorValue(1365, cMixFPGASensorsDriver::SENSOR_VOLTAGE), 1.0, 0.001);
    EXPECT_EQ(cMixFPGASensorsDriver::ConvertRawSensorValue(1365, cMixFPGASensorsDriver::eSensorType(7)), 0.0f);
}

TEST(MixFPGASensorsDriverTest, StepsSelectAndReadEachSensorInTurnAndWrapAfterTheNinth)
{
    cKVNetTestSystem system(false);
    cUSBManager manager;
    cRecordingUSBDevice device;
    manager.SetDevice(&device);
    cMixFPGASensorsDriver plain(manager, 0x50, 0x07, "Mix FPGA Sensors", cMixFPGASensorsDriver::PRINT_NONE, false, 0);
    EXPECT_EQ(manager.GetNumberOfDrivers(), 1);
    manager.USBStart();
    EXPECT_TRUE(device.mFrames.empty()) << "the manager never starts a transfer for it";

    for (int step = 0; step < 2 * cMixFPGASensorsDriver::kNumberOfSensors; ++step)
        plain.USBReturn();
    EXPECT_EQ(plain.GetCurrentSensor(), 0);
    ASSERT_EQ(device.mFrames.size(), 18u);
    EXPECT_EQ(device.mFrames[0], (tFrame{0, 11, 2, 0, 0, 0, 1, 0x50, 0x1D, 0x00, 0x00}));
    EXPECT_EQ(device.mFrames[1], (tFrame{0, 11, 2, 0, 0, 0, 2, 0x50, 0x1C, 0x00, 0x00}));
    const UBYTE order[] = {0x00, 0x20, 0x24, 0x01, 0x21, 0x25, 0x02, 0x22, 0x26};
    for (int sensor = 0; sensor < cMixFPGASensorsDriver::kNumberOfSensors; ++sensor) {
        EXPECT_EQ(device.mFrames[size_t(2 * sensor)].back(), order[sensor]) << sensor;
        EXPECT_EQ(device.mFrames[size_t(2 * sensor + 1)].back(), order[sensor]) << sensor;
    }
    EXPECT_STREQ(cMixFPGASensorsDriver::GetSensor(8).mName, "VCCAux Min (V)");

    device.mFrames.clear();
    cMixFPGASensorsDriver addressed(manager, 0x50, 0x07, "Mix FPGA Sensors", cMixFPGASensorsDriver::PRINT_NONE, true,
                                    0);
    addressed.USBReturn();
    addressed.USBReturn();
    ASSERT_EQ(device.mFrames.size(), 2u);
    EXPECT_EQ(device.mFrames[0], (tFrame{0, 12, 2, 0, 0, 0, 2, 0x50, 0x1D, 0x00, 0x07, 0x00}));
    EXPECT_EQ(device.mFrames[1], (tFrame{0, 12, 2, 0, 0, 0, 2, 0x50, 0x1C, 0x00, 0x07, 0x00}));

    device.mFailWrites = true;
    addressed.USBReturn();
    EXPECT_TRUE(system.Log().HasError("Error Tx File - device gone"));
    manager.SetDevice(nullptr);
    addressed.USBReturn();
    EXPECT_EQ(system.Log().CountErrors("Error Tx File"), 1) << "without a device file nothing is written";
}

} // namespace
