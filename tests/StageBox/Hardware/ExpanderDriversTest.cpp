#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// (mapper input, trim, port B) as the channel mapper would receive them.
using tTrim = std::tuple<int, int, bool>;
std::vector<tTrim> gExpanderTrims;

void RecordExpanderTrim(cChannelMapper*, UWORD input, SWORD trim, bool portB)
{
    gExpanderTrims.emplace_back(input, trim, portB);
}

std::vector<UBYTE> ExpanderGainBytes(SWORD gain)
{
    const UWORD wire = GainToUWORD(gain);
    return {UBYTE(wire >> 8), UBYTE(wire)};
}

cNetObject& NamedObject(const std::string& name)
{
    cNetObject* object = gRegistryRouter->FindObjectByName(name.c_str());
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

// The rack's own link with its drivers, built as the audio core builds them, plus the drivers of
// a port B link in slot 2.
class ExpanderDriversTest : public ::testing::Test
{
protected:
    ExpanderDriversTest()
    {
        gExpanderTrims.clear();
        cStageBoxQSnakeAnalogueInputDriver::SetTrimWriter(&RecordExpanderTrim);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x10000, false, true);
        mLink = std::make_unique<cQSnakeDriver>(mUSB, "Stagebox QSnake NetObject", *mStorage, 0x12345, 33, false, false);
        mManager = std::make_unique<cQSnakeDeviceManager>(*mLink, false, 0, nullptr, false);
        mLink->SetDeviceManager(mManager.get());
        mAnalogue = std::make_unique<cStageBoxQSnakeAnalogueInputDriver>(
            *mLink, *mStorage, nullptr, "StageBox QSnake Analogue Input, Number %02d", 64, false, 0);
        mDigitalIn = std::make_unique<cStageBoxQSnakeDigitalInputDriver>(
            *mLink, *mStorage, "StageBox QSnake Digital Input, Number %02d", 64, false);
        mDigitalOut = std::make_unique<cStageBoxQSnakeDigitalOutputDriver>(
            *mLink, *mStorage, "StageBox QSnake Digital Output, Number %02d", 64, false);

        mPortBLink = std::make_unique<cQSnakeDriver>(mUSB, "Test Port B Link", *mStorage, 0x23456, 10, false, false);
        mPortBAnalogue = std::make_unique<cStageBoxQSnakeAnalogueInputDriver>(
            *mPortBLink, *mStorage, nullptr, "StageBox Port B QSnake Analogue Input, Slot 2 Number %02d", 128, true, 1);
        mPortBDigitalIn = std::make_unique<cStageBoxQSnakeDigitalInputDriver>(
            *mPortBLink, *mStorage, "StageBox Port B QSnake Digital Input, Slot 2, Number %02d", 128, true);
        mPortBDigitalOut = std::make_unique<cStageBoxQSnakeDigitalOutputDriver>(
            *mPortBLink, *mStorage, "StageBox port B QSnake Digital Output, Slot 2, Number %02d", 128, true);
        mSystem.DeliverAll();
        gExpanderTrims.clear();
    }

    ~ExpanderDriversTest() override
    {
        mPortBDigitalOut.reset();
        mPortBDigitalIn.reset();
        mPortBAnalogue.reset();
        mDigitalOut.reset();
        mDigitalIn.reset();
        mAnalogue.reset();
        mSystem.DeliverAll();
        cStageBoxQSnakeAnalogueInputDriver::SetTrimWriter(nullptr);
    }

    // A present device at the position with the given card types, as discovery leaves it.
    void PlaceDevice(UBYTE position, std::vector<UBYTE> cards)
    {
        sDiscoveredQSnakeDevice device;
        device.mState = 2;
        device.mModelCode = 1;
        device.mDeviceID = position;
        device.mPosition = position;
        for (int slot = 0; slot < 4; ++slot)
            device.mCardTypes[slot] = cards[size_t(slot)];
        mManager->SetDeviceDetails(position, device);
    }

    cKVNetTestSystem mSystem;
    cRecordingEventLogger mLog;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB{"/dev/test-usb"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cQSnakeDriver> mLink;
    std::unique_ptr<cQSnakeDeviceManager> mManager;
    std::unique_ptr<cStageBoxQSnakeAnalogueInputDriver> mAnalogue;
    std::unique_ptr<cStageBoxQSnakeDigitalInputDriver> mDigitalIn;
    std::unique_ptr<cStageBoxQSnakeDigitalOutputDriver> mDigitalOut;
    std::unique_ptr<cQSnakeDriver> mPortBLink;
    std::unique_ptr<cStageBoxQSnakeAnalogueInputDriver> mPortBAnalogue;
    std::unique_ptr<cStageBoxQSnakeDigitalInputDriver> mPortBDigitalIn;
    std::unique_ptr<cStageBoxQSnakeDigitalOutputDriver> mPortBDigitalOut;
};

// A gain sent to a named preamp lands on the input's link port as a preamp code and on the
// channel mapper's input as a trim: the rack's second expander port starts at link port 64,
// port B slots count 128 mapper inputs each.
TEST_F(ExpanderDriversTest, GainReachesTheLinkPortAndMapperInputOfTheInput)
{
    struct sCase
    {
        const char* mName;
        cQSnakeDriver* mLink;
        UBYTE mLinkPort;
        int mMapperInput;
        bool mPortB;
        SWORD mGain;
        UBYTE mCode;
        int mTrim;
    };
    const sCase cases[] = {
        {"StageBox QSnake Analogue Input, Number 41", mLink.get(), 72, 40, false, 6912, 0x14, 0},
        {"StageBox QSnake Analogue Input, Number 32", mLink.get(), 31, 31, false, 768, 0x88, 512},
        {"StageBox QSnake Analogue Input, Number 33", mLink.get(), 64, 32, false, 13568, 0x77, 256},
        {"StageBox Port B QSnake Analogue Input, Slot 2 Number 41", mPortBLink.get(), 40, 168, true, 6912, 0x14, 0},
        {"StageBox Port B QSnake Analogue Input, Slot 2 Number 128", mPortBLink.get(), 127, 255, true, 15488, 0x77,
         2048},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        gExpanderTrims.clear();
        SendParameterBytes(mSystem, NamedObject(c.mName), 0x1001, {ExpanderGainBytes(c.mGain)[0], ExpanderGainBytes(c.mGain)[1]});
        EXPECT_EQ(c.mLink->GetMicPreData(c.mLinkPort), c.mCode);
        ASSERT_FALSE(gExpanderTrims.empty());
        EXPECT_EQ(gExpanderTrims.back(), tTrim(c.mMapperInput, c.mTrim, c.mPortB));
    }
    EXPECT_EQ(mLink->GetMicPreData(40), 0) << "no rack input sits on link port 40";
}

// A deluxe preamp switches in its own steps: both its code and its trim come from the deluxe
// table, also when a device turns up with one after the gain was set.
TEST_F(ExpanderDriversTest, DeluxePreampTakesCodeAndTrimFromTheDeluxeTable)
{
    cNetObject& input = NamedObject("StageBox QSnake Analogue Input, Number 41");
    SendParameterBytes(mSystem, input, 0x1002, {ExpanderGainBytes(768)[0], ExpanderGainBytes(768)[1]});
    EXPECT_EQ(mLink->GetMicPreData(72), 0x88);
    EXPECT_EQ(gExpanderTrims.back(), tTrim(40, 512, false));

    // Link port 72 is card 1 of the device at position 4; card type 5 is a deluxe preamp card.
    PlaceDevice(4, {1, 5, 1, 1});
    gExpanderTrims.clear();
    mAnalogue->QSnakeDeviceStatusChanged();
    EXPECT_EQ(mLink->GetMicPreData(72), 0xC0);
    EXPECT_EQ(gExpanderTrims.size(), 64u) << "every trim goes to the mapper again";
    EXPECT_EQ(gExpanderTrims[40], tTrim(40, -1280, false));
    EXPECT_EQ(gExpanderTrims[39], tTrim(39, 0, false)) << "a standard preamp keeps its trim";

    // The device now hears of each change: the code travels in its card's settings message.
    SendParameterBytes(mSystem, input, 0x1002, {ExpanderGainBytes(2304)[0], ExpanderGainBytes(2304)[1]});
    EXPECT_EQ(gExpanderTrims.back(), tTrim(40, 0, false));
    int settingsMessages = 0;
    for (const sQSnakeMessage& message : mManager->GetPendingMessages()) {
        if (message.Command() != cQSnakeDeviceManager::CMD_MIC_PRE_SETTINGS)
            continue;
        ++settingsMessages;
        EXPECT_EQ(message.Position(), 4);
        EXPECT_EQ(message.Card(), 1);
        EXPECT_EQ(message.mBytes[14], 0xC8) << "link port 72 is the first of its group of eight";
    }
    EXPECT_EQ(settingsMessages, 1) << "the card's settings message is replaced, not repeated";
}

// Muting holds the mapper input at its muted trim; unmuting gives back the trim in force.
TEST_F(ExpanderDriversTest, MuteAndSwitchesUseTheInputsLinkPort)
{
    mAnalogue->SetGain(40, 1024);
    mAnalogue->MuteInput(40);
    EXPECT_EQ(gExpanderTrims.back(), tTrim(40, SWORD(0x8001), false));
    mAnalogue->UnMuteInput(40);
    EXPECT_EQ(gExpanderTrims.back(), tTrim(40, 768, false));

    // The preamps put pad and phantom power off as they were made.
    mAnalogue->SetPad(40, true);
    mAnalogue->SetPhPwr(41, true);
    EXPECT_EQ(mLink->GetPPAndPadData(72), 0x06);
    EXPECT_EQ(mLink->GetPPAndPadData(40), 0xAA) << "no rack input sits on link port 40";

    const size_t trims = gExpanderTrims.size();
    mAnalogue->SetGain(64, 6912);
    mAnalogue->MuteInput(64);
    mAnalogue->SetPad(200, false);
    EXPECT_EQ(gExpanderTrims.size(), trims) << "inputs beyond the last are ignored";
    EXPECT_EQ(mLink->GetMicPreData(127), 0);
}

// Each digital pair is one object; the rack's pairs 16 to 31 sit on link pairs 32 to 47.
TEST_F(ExpanderDriversTest, DigitalPairsDriveTheirLinkPairs)
{
    SendParameterBytes(mSystem, NamedObject("StageBox QSnake Digital Input, Number 21"), 0x1000, {1});
    SendParameterBytes(mSystem, NamedObject("StageBox QSnake Digital Output, Number 21"), 0x1000, {1});
    SendParameterBytes(mSystem, NamedObject("StageBox Port B QSnake Digital Input, Slot 2, Number 21"), 0x1000, {1});
    SendParameterBytes(mSystem, NamedObject("StageBox port B QSnake Digital Output, Slot 2, Number 21"), 0x1000, {0});
    EXPECT_TRUE(mLink->GetSRCBypass(36));
    EXPECT_FALSE(mLink->GetSRCBypass(20));
    EXPECT_EQ(mLink->GetSampleRate(36), 1);
    EXPECT_EQ(mLink->GetSampleRate(20), 3);
    EXPECT_TRUE(mPortBLink->GetSRCBypass(20));
    EXPECT_EQ(mPortBLink->GetSampleRate(20), 0);

    SendParameterBytes(mSystem, NamedObject("StageBox QSnake Digital Input, Number 16"), 0x1000, {1});
    EXPECT_TRUE(mLink->GetSRCBypass(15));
    SendParameterBytes(mSystem, NamedObject("StageBox QSnake Digital Output, Number 32"), 0x1000, {2});
    EXPECT_EQ(mLink->GetSampleRate(47), 2);
}

TEST_F(ExpanderDriversTest, LookupsBeyondTheLastObjectAreRefused)
{
    EXPECT_EQ(mDigitalIn->GetNumberOfPairs(), 32);
    EXPECT_EQ(mPortBDigitalOut->GetNumberOfPairs(), 64);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("StageBox QSnake Digital Output, Number 33"), nullptr);
    EXPECT_NE(mDigitalOut->GetLinxaDigitalOutput(31), nullptr);
    EXPECT_NE(mPortBDigitalIn->GetLinxaDigitalInput(63), nullptr);
    EXPECT_NE(mPortBAnalogue->GetAnalogueInput(127), nullptr);

    mLog.Clear();
    EXPECT_EQ(mDigitalIn->GetLinxaDigitalInput(32), nullptr);
    EXPECT_EQ(mDigitalOut->GetLinxaDigitalOutput(32), nullptr);
    EXPECT_EQ(mAnalogue->GetAnalogueInput(64), nullptr);
    EXPECT_EQ(mLog.CountErrors("Invalid Port Number 32"), 2);
    EXPECT_EQ(mLog.CountErrors("Invalid Port Number 64"), 1);

    mDigitalIn->SetSRCBypass(32, true);
    mDigitalOut->SetSampleRate(40, DIGITAL_OUTPUT_RATE_0);
    EXPECT_FALSE(mLink->GetSRCBypass(48));
    EXPECT_EQ(mLink->GetSampleRate(56), 3);
}

} // namespace
