#include "tests/StageBox/MixerTestSystem.h"

#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Listen buses of the standard test configuration: PAFL 0 on buses 13/14, PAFL 1 on 15/16.
constexpr UBYTE kPAFL0Left = 13;
constexpr UBYTE kPAFL0Right = 14;
constexpr UBYTE kPAFL1Left = 15;

std::vector<GAIN> PAFLPair(const cMixer& mixer, UBYTE input, UBYTE left = kPAFL0Left)
{
    return {mixer.GetRawGain(input, left), mixer.GetRawGain(input, UBYTE(left + 1))};
}

UWORD PAFLMethod(UBYTE input, UBYTE paflBus)
{
    return UWORD(cTestMixer::kPAFLStateBase + 10 * input + paflBus);
}

TEST(MixerPAFL, ListenReplacesTheOtherListensOnABusThatDoesNotAdd)
{
    cMixerTestSystem system(8);
    cTestMixer& mixer = system.Mixer();
    mixer.SetPAFLState(3, 0, true);
    EXPECT_EQ(PAFLPair(mixer, 3), (std::vector<GAIN>{0, 0}));
    system.Listen(PAFLMethod(3, 0));
    AddListener(system.System(), system.DCA(), cDCALevelsAndMutes::kPAFLActiveBaseMethod, system.Listener(),
                cDCALevelsAndMutes::kPAFLActiveBaseMethod, false);

    mixer.SetPAFLState(5, 0, true);

    EXPECT_FALSE(mixer.GetInputAttributes(3).mPAFLOn[0]);
    ASSERT_EQ(system.Sent(PAFLMethod(3, 0)).size(), 1u);
    EXPECT_EQ(PayloadOf(system.Sent(PAFLMethod(3, 0))[0]), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PAFLPair(mixer, 3), (std::vector<GAIN>{GAIN_OFF, GAIN_OFF}));
    EXPECT_EQ(PAFLPair(mixer, 5), (std::vector<GAIN>{0, 0}));
    ASSERT_EQ(system.Sent(cDCALevelsAndMutes::kPAFLActiveBaseMethod).size(), 1u);
    EXPECT_EQ(PayloadOf(system.Sent(cDCALevelsAndMutes::kPAFLActiveBaseMethod)[0]), (std::vector<UBYTE>{1}));

    mixer.SetPAFLState(5, 0, false);
    EXPECT_EQ(PAFLPair(mixer, 5), (std::vector<GAIN>{GAIN_OFF, GAIN_OFF}));
    EXPECT_EQ(PayloadOf(system.Sent(cDCALevelsAndMutes::kPAFLActiveBaseMethod).back()), (std::vector<UBYTE>{0}));
}

TEST(MixerPAFL, PreFaderListenIgnoresTheMuteAndAfterFaderFollowsFaderImageAndTrim)
{
    cMixerTestSystem system(2);
    cTestMixer& mixer = system.Mixer();
    mixer.SetMainMute(0, true);
    mixer.SetPAFLState(0, 0, true);
    EXPECT_EQ(PAFLPair(mixer, 0), (std::vector<GAIN>{0, 0}));

    mixer.SetAFLMode(true, 0);
    EXPECT_EQ(PAFLPair(mixer, 0), (std::vector<GAIN>{GAIN_OFF, GAIN_OFF}));

    mixer.SetMainMute(0, false);
    mixer.SetMainGain(0, -256, 0);
    EXPECT_EQ(PAFLPair(mixer, 0), (std::vector<GAIN>{-256 - 1024, -256 - 1024}));
    mixer.SetAFLTrim(-512, 0);
    EXPECT_EQ(PAFLPair(mixer, 0), (std::vector<GAIN>{-256 - 1024 - 512, -256 - 1024 - 512}));
}

TEST(MixerPAFL, StereoPairListensLegToLeg)
{
    cMixerTestSystem system(2, cMixerTestSystem::StandardConfiguration(), {true});
    system.Mixer().SetPAFLState(0, 0, true);

    EXPECT_TRUE(system.Mixer().GetInputAttributes(1).mPAFLOn[0]);
    EXPECT_EQ(PAFLPair(system.Mixer(), 0), (std::vector<GAIN>{0, GAIN_OFF}));
    EXPECT_EQ(PAFLPair(system.Mixer(), 1), (std::vector<GAIN>{GAIN_OFF, 0}));
}

TEST(MixerPAFL, DCAListensReachTheirMembersAndAnyCancelClearsThemAll)
{
    cMixerTestSystem system(3);
    cTestMixer& mixer = system.Mixer();
    mixer.SetDCAGroupPAFLState(4, 0, true);
    EXPECT_FALSE(mixer.GetGlobalPAFLActive(0));

    mixer.SetDCAGroupAssign(4, 0, true);
    EXPECT_TRUE(mixer.IsPAFLActive(0, 0));
    EXPECT_TRUE(mixer.GetGlobalPAFLActive(0));
    EXPECT_EQ(PAFLPair(mixer, 0), (std::vector<GAIN>{0, 0}));
    mixer.SetPAFLState(1, 0, true);
    // The DCA listen is cleared by the DCA object's cancel; input 1 listens on.
    EXPECT_FALSE(mixer.IsPAFLActive(0, 0));

    mixer.SetDCAGroupPAFLState(4, 0, true);
    mixer.CancelPAFLs(1, false);
    EXPECT_FALSE(mixer.IsPAFLActive(0, 0));
    EXPECT_TRUE(mixer.IsPAFLActive(1, 0));
    EXPECT_EQ(PAFLPair(mixer, 1), (std::vector<GAIN>{0, 0}));
}

TEST(MixerPAFL, MutedListenBusIsOffUntilUnmuted)
{
    cMixerTestSystem system(2);
    cTestMixer& mixer = system.Mixer();
    mixer.SetPAFLState(1, 1, true);
    system.Listen(UWORD(cTestMixer::kRawGainBase + 64 + kPAFL1Left));

    mixer.MutePAFLBuss(true, 1);
    EXPECT_EQ(PAFLPair(mixer, 1, kPAFL1Left), (std::vector<GAIN>{GAIN_OFF, GAIN_OFF}));
    mixer.MutePAFLBuss(false, 1);
    EXPECT_EQ(PAFLPair(mixer, 1, kPAFL1Left), (std::vector<GAIN>{0, 0}));

    ASSERT_EQ(system.Sent(UWORD(cTestMixer::kRawGainBase + 64 + kPAFL1Left)).size(), 2u);
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cTestMixer::kRawGainBase + 64 + kPAFL1Left))[0]), (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cTestMixer::kRawGainBase + 64 + kPAFL1Left))[1]), (std::vector<UBYTE>{0x80, 0}));
}

TEST(MixerPAFL, ForcedCancelReportsEveryInputAndCrosspoint)
{
    cMixerTestSystem system(2);
    cTestMixer& mixer = system.Mixer();
    system.Listen(PAFLMethod(0, 1));
    system.Listen(PAFLMethod(1, 1));
    system.Driver().mWrites.clear();

    mixer.CancelPAFLs(1, true);

    EXPECT_EQ(system.Sent(PAFLMethod(0, 1)).size(), 1u);
    EXPECT_EQ(system.Sent(PAFLMethod(1, 1)).size(), 1u);
    EXPECT_EQ(system.Driver().mWrites, (std::vector<sTestCrosspoint>{{0, 15, GAIN_OFF},
                                                                     {0, 16, GAIN_OFF},
                                                                     {1, 15, GAIN_OFF},
                                                                     {1, 16, GAIN_OFF}}));

    // Listen buses the configuration does not have are ignored.
    system.Driver().mWrites.clear();
    mixer.SetPAFLState(0, 2, true);
    mixer.CancelPAFLs(5, true);
    mixer.MutePAFLBuss(true, 3);
    EXPECT_FALSE(mixer.GetInputAttributes(0).mPAFLOn[2]);
    EXPECT_TRUE(system.Driver().mWrites.empty());
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

} // namespace
