#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "tests/Surface/Core/Strips/BankRecorder.h"
#include "tests/Surface/Core/Strips/StripSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using P = cChannelStripControl;

// A strip of the base type for input 4, shown on two positions of one bank, with a rack object
// that records what the strip sends on its level, mute and PAFL.
class ChannelStripControlTest : public ::testing::Test
{
protected:
    ChannelStripControlTest()
    {
        sStripConfig config;
        config.mChannelStripType = CST_INPUT;
        config.mChannelStripTypeNumber = 4;
        mStrip = std::make_unique<cChannelStripControl>("Test Strip", P::kBaseNumberOfParameters, false, config,
                                                        mSettings.Manager(), nullptr);
        for (UWORD parameter : {UWORD(P::P_MAIN_LEVEL), UWORD(P::P_MUTE), UWORD(P::P_PAFL), UWORD(P::P_DCA_ASSIGN + 5)})
            AddListener(mSystem, *mStrip, parameter, mRack, parameter, false);
    }

    void Post(UWORD method, const std::vector<UBYTE>& payload) { PostToObject(mSystem, *mStrip, method, payload); }

    cKVNetTestSystem mSystem{false};
    cStripSettings mSettings{mSystem};
    cBankRecorder mBank{mSystem, mSettings.Bank()};
    cRecordingNetObject mRack{"Rack Channel", 0x40};
    cChannelListener mFirst{mSettings.Bank(), 0, 0, nullptr, 0, nullptr};
    cChannelListener mSecond{mSettings.Bank(), 1, 1, nullptr, 1, nullptr};
    std::unique_ptr<cChannelStripControl> mStrip;
};

// Rack values reach a strip nobody shows; the positions that connect later show them.
TEST_F(ChannelStripControlTest, AStripKeepsTheRacksValuesForPositionsConnectedLater)
{
    Post(P::P_MUTE, {1});
    Post(P::P_COLOUR, {3});
    Post(P::P_PEAK_RIGHT, {1});
    Post(P::P_METER_MONO_LEFT, {0xF0, 0x00, 0xF1, 0x00});
    Post(P::P_DCA_ASSIGN + 2, {1});
    Post(P::P_NAME, {'K', 'i', 'c', 'k', 0});
    EXPECT_EQ(mBank.Count("mute", 0), 0);
    EXPECT_TRUE(mStrip->GetDCAAssign(2));

    mStrip->Connect(&mFirst);
    EXPECT_EQ(mBank.Value("mute", 0), 1);
    EXPECT_EQ(mBank.Value("colour", 0), 3);
    EXPECT_EQ(mBank.Value("peaking", 0), 1);
    EXPECT_EQ(mBank.Value("meter", 0), SWORD(0xF000));
    EXPECT_EQ(mBank.Value("in dca", 0), 1);
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_TRIM_UPPER) << "a source without mic preamp has a trim";
    mStrip->ViewChanged();
    EXPECT_EQ(mBank.Text(0), "Kick");

    // A name of more than eight characters is cut.
    Post(P::P_NAME, {'O', 'v', 'e', 'r', 'h', 'e', 'a', 'd', 'L', 0});
    EXPECT_EQ(mBank.Text(0), "Overhead");
}

// A fader moved on one position goes to the rack and moves every other position showing the
// strip, never the one it came from, which shows the value for a moment.
TEST_F(ChannelStripControlTest, AFaderMovesTheRackAndTheOtherPositionsOnly)
{
    mStrip->Connect(&mFirst);
    mStrip->Connect(&mSecond);
    mBank.Clear();
    mFirst.SurfaceFader(0x8000);
    mSystem.DeliverAll();
    ASSERT_EQ(mRack.ReceivedWithMethod(P::P_MAIN_LEVEL).size(), 1u);
    EXPECT_EQ(mRack.Value(0), 0x8000);
    EXPECT_EQ(mBank.Value("fader", 1), 0x8000);
    EXPECT_EQ(mBank.Count("fader", 0), 0);
    EXPECT_EQ(mBank.Text(0), "  0.0");
    EXPECT_TRUE(mFirst.IsTextTemporary());

    // A rack change moves both; a mute from the surface reaches the rack and the other position.
    Post(P::P_MAIN_LEVEL, {0x70, 0x00});
    EXPECT_EQ(mBank.Value("fader", 0), cBankRecorder::OnFader(0x7000));
    EXPECT_EQ(mBank.Value("fader", 1), cBankRecorder::OnFader(0x7000));
    mSecond.SurfaceMute(true);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack.Value(P::P_MUTE - PARAMETER_BASE), 1);
    EXPECT_EQ(mBank.Value("mute", 0), 1);
    EXPECT_EQ(mBank.Count("mute", 1), 0) << "not echoed to the position it came from";

    // In the level view every position's text follows the level.
    mSettings.SetView(STRIP_VIEW_LEVEL);
    Post(P::P_MAIN_LEVEL, {0x00, 0x00});
    EXPECT_EQ(mBank.Text(0), "-Inf ");
    EXPECT_EQ(mBank.Text(1), "-Inf ");

    // A position leaving the strip hears nothing more of it.
    mSecond.Disconnect();
    mBank.Clear();
    Post(P::P_MAIN_LEVEL, {0x80, 0x00});
    EXPECT_EQ(mBank.Count("fader", 1), 0);
    EXPECT_EQ(mStrip->GetListeners().size(), 1u);
}

// A stereo strip shows the larger of each side's meter words, once the right side arrives.
TEST(ChannelStripMeterTest, AStereoStripShowsTheLargerSideWhenTheRightArrives)
{
    class cStereoStrip : public cChannelStripControl
    {
    public:
        cStereoStrip(cBankSwitcherManager* settings)
            : cChannelStripControl("Stereo Strip", kBaseNumberOfParameters, false, sStripConfig(), settings, nullptr)
        {
            mStereo = true;
        }
    };
    cKVNetTestSystem system(false);
    cStripSettings settings(system);
    cBankRecorder bank(system, settings.Bank());
    cChannelListener listener(settings.Bank(), 0, 0, nullptr, 0, nullptr);
    cStereoStrip strip(settings.Manager());
    strip.Connect(&listener);
    bank.Clear();
    PostToObject(system, strip, P::P_METER_MONO_LEFT, {0xF8, 0x00, 0xE0, 0x00});
    EXPECT_EQ(bank.Count("meter", 0), 0);
    PostToObject(system, strip, P::P_METER_RIGHT, {0xF0, 0x00, 0xF0, 0x00});
    EXPECT_EQ(bank.Value("meter", 0), SWORD(0xF800));
    EXPECT_EQ(bank.Value("meter second", 0), SWORD(0xF000));
    PostToObject(system, strip, P::P_METER_MONO_LEFT, {0xF8});
    EXPECT_EQ(system.Log().CountErrors("Stereo Strip"), 1) << "a short meter is refused";
}

// A custom rotary in channel-level mode carries the level: turning it sends the level, moves the
// faders and every other rotary in that mode, and lights the selected rotary's bar.
TEST_F(ChannelStripControlTest, AChannelLevelRotaryMovesTheLevelTheFadersAndItsTwins)
{
    mSettings.SetCustomRotary(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_CHANNEL_LEVEL);
    mSettings.SetCustomRotary(CUSTOM_ROTARY_3, CUSTOM_ROTARY_MODE_CHANNEL_LEVEL);
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_1);
    mStrip->Connect(&mFirst);
    mStrip->Connect(&mSecond);
    EXPECT_EQ(mBank.Value("custom range 0", 0), STRIP_LEVEL_UPPER);
    mBank.Clear();
    mFirst.SurfaceCustomRotaryValue(CUSTOM_ROTARY_1, 0x8000);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack.Value(0), 0x8000);
    EXPECT_EQ(mBank.Count("custom 0", 0), 0) << "not echoed to the turning position";
    EXPECT_EQ(mBank.Value("custom 0", 1), 0x8000);
    EXPECT_EQ(mBank.Value("custom 2", 0), 0x8000);
    EXPECT_EQ(mBank.Value("custom 2", 1), 0x8000);
    EXPECT_EQ(mBank.Count("custom 1", 0), 0);
    EXPECT_EQ(mBank.Value("fader", 0), 0x8000);
    EXPECT_EQ(mBank.Value("fader", 1), 0x8000);
    EXPECT_EQ(mBank.Value("lower", 0), LOWER_DISPLAY_LEVEL);
    EXPECT_EQ(mBank.Text(0), "  0.0");

    // A rotary in another mode only passes its value on.
    mBank.Clear();
    mFirst.SurfaceCustomRotaryValue(CUSTOM_ROTARY_2, 0x1234);
    EXPECT_EQ(mBank.Value("custom 1", 1), 0x1234);
    EXPECT_EQ(mBank.Count("fader", 1), 0);
}

// A DCA assign from the rack for the DCA selected as mix changes every position's on icon; one
// for another DCA only marks the strip a DCA member.
TEST_F(ChannelStripControlTest, TheSelectedDCAsAssignChangesTheOnIcon)
{
    mStrip->Connect(&mFirst);
    mStrip->Connect(&mSecond);
    mStrip->SelectMixChannel(CST_DCA, 5, 5);
    Post(P::P_DCA_ASSIGN + 5, {1});
    EXPECT_EQ(mBank.Value("on icon", 0), 1);
    EXPECT_EQ(mBank.Value("on icon", 1), 1);
    EXPECT_EQ(mBank.Value("in dca", 1), 1);
    mBank.Clear();
    Post(P::P_DCA_ASSIGN + 6, {1});
    EXPECT_EQ(mBank.Count("on icon", 0), 0);

    // The on key of a DCA as mix toggles the membership and sends it once.
    mStrip->ToggleDCAOn();
    mSystem.DeliverAll();
    EXPECT_EQ(mRack.ReceivedWithMethod(P::P_DCA_ASSIGN + 5).size(), 1u);
    EXPECT_EQ(mBank.Value("on icon", 0), 0);
    EXPECT_TRUE(mStrip->GetDCAAssign(6));
    EXPECT_FALSE(mStrip->GetDCAAssign(5));
}

// The mix key shows the selected mix, the safe state in safes assign mode and the talkback
// assignment in talk assign mode; a safe assigned on the surface goes to the rack.
TEST_F(ChannelStripControlTest, TheMixKeyFollowsTheAssignModes)
{
    mStrip->Connect(&mFirst);
    mStrip->SelectMixChannel(CST_INPUT, 4, 4);
    EXPECT_EQ(mBank.Value("mix", 0), 1);
    mStrip->SelectMixChannel(CST_MONO_AUX, 0, 0);
    EXPECT_EQ(mBank.Value("mix", 0), 0);

    AddListener(mSystem, *mStrip, P::P_MAIN_SCENE_SAFE, mRack, P::P_MAIN_SCENE_SAFE, false);
    mSettings.Manager()->SceneSafeAssignChanged(true);
    mStrip->SceneSafeAssignChanged();
    EXPECT_EQ(mBank.Value("mix", 0), 0);
    mFirst.SurfaceSceneSafe(true);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack.Value(P::P_MAIN_SCENE_SAFE - PARAMETER_BASE), 1);
    EXPECT_EQ(mBank.Value("mix", 0), 1);
    EXPECT_EQ(mBank.Value("safe", 0), 1);

    mSettings.Manager()->SceneSafeAssignChanged(false);
    mSettings.Manager()->TalkbackAssignChanged(true);
    mStrip->TalkbackAssignChanged();
    EXPECT_EQ(mBank.Value("mix", 0), 0);
    mSettings.Manager()->TalkbackAssignChanged(false);
    mStrip->FreezeAssignOff();
    EXPECT_EQ(mBank.Value("mix", 0), 0) << "back to the selected mix";
}

} // namespace
