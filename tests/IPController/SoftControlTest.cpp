#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/SoftControls/ChannelSoftControls.h"
#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftControls/LevelSoftControl.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "tests/IPController/SoftControlFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;
using tReports = std::vector<std::pair<UWORD, eRGBLEDColours>>;
using tColours = std::vector<eRGBLEDColours>;

const sChannelStripKey kControlInput{CST_INPUT, 3};

class cSoftControlTest : public ::testing::Test
{
protected:
    cSoftControlFixture mRack;
    cSoftControlFactoryBase mFactory;
};

// The switch control of a key takes its presses and lights nothing; the LED control reports each
// change once, and colour 0 when it goes while lit.
TEST_F(cSoftControlTest, OnlyTheLEDControlReportsAndOnlyItsChanges)
{
    const cChannelBasedSoftSetting setting(SF_MUTE, RGB_LED_RED, kControlInput);
    auto control = mRack.Build(mFactory, setting, false, 4);
    auto led = mRack.Build(mFactory, setting, true, 4);
    EXPECT_EQ(control->GetName(), std::string("Test Soft Switch Control 4 : Function ID 2"));
    EXPECT_EQ(led->GetName(), std::string("Test Soft LED Control 4 : Function ID 2"));
    mRack.Press(*control);
    EXPECT_EQ(mRack.Received("Input Mixer", 0x3183), (tPayloads{{1}}));
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{4, RGB_LED_RED}})) << "the LED control heard the mute";
    mRack.Set("Input Mixer", 0x3183, {1});
    mRack.Set("Input Mixer", 0x3183, {1});
    EXPECT_EQ(mRack.mLEDs.mReports.size(), 1u);
    led.reset();
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{4, RGB_LED_RED}, {4, RGB_LED_OFF}}));
    control.reset();
    EXPECT_EQ(mRack.mLEDs.mReports.size(), 2u);
}

// "On" is lit while the channel plays, "Mute" while it is muted; a press toggles what it heard.
TEST_F(cSoftControlTest, OnAndMuteLightOppositely)
{
    auto on = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_ON, RGB_LED_GREEN, kControlInput), true, 0);
    auto mute = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, kControlInput), true, 1);
    mRack.Set("Input Mixer", 0x3183, {0});
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{0, RGB_LED_GREEN}}));
    mRack.Set("Input Mixer", 0x3183, {1});
    EXPECT_EQ(mRack.mLEDs.Of(0), (tColours{RGB_LED_GREEN, RGB_LED_OFF}));
    EXPECT_EQ(mRack.mLEDs.Of(1), (tColours{RGB_LED_RED}));
    auto key = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, kControlInput), false, 1);
    mRack.Set("Input Mixer", 0x3183, {1});
    mRack.ClearReceived();
    mRack.Press(*key);
    EXPECT_EQ(mRack.Received("Input Mixer", 0x3183), (tPayloads{{0}}));
}

TEST_F(cSoftControlTest, AMuteGroupKeyLinksTheDCAMute)
{
    auto led = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_MUTE_GROUP_ON, RGB_LED_GREEN, {CST_DCA, 26}), true);
    mRack.Set("DCA Levels and Mutes", 0x103A, {0});
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{0, RGB_LED_GREEN}}));
    EXPECT_TRUE(led->MixerConfigurationDependent());
    EXPECT_FALSE(led->InputConfigurationDependent());

    // A mute group key on a DCA or a channel mutes nothing.
    auto dca = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_MUTE_GROUP, RGB_LED_GREEN, {CST_DCA, 3}), false, 1);
    auto input = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_MUTE_GROUP, RGB_LED_GREEN, kControlInput), false, 2);
    mRack.ClearReceived();
    mRack.Press(*dca);
    mRack.Press(*input);
    EXPECT_TRUE(mRack.Object("DCA Levels and Mutes").Received().empty());
    EXPECT_TRUE(mRack.Object("Input Mixer").Received().empty());
}

// Level Up from off lands on -40 dB; Level Down below -40 dB turns the channel off.
TEST_F(cSoftControlTest, LevelStepsStopAtMinus40dB)
{
    struct sCase
    {
        eSoftFunction mFunction;
        UWORD mFrom, mMinimum, mMaximum, mSent;
    };
    const sCase cases[] = {
        {SF_LEVEL_UP, 0, 0, 0x8000, 0x5800},
        {SF_LEVEL_UP, 0x7F00, 0, 0x8000, 0x8000},
        {SF_LEVEL_UP, 0x8000, 0, 0x8000, 0x8000},
        {SF_LEVEL_DOWN, 0x5900, 0, 0x8000, 0},
        {SF_LEVEL_DOWN, 0x7000, 0x6F00, 0x8000, 0x6F00},
        {SF_LEVEL_DOWN, 0x6000, 0x7000, 0x8000, 0x6000},
        {SF_LEVEL_DOWN, 0x5000, 0x5400, 0x8000, 0},
    };
    for (const sCase& item : cases) {
        SCOPED_TRACE(testing::Message() << item.mFunction << " from 0x" << std::hex << item.mFrom);
        auto key = mRack.Build(mFactory, cLevelSoftSetting(item.mFunction, RGB_LED_GREEN, kControlInput, item.mMinimum,
                                                           item.mMaximum),
                               false);
        mRack.Set("Input Mixer", 0x3003, {UBYTE(item.mFrom >> 8), UBYTE(item.mFrom)});
        mRack.ClearReceived();
        mRack.Press(*key);
        mRack.Release(*key);
        EXPECT_EQ(mRack.Received("Input Mixer", 0x3003), (tPayloads{{UBYTE(item.mSent >> 8), UBYTE(item.mSent)}}));
    }
}

// Held, a level key steps once at the press and then once a tick from the 12th tick on.
TEST_F(cSoftControlTest, AHeldLevelKeyRepeatsFromTheTwelfthTick)
{
    auto key = mRack.Build(mFactory, cLevelSoftSetting(SF_LEVEL_UP, RGB_LED_GREEN, kControlInput, 0, 0xC000), false);
    mRack.Set("Input Mixer", 0x3003, {0x60, 0x00});
    mRack.ClearReceived();
    mRack.Press(*key);
    mRack.Tick(11);
    EXPECT_EQ(mRack.Received("Input Mixer", 0x3003).size(), 1u);
    mRack.Tick(4);
    EXPECT_EQ(mRack.Received("Input Mixer", 0x3003).size(), 5u);
    mRack.Release(*key);
    mRack.Tick(5);
    const tPayloads sent = mRack.Received("Input Mixer", 0x3003);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent.back(), (std::vector<UBYTE>{0x67, 0x80})) << "five steps of 384 from 0x6000";
}

// "Fader Start" pulses for five ticks each time the fader opens; "Fader On-Off" shows it open.
TEST_F(cSoftControlTest, FaderIndicatorsFollowTheFader)
{
    auto start = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_FADER_START, RGB_LED_RED, kControlInput), true, 0);
    auto onOff = mRack.Build(mFactory, cChannelBasedSoftSetting(SF_FADER_ON_OFF, RGB_LED_RED, kControlInput), true, 1);
    mRack.Set("Input Mixer", 0x3003, {0x70, 0x00});
    EXPECT_EQ(mRack.mLEDs.Of(0), (tColours{RGB_LED_RED}));
    EXPECT_EQ(mRack.mLEDs.Of(1), (tColours{RGB_LED_RED}));
    mRack.Tick(4);
    mRack.Set("Input Mixer", 0x3003, {0x71, 0x00});
    EXPECT_EQ(mRack.mLEDs.mReports.size(), 2u) << "an open fader moving changes nothing";
    mRack.Tick(1);
    EXPECT_EQ(mRack.mLEDs.mReports.back(), (std::pair<UWORD, eRGBLEDColours>{0, RGB_LED_OFF}));
    mRack.Set("Input Mixer", 0x3003, {0, 0});
    EXPECT_EQ(mRack.mLEDs.mReports.back(), (std::pair<UWORD, eRGBLEDColours>{1, RGB_LED_OFF}));
}

// An AMM key in mode 0 shows its mixer in (not bypassed); in mode 1 its input active.
TEST_F(cSoftControlTest, AMMKeysShowTheMixerInOrTheInputActive)
{
    auto mixer = mRack.Build(mFactory, cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_IN_OUT, AMM_3, 0), true, 0);
    auto input = mRack.Build(mFactory, cAMMSoftSetting(RGB_LED_BLUE, AMM_MODE_CHANNEL_ACTIVE, AMM_1, 9), true, 1);
    mRack.Set("AutoMicMixer", 0x128F + 2, {1});
    mRack.Set("AutoMicMixer", 0x128F + 2, {0});
    mRack.Set("AutoMicMixer", 0x1001 + 9, {1});
    EXPECT_EQ(mRack.mLEDs.Of(0), (tColours{RGB_LED_GREEN, RGB_LED_OFF, RGB_LED_GREEN}))
        << "in from the link's first value";
    EXPECT_EQ(mRack.mLEDs.Of(1), (tColours{RGB_LED_BLUE}));
    auto key = mRack.Build(mFactory, cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_IN_OUT, AMM_3, 0), false);
    mRack.ClearReceived();
    mRack.Press(*key);
    EXPECT_EQ(mRack.Received("AutoMicMixer", 0x128F + 2), (tPayloads{{1}}));
    // An AMM out of range makes no link.
    auto outOfRange = mRack.Build(mFactory, cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_IN_OUT, eAMMNumber(9), 0), false);
    mRack.ClearReceived();
    mRack.Press(*outOfRange);
    EXPECT_TRUE(mRack.Object("AutoMicMixer").Received().empty());
}

TEST_F(cSoftControlTest, CustomMIDIKeysSendTheirStrings)
{
    auto key = mRack.Build(mFactory, cCustomMIDISoftSetting(RGB_LED_RED, {0x90, 0x40, 0x7F}, {}), false);
    mRack.Press(*key);
    mRack.Release(*key);
    EXPECT_EQ(mRack.Received("Surface MIDI Manager", 0x1001), (tPayloads{{0x90, 0x40, 0x7F}}));
}

// PAFL Clear sends the clear command of its bus and shows whether any PAFL of it is on.
TEST_F(cSoftControlTest, PAFLClearClearsItsBus)
{
    auto key = mRack.Build(mFactory, cPAFLClearSoftSetting(RGB_LED_YELLOW, 1, false), false);
    auto led = mRack.Build(mFactory, cPAFLClearSoftSetting(RGB_LED_YELLOW, 1, false), true);
    mRack.Set("DCA Levels and Mutes", 0x118B, {1});
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{0, RGB_LED_YELLOW}}));
    mRack.Press(*key);
    EXPECT_EQ(mRack.Received("DCA Levels and Mutes", 0x1195), (tPayloads{{}}));
}

// A scene key recalls its scene through its role's current-scene parameter and is lit while it
// is the current scene; a scene out of range links nothing.
TEST_F(cSoftControlTest, SceneRecallKeysWorkOnTheirRole)
{
    auto key = mRack.Build(mFactory, cSceneRecallSoftSetting(RGB_LED_GREEN, 12), false);
    auto led = mRack.Build(mFactory, cSceneRecallSoftSetting(RGB_LED_GREEN, 12), true);
    mRack.Press(*key);
    EXPECT_EQ(mRack.Received("Surface Scene Manager", 0x1000), (tPayloads{{0, 12}}));
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{0, RGB_LED_GREEN}}));
    mRack.Set("Surface Scene Manager", 0x1000, {0, 13});
    EXPECT_EQ(mRack.mLEDs.mReports.back(), (std::pair<UWORD, eRGBLEDColours>{0, RGB_LED_OFF}));

    auto tooHigh = mRack.Build(mFactory, cSceneRecallSoftSetting(RGB_LED_GREEN, 600), false);
    mRack.ClearReceived();
    mRack.Press(*tooHigh);
    EXPECT_TRUE(mRack.Object("Surface Scene Manager").Received().empty());
}

TEST_F(cSoftControlTest, StaticOutputsAndLCDViewsLightAtOnce)
{
    auto staticLED = mRack.Build(mFactory, cLEDOnlySoftSetting(RGB_LED_CYAN), true, 2);
    auto dark = mRack.Build(mFactory, cLEDOnlySoftSetting(RGB_LED_OFF), true, 3);
    const cIPCtlrSoftControlFactory controllers;
    const cIPCtlrLCDViewSoftSetting viewSetting(RGB_LED_YELLOW);
    auto view = controllers.FromSoftSetting(&viewSetting, 5, true, &mRack.mLEDs, "Test", mRack.mHelpers.get(),
                                            "Surface MIDI Manager");
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{2, RGB_LED_CYAN}, {5, RGB_LED_YELLOW}}));
}

// Init starts a control afresh: unlit without a report, and lit next in the new setting's colour.
TEST_F(cSoftControlTest, InitStartsUnlitInTheNewSettingsColour)
{
    auto control = mRack.Build(mFactory, cLEDOnlySoftSetting(RGB_LED_CYAN), true, 2);
    control->SetDirty(true);
    control->Init(cLEDOnlySoftSetting(RGB_LED_MAGENTA), true, &mRack.mLEDs);
    EXPECT_FALSE(control->GetLEDState());
    EXPECT_FALSE(control->IsDirty());
    EXPECT_EQ(control->GetColour(), RGB_LED_MAGENTA);
    control->SetLEDState(true);
    EXPECT_EQ(mRack.mLEDs.mReports, (tReports{{2, RGB_LED_CYAN}, {2, RGB_LED_MAGENTA}}));
    control->Init(cLEDOnlySoftSetting(RGB_LED_MAGENTA), false, nullptr);
    EXPECT_FALSE(control->IsLED());
    control->SetLEDState(true);
    control.reset();
    EXPECT_EQ(mRack.mLEDs.mReports.size(), 2u) << "without a callback nothing is reported";
}

// Each factory runs its side's functions; any other becomes an unused control, reported.
TEST_F(cSoftControlTest, FactoriesBuildTheirSidesFunctionsOnly)
{
    const cIPCtlrSoftControlFactory controllers;
    const cChannelBasedSoftSetting select(SF_SEL, RGB_LED_GREEN, kControlInput);
    auto control = controllers.FromSoftSetting(&select, 0, false, nullptr, "Test", mRack.mHelpers.get(), "Metering Repeater");
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(control.get()), nullptr);
    EXPECT_TRUE(mRack.mSystem.Log().HasError("Unhandled soft funtion: 3"));
    const cIPCtlrLayerSoftSetting layer(RGB_LED_GREEN, 2);
    EXPECT_NE(dynamic_cast<cIPCtlrLayerSoftControl*>(
                  controllers.FromSoftSetting(&layer, 1, false, nullptr, "Test", nullptr, "Metering Repeater").get()),
              nullptr)
        << "the controller kinds need no helpers";
    EXPECT_EQ(mFactory.FromSoftSetting(nullptr, 0, false, nullptr, "Test", mRack.mHelpers.get()), nullptr);
    EXPECT_TRUE(mRack.mSystem.Log().HasError("SoftSetting cannot be NULL"));
    EXPECT_EQ(mFactory.FromSoftSetting(&select, 0, false, nullptr, "Test", nullptr), nullptr);
    EXPECT_TRUE(mRack.mSystem.Log().HasError("SoftControlAssignmentHelpers cannot be NULL"));
    const cUnusedSoftSetting unknown(eSoftFunction(40));
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(mRack.Build(mFactory, unknown, false).get()), nullptr);
    EXPECT_TRUE(mRack.mSystem.Log().HasError("Unhandled soft funtion: 40"));
}

} // namespace
