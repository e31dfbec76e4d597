#include "QRVCommon/USBManager.h"
#include "Surface/Core/Services/SurfaceFPGAProgramming.h"
#include "Surface/Core/Services/MasterMIDIStripMatcher.h"
#include "Surface/Core/Services/SurfaceMIDIManager.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/RecordingUSBDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SurfaceStatusDriversTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cUSBManager mUSB;
};

TEST_F(SurfaceStatusDriversTest, PowerSuppliesAreNotGoodUntilSet)
{
    cSurfacePSUStatusMonitor monitor(mUSB);
    cSurfacePSUStatusMonitorNetObject& status = monitor.GetNetObject();
    mSystem.DeliverAll();
    EXPECT_FALSE(monitor.GetPSU1PowerGood());
    EXPECT_FALSE(monitor.GetPSU2PowerGood());

    cRecordingNetObject screen("PSU Test Screen", 4);
    AddListener(mSystem, status, cSurfacePSUStatusMonitorNetObject::kPSU2Parameter, screen, PARAMETER_BASE, true);
    EXPECT_EQ(screen.Value(0), 0);
    PostToObject(mSystem, status, cSurfacePSUStatusMonitorNetObject::kPSU2Parameter, {7});
    EXPECT_TRUE(status.IsPowerGood(1));
    EXPECT_FALSE(status.IsPowerGood(0));
    EXPECT_EQ(screen.Value(0), 7) << "forwarded as received";
    PostToObject(mSystem, status, cSurfacePSUStatusMonitorNetObject::kPSU1Parameter, {});
    EXPECT_FALSE(status.IsPowerGood(0));
}

TEST_F(SurfaceStatusDriversTest, LinkLEDMaskKeepsTheRackLinkLit)
{
    cSurfaceHSLinkStatusDriver link(mUSB);
    EXPECT_EQ(link.GetMaskByte(), 4);
    link.SetMaskByte(0);
    EXPECT_EQ(link.GetMaskByte(), 4);
    EXPECT_TRUE(link.IsMaskChanged());
    link.USBReturn();
    EXPECT_EQ(link.GetExchangeState(), 0) << "a changed mask is written next";
    link.USBReturn();
    EXPECT_EQ(link.GetExchangeState(), 1);
    EXPECT_FALSE(link.IsMaskChanged());
    link.USBReturn();
    EXPECT_EQ(link.GetExchangeState(), 1) << "nothing to write";
    link.SetMaskByte(0x11);
    cRecordingUSBDevice device;
    mUSB.SetDevice(&device);
    EXPECT_TRUE(link.SetLEDMask());
    EXPECT_TRUE(link.ReadStatus());
    ASSERT_EQ(device.mFrames.size(), 2u);
    EXPECT_EQ(device.mFrames[0],
              (std::vector<UBYTE>{0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, 0x15}));
    EXPECT_EQ(device.mFrames[1].size(), 13u);
    EXPECT_EQ(device.mFrames[1].back(), 0x15);
    device.mFailWrites = true;
    EXPECT_FALSE(link.SetLEDMask());
    EXPECT_TRUE(mSystem.Log().HasError("Error Tx File"));
    mUSB.SetDevice(nullptr);
}

TEST_F(SurfaceStatusDriversTest, MacAddressesAreLoggedAtStart)
{
    cSurfaceMacAddressManager addresses(mUSB);
    using Level = cRecordingEventLogger::eLevel;
    EXPECT_EQ(mSystem.Log().CountEntries(Level::Event, "Velox MAC Address: 00:00:00:00:00:00"), 1);
    EXPECT_EQ(mSystem.Log().CountEntries(Level::Event, "Linx MAC Address Base: 00:00:00:00:00:01"), 1);
}

TEST_F(SurfaceStatusDriversTest, TheRouterFPGALoadsBeforeTheLinkAndAFailureStopsThere)
{
    const cSurfaceFPGAProgramming offline(mUSB);
    EXPECT_EQ(offline.GetResultCode(), cSurfaceFPGAProgramming::kRouterFailure);
    EXPECT_TRUE(mSystem.Log().HasError("Surface Routing FPGA Programming failed"));
    EXPECT_FALSE(mSystem.Log().HasError("Velox FPGA Programming failed")) << "the link is not tried";
    EXPECT_EQ(mUSB.GetPortPin(cSurfaceFPGAProgramming::kLoadingPin), false);

    cRecordingUSBDevice device;
    mUSB.SetDevice(&device);
    const cSurfaceFPGAProgramming loaded(mUSB);
    EXPECT_EQ(loaded.GetResultCode(), 0);
    EXPECT_EQ(mUSB.GetPortPin(cSurfaceFPGAProgramming::kLoadingPin), true);
    // The pins the stages pulse, in the order they were written: the router's PROG, the link's.
    std::vector<UBYTE> pulsed;
    for (const std::vector<UBYTE>& frame : device.mFrames)
        if (frame.size() == 5 && frame[2] == 0x0B && frame[4] == 0)
            pulsed.push_back(frame[3]);
    EXPECT_EQ(pulsed, (std::vector<UBYTE>{cSurfaceFPGAProgramming::kLoadingPin, 38, 25}));
    mUSB.SetDevice(nullptr);
}

// Keeps what the parser's handlers saw.
class cParsingMIDIManager : public cSurfaceMIDIManager
{
public:
    std::vector<UBYTE> mParsed;

protected:
    bool SystemRealtime(UBYTE status) override
    {
        mParsed.push_back(status);
        return true;
    }
};

TEST_F(SurfaceStatusDriversTest, MIDIBytesReachTheStripMatcherAndTheParser)
{
    cParsingMIDIManager midi;
    cRecordingNetObject strip("MIDI Strip Under Test", 0x10);
    mSystem.DeliverAll();
    EXPECT_STREQ(midi.GetName(), "Surface MIDI Manager");
    EXPECT_STREQ(midi.GetStripMatcher().GetName(), "MIDI Strip Matcher");
    AddListener(mSystem, midi.GetStripMatcher(), cMIDIStripMatcher::kMatchParameter + 7, strip, 0x1000, false);
    PostToObject(mSystem, midi.GetStripMatcher(), cMIDIStripMatcher::kSettingParameter + 7, {1, 0xFA});
    midi.ProcessMessage(0xF8);
    PostToObject(mSystem, midi, cMIDIManager::kOffNodeMIDIParameter, {0xFA});
    EXPECT_EQ(midi.mParsed, (std::vector<UBYTE>{0xF8, 0xFA}));
    EXPECT_EQ(strip.ReceivedWithMethod(0x1000).size(), 1u) << "the start byte matched";
}

} // namespace
