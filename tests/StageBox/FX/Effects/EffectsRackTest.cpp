#include "FXRackUnit.h"

#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The effect families as the rack runs them: records and parameter messages to "FX Manager
// 01", the words read back from its core.
class EffectsRackTest : public ::testing::Test, protected cFXRackUnit
{
};

TEST_F(EffectsRackTest, ProgramsWriteTheirWordsAtLoad)
{
    const sFXLoadCase cases[] = {
        {"Classic, size 1, no predelay, lowest levels",
         IFX_PROG_CLASSIC,
         {},
         {{kP + 7, 1}, {kP + 8, 121}, {kP + 9, 321}, {kP + 20, 937}, {kP + 29, 1538}, {kR + 40, 0x0147AE}}},
        {"Hall size 3", IFX_PROG_HALL, {{7, FXMs(3)}}, {{kP + 19, 2450}, {kR + 17, 629145}}},
        {"TwoTapDelay 680 ms", IFX_PROG_TWO_TAP_DELAY, {{5, FXMs(680)}, {7, FXMs(680)}},
         {{kP + 0, 32640}, {kP + 1, 32640}}},
        {"Delay 500 and 750 ms", IFX_PROG_BEAT_DELAY, {{0, 500}, {1, 750}}, {{kP + 1, 24000}, {kP + 4, 36000}}},
        {"Delay at 120 BPM, a quarter and an eighth",
         IFX_PROG_BEAT_DELAY,
         {{0, 500}, {1, 750}, {11, FXMs(7)}, {12, FXMs(4)}, {13, FXMs(1)}},
         {{kP + 1, 24000}, {kP + 4, 12000}}},
        {"Tape Delay 250/500/750 and 300/600/900 ms",
         IFX_PROG_TAPE_DELAY,
         {{1, 250}, {2, 300}, {3, 500}, {4, 600}, {5, 750}, {6, 900}},
         {{kP + 0, 12000}, {kP + 3, 24000}, {kP + 6, 36000}, {kP + 9, 14400}, {kP + 12, 28800}, {kP + 15, 43200},
          {kR + 7, 0x7FFFFF}}},
        {"Bucket Brigade 500 and 250 ms", IFX_PROG_BUCKET_BRIGADE, {{0, 500}, {1, 250}},
         {{kP + 0, 24000}, {kP + 3, 12000}}},
        {"Echo at rate 100", IFX_PROG_ECHO, {{1, FXMs(100)}}, {{kP + 0, 60 * 48}, {kP + 3, 117 * 48}, {kP + 6, 176 * 48}}},
    };
    for (const sFXLoadCase& c : cases)
    {
        ExpectLoadWords(c);
    }
}

TEST_F(EffectsRackTest, SizeChangeWaitsMutedOnce)
{
    ASSERT_TRUE(Load(IFX_PROG_CLASSIC, {}));
    Send(7, FXMs(3));
    ASSERT_EQ(Y(kReturnMute), 0u);
    const int64_t muted = cFXTestRack::Now();
    int64_t unmuted = 0;
    for (int tick = 1; tick < 20 && unmuted == 0; ++tick)
    {
        if (tick == 2)
        {
            Post(7, FXMs(5));  // a second size during the wait
        }
        mRack.Tick();
        if (Y(kReturnMute) == 0x7FFFFFu)
        {
            unmuted = cFXTestRack::Now();
        }
    }
    EXPECT_EQ(unmuted - muted, 160);
    EXPECT_EQ(Y(kP + 29), ULONG(1538 * float(2 * 0.3334 + 1.0)));

    // The second size follows in a wait of its own.
    mRack.Tick(20);
    EXPECT_EQ(Y(kP + 29), ULONG(1538 * float(4 * 0.3334 + 1.0)));
    EXPECT_EQ(Y(kReturnMute), 0x7FFFFFu);
    EXPECT_EQ(mRack.Unit(0).GetIFXProgramState(), PROGRAM_IDLE);
}

TEST_F(EffectsRackTest, DelayGlideTakesFiveTicks)
{
    ASSERT_TRUE(Load(IFX_PROG_TWO_TAP_DELAY, {{5, FXMs(100)}, {7, FXMs(100)}}));
    Post(5, FXMs(500));
    int ticks = 0;
    do
    {
        mRack.Tick();
        ++ticks;
    } while (mRack.Unit(0).GetIFXProgramState() == PROGRAM_PARAMETER_LOADING && ticks < 20);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(Y(kP + 0), 24000u);
    EXPECT_EQ(Y(kP + 1), 24000u);
    EXPECT_EQ(Y(kR + 0), 0u);
}

TEST_F(EffectsRackTest, LockedDelaysGlideToTheGlobalTapTempo)
{
    struct sCase
    {
        UWORD mProgram;
        UBYTE mLockSlot;
        ULONG mLeftWord;
        ULONG mRightWord;
    };
    const sCase cases[] = {{IFX_PROG_BEAT_DELAY, 10, kP + 1, kP + 4}, {IFX_PROG_BUCKET_BRIGADE, 16, kP + 0, kP + 3}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mProgram);
        ASSERT_TRUE(Load(c.mProgram, {{0, 100}, {1, 100}, {c.mLockSlot, FXMs(1)}}));
        PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(300));
        mRack.Tick(8);
        EXPECT_EQ(Y(c.mLeftWord), 300u * 48);
        EXPECT_EQ(Y(c.mRightWord), 300u * 48);
        EXPECT_EQ(mRack.Unit(0).GetIFXProgramState(), PROGRAM_IDLE);
        PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(500));
        mRack.Tick(8);
    }
}
