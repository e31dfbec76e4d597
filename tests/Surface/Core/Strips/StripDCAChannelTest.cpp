#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripDCAChannel.h"
#include "tests/Surface/Core/Strips/BankRecorder.h"
#include "tests/Surface/Core/Strips/StripSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using P = cChannelStripControl;

// DCA 5's strip linked to stand-ins of the rack's DCA objects, shown on one position.
class StripDCAChannelTest : public ::testing::Test
{
protected:
    StripDCAChannelTest()
    {
        sStripConfig config;
        config.mChannelStripType = CST_DCA;
        config.mChannelStripTypeNumber = 5;
        mStrip = std::make_unique<cStripDCAChannel>("Surface Strip, DCA Group 06", config, mSettings.Manager(), nullptr);
        mSystem.DeliverAll();
        mStrip->Connect(&mListener);
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mLevels{"DCA Levels and Mutes", 0x1D0};
    cRecordingNetObject mSafes{"Scene safe manager", 0x120};
    cRecordingNetObject mNames{"DCA Channel Name Colour Manager", 0x30};
    cStripSettings mSettings{mSystem};
    cBankRecorder mBank{mSystem, mSettings.Bank()};
    cChannelListener mListener{mSettings.Bank(), 0, 0, nullptr, 0, nullptr};
    std::unique_ptr<cStripDCAChannel> mStrip;
};

// Level, mute and safe go both ways; name and colour come one way; the PAFL link follows the
// PAFL bus, 10 buses per DCA.
TEST_F(StripDCAChannelTest, TheDCAsParametersAreLinkedToTheRack)
{
    EXPECT_EQ(mLevels.GetNumberOfInformListItems(0x1005), 1);
    EXPECT_EQ(mStrip->GetNumberOfInformListItems(P::P_MAIN_LEVEL), 1);
    EXPECT_EQ(mLevels.GetNumberOfInformListItems(0x1025), 1);
    EXPECT_EQ(mStrip->GetNumberOfInformListItems(P::P_MUTE), 1);
    EXPECT_EQ(mSafes.GetNumberOfInformListItems(0x10FD), 1);
    EXPECT_EQ(mStrip->GetNumberOfInformListItems(P::P_MAIN_SCENE_SAFE), 1);
    EXPECT_EQ(mNames.GetNumberOfInformListItems(0x1005), 1);
    EXPECT_EQ(mNames.GetNumberOfInformListItems(0x101D), 1);
    EXPECT_EQ(mStrip->GetNumberOfInformListItems(P::P_NAME), 0) << "the name comes one way";
    EXPECT_EQ(mStrip->GetNumberOfInformListItems(P::P_COLOUR), 0);

    mStrip->CreatePAFLAssignments(0, 2);
    mSystem.DeliverAll();
    EXPECT_EQ(mLevels.GetNumberOfInformListItems(0x1040 + 50 + 2), 1);
    mStrip->CreatePAFLAssignments(1, 2);
    mSystem.DeliverAll();
    EXPECT_EQ(mLevels.GetNumberOfInformListItems(0x1040 + 50 + 2), 0);
    mStrip->CreatePAFLAssignments(0, 10);
    mSystem.DeliverAll();
    EXPECT_EQ(mLevels.GetNumberOfInformListItems(0x1040 + 60), 0) << "bus 10 would be DCA 6's bus 0";

    mLevels.SetParameter(5, 0x8000);
    mSystem.DeliverAll();
    EXPECT_EQ(mStrip->GetMainGain(), 0x8000);
    EXPECT_EQ(mBank.Value("fader", 0), 0x8000);
    mListener.SurfaceFader(0x7000);
    mSystem.DeliverAll();
    EXPECT_EQ(mLevels.Value(5), 0x7000);
}

// Whatever mix is selected, the fader carries the DCA level and the keys have no mix function.
TEST_F(StripDCAChannelTest, WithAnAuxSelectedTheFaderStaysOnTheDCALevel)
{
    PostToObject(mSystem, *mStrip, P::P_MAIN_LEVEL, {0x80, 0x00});
    mBank.Clear();
    mStrip->SelectMixChannel(CST_MONO_AUX, 1, 6);
    EXPECT_EQ(mBank.Value("fader", 0), 0x8000);
    EXPECT_EQ(mBank.Value("gain", 0), 0);
    EXPECT_EQ(mBank.Value("pan", 0), 0);
    EXPECT_EQ(mBank.Value("mix mode", 0), SHIFT_MODE_NONE);
    EXPECT_EQ(mBank.Value("pre mode", 0), SHIFT_MODE_NONE);
    EXPECT_EQ(mBank.Value("on icon", 0), 0);
    EXPECT_EQ(mBank.Value("mix", 0), 0);

    mBank.Clear();
    mStrip->SelectMixChannel(CST_UNUSED, 0, 0);
    EXPECT_EQ(mBank.Count("fader", 0), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown mCurrentMixChannelType"), 1);

    // A channel-level custom rotary, when it is the rotary function, carries the level too.
    mSettings.SetCustomRotary(CUSTOM_ROTARY_2, CUSTOM_ROTARY_MODE_CHANNEL_LEVEL, sChannelStripKey(), RGB_LED_CYAN);
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_2);
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(mBank.Value("rotary type", 0), ROTARY_TYPE_CHANNEL_LEVEL);
    EXPECT_EQ(mBank.Value("rotary colour", 0), RGB_LED_CYAN);
    EXPECT_EQ(mBank.Value("lower", 0), LOWER_DISPLAY_LEVEL);
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_GAIN);
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(mBank.Value("rotary type", 0), ROTARY_TYPE_NONE);
    EXPECT_EQ(mBank.Value("lower", 0), LOWER_DISPLAY_OFF);
}

// The spill's flashing: on at the first tick, off 25 ticks later, on again 26 after that; it
// stops where it is told to.
TEST_F(StripDCAChannelTest, TheMixKeyFlashesTwentyFiveTicksOnAndTwentySixOff)
{
    AddListener(mSystem, *mStrip, P::P_MIX_LED, mNames, 0x1000, false);
    mStrip->SetMixFlashing(true);
    std::vector<int> changes;
    int last = mBank.Value("mix led", 0);
    for (int tick = 1; tick <= 60; ++tick) {
        mStrip->ActionTick();
        const int now = mBank.Value("mix led", 0);
        if (now != last)
            changes.push_back(now != 0 ? tick : -tick);
        last = now;
    }
    EXPECT_EQ(changes, (std::vector<int>{-26, 52})) << "on from SetMixFlashing and the first tick";
    mSystem.DeliverAll();
    EXPECT_FALSE(mNames.ReceivedWithMethod(0x1000).empty()) << "the mix LED parameter follows";

    mStrip->SetMixFlashing(false);
    EXPECT_EQ(mBank.Value("mix led", 0), 0);
    const int count = mBank.Count("mix led", 0);
    for (int tick = 0; tick < 60; ++tick)
        mStrip->ActionTick();
    EXPECT_EQ(mBank.Count("mix led", 0), count);

    // Not flashing, the strip rests from the ticks; flashing again wakes it.
    EXPECT_TRUE(mStrip->IsRestingFromTicks());
    mStrip->SetMixFlashing(true);
    mSystem.Tick();
    EXPECT_FALSE(mStrip->IsRestingFromTicks());
}

} // namespace
