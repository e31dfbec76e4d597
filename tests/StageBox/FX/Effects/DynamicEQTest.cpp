#include "FXProgramUnitRecorder.h"
#include "FXRackUnit.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

namespace
{
constexpr ULONG kFirstBand = 59;
}  // namespace

TEST(DynamicEQTest, ThresholdIsTheLogOfItsDistanceFromTheTop)
{
    const std::pair<int, ULONG> cases[] = {{18, 0}, {0, 0xEF6BE1}, {-1, 0xEE8018}, {-50, 0xC15EA4}};
    for (const auto& [threshold, word] : cases)
    {
        cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
        cFXFamilyUnit family(unit);
        unit.SetStep(113, kFirstBand + 1, threshold);
        family.ProcessParameter({113, kFirstBand + 1});
        EXPECT_EQ(unit.M(1, 3), word) << threshold;
        EXPECT_EQ(unit.LastY(0x500 + 24), word) << threshold;
        EXPECT_FALSE(unit.AnyPending());
    }

    cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
    cFXFamilyUnit family(unit);
    unit.SetStep(113, kFirstBand, 19);
    unit.ClearWrites();
    family.ProcessParameter({113, kFirstBand});
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_FALSE(unit.AnyPending());
}

TEST(DynamicEQTest, CutBoostDirectionAndReleasePickTheBandWords)
{
    struct sCase
    {
        const char* mName;
        UBYTE mBand;
        int mAbove;
        int mCutBoost;
        int mRelease;
        ULONG mWords[7];  // +5, +6, +7, +8, +10, +11, +17
    };
    const sCase cases[] = {
        {"band 0 below, full cut: compresses", 0, 0, 0, 0,
         {0, 0x7FFFFF, 0x851EB9, 0x400000, 0x6000, 512, 1}},
        {"band 0 above, full cut: expands", 0, 1, 0, 0,
         {0x800000, 0, 0x851EB9, 0, 512, 0x5000, 32}},
        {"band 1 below, cut 10, release 1", 1, 0, 10, 1,
         {0, 0x7FFFFF, 0xB7A6F5, 0x300000, 0x8000, 3328, 1}},
        {"band 2 above, no cut: compresses", 2, 1, 24, 0,
         {0x800000, 0, 0, 0x200000, 0x7400, 1536, 1}},
        {"band 3 below, full boost, release 1", 3, 0, 48, 1,
         {0, 0x7FFFFF, 0x7AE147, 0, 2048, 0x6000, 1}},
        {"band 3 above, boost, release 1", 3, 1, 30, 1,
         {0x800000, 0, 1730982, 0x200000, 0x11000, 3840, 1}},
        {"a cut/boost beyond the table counts as full cut", 1, 0, 60, 0,
         {0, 0x7FFFFF, 0x851EB9, 0x300000, 0x8000, 576, 1}},
    };
    const UWORD offsets[7] = {5, 6, 7, 8, 10, 11, 17};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
        cFXFamilyUnit family(unit);
        const ULONG subType = kFirstBand + c.mBand;
        unit.SetStep(114, subType, c.mAbove);
        unit.SetStep(112, subType, c.mCutBoost);
        unit.SetStep(115, subType, c.mRelease);
        unit.SetStep(110, subType, 5);
        unit.Set(111, subType, 0x8F63);
        family.ProcessParameter({112, subType});
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_EQ(unit.M(c.mBand, offsets[i]), c.mWords[i]) << "+" << offsets[i];
        }
        EXPECT_EQ(unit.M(c.mBand, 12), 0u);
        EXPECT_EQ(unit.M(c.mBand, 15), 0u);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(DynamicEQTest, WidthSetsTheBandFilter)
{
    struct sCase
    {
        UBYTE mBand;
        int mWidth;
        UWORD mQ;
        ULONG mType;
    };
    const sCase cases[] = {
        {0, 0, 148, 14}, {1, 0, 148, 13}, {2, 0, 148, 13}, {3, 0, 148, 15},
        {0, 5, 256, 13}, {3, 32, 3077, 13},
    };
    for (const sCase& c : cases)
    {
        cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
        cFXFamilyUnit family(unit);
        const ULONG subType = kFirstBand + c.mBand;
        unit.SetStep(110, subType, c.mWidth);
        unit.Set(111, subType, 0xA162);
        unit.SetStep(112, subType, 24);
        family.ProcessParameter({110, subType});
        EXPECT_EQ(unit.mBands[c.mBand].mFrequency, 0xA162) << int(c.mBand);
        EXPECT_EQ(unit.mQ[c.mBand], c.mQ) << int(c.mBand);
        EXPECT_EQ(unit.mBands[c.mBand].mType, c.mType) << int(c.mBand);
    }
}

TEST(DynamicEQTest, BadReleaseAndUnknownBandAreTraced)
{
    cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
    cFXFamilyUnit family(unit);
    // A release option the screens never send: the time words stay, the rest is written.
    unit.SetStep(115, kFirstBand + 2, 2);
    unit.SetStep(110, kFirstBand + 2, 1);
    family.ProcessParameter({115, kFirstBand + 2});
    EXPECT_EQ(unit.M(2, 7), 0x851EB9u);
    EXPECT_FALSE(unit.M(2, 8));
    EXPECT_FALSE(unit.M(2, 15));
    EXPECT_EQ(unit.mBands[2].mType, 13u);

    // A sub-type of no band falls back to band 0.
    unit.SetStep(113, kFirstBand, -1);
    unit.SetStep(113, 70, 18);
    family.ProcessParameter({113, 70});
    EXPECT_EQ(unit.M(0, 3), 0xEE8018u);
    EXPECT_FALSE(unit.M(1, 3));

    unit.ClearWrites();
    family.ProcessParameter({121, kFirstBand});
    family.ProcessParameter({109, 0});
    EXPECT_TRUE(unit.Writes().empty());
}

TEST(DynamicEQTest, BandInBypassAndTrim)
{
    struct sCase
    {
        const char* mName;
        bool mBandIn[4];
        int mBypass;
        int mTrim;
        ULONG mBandOut[4];
        ULONG mOutput;  // R+8
    };
    const sCase cases[] = {
        {"all in, trim 0", {true, true, true, true}, 0, 0, {0, 0, 0, 0}, 2107122},
        {"band 2 out, trim +0.5 dB", {true, true, false, true}, 0, 1, {0, 0, 0x100000, 0}, 2231977},
        {"trim -12 dB", {true, true, true, true}, 0, -24, {0, 0, 0, 0}, 529285},
        {"bypass ignores the trim", {true, true, true, true}, 1, 24, {0x100000, 0x100000, 0x100000, 0x100000},
         2107122},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
        cFXFamilyUnit family(unit);
        for (UBYTE band = 0; band < 4; ++band)
        {
            unit.SetStep(116, kFirstBand + band, c.mBandIn[band] ? 1 : 0);
        }
        unit.SetStep(117, 0, c.mBypass);
        unit.SetStep(119, 0, c.mTrim);
        family.ProcessParameter({117, 0});
        for (UBYTE band = 0; band < 4; ++band)
        {
            EXPECT_EQ(unit.M(band, 16), c.mBandOut[band]) << int(band);
        }
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 8), c.mOutput);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(DynamicEQTest, SideChainRoutes)
{
    cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4);
    cFXFamilyUnit family(unit);
    unit.SetStep(120, 0, 1);
    family.ProcessParameter({120, 0});
    const ULONG external[8] = {16, 17, 27, 28, 29, 30, 31, 32};
    for (UWORD i = 0; i < 8; ++i)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(4 + i)), external[i]) << i;
    }
    unit.SetStep(120, 0, 0);
    family.ProcessParameter({120, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 6), 16u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 11), 17u);
}

TEST(DynamicEQTest, OddUnitConstantsUseItsOwnAreas)
{
    cFXProgramUnitRecorder unit(IFX_PROG_DYNAMIC_EQ_4, 5);
    cFXFamilyUnit family(unit);
    family.ConstIni();
    const std::pair<ULONG, ULONG> configuration[] = {{0x270 + 0, 1},     {0x270 + 1, 0x9B0}, {0x270 + 2, 0x594},
                                                     {0x270 + 3, 0x2A0}, {0x270 + 4, 0x580}, {0x270 + 5, 0xD00},
                                                     {0x270 + 6, 0xDC0}, {0x270 + 12, 0}};
    for (const auto& [address, word] : configuration)
    {
        EXPECT_EQ(unit.LastX(address), word) << std::hex << "X:0x" << address;
    }
    EXPECT_EQ(unit.LastX(3), 0u);
    for (UBYTE band = 0; band < 4; ++band)
    {
        EXPECT_EQ(unit.M(band, 2), 60u);
        EXPECT_EQ(unit.M(band, 3), 0xDB289Du);
        EXPECT_EQ(unit.M(band, 16), 0x100000u);
        EXPECT_EQ(unit.M(band, 18), 0x4000u + 0x40u * band);
        EXPECT_EQ(unit.M(band, 20), 0u);
    }
    EXPECT_FALSE(unit.M(4, 0));
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), 17u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 19), 0u);
}

TEST(DynamicEQTest, RackLoadsAndTakesUpBandMessages)
{
    constexpr ULONG kM = cFXRackUnit::kM;
    cFXRackUnit unit;
    // Band 1's threshold at 0 dB; every other value at its lowest, so all bands are out.
    ASSERT_TRUE(unit.Load(IFX_PROG_DYNAMIC_EQ_4, {{13, IFXStepToOffset(0)}}));
    EXPECT_EQ(unit.Y(kM + 3), 0xC15EA4u);
    EXPECT_EQ(unit.Y(kM + 24), 0xEF6BE1u);
    EXPECT_EQ(unit.Y(kM + 7), 0x851EB9u);
    EXPECT_EQ(unit.Y(kM + 8), 0x400000u);
    EXPECT_EQ(unit.Y(kM + 16), 0x100000u);
    EXPECT_EQ(unit.Y(cFXRackUnit::kR + 8), 529285u);

    unit.Send(13, IFXStepToOffset(-1));
    EXPECT_EQ(unit.Y(kM + 24), 0xEE8018u);
    for (UBYTE slot = 24; slot < 28; ++slot)
    {
        unit.Send(slot, IFXStepToOffset(1));
    }
    EXPECT_EQ(unit.Y(kM + 16), 0u);
    EXPECT_EQ(unit.Y(kM + 3 * 21 + 16), 0u);
    unit.Send(32, IFXStepToOffset(1));
    for (ULONG band = 0; band < 4; ++band)
    {
        EXPECT_EQ(unit.Y(kM + 21 * band + 16), 0x100000u) << band;
    }
    EXPECT_EQ(unit.Y(cFXRackUnit::kR + 8), 2107122u);
}

// A load pushes every slot of the program, fixed ones included, through its family: each
// parameter read must be one the program lists and each one taken up must be cleared, or the
// unit traces.
TEST(FXFamilyLoadTest, ModulationChorusAndDynamicEQLoadWithoutTraces)
{
    const UWORD programs[] = {IFX_PROG_FLANGER,          IFX_PROG_CHORUS, IFX_PROG_DOUBLER,
                              IFX_PROG_TREMOLO,          IFX_PROG_PHASER, IFX_PROG_SYMPHONIC_CHORUS,
                              IFX_PROG_DIMENSION_CHORUS, IFX_PROG_DYNAMIC_EQ_4};
    cFXRackUnit unit;
    for (UWORD program : programs)
    {
        unit.mSystem.Log().Clear();
        ASSERT_TRUE(unit.Load(program, {})) << program;
        for (const cRecordingEventLogger::sEntry& entry : unit.mSystem.Log().Entries())
        {
            EXPECT_NE(entry.mLevel, cRecordingEventLogger::eLevel::Error) << program << ": " << entry.mText;
        }
    }
}
