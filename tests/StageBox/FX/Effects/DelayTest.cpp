#include "FXEffectUnitRecorder.h"

#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXManagerDriverNonReverb.h"
#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Time values of the half-rate delay on either side of the full-rate line's end.
constexpr UWORD kTime32639Samples = 0x87BE;
constexpr UWORD kTime32652Samples = 0x87BF;
}  // namespace

TEST(TwoTapDelayTest, LoadWritesBothPointerSetsAtOnce)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TWO_TAP_DELAY);
    cFXFamilyUnit family(unit);
    unit.mState = PROGRAM_LOADING;
    unit.SetStep(23, 0, 680);
    unit.SetStep(24, 0, 100);
    unit.SetStep(32, 0, 1);  // linked: the right follows the left
    family.ProcessParameter({23, 0});

    for (UWORD word : {0, 1, 2, 3})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, word), 32640u) << word;
    }
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0u);
    // Equal delays put the feedback on the second word.
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), kFXUnityWord);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(TwoTapDelayTest, TimeChangeGlidesOverFiveTicks)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TWO_TAP_DELAY);
    cFXFamilyUnit family(unit);
    unit.SetStep(23, 0, 500);
    unit.SetStep(24, 0, 250);

    family.ProcessParameter({23, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), 24000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 2), 12000u);
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 1));
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), kFXUnityWord);
    EXPECT_TRUE(unit.IsPending(23, 0));

    EXPECT_EQ(unit.RunChange(family, 23, 0), 4);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 1), 24000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 3), 12000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), kFXUnityWord);  // the longer left side feeds back
    EXPECT_EQ(unit.mState, PROGRAM_IDLE);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(TwoTapDelayTest, RegenerationAndWidthWords)
{
    struct sCase
    {
        ULONG mProgram;
        ULONG mType;
        int mStep;
        UWORD mWord;
        ULONG mExpected;
        UWORD mSecondWord;
        ULONG mSecondExpected;
    };
    const sCase cases[] = {
        {IFX_PROG_TWO_TAP_DELAY, 26, 1, 6, 0, 6, 0},
        {IFX_PROG_TWO_TAP_DELAY_SUB_TS, 26, 2, 9, 265271, 9, 265271},
        {IFX_PROG_TWO_TAP_DELAY, 27, 20, 2, kFXUnityWord, 3, 0},
        {IFX_PROG_TWO_TAP_DELAY_SUB_TS, 27, 20, 5, kFXUnityWord, 6, 0},
        {IFX_PROG_STEREO_DELAY, 26, 20, 6, 7476353, 6, 7476353},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "program " << c.mProgram << " type " << c.mType);
        cFXEffectUnitRecorder unit(c.mProgram);
        cFXFamilyUnit family(unit);
        unit.SetStep(c.mType, 0, c.mStep);
        family.ProcessParameter({c.mType, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, c.mWord), c.mExpected);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, c.mSecondWord), c.mSecondExpected);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(TwoTapSubTsDelayTest, DividerChangesOnlyPastTheFullRateLine)
{
    EXPECT_EQ(FXTwoTapDelay::RequiredDivider(32640), 1);
    EXPECT_EQ(FXTwoTapDelay::RequiredDivider(32641), 2);
    EXPECT_EQ(FXTwoTapDelay::RequiredDivider(65280), 2);
}

TEST(TwoTapSubTsDelayTest, LongerDelayChangesTheDividerMuted)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TWO_TAP_DELAY_SUB_TS, 1);
    cFXFamilyUnit family(unit);
    unit.mState = PROGRAM_LOADING;
    unit.Set(45, 0, kTime32639Samples);
    unit.Set(46, 0, kTime32639Samples);
    family.ProcessParameter({45, 0});
    EXPECT_EQ(family.Driver().GetSubTsMode(), 1);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), 1u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), 32639u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), kFXUnityWord);

    unit.mState = PROGRAM_IDLE;
    unit.Set(45, 0, kTime32652Samples);
    family.ProcessParameter({45, 0});
    EXPECT_TRUE(unit.Muted());
    EXPECT_EQ(family.Driver().GetSubTsMode(), 2);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), 1u);  // written only once the line is stopped

    family.ProcessParameter({45, 0});
    family.ProcessParameter({45, 0});
    EXPECT_FALSE(unit.CodeUpdateBit());
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), 2u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), 32652u / 2);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 1), 32652u / 2);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 2), 32639u / 2);

    family.ProcessParameter({45, 0});
    family.ProcessParameter({45, 0});
    EXPECT_FALSE(unit.Muted());
    EXPECT_TRUE(unit.CodeUpdateBit());
    EXPECT_EQ(unit.mState, PROGRAM_IDLE);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 7), kFXUnityWord);  // the right side is the shorter one
    EXPECT_FALSE(unit.AnyPending());
}

TEST(StereoDelayTest, TimeValuesGlideIntoBothPointerSets)
{
    cFXEffectUnitRecorder unit(IFX_PROG_STEREO_DELAY);
    cFXFamilyUnit family(unit);
    unit.Set(91, 0, TimeToUWORD(0.5));
    unit.Set(92, 0, TimeToUWORD(0.25));
    unit.SetStep(32, 0, 1);
    EXPECT_EQ(unit.RunChange(family, 91, 0), 5);
    const ULONG left = unit.Y(FX_BLOCK_P, 1).value();
    EXPECT_NEAR(left, 24000, 12);
    for (UWORD word : {2, 4, 5, 8, 9, 10, 11})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, word), left) << word;
    }
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), kFXUnityWord);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(BeatDelayTest, MillisecondAndTempoTimes)
{
    struct sCase
    {
        const char* mName;
        int mTempoMode;
        UWORD mLeftMs;
        UWORD mRightMs;
        int mLeftNote;
        int mRightNote;
        ULONG mLeft;
        ULONG mRight;
        UWORD mTapWord;
    };
    const sCase cases[] = {
        {"ms", 0, 500, 750, 7, 7, 24000, 36000, 5},
        {"120 BPM, quarter and eighth", 1, 500, 750, 7, 4, 24000, 12000, 4},
        {"12000 BPM, longest note", 1, 5, 5, 14, 14, 1440, 1440, 5},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_BEAT_DELAY);
        cFXFamilyUnit family(unit);
        unit.mState = PROGRAM_LOADING;
        unit.Set(215, 89, c.mLeftMs);
        unit.Set(215, 90, c.mRightMs);
        unit.SetStep(225, 0, c.mTempoMode);
        unit.SetStep(224, 89, c.mLeftNote);
        unit.SetStep(224, 90, c.mRightNote);
        unit.SetStep(217, 0, 1);
        unit.SetStep(218, 0, 1);
        unit.SetStep(222, 0, 3);
        family.ProcessParameter({215, 89});
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 1), c.mLeft);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 9), c.mLeft);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 4), c.mRight);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 11), c.mRight);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, c.mTapWord), kFXUnityWord);
        EXPECT_EQ(unit.mBands[2].mGain, 0x8000 - 3 * 256);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(BeatDelayTest, SideTooLongForTheMemoryKeepsItsPointers)
{
    cFXEffectUnitRecorder unit(IFX_PROG_BEAT_DELAY);
    cFXFamilyUnit family(unit);
    unit.mState = PROGRAM_LOADING;
    unit.Set(215, 89, 2000);  // 30 BPM: a dotted whole note lasts 12 s
    unit.Set(215, 90, 500);
    unit.SetStep(225, 0, 1);
    unit.SetStep(224, 89, 14);
    unit.SetStep(224, 90, 7);
    family.ProcessParameter({225, 0});
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 1));
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 8));
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 4), 96000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), kFXUnityWord);  // the tap rule still sees the long side
}

TEST(BeatDelayTest, GlideWritesPointersOnTheFirstAndThirdTicksOnly)
{
    cFXEffectUnitRecorder unit(IFX_PROG_BEAT_DELAY);
    cFXFamilyUnit family(unit);
    unit.Set(215, 89, 500);
    unit.Set(215, 90, 500);
    family.ProcessParameter({215, 89});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 1), 24000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), kFXUnityWord);
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 2));
    EXPECT_EQ(unit.RunChange(family, 215, 89), 4);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 2), 24000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 8), 24000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0u);
    EXPECT_EQ(unit.mState, PROGRAM_IDLE);
    EXPECT_FALSE(unit.AnyPending());
}
