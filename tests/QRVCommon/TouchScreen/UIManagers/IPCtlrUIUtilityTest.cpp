#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIUtility.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/RackConfigurationFixture.h"

namespace {

class cIPCtlrUIUtilityTest : public cRackConfigurationFixture
{
};

TEST_F(cIPCtlrUIUtilityTest, DefaultKeySettingsFollowTheFunctionAndTheStrip)
{
    const sChannelStripKey none;
    const sChannelStripKey input = Key(CST_INPUT, 4);
    const sChannelStripKey aux = Key(CST_MONO_AUX, 0);
    struct sCase
    {
        eSoftFunction mFunction;
        sChannelStripKey mChannel;
        sChannelStripKey mMix;
        eSoftFunction mExpectedFunction;
        eRGBLEDColours mExpectedColour;
    };
    const sCase cases[] = {
        {SF_MUTE, none, none, SF_UNUSED, RGB_LED_OFF},
        {SF_MUTE, input, none, SF_MUTE, RGB_LED_RED},
        {SF_FADER_START, input, none, SF_FADER_START, RGB_LED_RED},
        {SF_SEL, input, none, SF_SEL, RGB_LED_GREEN},
        {SF_MIX, aux, none, SF_MIX, RGB_LED_BLUE},
        {SF_PAFL, input, none, SF_PAFL, RGB_LED_YELLOW},
        {SF_PAFL, Key(CST_MONO_WEDGE, 0), none, SF_UNUSED, RGB_LED_OFF},
        {SF_PAFL, Key(CST_STEREO_IEM, 1), none, SF_UNUSED, RGB_LED_OFF},
        {SF_LEVEL_DOWN, input, none, SF_LEVEL_DOWN, RGB_LED_GREEN},
        {SF_SEND_LEVEL_UP, input, Key(CST_MAIN, 0), SF_UNUSED, RGB_LED_OFF},
        {SF_SEND_LEVEL_UP, input, none, SF_UNUSED, RGB_LED_OFF},
        {SF_TALKBACK_ASSIGN, Key(CST_MONO_FX_SEND, 0), none, SF_UNUSED, RGB_LED_OFF},
        {SF_TALKBACK_ASSIGN, aux, none, SF_TALKBACK_ASSIGN, RGB_LED_GREEN},
        {SF_TALKBACK_ASSIGN, input, none, SF_UNUSED, RGB_LED_OFF},
        {SF_SCENE_CONTROL, input, none, SF_UNUSED, RGB_LED_OFF},
        {eSoftFunction(40), input, none, SF_UNUSED, RGB_LED_OFF},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mFunction));
        const std::unique_ptr<cSoftSetting> setting = cIPCtlrUIUtility::CreateSoftSetting(c.mFunction, c.mChannel,
                                                                                           c.mMix, 3);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->GetFunction(), c.mExpectedFunction);
        EXPECT_EQ(setting->GetColour(), c.mExpectedColour);
    }
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid channel based soft key function: 17"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid channel based soft key function: 40"), 1);

    const auto pafl = cIPCtlrUIUtility::CreateSoftSetting(SF_PAFL, input, none, 3);
    EXPECT_EQ(static_cast<const cPAFLSoftSetting&>(*pafl).GetPAFLNumber(), 3);
    const auto send = cIPCtlrUIUtility::CreateSoftSetting(SF_SEND_LEVEL_UP, input, aux, 0);
    const auto& sendLevel = static_cast<const cSendLevelSoftSetting&>(*send);
    EXPECT_EQ(sendLevel.GetChannelStripKey(), input);
    EXPECT_EQ(sendLevel.GetDestinationChannelStripKey(), aux);
    EXPECT_EQ(sendLevel.GetMinimumLevel(), 0);
    EXPECT_EQ(sendLevel.GetMaximumLevel(), 0x8A00);
    EXPECT_EQ(sendLevel.GetColour(), RGB_LED_GREEN);
}

TEST_F(cIPCtlrUIUtilityTest, LevelAndShiftFunctionsFollowTheChannelAndTheMix)
{
    const sChannelStripKey none;
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_INPUT, 0), none), CCF_INPUT_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_FX_RETURN, 0), none), CCF_INPUT_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_MAIN, 0), none), CCF_MIX_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_DCA, 2), none), CCF_DCA_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_UNUSED, 0), none), CCF_UNUSED);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Channel Level Type"));
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_INPUT, 0), Key(CST_STEREO_AUX, 0)),
              CCF_AUX_SEND_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_INPUT, 0), Key(CST_MONO_FX_SEND, 0)),
              CCF_FX_SEND_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_MONO_AUX, 0), Key(CST_MONO_MATRIX, 0)),
              CCF_MATRIX_SEND_LEVEL);
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(Key(CST_INPUT, 0), Key(CST_MONO_GROUP, 0)), CCF_UNUSED);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Mix Type: 2"));

    const auto shift = [](sChannelStripKey channel, eIPCtlrContinuousControllerFunction level) {
        return cIPCtlrUIUtility::GetCCShiftFunctionType(channel, level, IPCTLR_CC_SHIFT_PAN);
    };
    EXPECT_EQ(shift(Key(CST_INPUT, 0), CCF_INPUT_LEVEL), CCF_PAN);
    EXPECT_EQ(shift(Key(CST_MONO_GROUP, 0), CCF_MIX_LEVEL), CCF_PAN);
    EXPECT_EQ(shift(Key(CST_MONO_AUX, 0), CCF_MIX_LEVEL), CCF_UNUSED);
    EXPECT_EQ(shift(Key(CST_MONO_AUX, 0), CCF_MATRIX_SEND_LEVEL), CCF_MATRIX_SEND_PAN);
    EXPECT_EQ(shift(Key(CST_MONO_FX_SEND, 0), CCF_MATRIX_SEND_LEVEL), CCF_UNUSED);
    EXPECT_EQ(shift(Key(CST_FX_RETURN, 0), CCF_FX_SEND_LEVEL), CCF_FX_SEND_PAN);
    // A channel the configuration does not have gets no shifted function.
    EXPECT_EQ(shift(Key(CST_MONO_GROUP, 30), CCF_MIX_LEVEL), CCF_UNUSED);
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(Key(CST_INPUT, 0), CCF_INPUT_LEVEL, IPCTLR_CC_SHIFT_UNUSED),
              CCF_UNUSED);
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(Key(CST_INPUT, 0), CCF_INPUT_LEVEL,
                                                       eIPControllerCCShiftFunction(2)),
              CCF_UNUSED);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Selected CC Shift Function Type: 2"));
}

TEST_F(cIPCtlrUIUtilityTest, NamesAndColours)
{
    EXPECT_EQ(cIPCtlrUIUtility::GetContinuousControllerFunctionName(CCF_INPUT_LEVEL), "Input Level");
    EXPECT_EQ(cIPCtlrUIUtility::GetContinuousControllerFunctionName(CCF_SCENE_SELECT), "Scene Select");
    EXPECT_TRUE(cIPCtlrUIUtility::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction(15)).isEmpty());
    EXPECT_TRUE(mSystem.Log().HasError("Unknown Fader Function 15"));
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionName(IPCTLR_CC_SHIFT_PAN), "Pan");
    EXPECT_TRUE(cIPCtlrUIUtility::GetCCShiftFunctionName(eIPControllerCCShiftFunction(2)).isEmpty());

    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(RGB_LED_RED), QColor(255, 69, 74));
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(RGB_LED_WHITE), QColor(225, 225, 225));
    for (ULONG colour : {0UL, 9UL}) {
        const QColor shown = cIPCtlrUIUtility::GetQColour(eRGBLEDColours(colour));
        EXPECT_EQ(shown, QColor(30, 30, 30));
        EXPECT_EQ(shown.alpha(), 255);
    }
}

TEST_F(cIPCtlrUIUtilityTest, VisibilityFollowsTheRacksConfiguration)
{
    SetConfiguration(Mixer(2, 0, 0, 0, 4, 0, 0, 0), {1});
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_INPUT, 2)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_INPUT, 3)));
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_INPUT, 5)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_INPUT, 128)));
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_MONO_AUX, 3)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_MONO_AUX, 4)));
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_MAIN, 0)));
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_DCA, 31)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_DCA, 32)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_MONO_WEDGE, 2)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible(Key(CST_UNUSED, 0)));

    const cSendLevelSoftSetting toMissingAux(SF_SEND_LEVEL_UP, RGB_LED_GREEN, Key(CST_INPUT, 0), Key(CST_MONO_AUX, 5),
                                             0, 0x8A00);
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(&toMissingAux));
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Key(CST_INPUT, 0));
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(&mute));
    const cUnusedSoftSetting unused;
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(&unused));

    const cIPCtlrContinuousControllerSetting send(CCF_AUX_SEND_LEVEL, Key(CST_INPUT, 0), Key(CST_MONO_AUX, 7), 0,
                                                  0x8A00, true, 0, true);
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(&send));
    const cIPCtlrContinuousControllerSetting level(CCF_INPUT_LEVEL, Key(CST_INPUT, 0), sChannelStripKey{}, 0, 0x8A00,
                                                   true, 0, true);
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(&level));
}

} // namespace
