#include "IPController/Common/IPCtlrManagerBase.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "tests/StageBox/AudioCore/AudioCoreFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class AudioCoreNamesTest : public AudioCoreFixture
{
protected:
    cRecordingEventLogger mLog;
};

struct sStripRange
{
    eChannelStripType mType;
    // The first number the strip's store does not hold; 0 for a strip type without a store.
    UBYTE mFirstBadNumber;
};

TEST_F(AudioCoreNamesTest, NumbersAStoreDoesNotHoldChangeNothingAndTheLastOneItHoldsWorks)
{
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, false, 0, 0, 1));
    cAudioCoreDM& core = *mCore;
    const sStripRange ranges[] = {
        {CST_INPUT, 128},        {CST_MONO_GROUP, 64},     {CST_STEREO_GROUP, 32},   {CST_MONO_AUX, 64},
        {CST_STEREO_AUX, 32},    {CST_MONO_FX_SEND, 16},   {CST_STEREO_FX_SEND, 16}, {CST_MAIN, 6},
        {CST_MONO_MATRIX, 64},   {CST_STEREO_MATRIX, 32},  {CST_FX_RETURN, 16},      {CST_DCA, 24},
        {CST_NONE, 0},           {CST_UNUSED, 0},          {CST_MIDI_STRIP, 0},      {eChannelStripType(0xFFFFFFFF), 0},
        {CST_MONO_WEDGE, 0},     {CST_STEREO_IEM, 0},
    };
    for (const sStripRange& range : ranges) {
        SCOPED_TRACE(std::to_string(range.mType));
        if (range.mFirstBadNumber > 0) {
            const UBYTE last = UBYTE(range.mFirstBadNumber - 1);
            core.SetChannelName(range.mType, last, "Overhead Left");
            EXPECT_STREQ(core.GetChannelName(range.mType, last), "Overhead");
            core.SetChannelColour(range.mType, last, LCD_BACKLIGHT_PURPLE);
            EXPECT_EQ(core.GetChannelColour(range.mType, last), LCD_BACKLIGHT_PURPLE);
        }
        mLog.Clear();
        for (const UBYTE bad : {range.mFirstBadNumber, UBYTE(255)}) {
            core.SetChannelName(range.mType, bad, "Refused");
            core.SetChannelColour(range.mType, bad, LCD_BACKLIGHT_RED);
            EXPECT_EQ(core.GetChannelName(range.mType, bad), nullptr);
            EXPECT_EQ(core.GetChannelColour(range.mType, bad), LCD_BACKLIGHT_UNLIT);
        }
        EXPECT_EQ(mLog.ErrorCount(), 0);
    }
}

TEST_F(AudioCoreNamesTest, AColourAboveWhiteAndAMissingNameChangeNothing)
{
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, false, 0, 0, 1));
    cAudioCoreDM& core = *mCore;
    core.SetChannelName(CST_MONO_AUX, 1, "Wedge 2");
    core.SetChannelColour(CST_MONO_AUX, 1, LCD_BACKLIGHT_WHITE);
    for (const int colour : {8, 200, 0xFFFF})
        core.SetChannelColour(CST_MONO_AUX, 1, eLCDBacklightColours(colour));
    core.SetChannelName(CST_MONO_AUX, 1, nullptr);
    EXPECT_EQ(core.GetChannelColour(CST_MONO_AUX, 1), LCD_BACKLIGHT_WHITE);
    EXPECT_STREQ(core.GetChannelName(CST_MONO_AUX, 1), "Wedge 2");
}

struct sMainNameCase
{
    const char* mWhat;
    sMixerConfigurationSettings mConfiguration;
    // The main whose name a main shows: itself unless it is the right half of a stereo main.
    UBYTE mShown[6];
};

TEST_F(AudioCoreNamesTest, TheRightHalfOfAStereoMainShowsItsLeftHalfsNameButKeepsItsColour)
{
    const sMainNameCase cases[] = {
        {"surround, stereo LR", MixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5_1, true, 0, 0, 0),
         {0, 0, 2, 3, 4, 4}},
        {"surround, mono LR", MixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5_1, false, 0, 0, 0),
         {0, 1, 2, 3, 4, 5}},
    };
    for (const sMainNameCase& test : cases) {
        SCOPED_TRACE(test.mWhat);
        Build(test.mConfiguration);
        const char* names[6] = {"Main L", "Main R", "Centre", "Mono", "Surr L", "Surr R"};
        for (UBYTE main = 0; main < 6; ++main) {
            mCore->SetChannelName(CST_MAIN, main, names[main]);
            mCore->SetChannelColour(CST_MAIN, main, eLCDBacklightColours(main + 1));
        }
        for (UBYTE main = 0; main < 6; ++main) {
            EXPECT_STREQ(mCore->GetChannelName(CST_MAIN, main), names[test.mShown[main]]);
            EXPECT_EQ(mCore->GetChannelColour(CST_MAIN, main), eLCDBacklightColours(main + 1));
        }
        TearDownCore();
    }
}

struct sForwarderCase
{
    const char* mWhat;
    std::function<void(cAudioCoreDM&, UBYTE)> mCall;
    UBYTE mFirstBadNumber;
};

TEST_F(AudioCoreNamesTest, TheMappersNumbersBeyondTheRackAreRefusedWithATrace)
{
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1));
    const sForwarderCase cases[] = {
        {"insert 1", [](cAudioCoreDM& core, UBYTE n) { core.AssignInputInsert1(n, true, true); }, 128},
        {"insert 2", [](cAudioCoreDM& core, UBYTE n) { core.AssignInputInsert2(n, true, false); }, 128},
        {"mix insert", [](cAudioCoreDM& core, UBYTE n) { core.AssignMixInsert(n, true, true); }, 64},
        {"external input muted", [](cAudioCoreDM& core, UBYTE n) { core.MuteExternalInput(n, -32767); }, 64},
        {"external input back", [](cAudioCoreDM& core, UBYTE n) { core.UnMuteExternalInput(n); }, 64},
        {"short return", [](cAudioCoreDM& core, UBYTE n) { core.FXHasShortReturn(n, true); }, 16},
        {"short send", [](cAudioCoreDM& core, UBYTE n) { core.FXHasShortSend(n, true); }, 16},
        {"FX inserted", [](cAudioCoreDM& core, UBYTE n) { core.FXIsInserted(n, false); }, 16},
    };
    for (const sForwarderCase& test : cases) {
        SCOPED_TRACE(test.mWhat);
        mLog.Clear();
        test.mCall(*mCore, UBYTE(test.mFirstBadNumber - 1));
        Deliver();
        EXPECT_EQ(mLog.ErrorCount(), 0);
        test.mCall(*mCore, test.mFirstBadNumber);
        test.mCall(*mCore, 255);
        EXPECT_EQ(mLog.ErrorCount(), 2);
    }
    EXPECT_TRUE(mCore->mFXManagerDrivers[15]->IsWetDryBypassed());
}

TEST_F(AudioCoreNamesTest, ExpanderLocationsAndDevicesBeyondTheRacksAreRefusedWithATrace)
{
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1));
    struct sDevice
    {
        eQSnakeLocation mLocation;
        eQSnakeDevice mDevice;
        int mTraces;
    };
    const sDevice devices[] = {
        {QSNAKE_LOCATION_RACK, QSNAKE_DEVICE_0, 0},
        {QSNAKE_LOCATION_IO_PORT_3, QSNAKE_DEVICE_9, 0},
        {eQSnakeLocation(4), QSNAKE_DEVICE_0, 2},
        {eQSnakeLocation(0xFFFFFFFF), QSNAKE_DEVICE_0, 2},
        {QSNAKE_LOCATION_RACK, eQSnakeDevice(10), 2},
        {QSNAKE_LOCATION_IO_PORT_1, eQSnakeDevice(256), 2},
    };
    for (const sDevice& device : devices) {
        SCOPED_TRACE(std::to_string(device.mLocation) + " " + std::to_string(device.mDevice));
        mLog.Clear();
        mCore->QSnakeDeviceStatusChanging(device.mLocation, device.mDevice, QSNAKE_UNIT_FOUR_SLOTS);
        mCore->QSnakeDeviceStatusChanged(device.mLocation, device.mDevice, QSNAKE_UNIT_FOUR_SLOTS);
        Deliver();
        EXPECT_EQ(mLog.CountErrors("Unhandled Q-Snake Status Changed") + mLog.CountErrors("out of range"),
                  device.mTraces);
    }
}

TEST_F(AudioCoreNamesTest, TheEditorsSuppressionReachesTheRackModel)
{
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1));
    for (const bool suppress : {true, false}) {
        mCore->SetSuppressEditorLocalDependencies(suppress);
        EXPECT_EQ(mCore->mFollowPanSettings->SuppressEditorLocalDependencies(), suppress);
        EXPECT_EQ(mCore->mInputMixerDriver->GetInputMixer()->SuppressEditorLocalDependencies(), suppress);
        const cIPCtlrStageBoxManagerHolder* holder = mCore->GetIPCtlrManagerHolder();
        ASSERT_NE(holder, nullptr);
        for (int place = 0; place < holder->GetNumberOfManagers(); ++place)
            EXPECT_EQ(holder->GetManager(place)->IsLocalDeviceLinking(), !suppress) << "manager " << place;
    }
}

} // namespace
