#include "FXEffectUnitRecorder.h"

#include "tests/StageBox/FX/FXFamilyUnit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <vector>

// Named, so that its helpers stay apart from other tests' in a unity build.
namespace TransientDesignerTests
{
// The detector sets as words, c1 to c7; c8 is the section's term.
const ULONG kSlowSet[7] = {0x0276EA, 0x004052, 0x0C0831, 0x00EA8D, 0x066666, 0x089657, 0x007194};
const ULONG kFastSet[7] = {0x116872, 0x03C0C1, 0x7F1A9F, 0x02A3AD, 0x025AEE, 0x01538F, 0x000DA6};
constexpr ULONG kSlowEnd = 0x100000;          // 0.125
constexpr ULONG kFastAttackEnd = 0x0E5C9B;    // 0.112201184
constexpr ULONG kFastSustainEnd = 0x0E5C9A;   // 0.112201

ULONG TransientSigned(SLONG word)
{
    return ULONG(word);
}

struct sChannelSteps
{
    int mPreGain = 0;
    int mAttack = 0;
    int mSustain = 0;
    int mOutputGain = 0;
    int mIn = 0;
    int mTranCont = 0;
};

void SetChannel(cFXEffectUnitRecorder& unit, ULONG channel, const sChannelSteps& steps)
{
    unit.SetStep(136, channel, steps.mPreGain);
    unit.SetStep(137, channel, steps.mAttack);
    unit.SetStep(138, channel, steps.mSustain);
    unit.SetStep(139, channel, steps.mOutputGain);
    unit.SetStep(140, channel, steps.mIn);
    unit.SetStep(141, channel, steps.mTranCont);
}

std::vector<ULONG> RampWords(const cFXEffectUnitRecorder& unit, UWORD first)
{
    std::vector<ULONG> words;
    for (UWORD word = first; word < first + 22; ++word)
    {
        words.push_back(unit.Y(FX_BLOCK_R, word).value_or(0xDEADBEEF));
    }
    return words;
}

std::vector<ULONG> Section(const ULONG (&set)[7], ULONG term, ULONG end)
{
    std::vector<ULONG> words(set, set + 7);
    words.push_back(term);
    words.push_back(end);
    return words;
}

TEST(TransientDesignerTest, NeutralStepsWriteTheSlowSetsOnBothChannels)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TRANSIENT);
    cFXFamilyUnit family(unit);
    SetChannel(unit, 67, {});
    SetChannel(unit, 68, {});
    unit.SetStep(142, 0, 0);
    family.ProcessParameter({136, 67});

    std::vector<ULONG> expected = Section(kSlowSet, 0, kSlowEnd);
    const std::vector<ULONG> sustain = Section(kSlowSet, 0, kSlowEnd);
    expected.insert(expected.end(), sustain.begin(), sustain.end());
    expected.insert(expected.end(), {0, 0x080000, 0x100000, 0x100000});
    EXPECT_EQ(RampWords(unit, 0), expected);
    EXPECT_EQ(RampWords(unit, 22), expected);
    for (UWORD offset : {0, 16})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, offset + 0), 0u);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, offset + 10), 0x004432u);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, offset + 13), 0x000091u);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, offset + 15), 0u);
    }
    EXPECT_FALSE(unit.AnyPending());
}

TEST(TransientDesignerTest, StepsChooseSetsTermsAndGains)
{
    struct sCase
    {
        const char* mName;
        sChannelSteps mSteps;
        std::vector<std::pair<UWORD, ULONG>> mWords;  // Y:R+n of channel 2 (R+22 on), word
    };
    const sCase cases[] = {
        {"attack 15 changes only the term", {0, 15, 0, 0, 0, 0}, {{0, kSlowSet[0]}, {7, 3505413}, {8, kSlowEnd}}},
        {"attack -15 takes the fast set",
         {0, -15, 0, 0, 0, 0},
         {{0, kFastSet[0]}, {4, kFastSet[4]}, {6, kFastSet[6]}, {7, TransientSigned(-1095078)}, {8, kFastAttackEnd}}},
        {"sustain 24",
         {0, 0, 24, 0, 0, 0},
         {{9, kFastSet[0]}, {16, TransientSigned(-703980)}, {17, kFastSustainEnd}, {18, 1876030}, {19, 0x080000}}},
        {"sustain -24", {0, 0, -24, 0, 0, 0}, {{9, kSlowSet[0]}, {16, 701086}, {18, TransientSigned(-103576)}, {19, 467272}}},
        {"sustain -1", {0, 0, -1, 0, 0, 0}, {{16, 701086}, {17, kSlowEnd}, {18, 0}, {19, 467272}}},
        {"pre gain 15, output gain -15", {15, 0, 0, -15, 0, 0}, {{20, 5872025}, {21, 187797}}},
        {"pre gain -1 (-19 dB), output gain 1", {-1, 0, 0, 1, 0, 0}, {{20, 941211}, {21, 0x14E81B}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_TRANSIENT);
        cFXFamilyUnit family(unit);
        SetChannel(unit, 67, {});
        SetChannel(unit, 68, c.mSteps);
        family.ProcessParameter({137, 68});
        for (const auto& [word, value] : c.mWords)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_R, UWORD(22 + word)), value) << "R+" << 22 + word;
        }
        // Channel 1 keeps its neutral words.
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 7), 0u);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 20), 0x100000u);
    }
}

TEST(TransientDesignerTest, DetectorAndTranContPerChannel)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TRANSIENT);
    cFXFamilyUnit family(unit);
    SetChannel(unit, 67, {0, 0, 0, 0, 1, 0});
    SetChannel(unit, 68, {0, 0, 0, 0, 0, 1});
    family.ProcessParameter({140, 67});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 10), 0x007194u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 13), 0x000123u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 15), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 26), 0x004432u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 29), 0x000091u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 31), kFXUnityWord);
}

TEST(TransientDesignerTest, StereoLinkCopiesChannelOne)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TRANSIENT);
    cFXFamilyUnit family(unit);
    SetChannel(unit, 67, {3, -7, 12, -2, 1, 1});
    SetChannel(unit, 68, {-15, 15, -24, 15, 0, 0});
    unit.SetStep(142, 0, 1);
    family.ProcessParameter({142, 0});
    EXPECT_EQ(RampWords(unit, 22), RampWords(unit, 0));
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 16), kFXUnityWord);
    for (UWORD word : {10, 13, 15})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(16 + word)), unit.Y(FX_BLOCK_P, word)) << word;
    }
    EXPECT_FALSE(unit.AnyPending());
}

TEST(TransientDesignerTest, ConstantsFillBothChannels)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TRANSIENT, 1);
    cFXFamilyUnit family(unit);
    family.ConstIni();
    EXPECT_EQ(unit.X(FX_BLOCK_K, 0), 1u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 1), 0x9B0u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 2), 0x8000u);  // region word 3
    EXPECT_EQ(unit.X(FX_BLOCK_K, 3), 0x6000u);  // region word 2
    EXPECT_EQ(unit.X(FX_BLOCK_K, 12), 0u);
    for (UWORD channel : {0, 16})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, channel + 1), 0x034A51u);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, channel + 14), 0xFDFCBAu);
        EXPECT_EQ(unit.Y(FX_BLOCK_P, channel + 15), kFXUnityWord);
    }
    const std::vector<ULONG> set = {0x116872, 0x03C0C1, 0x7F1A9F, 0x02A3AD, 0x066666,
                                    0x01538F, 0x0016BF, 0x6B020C, 0x100000};
    std::vector<ULONG> expected = set;
    expected.insert(expected.end(), set.begin(), set.end());
    expected.insert(expected.end(), {0x1C8B43, 0x081385, 0x100000, 0x100000});
    EXPECT_EQ(RampWords(unit, 0), expected);
    EXPECT_EQ(RampWords(unit, 22), expected);
}

TEST(TransientDesignerTest, UnknownTypesAndStepsOutsideTheirRange)
{
    cRecordingEventLogger logger;
    cFXEffectUnitRecorder unit(IFX_PROG_TRANSIENT);
    cFXFamilyUnit family(unit);
    family.ProcessParameter({143, 0});
    EXPECT_EQ(logger.CountErrors("No Transient parameters handled: param type 0x8F"), 1);
    EXPECT_EQ(unit.Writes().size(), 2u);  // the recorder's own starting words

    // Far outside the curve a gain would pass unity; it is held at the end of its range.
    SetChannel(unit, 67, {2000, 0, 0, 0, 0, 0});
    SetChannel(unit, 68, {});
    family.ProcessParameter({136, 67});
    EXPECT_EQ(logger.CountErrors("Transient pre gain step out of range = 2000"), 1);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 20), 5872025u);
    EXPECT_FALSE(unit.AnyPending());
}
}  // namespace TransientDesignerTests
