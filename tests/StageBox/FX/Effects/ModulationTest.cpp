#include "FXProgramUnitRecorder.h"
#include "FXRackUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace
{
// 0x8000 + 16 per step.
UWORD S(int step)
{
    return IFXStepToOffset(step);
}
}  // namespace

TEST(ModulationTest, LFOSpeedFollowsTheProgramsTable)
{
    struct sCase
    {
        ULONG mProgram;
        ULONG mSubType;
        int mStep;
        ULONG mRotation;   // R+1
        ULONG mIncrement;  // P+4
    };
    const sCase cases[] = {
        {IFX_PROG_FLANGER, 19, 1, 53, 17},             // 0.05 Hz
        {IFX_PROG_FLANGER, 19, 20, 4391, 1398},        // 4 Hz
        {IFX_PROG_CHORUS, 20, 2, 108, 34},             // 0.1 Hz
        {IFX_PROG_SYMPHONIC_CHORUS, 29, 1, 108, 34},   // 0.1 Hz
        {IFX_PROG_PHASER, 38, 10, 1097, 349},          // 1 Hz
        {IFX_PROG_PHASER, 38, 20, 10979, 3495},        // 10 Hz
        {IFX_PROG_TREMOLO, 0, 4, 4391, 1398},          // no table: the fixed 4 Hz
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mProgram);
        cFXProgramUnitRecorder unit(c.mProgram);
        cFXFamilyUnit family(unit);
        unit.SetStep(33, c.mSubType, c.mStep);
        family.ProcessParameter({33, c.mSubType});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), c.mRotation);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 4), c.mIncrement);
        EXPECT_FALSE(unit.AnyPending());
    }

    // A step of 0 has no entry below the table's first.
    cFXProgramUnitRecorder unit(IFX_PROG_FLANGER);
    cFXFamilyUnit family(unit);
    unit.SetStep(33, 19, 0);
    unit.ClearWrites();
    family.ProcessParameter({33, 19});
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_FALSE(unit.AnyPending());
}

TEST(ModulationTest, DelayPointersFromDepthPredelayAndWidth)
{
    struct sCase
    {
        const char* mName;
        ULONG mProgram;
        int mDepth;
        int mPredelay;
        int mWidth;
        ULONG mD, mB, mE, mF, mW;
    };
    const sCase cases[] = {
        {"flanger width 1", IFX_PROG_FLANGER, 1, 1, 1, 14, 12, 480, 520, 33},
        {"flanger width 2 (2 ms)", IFX_PROG_FLANGER, 20, 2, 2, 576, 8, 480, 520, 96},
        {"flanger width 0", IFX_PROG_FLANGER, 3, 3, 0, 33, 7, 480, 520, 0},
        {"flanger pre-delay 4 has no shelves", IFX_PROG_FLANGER, 1, 4, 20, 14, 19, 480, 520, 960},
        {"chorus width 0", IFX_PROG_CHORUS, 20, 7, 0, 1344, 384, 480, 520, 0},
        {"chorus width 1", IFX_PROG_CHORUS, 1, 7, 1, 72, 384, 480, 520, 480},
        {"doubler width 0", IFX_PROG_DOUBLER, 1, 20, 0, 4, 4320, 480, 520, 144},
        {"doubler width 1", IFX_PROG_DOUBLER, 2, 1, 1, 24, 480, 480, 520, 480},
        {"doubler width 3", IFX_PROG_DOUBLER, 2, 1, 3, 24, 480, 480, 520, 144},
        {"symphonic", IFX_PROG_SYMPHONIC_CHORUS, 3, 7, 0, 120, 72, 48, 72, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXProgramUnitRecorder unit(c.mProgram);
        cFXFamilyUnit family(unit);
        const ULONG depthSub = unit.GetParameterSubType(39);
        const ULONG predelaySub = unit.GetParameterSubType(40);
        const ULONG widthSub = unit.GetParameterSubType(41);
        unit.SetStep(39, depthSub, c.mDepth);
        unit.SetStep(40, predelaySub, c.mPredelay);
        unit.SetStep(41, widthSub, c.mWidth);
        family.ProcessParameter({41, widthSub});

        EXPECT_EQ(unit.Y(FX_BLOCK_R, 13), c.mD);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 9), c.mB);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 11), c.mE);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 17), c.mB + c.mD / 2);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 13), c.mW + c.mB);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 15), c.mF);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, 18), c.mW + c.mB + c.mD / 2);
        // Only the flanger's pre-delay steps 1 to 3 have shelves.
        EXPECT_EQ(unit.mBandChanges.empty(), c.mProgram != IFX_PROG_FLANGER || c.mPredelay > 3);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(ModulationTest, FlangerPredelaySetsItsShelves)
{
    struct sCase
    {
        int mStep;
        UWORD mLowFrequency;
        UWORD mLowGain;
        UWORD mHighGain;
    };
    const sCase cases[] = {{1, 0xA72E, 0x7600, 0x8000}, {2, 0x6597, 0x7600, 0x7600}, {3, 0x7D62, 0x8000, 0x8000}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mStep);
        cFXProgramUnitRecorder unit(IFX_PROG_FLANGER);
        cFXFamilyUnit family(unit);
        unit.SetStep(39, 16, 1);
        unit.SetStep(40, 22, c.mStep);
        family.ProcessParameter({40, 22});
        EXPECT_EQ(unit.mBandChanges, "0T0G0F1T1G1F");
        EXPECT_EQ(unit.mBands[0].mType, 1u);
        EXPECT_EQ(unit.mBands[0].mGain, c.mLowGain);
        EXPECT_EQ(unit.mBands[0].mFrequency, c.mLowFrequency);
        EXPECT_EQ(unit.mBands[1].mType, 2u);
        EXPECT_EQ(unit.mBands[1].mGain, c.mHighGain);
        EXPECT_EQ(unit.mBands[1].mFrequency, 0xB92E);
    }
}

TEST(ModulationTest, DepthStepZeroChangesNothing)
{
    cFXProgramUnitRecorder unit(IFX_PROG_FLANGER);
    cFXFamilyUnit family(unit);
    unit.Set(39, 16, 0x8000);
    unit.SetStep(40, 22, 1);
    unit.SetStep(41, 25, 1);
    unit.ClearWrites();
    family.ProcessParameter({39, 16});
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_TRUE(unit.mBandChanges.empty());
    EXPECT_FALSE(unit.AnyPending());
}

TEST(ModulationTest, PhaserSweepIsPulledBackIntoRange)
{
    struct sCase
    {
        int mOffset;
        int mDepth;
        ULONG mB;  // R+13: b x 16384
        ULONG mA;  // R+14: a x 32768, 24 bits
    };
    const sCase cases[] = {
        {3, 512, 259 * 16384, 4145152},     // c = 1018: b = 259, a = 126.5
        {256, 100, 100 * 16384, 0},          // inside the range: unchanged
        {360, 512, 408 * 16384, 0xE60000},   // a = -104 pulled to -52
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mOffset);
        cFXProgramUnitRecorder unit(IFX_PROG_PHASER);
        cFXFamilyUnit family(unit);
        unit.SetStep(63, 0, c.mDepth);
        unit.SetStep(64, 0, c.mOffset);
        family.ProcessParameter({64, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 13), c.mB);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 14), c.mA);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(ModulationTest, RegenerationAndMixMode)
{
    cFXProgramUnitRecorder flanger(IFX_PROG_FLANGER);
    cFXFamilyUnit flangerFamily(flanger);
    flanger.SetStep(42, 0, 20);
    flangerFamily.ProcessParameter({42, 0});
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 20), 7739785u);  // -0.8 dB
    EXPECT_FALSE(flanger.Y(FX_BLOCK_R, 17));

    // Mix mode 1 cancels the regeneration.
    flanger.SetStep(43, 0, 1);
    flangerFamily.ProcessParameter({43, 0});
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 18), 0u);
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 19), kFXUnityWord);
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 20), 0u);
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 21), kFXUnityWord);

    flanger.SetStep(43, 0, 2);
    flangerFamily.ProcessParameter({44, 0});
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 21), 0x5A8279u);
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 22), 0x5A8279u);

    flanger.SetStep(43, 0, 0);
    flangerFamily.ProcessParameter({43, 0});
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 18), kFXUnityWord);
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 19), 0u);
    EXPECT_EQ(flanger.Y(FX_BLOCK_R, 21), 0x5A8279u);

    flanger.SetStep(43, 0, 3);
    flanger.ClearWrites();
    flangerFamily.ProcessParameter({43, 0});
    EXPECT_TRUE(flanger.Writes().empty());
    EXPECT_FALSE(flanger.AnyPending());

    // The phaser's regeneration lives where the other programs keep their second voice.
    cFXProgramUnitRecorder phaser(IFX_PROG_PHASER);
    cFXFamilyUnit phaserFamily(phaser);
    phaser.SetStep(42, 33, 2);
    phaserFamily.ProcessParameter({42, 33});
    EXPECT_EQ(phaser.Y(FX_BLOCK_R, 17), 1329504u);  // -16 dB
    EXPECT_FALSE(phaser.Y(FX_BLOCK_R, 20));
    EXPECT_FALSE(phaser.AnyPending());
}

TEST(ModulationTest, SelectorsVoicesPanAndManualLFO)
{
    cFXProgramUnitRecorder unit(IFX_PROG_CHORUS);
    cFXFamilyUnit family(unit);

    unit.SetStep(34, 0, 2);
    family.ProcessParameter({34, 0});
    for (UWORD offset = 5; offset <= 9; ++offset)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, offset), offset == 7 ? kFXUnityWord : 0u) << offset;
    }
    // Beyond the five waveforms every word is cleared.
    unit.SetStep(34, 0, 5);
    family.ProcessParameter({34, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 7), 0u);

    unit.SetStep(35, 0, 1);
    family.ProcessParameter({35, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 11), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 12), kFXUnityWord);

    unit.SetStep(38, 0, 1);
    family.ProcessParameter({38, 0});
    for (UWORD offset = 14; offset <= 17; ++offset)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, offset), 0x600000u) << offset;
    }
    unit.SetStep(38, 0, 0);
    family.ProcessParameter({38, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 14), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 15), 0u);

    unit.SetStep(36, 0, 14);
    unit.Set(37, 0, 0x9400);
    family.ProcessParameter({37, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 3), 1316u);           // 1.2 Hz
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), 0x7FFFFFu - 838860u);  // 20 dB deep
    unit.Set(37, 0, 0);  // off
    family.ProcessParameter({37, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), 0u);

    const std::pair<UWORD, ULONG> manual[] = {{0, 8388607}, {128, 2097151}, {256, 0}};
    for (const auto& [value, word] : manual)
    {
        unit.Set(47, 0, value);
        family.ProcessParameter({47, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 10), word) << value;
    }
    unit.Set(47, 0, 0xFFFF);
    family.ProcessParameter({47, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 10), 0u);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(ModulationTest, PhaserStagesAndDistortion)
{
    cFXProgramUnitRecorder unit(IFX_PROG_PHASER);
    cFXFamilyUnit family(unit);
    unit.SetStep(62, 34, 6);
    unit.SetStep(62, 35, 1);
    family.ProcessParameter({62, 35});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 11), 11u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 12), 1u);

    unit.Set(67, 36, 0x7D00);
    unit.Set(67, 37, 0x8000);
    family.ProcessParameter({67, 36});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 9), 5938678u);  // -3 dB
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 10), kFXUnityWord);
    EXPECT_FALSE(unit.AnyPending());

    unit.ClearWrites();
    family.ProcessParameter({45, 0});
    EXPECT_TRUE(unit.Writes().empty());
}

TEST(ModulationTest, ProgramsLoadTheirConstantsAndParameters)
{
    constexpr ULONG kP = cFXRackUnit::kP;
    constexpr ULONG kR = cFXRackUnit::kR;
    const sFXLoadCase cases[] = {
        {"Flanger at its lowest values",
         IFX_PROG_FLANGER,
         {},
         {{kP + 0, 0}, {kP + 1, 0x7FFFFF}, {kP + 4, 17}, {kP + 5, 0x400000}, {kP + 9, 12}, {kP + 13, 12},
          {kP + 17, 19}, {kR + 0, 0x200000}, {kR + 1, 53}, {kR + 3, 53}, {kR + 4, 0}, {kR + 5, 0x7FFFFF},
          {kR + 10, 0x7FFFFF}, {kR + 11, 0x7FFFFF}, {kR + 13, 14}, {kR + 18, 0x7FFFFF}, {kR + 20, 0},
          {kR + 21, 0x5A8279}, {kR + 22, 0x5A8240}, {kR + 23, 0}}},
        {"Flanger width 2, pre-delay 2",
         IFX_PROG_FLANGER,
         {{4, S(2)}, {11, S(2)}},
         {{kP + 9, 8}, {kP + 13, 104}, {kP + 17, 15}, {kP + 18, 111}}},
        {"Chorus: its fixed mix mode",
         IFX_PROG_CHORUS,
         {{3, S(20)}},
         {{kP + 9, 384}, {kP + 17, 1056}, {kR + 19, 0x7FFFFF}, {kR + 20, 0}, {kR + 21, 0x7FFFFF}}},
        {"Phaser offset 3, depth 512",
         IFX_PROG_PHASER,
         {{14, S(512)}, {15, S(3)}},
         {{kP + 9, 5938678}, {kP + 10, 0x7FFFFF}, {kP + 11, 1}, {kP + 12, 1}, {kP + 13, 0}, {kP + 14, 0},
          {kR + 13, 259 * 16384}, {kR + 14, 4145152}, {kR + 15, 0x7D8000}, {kR + 17, 0}, {kR + 20, 0}}},
        {"Tremolo",
         IFX_PROG_TREMOLO,
         {},
         {{kP + 4, 1398}, {kP + 8, 0x200}, {kR + 1, 4391}, {kR + 3, 1316}, {kR + 4, 0}, {kR + 6, 0x7FFFFF},
          {kR + 10, 0x7FFFFF}, {kR + 19, 0x7FFFFF}, {kR + 21, 0x7FFFFF}}},
    };
    for (const sFXLoadCase& c : cases)
    {
        cFXRackUnit unit;
        unit.ExpectLoadWords(c);
        EXPECT_EQ(unit.X(cFXRackUnit::kK + 1), 0x920u) << c.mName;
    }
}

TEST(ModulationTest, PhaserRegenerationMessageReachesItsWord)
{
    cFXRackUnit unit;
    ASSERT_TRUE(unit.Load(IFX_PROG_PHASER, {}));
    unit.Send(7, S(2));
    EXPECT_EQ(unit.Y(cFXRackUnit::kR + 17), 1329504u);
    EXPECT_EQ(unit.Y(cFXRackUnit::kR + 20), 0u);
}
