#include "FXEffectUnitRecorder.h"
#include "FXRackUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
constexpr ULONG kLeft = 55;
constexpr ULONG kRight = 56;

constexpr UWORD Cents(int cents)
{
    return UWORD(0x8000 + cents);
}

// Both sides' pitch values, one left and one right.
void SetShift(cFXEffectUnitRecorder& unit, ULONG side, int cents, int semitones, int octave)
{
    unit.Set(80, side, Cents(cents));
    unit.SetStep(81, side, semitones);
    unit.SetStep(82, side, octave);
}
}  // namespace

TEST(PitchShiftTest, ShiftRatioOfEachSide)
{
    struct sCase
    {
        const char* mName;
        int mCents;
        int mSemitones;
        int mOctave;
        SLONG mWord;
    };
    const sCase cases[] = {
        {"no shift", 0, 0, 0, 0},
        {"an octave up", 0, 0, 1, 8192},
        {"an octave down", 0, 0, -1, -4096},
        {"everything up: 2500 cents", 100, 12, 1, 26524},
        {"everything down: -2500 cents", -100, -12, -1, -6258},
        {"150 cents", 50, 1, 0, 741},
        {"-1150 cents", -50, -11, 0, -3975},
    };
    for (const sCase& c : cases)
    {
        for (ULONG side : {kLeft, kRight})
        {
            SCOPED_TRACE(testing::Message() << c.mName << ", side " << side);
            cFXEffectUnitRecorder unit(IFX_PROG_VOCAL_SHIFT);
            cFXFamilyUnit family(unit);
            SetShift(unit, kLeft, 0, 0, 0);
            SetShift(unit, kRight, 0, 0, 0);
            SetShift(unit, side, c.mCents, c.mSemitones, c.mOctave);
            family.ProcessParameter({81, side});
            EXPECT_EQ(unit.Y(FX_BLOCK_P, 50), ULONG(side == kLeft ? c.mWord : 0));
            EXPECT_EQ(unit.Y(FX_BLOCK_P, 51), ULONG(side == kRight ? c.mWord : 0));
            EXPECT_FALSE(unit.AnyPending());
        }
    }
}

TEST(PitchShiftTest, LinkedRightSideTakesTheLeftRatio)
{
    cFXEffectUnitRecorder unit(IFX_PROG_VOCAL_SHIFT);
    cFXFamilyUnit family(unit);
    SetShift(unit, kLeft, 0, 0, 1);
    SetShift(unit, kRight, -100, -12, -1);
    unit.SetStep(88, 0, 1);
    family.ProcessParameter({88, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 50), 8192u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 51), 8192u);

    unit.SetStep(88, 0, 0);
    family.ProcessParameter({88, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 51), ULONG(-6258));
}

TEST(PitchShiftTest, ModulationDepthOfEachSide)
{
    struct sCase
    {
        const char* mName;
        bool mModOn;
        int mCents;
        int mDepth;
        SLONG mWord;
    };
    const sCase cases[] = {
        {"modulation off at full depth", false, 100, 100, 0},
        {"full depth of 100 cents", true, 100, 100, 487},
        {"40 % of -50 cents", true, -50, 40, -94},
        {"no depth", true, 100, 0, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_PITCH_DOUBLER);
        cFXFamilyUnit family(unit);
        // The right side modulates fully by its own 100 cents whatever the left does.
        unit.Set(80, kLeft, Cents(c.mCents));
        unit.SetStep(87, kLeft, c.mDepth);
        unit.SetStep(89, kLeft, c.mModOn ? 1 : 0);
        unit.Set(80, kRight, Cents(100));
        unit.SetStep(87, kRight, 100);
        unit.SetStep(89, kRight, 1);
        family.ProcessParameter({89, kLeft});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 70), ULONG(c.mWord));
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 73), 487u);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(PitchShiftTest, SideWordsOfDelayLevelLFOAndWidth)
{
    struct sCase
    {
        ULONG mType;
        ULONG mSubType;
        UWORD mValue;
        eFXWordBlock mBlock;
        UWORD mOffset;
        ULONG mWord;
    };
    const sCase cases[] = {
        {83, kLeft, 1200, FX_BLOCK_P, 2, 1200},
        {83, kRight, 17, FX_BLOCK_P, 26, 17},
        {84, kLeft, 0, FX_BLOCK_R, 64, 0},
        {84, kRight, 0x8000, FX_BLOCK_R, 65, kFXUnityWord},
        {86, kLeft, IFXStepToOffset(1), FX_BLOCK_R, 69, 108},     // 0.1 Hz
        {86, kRight, IFXStepToOffset(20), FX_BLOCK_R, 72, 10979},  // 10 Hz
        {85, 0, IFXStepToOffset(20), FX_BLOCK_R, 66, kFXUnityWord},
        {85, 0, IFXStepToOffset(20), FX_BLOCK_R, 67, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.mType << " sub-type " << c.mSubType);
        cFXEffectUnitRecorder unit(IFX_PROG_PITCH_DOUBLER);
        cFXFamilyUnit family(unit);
        unit.Set(c.mType, c.mSubType, c.mValue);
        family.ProcessParameter({c.mType, c.mSubType});
        EXPECT_EQ(unit.Y(c.mBlock, c.mOffset), c.mWord);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(PitchShiftTest, BadTypesSidesAndStepsWriteNothing)
{
    struct sCase
    {
        ULONG mType;
        ULONG mSubType;
        UWORD mValue;
        const char* mTrace;
    };
    const sCase cases[] = {
        {79, 0, 0x8000, "No pitch shift parameters handled: param type 0x4F"},
        {90, 55, 0x8000, "No pitch shift parameters handled: param type 0x5A"},
        {83, 57, 100, "unhandled ParameterSubType: 57"},
        {84, 0, 0x8000, "unhandled ParameterSubType: 0"},
        {86, 92, IFXStepToOffset(3), "unhandled ParameterSubType: 92"},
        {85, 0, IFXStepToOffset(0), "Width step 0 out of range"},
        {85, 0, IFXStepToOffset(21), "Width step 21 out of range"},
        {86, kLeft, IFXStepToOffset(0), "LFO speed step 0 out of range"},
        {86, kRight, 0xFFFF, "LFO speed step 2047 out of range"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mTrace);
        cRecordingEventLogger log;
        cFXEffectUnitRecorder unit(IFX_PROG_PITCH_DOUBLER);
        cFXFamilyUnit family(unit);
        unit.Set(c.mType, c.mSubType, c.mValue);
        const size_t before = unit.Writes().size();
        family.ProcessParameter({c.mType, c.mSubType});
        EXPECT_EQ(unit.Writes().size(), before);
        EXPECT_TRUE(log.HasError(c.mTrace));
    }
}

TEST(PitchShiftTest, ConstantsOfAnOddUnit)
{
    cFXEffectUnitRecorder unit(IFX_PROG_VOCAL_SHIFT, 1);
    cFXFamilyUnit family(unit);
    family.ConstIni();

    EXPECT_EQ(unit.LastX(3), 0u);  // the odd unit's program-run word
    const ULONG configuration[10] = {1, 0x9B0, 0x1800, 0x6000, 0xD00, 0xDC0, 0x8000, 0xA000, 0x8000, 0x8800};
    for (UWORD n = 0; n < 10; ++n)
    {
        EXPECT_EQ(unit.X(FX_BLOCK_K, n), configuration[n]) << "K+" << n;
    }
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 3), 0xFFFFFFFFu);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 28), 256u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 64), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 66), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 53), kFXUnityWord);
    EXPECT_EQ(unit.X(FX_BLOCK_R, 71), 0x200000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 72), 2048u);

    // The crossfade window rises from 0 towards unity, the same in both memories.
    const std::pair<UWORD, ULONG> window[] = {{0, 0}, {1, 4897}, {32, 4092953}, {63, 8369027}};
    for (const auto& [offset, word] : window)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, offset), word) << "R+" << offset;
        EXPECT_EQ(unit.X(FX_BLOCK_R, offset), word) << "R+" << offset;
    }
}

// The programs as the rack runs them: a record loads one into "FX Manager 01" and a parameter
// message changes it; the words are read back from the unit's core.
class PitchShiftRackTest : public ::testing::Test, protected cFXRackUnit
{
};

TEST_F(PitchShiftRackTest, VocalShiftLinksItsSidesUntilUnlinked)
{
    // Left an octave up, right an octave down, linked; no cents or semitones.
    ASSERT_TRUE(Load(IFX_PROG_VOCAL_SHIFT,
                     {{0, 0x8000}, {1, 0x8000}, {2, 0x8010}, {3, 0x8000}, {4, 0x8000}, {5, 0x7FF0}, {7, 0x8010}}));
    EXPECT_EQ(Y(kP + 50), 8192u);
    EXPECT_EQ(Y(kP + 51), 8192u);
    // The fixed slots: full level, the slowest LFO, no modulation.
    EXPECT_EQ(Y(kR + 64), kFXUnityWord);
    EXPECT_EQ(Y(kR + 69), 108u);
    EXPECT_EQ(Y(kR + 70), 0u);

    Send(7, 0x8000);
    EXPECT_EQ(Y(kP + 51), ULONG(-4096));
    EXPECT_EQ(Y(kP + 50), 8192u);
    EXPECT_FALSE(mSystem.Log().HasError("mParameterPendingChange not invalidated"));
}

TEST_F(PitchShiftRackTest, PitchDoublerDelaysLevelsAndModulation)
{
    ASSERT_TRUE(Load(IFX_PROG_PITCH_DOUBLER, {{0, 480}, {1, 960}, {2, 0}, {3, 0x8000}, {6, IFXStepToOffset(100)},
                                              {10, 0x8010}, {12, Cents(100)}}));
    EXPECT_EQ(Y(kP + 2), 480u);
    EXPECT_EQ(Y(kP + 26), 960u);
    EXPECT_EQ(Y(kR + 64), 0u);
    EXPECT_EQ(Y(kR + 65), kFXUnityWord);
    EXPECT_EQ(Y(kR + 70), 487u);
    EXPECT_EQ(Y(kP + 50), 487u);  // 100 cents up

    Send(10, 0x8000);  // "Mod On" off
    EXPECT_EQ(Y(kR + 70), 0u);
    EXPECT_FALSE(mSystem.Log().HasError("mParameterPendingChange not invalidated"));
}
