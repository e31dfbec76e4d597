#include "StageBox/Core/AudioObjects/XFade.h"

#include <gtest/gtest.h>

namespace {

sGainXFade GainAt(GAIN value)
{
    return sGainXFade{value, value, 0};
}

// Steps the ramp until it reaches its target; the number of steps taken, or -1 past the limit.
int StepsToTarget(sGainXFade& ramp, int limit = 100000)
{
    for (int steps = 0; steps <= limit; ++steps) {
        if (ramp.current == ramp.target)
            return steps;
        ramp.RampGain();
    }
    return -1;
}

TEST(GainXFade, RiseFromOffStartsAtMinus72dBAndTheLastStepIsClampedToTheTarget)
{
    sGainXFade ramp = GainAt(GAIN_OFF);

    ramp.SetGain(0, 100);
    EXPECT_EQ(ramp.current, sGainXFade::kRampFloor);
    EXPECT_EQ(ramp.delta, 736);

    for (int step = 0; step < 25; ++step)
        ramp.RampGain();
    EXPECT_EQ(ramp.current, -32);
    ramp.RampGain();
    EXPECT_EQ(ramp.current, 0);
}

TEST(GainXFade, FadeToOffRunsDownToMinus72dBThenJumpsToOff)
{
    sGainXFade ramp = GainAt(0);

    ramp.SetGain(GAIN_OFF, 50);
    EXPECT_EQ(ramp.delta, -1472);

    for (int step = 0; step < 12; ++step)
        ramp.RampGain();
    EXPECT_EQ(ramp.current, -17664);
    ramp.RampGain();
    EXPECT_EQ(ramp.current, GAIN_OFF);
}

TEST(GainXFade, DistanceShorterThanTheRampMovesOneUnitPerStep)
{
    sGainXFade ramp = GainAt(0);

    ramp.SetGain(-100, 200);

    EXPECT_EQ(ramp.delta, -1);
    EXPECT_EQ(StepsToTarget(ramp), 100);
}

TEST(GainXFade, FrameDeltaIsReturnedPerFrameAndStoredForFourFrames)
{
    sGainXFade ramp{GAIN_OFF, 0, 0};

    EXPECT_EQ(ramp.CalculateFrameDelta(100), 184);
    EXPECT_EQ(ramp.current, sGainXFade::kRampFloor);
    EXPECT_EQ(ramp.delta, 736);
}

TEST(GainXFade, NoFramesOrNoDistanceStartsNoRamp)
{
    sGainXFade jump{-2000, -2000, 99};
    jump.SetGain(512, 0);
    EXPECT_EQ(jump.current, 512);
    EXPECT_EQ(jump.target, 512);
    EXPECT_EQ(jump.delta, 99) << "a jump leaves the step for the next ramp to set";

    sGainXFade still{-2000, -2000, 99};
    still.SetGain(-2000, 50);
    EXPECT_EQ(still.delta, 0);
    EXPECT_EQ(still.current, -2000);
}

TEST(GainXFade, FinishedRampStaysAtItsTargetWhateverStepIsLeft)
{
    sGainXFade ramp = GainAt(-6000);
    ramp.SetGain(-3000, 8);
    ASSERT_GT(StepsToTarget(ramp), 0);
    ASSERT_GT(ramp.delta, 0);

    ramp.RampGain();
    ramp.RampGain();

    EXPECT_EQ(ramp.current, -3000);
}

struct sShortRampCase
{
    GAIN mFrom;
    GAIN mTo;
    UWORD mFrames;
    int mSteps;
};

class ShortGainRampTest : public ::testing::TestWithParam<sShortRampCase>
{
};

// Four frames' worth of a long distance is more than 16 bits hold; the step must still head for
// the target, and a ramp of no frames must still end.
TEST_P(ShortGainRampTest, ReachesItsTargetWithoutTurningRound)
{
    const sShortRampCase& ramp = GetParam();
    sGainXFade fade{ramp.mFrom, ramp.mTo, 0};
    fade.CalculateFrameDelta(ramp.mFrames);
    const bool rising = ramp.mTo > ramp.mFrom;

    int steps = 0;
    while (fade.current != fade.target && steps < 100) {
        const GAIN before = fade.current;
        fade.RampGain();
        ++steps;
        if (rising)
            ASSERT_GT(fade.current, before) << "step " << steps;
        else
            ASSERT_LT(fade.current, before) << "step " << steps;
    }
    EXPECT_EQ(fade.current, ramp.mTo);
    EXPECT_EQ(steps, ramp.mSteps);
}

INSTANTIATE_TEST_SUITE_P(GainXFade, ShortGainRampTest,
                         ::testing::Values(sShortRampCase{0, -10000, 1, 1}, sShortRampCase{-20000, 2000, 2, 1},
                                           sShortRampCase{-16384, 0, 1, 1}, sShortRampCase{-2000, -25000, 2, 1},
                                           sShortRampCase{-600, 0, 0, 1}, sShortRampCase{0, GAIN_OFF, 0, 1}));

TEST(PanXFade, CentreSweepTakesTenStepsWithTheLastClamped)
{
    sPanXFade ramp{0x0000, 0x4A00, 0};

    ramp.CalculateFrameDelta(37);
    EXPECT_EQ(ramp.delta, 2048);

    for (int step = 0; step < 9; ++step)
        ramp.RampPan();
    EXPECT_EQ(ramp.current, 0x4800);
    ramp.RampPan();
    EXPECT_EQ(ramp.current, 0x4A00);
    ramp.RampPan();
    EXPECT_EQ(ramp.current, 0x4A00);
}

TEST(PanXFade, MovesDownwardsAndByOneUnitOverShortDistances)
{
    sPanXFade down{0x2500, 0x1000, 0};
    down.CalculateFrameDelta(10);
    EXPECT_EQ(down.delta, -2148);
    while (down.current != down.target)
        down.RampPan();
    EXPECT_EQ(down.current, 0x1000);

    sPanXFade nudge{0x2500, 0x2503, 0};
    nudge.CalculateFrameDelta(50);
    EXPECT_EQ(nudge.delta, 1);

    sPanXFade still{0x2500, 0x2500, 7};
    still.CalculateFrameDelta(50);
    EXPECT_EQ(still.delta, 0);
}

TEST(PanXFade, ShortSweepsAcrossTheFieldEndAtTheTarget)
{
    sPanXFade twoFrames{0x4A00, 0x0000, 0};
    twoFrames.CalculateFrameDelta(2);
    twoFrames.RampPan();
    EXPECT_EQ(twoFrames.current, 0x0000);

    sPanXFade noFrames{0x0000, 0x4A00, 0};
    noFrames.CalculateFrameDelta(0);
    noFrames.RampPan();
    EXPECT_EQ(noFrames.current, 0x4A00);
}

} // namespace
