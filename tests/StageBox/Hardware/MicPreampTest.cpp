#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, int>> gTrims;

void RecordTrim(cChannelMapper*, UBYTE input, SWORD trim)
{
    gTrims.emplace_back(input, trim);
}

std::vector<UBYTE> GainBytes(SWORD gain)
{
    const UWORD wire = GainToUWORD(gain);
    return {UBYTE(wire >> 8), UBYTE(wire)};
}

class MicPreampTest : public ::testing::Test
{
protected:
    MicPreampTest()
    {
        gTrims.clear();
        cStageBoxMicPreDriver::SetTrimWriter(&RecordTrim);
        Build();
    }

    ~MicPreampTest() override
    {
        mDriver.reset();
        mSystem.DeliverAll();
        cStageBoxMicPreDriver::SetTrimWriter(nullptr);
    }

    // Builds the bank again on the same storage file, as a restart does.
    void Build()
    {
        mDriver.reset();
        mSystem.DeliverAll();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x10000, false, true);
        mDriver = std::make_unique<cStageBoxMicPreDriver>(mUSB, *mStorage, nullptr);
        mSystem.DeliverAll();
    }

    cAnalogueInput& Input(UWORD input) { return *mDriver->GetAnalogueInput(input); }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cStageBoxMicPreDriver> mDriver;
};

TEST_F(MicPreampTest, FreshStorageGivesEveryPreampTwentySevenDecibelsWithPadAndPhantomPowerOff)
{
    for (UWORD input = 0; input < cStageBoxMicPreDriver::kNumberOfInputs; ++input) {
        char name[64];
        std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", input + 1);
        cNetObject* object = gRegistryRouter->FindObjectByName(name);
        ASSERT_EQ(object, mDriver->GetAnalogueInput(input)) << name;
        EXPECT_EQ(object->GetNumberOfParameters(), 6);
        EXPECT_EQ(Input(input).GetGain(), 6912);
        EXPECT_FALSE(Input(input).GetPad());
        EXPECT_FALSE(Input(input).GetPhantomPower());
        EXPECT_EQ(mDriver->GetPreampCode(input), 0x14);
        EXPECT_EQ(mDriver->GetTrim(input), 0);
    }
    for (UWORD byte = 0; byte < 16; ++byte)
        EXPECT_EQ(mDriver->GetSwitchBits(byte), 0x00) << byte;
    EXPECT_EQ(gTrims.size(), 64u);
    EXPECT_EQ(mUSB.GetPortPin(11), std::optional<bool>(false));
    EXPECT_EQ(mDriver->GetAnalogueInput(64), nullptr);

    // The first transfer takes every change flag; then nothing is due.
    EXPECT_TRUE(mDriver->USBSetup());
    EXPECT_FALSE(mDriver->IsBankChanged(0));
    EXPECT_FALSE(mDriver->USBSetup());

    // Values survive a restart.
    PostToObject(mSystem, Input(3), cAnalogueInput::kGain, GainBytes(40 * 256));
    PostToObject(mSystem, Input(3), cAnalogueInput::kPad, {1});
    Build();
    EXPECT_EQ(Input(3).GetGain(), 40 * 256);
    EXPECT_TRUE(Input(3).GetPad());
    EXPECT_EQ(mDriver->GetSwitchBits(0), 0x80);
}

TEST_F(MicPreampTest, WholeDecibelChangesOfTheGainAreReportedAsTrackingDeltas)
{
    cRecordingNetObject follower("Gain Tracker", 3);
    AddListener(mSystem, Input(0), cAnalogueInput::kGainTrackingDelta, follower, PARAMETER_BASE + 0, false);
    AddListener(mSystem, Input(0), cAnalogueInput::kGainNoTracking, follower, PARAMETER_BASE + 1, false);
    auto deltas = [&] {
        std::vector<SWORD> values;
        for (const cKVNetMessage& message : follower.ReceivedWithMethod(PARAMETER_BASE + 0))
            values.push_back(message.GetDataBufferSWORD(0));
        follower.ClearReceived();
        return values;
    };

    PostToObject(mSystem, Input(0), cAnalogueInput::kGain, GainBytes(6912 + 230));
    EXPECT_TRUE(deltas().empty());
    PostToObject(mSystem, Input(0), cAnalogueInput::kGain, GainBytes(28 * 256));
    EXPECT_EQ(deltas(), std::vector<SWORD>{-256});
    // The gain also travels on the untracked parameter, so both views stay alike.
    PostToObject(mSystem, Input(0), cAnalogueInput::kGain, GainBytes(29 * 256));
    ASSERT_EQ(follower.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(follower.ReceivedWithMethod(PARAMETER_BASE + 1)[0].GetDataBufferUWORD(0), GainToUWORD(29 * 256));
    follower.ClearReceived();

    // The untracked gain moves the reference without a delta.
    PostToObject(mSystem, Input(0), cAnalogueInput::kGainNoTracking, GainBytes(40 * 256));
    EXPECT_TRUE(deltas().empty());
    PostToObject(mSystem, Input(0), cAnalogueInput::kGain, GainBytes(41 * 256));
    EXPECT_EQ(deltas(), std::vector<SWORD>{-256});
    PostToObject(mSystem, Input(0), cAnalogueInput::kGain, GainBytes(38 * 256));
    EXPECT_EQ(deltas(), std::vector<SWORD>{768});

    // A gain that is not a whole word is refused.
    PostToObject(mSystem, Input(0), cAnalogueInput::kGain, {0x9C});
    EXPECT_EQ(Input(0).GetGain(), 38 * 256);
}

// Pad and phantom power switch behind a mute: muted on the first tick, switched five ticks
// later, unmuted twenty ticks after the switch.
TEST_F(MicPreampTest, PhantomPowerSwitchesBehindTheMute)
{
    PostToObject(mSystem, Input(5), cAnalogueInput::kGain, GainBytes(53 * 256));
    gTrims.clear();
    PostToObject(mSystem, Input(5), cAnalogueInput::kPhantomPower, {1});
    EXPECT_TRUE(Input(5).GetPhantomPower());
    const UBYTE phantomBit = 1u << 2;
    EXPECT_EQ(mDriver->GetSwitchBits(1) & phantomBit, 0);

    mSystem.Tick();
    EXPECT_EQ(gTrims, (std::vector<std::pair<int, int>>{{5, SWORD(0x8001)}}));
    mSystem.Tick(4);
    EXPECT_EQ(mDriver->GetSwitchBits(1) & phantomBit, 0);
    mSystem.Tick();
    EXPECT_EQ(mDriver->GetSwitchBits(1) & phantomBit, phantomBit);
    mSystem.Tick(19);
    EXPECT_EQ(gTrims.size(), 1u);
    mSystem.Tick();
    ASSERT_EQ(gTrims.size(), 2u);
    EXPECT_EQ(gTrims[1], (std::pair<int, int>{5, 256}));

    // A pad change during the sequence starts it again from the mute.
    gTrims.clear();
    PostToObject(mSystem, Input(5), cAnalogueInput::kPhantomPower, {0});
    mSystem.Tick(3);
    PostToObject(mSystem, Input(5), cAnalogueInput::kPad, {1});
    mSystem.Tick(5);
    EXPECT_EQ(mDriver->GetSwitchBits(1) & (phantomBit | phantomBit << 1), phantomBit);
    mSystem.Tick();
    EXPECT_EQ(mDriver->GetSwitchBits(1) & (phantomBit | phantomBit << 1), phantomBit << 1);
}

TEST_F(MicPreampTest, GainsPickTheirPreampCodeAndTrim)
{
    struct sCase
    {
        SWORD mGain;
        UBYTE mCode;
        SWORD mTrim;
    };
    const sCase cases[] = {
        {-1, 0x88, -256},       {0, 0x88, -256},       {4 * 256 + 255, 0x88, 768}, {6912, 0x14, 0},
        {52 * 256, 0x77, 0},    {53 * 256, 0x77, 256}, {15360, 0x77, 2048},        {15361, 0x77, 2048},
        {32767, 0x77, 2048},    {8 * 256, 0x48, 0},
    };
    for (const sCase& test : cases) {
        gTrims.clear();
        mDriver->SetGain(7, test.mGain);
        EXPECT_EQ(mDriver->GetPreampCode(7), test.mCode) << test.mGain;
        EXPECT_EQ(mDriver->GetTrim(7), test.mTrim) << test.mGain;
        EXPECT_EQ(gTrims, (std::vector<std::pair<int, int>>{{7, test.mTrim}})) << test.mGain;
    }
    EXPECT_EQ(DELUXE_MIC_PRE_LOOKUP[0].mCode, 0xC0);
    EXPECT_EQ(DELUXE_MIC_PRE_LOOKUP[0].mTrim, -2048);
    EXPECT_EQ(DELUXE_MIC_PRE_LOOKUP[46].mCode, 0xB9);
    EXPECT_EQ(DELUXE_MIC_PRE_LOOKUP[60].mCode, 0xBD);
    EXPECT_EQ(DELUXE_MIC_PRE_LOOKUP[60].mTrim, 2048);

    // Out of range or offline, nothing changes.
    gTrims.clear();
    mDriver->SetGain(64, 6912);
    mUSB.SetHardwareOffline(true);
    mDriver->SetGain(7, 6912);
    mDriver->SetPad(7, false);
    mUSB.SetHardwareOffline(false);
    EXPECT_EQ(mDriver->GetPreampCode(7), 0x48);
    EXPECT_EQ(mDriver->GetSwitchBits(1), 0x00);
    EXPECT_TRUE(gTrims.empty());
}

TEST_F(MicPreampTest, StatusRecordsAreReadWrittenAndAppliedRelatively)
{
    cRecordingNetObject requester("Scene Requester", 1);
    auto reply = LastReplyOf(RequestFromObject(mSystem, Input(2), M_ALL_GET_CURRENT_STORE, {}, requester));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 0x1B, 0x00, 0, 0}));

    PostToObject(mSystem, Input(2), M_ALL_SET_CURRENT_STORE, {1, 0x37, 0x00, 1, 0});
    EXPECT_EQ(Input(2).GetGain(), 55 * 256);
    EXPECT_TRUE(Input(2).GetPad());
    // Another version, or a short record, changes nothing.
    PostToObject(mSystem, Input(2), M_ALL_SET_CURRENT_STORE, {2, 0x10, 0x00, 0, 1});
    PostToObject(mSystem, Input(2), M_ALL_SET_CURRENT_STORE, {1, 0x10, 0x00});
    EXPECT_EQ(Input(2).GetGain(), 55 * 256);
    EXPECT_FALSE(Input(2).GetPhantomPower());

    // Earlier 20 dB, later 30 dB on a current 55 dB: clamped to 60 dB, nothing applied.
    reply = LastReplyOf(RequestFromObject(mSystem, Input(2), M_ALL_RELATIVE_UPDATE_CURRENT_STORE,
                                          {1, 0x14, 0x00, 0, 0, 1, 0x1E, 0x00, 0, 0}, requester));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 0x3C, 0x00, 1, 0}));
    EXPECT_EQ(Input(2).GetGain(), 55 * 256);
    reply = LastReplyOf(RequestFromObject(mSystem, Input(2), M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {1, 0x14}, requester));
    EXPECT_EQ(reply.first, M_REPLY_FAIL);

    // While tracking changes, an unchanged preamp has nothing to give.
    PostToObject(mSystem, Input(2), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    reply = LastReplyOf(RequestFromObject(mSystem, Input(2), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, requester));
    EXPECT_EQ(reply.first, M_REPLY_FAIL);

    PostToObject(mSystem, Input(2), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(Input(2).GetGain(), 6912);
    EXPECT_FALSE(Input(2).GetPad());
}

TEST_F(MicPreampTest, PreviewKeepsTheHardwareValuesAndRestoresThemAfterwards)
{
    mDriver->SetHardwareOffline(true);
    EXPECT_TRUE(mDriver->IsHardwareOffline());
    PostToObject(mSystem, Input(9), cAnalogueInput::kGain, GainBytes(50 * 256));
    EXPECT_EQ(Input(9).GetGain(), 50 * 256);
    mDriver->SetHardwareOffline(false);
    EXPECT_FALSE(mDriver->IsHardwareOffline());
    EXPECT_EQ(Input(9).GetGain(), 6912);
}

} // namespace
