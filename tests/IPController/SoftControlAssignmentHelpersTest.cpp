#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "tests/IPController/SoftControlFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    return sChannelStripKey{type, number};
}

std::string MuteObject(const cSoftControlAssignmentHelpers& helpers, sChannelStripKey key)
{
    char name[cSoftControlAssignmentHelpers::kPathSize];
    helpers.GetMuteNetObjectName(name, key);
    return name;
}

// A stereo input's right-hand half works on the pair; split, on itself.
TEST(SoftControlAssignmentHelpersTest, TheRightHalfOfAStereoInputNamesItsPair)
{
    cSoftControlFixture rack;
    cSoftControlAssignmentHelpers& helpers = *rack.mHelpers;
    sIPStereoConfigurationData inputs;
    inputs.mIsStereo[2] = 1;
    helpers.InputConfigurationChanged(inputs);
    EXPECT_EQ(helpers.GetMuteParameter(Key(CST_INPUT, 5)), 0x3184);
    EXPECT_EQ(helpers.GetGainParameter(Key(CST_INPUT, 5)), 0x3004);
    EXPECT_EQ(helpers.GetPAFLParameter(Key(CST_INPUT, 5), 1), 0x3500 + 1 + 40);
    EXPECT_FALSE(helpers.ChannelIsNotHidden(Key(CST_INPUT, 5)));
    helpers.InputConfigurationChanged(sIPStereoConfigurationData());
    EXPECT_EQ(helpers.GetMuteParameter(Key(CST_INPUT, 5)), 0x3185);
    EXPECT_EQ(MuteObject(helpers, Key(CST_INPUT, 5)), "Input Mixer");

    EXPECT_EQ(MuteObject(helpers, Key(CST_INPUT, 128)), "");
    EXPECT_EQ(helpers.GetMuteParameter(Key(CST_INPUT, 128)), 0);
    EXPECT_EQ(helpers.GetGainParameter(Key(CST_INPUT, 128)), 0);
    EXPECT_EQ(helpers.GetMeterParameter(Key(CST_INPUT, 128)), 0);
}

// The objects and parameters of each kind of channel under the fixture's configuration.
TEST(SoftControlAssignmentHelpersTest, EachStripTypeHasItsObjectAndParameters)
{
    cSoftControlFixture rack;
    const cSoftControlAssignmentHelpers& helpers = *rack.mHelpers;
    struct sCase
    {
        sChannelStripKey mKey;
        const char* mObject;
        UWORD mGain, mMute, mPan, mPAFL1, mMeter;
    };
    // Mix numbers: mono groups 0-3, stereo groups 4-7, mono FX sends 8-11, mono auxes 12-17.
    const sCase cases[] = {
        {Key(CST_INPUT, 7), "Input Mixer", 0x3007, 0x3187, 0x3207, 0x3500 + 1 + 70, 0x120D},
        {Key(CST_MONO_AUX, 1), "Mix Mixer", 0x2000 + 13, 0x2040 + 13, 0x2100 + 13, 0xA280 + 1 + 130, 0x15C6 + 13},
        {Key(CST_STEREO_FX_SEND, 1), "FX Send Mixer", 0x1005, 0x1015, 0, 0x1020 + 1 + 50, 0x1728 + 32 + 3},
        {Key(CST_FX_RETURN, 3), "FX Return Mixer", 0x1806, 0x1866, 0x1886, 0x1940 + 1 + 60, 0x1730 + 16 + 2},
        {Key(CST_DCA, 26), "DCA Levels and Mutes", 0x101A, 0x103A, 0, 0x1040 + 1 + 260, 0},
        {Key(CST_STEREO_IEM, 0), "Monitor Mixer", 0x1002, 0x1003, 0, 0, 0x16C6},
        {Key(CST_MONO_AUX, 6), "", 0, 0, 0, 0, 0},
        {Key(CST_UNUSED, 0), "", 0, 0, 0, 0, 0},
    };
    for (const sCase& item : cases) {
        SCOPED_TRACE(testing::Message() << item.mKey.mChannelStripType << "/" << int(item.mKey.mChannelStripTypeNumber));
        EXPECT_EQ(MuteObject(helpers, item.mKey), item.mObject);
        EXPECT_EQ(helpers.GetGainParameter(item.mKey), item.mGain);
        EXPECT_EQ(helpers.GetMuteParameter(item.mKey), item.mMute);
        EXPECT_EQ(helpers.GetPanParameter(item.mKey), item.mPan);
        EXPECT_EQ(helpers.GetPAFLParameter(item.mKey, 1), item.mPAFL1);
        EXPECT_EQ(helpers.GetMeterParameter(item.mKey), item.mMeter);
    }
    EXPECT_TRUE(rack.mSystem.Log().HasError("Cannot PAFL a monitor channel"));
}

TEST(SoftControlAssignmentHelpersTest, SendsRunIntoAuxesFXSendsAndMatricesOnly)
{
    cSoftControlFixture rack;
    const cSoftControlAssignmentHelpers& helpers = *rack.mHelpers;
    char object[cSoftControlAssignmentHelpers::kPathSize];
    helpers.GetSendGainNetObjectName(object, Key(CST_INPUT, 2), Key(CST_MONO_AUX, 0));
    EXPECT_STREQ(object, "Input Mixer");
    EXPECT_EQ(helpers.GetSendGainParameter(Key(CST_INPUT, 2), Key(CST_MONO_AUX, 0)), 0x9A00 + 128 + 12);
    EXPECT_EQ(helpers.GetSendPanParameter(Key(CST_INPUT, 2), Key(CST_MONO_AUX, 0)), 0xBA00 + 128 + 12);
    EXPECT_EQ(helpers.GetSendGainParameter(Key(CST_MONO_GROUP, 1), Key(CST_MONO_MATRIX, 0)), 0x8280 + 64 + 34)
        << "mono matrices follow the mains and the PAFL pairs";
    helpers.GetSendGainNetObjectName(object, Key(CST_INPUT, 2), Key(CST_MONO_MATRIX, 0));
    EXPECT_STREQ(object, "Input to Matrix Proxy");

    EXPECT_FALSE(helpers.IsSendGainConfigurationValid(Key(CST_MONO_AUX, 0), Key(CST_MONO_AUX, 1)));
    EXPECT_TRUE(rack.mSystem.Log().HasError("Cannot send channel type 4 to Aux/FX Send channel"));
    EXPECT_EQ(helpers.GetSendGainParameter(Key(CST_MONO_AUX, 0), Key(CST_MONO_AUX, 1)), 0);
    EXPECT_FALSE(helpers.IsSendGainConfigurationValid(Key(CST_DCA, 0), Key(CST_MONO_MATRIX, 0)));
    EXPECT_TRUE(rack.mSystem.Log().HasError("Cannot send channel type 13 to Matrix channel"));
    EXPECT_FALSE(helpers.IsSendGainConfigurationValid(Key(CST_INPUT, 0), Key(CST_MONO_GROUP, 0)));
    EXPECT_TRUE(rack.mSystem.Log().HasError("Cannot send to channel type 2"));
}

// Talkback goes to the mix buses but the FX sends; the monitors, which have no mix number, have no
// assignment rather than another parameter of the channel mapper.
TEST(SoftControlAssignmentHelpersTest, TalkbackAssignmentsAreTheMixesOfTheChannelMapper)
{
    cSoftControlFixture rack;
    const cSoftControlAssignmentHelpers& helpers = *rack.mHelpers;
    char object[cSoftControlAssignmentHelpers::kPathSize];
    helpers.GetTalkbackAssignNetObjectName(object, Key(CST_MONO_AUX, 0));
    EXPECT_STREQ(object, "Channel Mapper");
    EXPECT_EQ(helpers.GetTalkbackAssignParameter(Key(CST_MONO_AUX, 0)), 0x10A2 + 12);
    EXPECT_EQ(helpers.GetTalkbackAssignParameter(Key(CST_MONO_FX_SEND, 0)), 0);
    EXPECT_EQ(helpers.GetTalkbackAssignParameter(Key(CST_STEREO_IEM, 0)), 0);
    EXPECT_TRUE(rack.mSystem.Log().HasError("No talkback assignment for channel type 15"));
}

// In the L, R and mono mode the two sides select each other and the mono main only itself; in
// the other modes every main selects every main.
TEST(SoftControlAssignmentHelpersTest, MainsSelectEachOtherByTheMainMixMode)
{
    cSoftControlFixture rack(SoftControlMixerConfiguration(MAIN_MIX_MODE_LR_M));
    cSoftControlAssignmentHelpers& helpers = *rack.mHelpers;
    const sChannelStripKey main0 = Key(CST_MAIN, 0), main1 = Key(CST_MAIN, 1), main2 = Key(CST_MAIN, 2);
    EXPECT_TRUE(helpers.MixSelectActiveForChannel(main0, main1));
    EXPECT_TRUE(helpers.MixSelectActiveForChannel(main1, main0));
    EXPECT_TRUE(helpers.MixSelectActiveForChannel(main2, main2));
    EXPECT_FALSE(helpers.MixSelectActiveForChannel(main2, main0));
    EXPECT_FALSE(helpers.MixSelectActiveForChannel(main1, main2));
    helpers.MixerConfigurationChanged(SoftControlMixerConfiguration(MAIN_MIX_MODE_LR));
    EXPECT_TRUE(helpers.MixSelectActiveForChannel(main2, main0));
    EXPECT_FALSE(helpers.MixSelectActiveForChannel(Key(CST_MONO_AUX, 0), Key(CST_MONO_AUX, 1)));
    EXPECT_EQ(helpers.GetDefaultMixChannel(), main0);
    helpers.MixerConfigurationChanged(SoftControlMixerConfiguration(MAIN_MIX_MODE_NONE));
    EXPECT_EQ(helpers.GetDefaultMixChannel(), sChannelStripKey());
}

class cRecordingShortFXListener : public cSCAHShortFXListener
{
public:
    void ShortFXSendChanged() override { ++mSends; }
    void ShortFXReturnChanged() override { ++mReturns; }
    int mSends = 0;
    int mReturns = 0;
};

// The channel mapper's flags reach the helpers over their links; a listener hears changes only,
// and an FX send or return hides while its unit has no short one.
TEST(SoftControlAssignmentHelpersTest, ShortFXFlagsFollowTheChannelMapper)
{
    cSoftControlFixture rack;
    cSoftControlAssignmentHelpers& helpers = *rack.mHelpers;
    cRecordingShortFXListener listener;
    helpers.AddShortFXListener(&listener);
    helpers.AddShortFXListener(&listener);
    EXPECT_EQ(helpers.GetShortFXListeners().size(), 1u);

    // The stand-in mapper's flags are 0 until it sets them.
    rack.Set("Channel Mapper", 0x1137 + 3, {1});
    EXPECT_EQ(listener.mSends, 1);
    EXPECT_TRUE(helpers.ChannelIsNotHidden(Key(CST_MONO_FX_SEND, 3)));
    rack.Set("Channel Mapper", 0x1137 + 3, {0});
    EXPECT_EQ(listener.mSends, 2);
    EXPECT_FALSE(helpers.HasShortFXSend(3));
    EXPECT_FALSE(helpers.ChannelIsNotHidden(Key(CST_MONO_FX_SEND, 3)));
    PostToObject(rack.mSystem, helpers, 0x1013, {0});
    EXPECT_EQ(listener.mSends, 2) << "the same value again";
    rack.Set("Channel Mapper", 0x1127 + 1, {1});
    EXPECT_EQ(listener.mReturns, 1);
    EXPECT_TRUE(helpers.ChannelIsNotHidden(Key(CST_FX_RETURN, 1)));
    EXPECT_FALSE(helpers.ChannelIsNotHidden(Key(CST_FX_RETURN, 2)));
    helpers.RemoveShortFXListener(&listener);
    rack.Set("Channel Mapper", 0x1137 + 3, {1});
    EXPECT_EQ(listener.mSends, 2);
}

} // namespace
