#include "FXEffectUnitRecorder.h"

#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/FX/FXManagerDriverMultiBComp.h"
#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

// Named, so that its helpers stay apart from other tests' in a unity build.
namespace MultiBCompTests
{
constexpr ULONG kEvenBandBlock = 0x500;
constexpr ULONG kOddBandBlock = 0x580;

ULONG Signed(SLONG word)
{
    return ULONG(word);
}

ULONG Sd23(GAIN gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0));
}

TEST(MultiBCompTest, ConstantsSetUpEveryBandBlock)
{
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR, 1);
    cFXFamilyUnit family(unit);
    family.ConstIni();

    EXPECT_EQ(unit.LastX(3), 0u);  // program-run word of the odd unit
    EXPECT_EQ(unit.X(FX_BLOCK_K, 0), 1u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 1), 0x9B0u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 2), kOddBandBlock + 20);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 3), 0x290u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 4), kOddBandBlock);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 5), 0x8000u);  // region word 3
    EXPECT_EQ(unit.X(FX_BLOCK_K, 6), 0x1800u);  // region word 6
    EXPECT_EQ(unit.X(FX_BLOCK_K, 12), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 8), 0x200000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 9), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 10), 0u);
    const ULONG loadWords[21] = {0, 0,      60, 0xDB289D, kFXUnityWord, 0, 0, 0x900000, 0, 0, 20480,
                                 0, 128,    0,  0,        0,            0x100000, 2, 0, 0, 0};
    for (UBYTE band = 0; band < 4; ++band)
    {
        for (UWORD word = 0; word < 21; ++word)
        {
            const ULONG expected = word == 18 ? 0x6000u + 64u * band : loadWords[word];  // region word 2
            EXPECT_EQ(unit.M(band, word), expected) << "band " << int(band) << " word " << word;
        }
    }
}

TEST(MultiBCompTest, BandWordsFollowTheirParameters)
{
    struct sCase
    {
        const char* mName;
        ULONG mProgram;
        std::vector<std::pair<sIFXCCParameter, UWORD>> mValues;
        sIFXCCParameter mChanged;
        UWORD mOffset;  // Y:M+n
        ULONG mExpected;
    };
    const sCase cases[] = {
        {"threshold step 18", IFX_PROG_MULTIBC_FOUR, {{{121, 63}, IFXStepToOffset(18)}}, {121, 63}, 3, 0},
        {"threshold step -46", IFX_PROG_MULTIBC_FOUR, {{{121, 65}, IFXStepToOffset(-46)}}, {121, 65}, 42 + 3,
         Signed(-3863096)},
        {"threshold step 0 of the three-band program's top band", IFX_PROG_MULTIBC_THREE,
         {{{121, 66}, IFXStepToOffset(0)}}, {121, 66}, 63 + 3, Signed(-1086495)},
        {"ratio step 0", IFX_PROG_MULTIBC_FOUR, {{{125, 64}, IFXStepToOffset(0)}}, {125, 64}, 21 + 7, 0},
        {"ratio step 1", IFX_PROG_MULTIBC_FOUR, {{{125, 64}, IFXStepToOffset(1)}}, {125, 64}, 21 + 7,
         Signed(-204600)},
        {"ratio step 51", IFX_PROG_MULTIBC_FOUR, {{{125, 66}, IFXStepToOffset(51)}}, {125, 66}, 63 + 7,
         Signed(-7864320)},
        {"ratio step 52", IFX_PROG_MULTIBC_THREE, {{{125, 66}, IFXStepToOffset(52)}}, {125, 66}, 63 + 7,
         Signed(-7969177)},
        {"gain +18 dB", IFX_PROG_MULTIBC_FOUR, {{{124, 63}, IFXStepToOffset(36)}, {{134, 63}, 0x8010}}, {124, 63},
         16, kFXUnityWord},
        {"gain -6 dB", IFX_PROG_MULTIBC_FOUR, {{{124, 64}, IFXStepToOffset(-12)}, {{134, 64}, 0x8010}}, {124, 64},
         21 + 16, Sd23(-1536 - 4623)},
        {"gain +0.5 dB", IFX_PROG_MULTIBC_FOUR, {{{124, 64}, IFXStepToOffset(1)}, {{134, 64}, 0x8010}}, {124, 64},
         21 + 16, Sd23(128 - 4623)},
        {"band out whatever the gain", IFX_PROG_MULTIBC_FOUR,
         {{{124, 65}, IFXStepToOffset(12)}, {{134, 65}, 0x8000}}, {134, 65}, 42 + 16, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(c.mProgram);
        cFXFamilyUnit family(unit);
        for (const auto& [parameter, value] : c.mValues)
        {
            unit.Set(parameter.mParamType, parameter.mSubType, value);
        }
        family.ProcessParameter(c.mChanged);
        EXPECT_EQ(unit.M(0, c.mOffset), c.mExpected);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(MultiBCompTest, TrimAndBypassWords)
{
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR);
    cFXFamilyUnit family(unit);
    unit.SetStep(135, 0, 24);  // +12 dB
    family.ProcessParameter({135, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 8), kFXUnityWord);
    unit.SetStep(135, 0, 0);
    family.ProcessParameter({135, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 8), Sd23(-3082));

    unit.Set(133, 0, 0x8010);
    family.ProcessParameter({133, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 9), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 10), 0u);
    unit.Set(133, 0, 0x8000);
    family.ProcessParameter({133, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 9), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 10), kFXUnityWord);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(MultiBCompTest, UnknownBandFallsBackToBandZeroAfterItsTrace)
{
    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR);
    cFXFamilyUnit family(unit);
    unit.SetStep(121, 63, 18);
    unit.SetStep(121, 70, -46);
    family.ProcessParameter({121, 70});
    EXPECT_EQ(logger.CountErrors("MultiBCompGetBand called for unhandled ParameterSubType: 0x46"), 1);
    EXPECT_EQ(unit.M(0, 3), 0u);  // band 0's own threshold
    for (UBYTE band = 1; band < 4; ++band)
    {
        EXPECT_FALSE(unit.M(band, 3));
    }
    EXPECT_FALSE(unit.AnyPending());
}

TEST(MultiBCompTest, DetectorTypesWriteTheirWordsInOrder)
{
    // Attack 0.3 ms and release 50 ms on every band.
    constexpr UWORD kAttack = 0x39A7;
    constexpr UWORD kRelease = 0x6D5C;
    struct sCase
    {
        int mType;
        UBYTE mBand;
        std::vector<std::pair<UWORD, ULONG>> mWords;  // band word, value, in write order
    };
    const sCase cases[] = {
        {0, 1, {{15, 0x600000}, {8, 0}, {17, 4}, {11, 0}, {2, 9}, {12, 1006}, {10, 2034692}}},
        {1, 0, {{15, 0x100000}, {8, 0x100000}, {17, 36}, {12, 0}, {2, 9}, {11, 13972}, {10, 2034692}}},
        {2, 3, {{15, 0x200000}, {8, 0x100000}, {17, 36}, {11, 0}, {2, 9}, {12, 5376}, {10, 0x50000}}},
        {3, 2, {{15, 0x400000}, {8, 0x100000}, {17, 1}, {11, 2048}, {2, 9}, {12, 0}, {10, 0x18800}}},
        {4, 0, {{15, 0x400000}, {8, 0x100000}, {17, 1}, {2, 9}, {12, 0}, {11, 768}, {10, 0x8000}}},
        {4, 2, {{15, 0x400000}, {8, 0x100000}, {17, 1}, {2, 9}, {12, 0}, {11, 1280}, {10, 0x10000}}},
        {5, 1, {{15, 0x400000}, {8, 0x100000}, {17, 1}, {2, 9}, {12, 0}, {11, 4613}, {10, 0x28000}}},
        {5, 3, {{15, 0x400000}, {8, 0x100000}, {17, 1}, {2, 9}, {12, 0}, {11, 6144}, {10, 0x40000}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.mType << " band " << int(c.mBand));
        cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR);
        cFXFamilyUnit family(unit);
        for (ULONG subType = 63; subType <= 66; ++subType)
        {
            unit.Set(122, subType, kAttack);
            unit.Set(123, subType, kRelease);
        }
        unit.SetStep(131, 0, c.mType);
        unit.ClearWrites();
        family.ProcessParameter({131, 0});

        // Every band is rewritten, seven words each.
        ASSERT_EQ(unit.Writes().size(), 28u);
        for (size_t i = 0; i < c.mWords.size(); ++i)
        {
            const cFXEffectUnitRecorder::sWrite& write = unit.Writes()[7 * c.mBand + i];
            EXPECT_EQ(write.mAddress, kEvenBandBlock + 21 * c.mBand + c.mWords[i].first) << i;
            EXPECT_EQ(write.mValue, c.mWords[i].second) << i;
        }
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(MultiBCompTest, ThreeBandDetectorSkipsBandTwoAndKeepsBandThreeConstants)
{
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_THREE);
    cFXFamilyUnit family(unit);
    unit.SetStep(131, 0, 4);
    unit.ClearWrites();
    family.ProcessParameter({122, 64});
    EXPECT_EQ(unit.Writes().size(), 21u);
    EXPECT_EQ(unit.M(3, 11), 2048u);
    EXPECT_EQ(unit.M(3, 10), 0x18000u);
    EXPECT_FALSE(unit.M(2, 10));
}

TEST(MultiBCompTest, LongTimesAndTypeOutOfRange)
{
    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR);
    cFXFamilyUnit family(unit);
    unit.Set(122, 63, 0x7F79);  // 300 ms
    unit.Set(123, 63, 0x92A5);  // 2 s
    unit.SetStep(131, 0, 0);
    family.ProcessParameter({123, 63});
    EXPECT_EQ(unit.M(0, 10), 2329u);
    EXPECT_EQ(unit.M(0, 12), 25u);

    unit.SetStep(131, 0, 6);
    unit.ClearWrites();
    family.ProcessParameter({131, 0});
    EXPECT_TRUE(unit.Writes().empty());
    EXPECT_EQ(logger.CountErrors("Type out of range = 6"), 4);
    EXPECT_FALSE(unit.AnyPending());
}

TEST(MultiBCompTest, TimeCoefficientsSaturateAtUnity)
{
    EXPECT_EQ(FXMultiBComp::ConvertTimeToExpCoeff(0.0), kFXUnityWord);
    EXPECT_EQ(FXMultiBComp::ConvertTimeToLinReleaseCoeff(0.0), kFXUnityWord);
    EXPECT_EQ(FXMultiBComp::ConvertTimeToLinReleaseCoeff(5e-6), kFXUnityWord);
    EXPECT_EQ(FXMultiBComp::ConvertTimeToExpCoeff(1e-6), kFXUnityWord);
}

TEST(MultiBCompTest, CrossoversMoveTheirFilterBands)
{
    struct sCase
    {
        ULONG mProgram;
        ULONG mType;
        std::vector<UBYTE> mBands;
    };
    const sCase cases[] = {
        {IFX_PROG_MULTIBC_FOUR, 126, {0, 1, 2, 3}},
        {IFX_PROG_MULTIBC_FOUR, 127, {4, 5, 6, 7}},
        {IFX_PROG_MULTIBC_FOUR, 128, {8, 9, 10, 11}},
        {IFX_PROG_MULTIBC_THREE, 126, {0, 1, 2, 3}},
        {IFX_PROG_MULTIBC_THREE, 127, {4, 5, 10, 11}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "program " << c.mProgram << " type " << c.mType);
        cFXEffectUnitRecorder unit(c.mProgram);
        cFXFamilyUnit family(unit);
        unit.Set(c.mType, 0, 0x7000);
        family.ProcessParameter({c.mType, 0});
        std::vector<UBYTE> moved;
        for (const auto& [band, values] : unit.mBands)
        {
            if (values.mFrequency == UWORD(0x7000))
            {
                moved.push_back(band);
            }
        }
        EXPECT_EQ(moved, c.mBands);
        EXPECT_FALSE(unit.AnyPending());
    }

    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_THREE);
    cFXFamilyUnit family(unit);
    family.ProcessParameter({128, 0});
    EXPECT_EQ(logger.CountErrors("no Multi B Compressor params handled: param type 0x80"), 1);
    EXPECT_TRUE(unit.mBands.empty());
}

TEST(MultiBCompTest, SlopeSetsTypesThenQAndFlattensOnlyForSixDB)
{
    struct sCase
    {
        int mStep;
        ULONG mTypes[4];
        std::map<UBYTE, UWORD> mQ;
        bool mFlattens;
    };
    const sCase cases[] = {
        {0, {11, 9, 10, 9}, {{1, 181}, {3, 181}, {5, 181}, {7, 181}, {9, 181}, {11, 181}}, true},
        {1, {11, 12, 10, 8}, {{1, 256}, {3, 256}, {5, 256}, {7, 256}, {9, 256}, {11, 256}}, false},
        {2,
         {12, 12, 8, 8},
         {{0, 181}, {1, 181}, {2, 181}, {3, 181}, {4, 181}, {5, 181}, {6, 181}, {7, 181}, {8, 181}, {9, 181},
          {10, 181}, {11, 181}},
         false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mStep);
        cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR);
        cFXFamilyUnit family(unit);
        unit.SetStep(129, 0, c.mStep);
        family.ProcessParameter({129, 0});
        for (UBYTE band = 0; band < 12; ++band)
        {
            EXPECT_EQ(unit.mBands[band].mType, c.mTypes[band % 4]) << int(band);
            const bool flattened = unit.mBands[band].mGain == UWORD(0x8000);
            EXPECT_EQ(flattened, c.mFlattens && (band & 1)) << int(band);
        }
        EXPECT_EQ(unit.mQ, c.mQ);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(MultiBCompTest, SoftKneeSkipsBandTwoOfTheThreeBandProgram)
{
    for (ULONG program : {IFX_PROG_MULTIBC_FOUR, IFX_PROG_MULTIBC_THREE})
    {
        SCOPED_TRACE(program);
        cFXEffectUnitRecorder unit(program);
        cFXFamilyUnit family(unit);
        unit.Set(132, 0, 0x8010);
        unit.ClearWrites();
        family.ProcessParameter({132, 0});
        const bool allBands = program == IFX_PROG_MULTIBC_FOUR;
        EXPECT_EQ(unit.Writes().size(), allBands ? 12u : 9u);
        for (UBYTE band = 0; band < 4; ++band)
        {
            if (band == 2 && !allBands)
            {
                EXPECT_FALSE(unit.M(band, 4));
                continue;
            }
            EXPECT_EQ(unit.M(band, 4), 0x4A1657u);
            EXPECT_EQ(unit.M(band, 5), 0x6BC1Du);
            EXPECT_EQ(unit.M(band, 6), 0x436410u);
        }
        unit.Set(132, 0, 0x8000);
        family.ProcessParameter({132, 0});
        EXPECT_EQ(unit.M(3, 4), kFXUnityWord);
        EXPECT_EQ(unit.M(3, 5), 0u);
        EXPECT_EQ(unit.M(3, 6), 0u);
    }
}

TEST(MultiBCompTest, NullSlotsAreTakenUpAndUnknownTypesTraced)
{
    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_MULTIBC_FOUR);
    cFXFamilyUnit family(unit);
    unit.Set(130, 65, 0);
    family.ProcessParameter({130, 65});
    EXPECT_FALSE(unit.AnyPending());
    family.ProcessParameter({93, 0});
    EXPECT_EQ(logger.CountErrors("no Multi B Compressor params handled: param type 0x5D"), 1);
    EXPECT_EQ(unit.Writes().size(), 2u);  // the recorder's own starting words
}
}  // namespace MultiBCompTests
