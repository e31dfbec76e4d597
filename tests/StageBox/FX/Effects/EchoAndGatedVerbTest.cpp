#include "FXEffectUnitRecorder.h"

#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXManagerDriverGatedVerb.h"
#include "StageBox/Core/FX/FXPEQBands.h"
#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

namespace
{
void SetEcho(cFXEffectUnitRecorder& unit, int rate, int mode)
{
    unit.SetStep(227, 0, 0);
    unit.SetStep(228, 0, rate);
    unit.SetStep(229, 0, mode);
    unit.SetStep(230, 0, 22);
    unit.SetStep(231, 0, 5);
    unit.SetStep(232, 0, 10);
    unit.SetStep(233, 0, -15);
    unit.SetStep(234, 0, 0);
}
}  // namespace

TEST(EchoTest, RateSetsTheHeadsAndThePlaybackFilter)
{
    cFXEffectUnitRecorder unit(IFX_PROG_ECHO);
    cFXFamilyUnit family(unit);
    SetEcho(unit, 50, 4);
    family.ProcessParameter({228, 0});

    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), 5376u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 3), 10560u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 6), 15888u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 12), 17458u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0x666665u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), 0x666665u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 2), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 3), 0x2026F2u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), 0x0FFFFFu);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), 0x02DD95u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 6), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 15), 0x533332u);
    EXPECT_EQ(unit.mBands[4].mGain, 0x8100);
    EXPECT_EQ(unit.mBands[6].mGain, 0x8100);
    EXPECT_EQ(unit.mBands[0].mGain, 0x8A00);
    EXPECT_EQ(unit.mBands[1].mGain, 0x8000);
    EXPECT_FALSE(unit.AnyPending());

    SetEcho(unit, 100, 0);
    family.ProcessParameter({229, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 0), 60u * 48);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 3), 117u * 48);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 6), 176u * 48);
    // No such mode: every head is silent.
    for (UWORD head = 0; head < 3; ++head)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, head), 0u) << head;
    }
}

// The words an echo starts from, on an odd unit: its configuration block names the unit's second
// ramp block and memory region, the parameter block its three tape heads at the region's start.
TEST(EchoTest, LoadConstants)
{
    cFXEffectUnitRecorder unit(IFX_PROG_ECHO, 1);
    cFXFamilyUnit family(unit);
    family.ConstIni();

    EXPECT_EQ(unit.LastX(3), 0u) << "the program-run word";
    const ULONG configuration[13] = {1, 0x9B0, 0, 0x8000, 0, 0xD00, 0xDC0, 0x1800, 0x8000, 0, 0, 0, 0};
    for (UWORD n = 0; n < 13; ++n)
    {
        EXPECT_EQ(unit.X(FX_BLOCK_K, n), configuration[n]) << "K+" << n;
    }
    const ULONG start = 0x80000;
    const ULONG parameters[21] = {0x4001, 0x74,   start,  0x4001,   0x74, start,    0x4001,
                                  0x74,   start,  start,  480000,   0x4432, 0x4432, 0x7FFFFF,
                                  0x2BEB, 0x380,  0x2BEB, 0,        0x7FFFFF, 0,    0x7FFFFF};
    for (UWORD n = 0; n < 21; ++n)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, n), parameters[n]) << "P+" << n;
    }
    const ULONG ramp[18] = {0x7FFFFF, 0, 0,      0,        0,      0,        0x7FFFFF, 0,        0,
                            0x099999, 0xCCCC, 0xF8CCCD, 0, 0x200000, 0x2BEB, 0x7FFFFF, 0x200000, 0x800};
    for (UWORD n = 0; n < 18; ++n)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, n), ramp[n]) << "R+" << n;
    }
    for (const auto& [offset, word] : {std::pair<UWORD, ULONG>{13, 0x200000}, {14, 0x2BEB}, {16, 0x200000}, {17, 0x800}})
    {
        EXPECT_EQ(unit.X(FX_BLOCK_R, offset), word) << "X R+" << offset;
    }
}

// Before its constants an echo's bands are set to the tape's tone and playback filters.
TEST(EchoTest, BandsAtProgramLoad)
{
    const sPEQValues* bands = cFXPEQBands::GetPresets(31);
    ASSERT_NE(bands, nullptr);
    const struct
    {
        UWORD mGain;
        double mFrequency;
        UWORD mQ;
        ULONG mType;
    } expected[] = {
        {0x8000, 5000.0, 0x100, FX_BIQUAD_HF_SHELF}, {0x8000, 500.0, 0x100, FX_BIQUAD_LF_SHELF},
        {0x8000, 300.0, 0x100, FX_BIQUAD_HPRC_40},   {0x8400, 80.0, 97, FX_BIQUAD_BELL},
        {0x7D00, 2000.0, 0x100, FX_BIQUAD_BELL},     {0x8400, 200.0, 40, FX_BIQUAD_BELL},
    };
    const UBYTE bandOf[] = {0, 1, 2, 4, 5, 6};
    for (size_t i = 0; i < 6; ++i)
    {
        const sPEQValues& band = bands[bandOf[i]];
        EXPECT_EQ(band.mGain, expected[i].mGain) << int(bandOf[i]);
        EXPECT_NEAR(UWORDToFreq(band.mFrequency), expected[i].mFrequency, expected[i].mFrequency * 0.001)
            << int(bandOf[i]);
        EXPECT_EQ(band.mQ, expected[i].mQ) << int(bandOf[i]);
        EXPECT_EQ(band.mType, expected[i].mType) << int(bandOf[i]);
    }
    EXPECT_EQ(bands[3].mType, ULONG(FX_BIQUAD_LPRC_40));
    EXPECT_EQ(bands[7].mGain, 0x8000) << "flat";
}

TEST(GatedVerbTest, EnvelopeIsLimitedToItsWindowFromTheReleaseBack)
{
    struct sCase
    {
        int mIn[3];
        int mOut[3];
    };
    const sCase cases[] = {
        {{200, 200, 300}, {200, 200, 100}},
        {{500, 500, 500}, {500, 0, 0}},
        {{100, 100, 100}, {100, 100, 100}},
    };
    for (const sCase& c : cases)
    {
        int attack = c.mIn[0];
        int hold = c.mIn[1];
        int release = c.mIn[2];
        FXGatedVerb::LimitEnvelope(attack, hold, release);
        EXPECT_EQ(attack, c.mOut[0]);
        EXPECT_EQ(hold, c.mOut[1]);
        EXPECT_EQ(release, c.mOut[2]);
    }
}

TEST(GatedVerbTest, WeightsFollowTheEnvelope)
{
    cFXEffectUnitRecorder unit(IFX_PROG_GATED_RES);
    cFXFamilyUnit family(unit);
    unit.SetStep(53, 0, 3);  // pattern C
    unit.SetStep(54, 0, 0);
    unit.SetStep(55, 0, 250);
    unit.SetStep(56, 0, 0);
    family.ProcessParameter({55, 0});

    // No attack: the hold starts at the first tap and 250 ms span 64 taps.
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), 0xDEBDBu);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 6), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R2, 15), 0xDEBDBu);
    EXPECT_EQ(unit.Y(FX_BLOCK_R2, 16), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5 + 62), 0xDEBDBu);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5 + 64), 0u);
    EXPECT_FALSE(unit.AnyPending());

    // A release fades from full towards nothing; a tap inside it is weaker than the hold.
    unit.SetStep(56, 0, 250);
    family.ProcessParameter({56, 0});
    const SLONG fading = SLONG(unit.Y(FX_BLOCK_R, 5 + 96).value());
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 0xDEBDB);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5 + 64), 0xDEBDBu);
}

// The two scaled diffusion words round the double product of the step's fraction to single
// precision; a product formed in single precision lands one code off at some steps.
TEST(GatedVerbTest, DiffusionWordsRoundTheDoubleProduct)
{
    struct sCase
    {
        int mStep;
        SLONG mPositive;
        SLONG mNegative;
    };
    const sCase cases[] = {
        {4, 916035, -681156},
        {8, 1832071, -1362311},
        {9, 2061079, -1532599},
    };
    for (const sCase& c : cases)
    {
        cFXEffectUnitRecorder unit(IFX_PROG_GATED_VERB);
        cFXFamilyUnit family(unit);
        unit.SetStep(58, 0, c.mStep);
        family.ProcessParameter({58, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 2), ULONG(c.mPositive)) << c.mStep;
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 3), ULONG(c.mNegative)) << c.mStep;
    }
}

TEST(GatedVerbTest, PatternsDiffusionAndResonator)
{
    for (int tap = 0; tap < FXGatedVerb::kTaps; ++tap)
    {
        const bool firstSounds = (tap / 32) % 2 == 0;
        ASSERT_EQ(FXGatedVerb::PatternWeight(FXGatedVerb::kPatternB, 0, tap) != 0, firstSounds) << tap;
        ASSERT_EQ(FXGatedVerb::PatternWeight(FXGatedVerb::kPatternB, 1, tap) != 0, !firstSounds) << tap;
    }
    EXPECT_EQ(FXGatedVerb::PatternOfSelector(4), FXGatedVerb::kPatternA);
    EXPECT_EQ(FXGatedVerb::PatternWeight(FXGatedVerb::kPatternA, 1, 5), -0xC2D6E);

    cFXEffectUnitRecorder unit(IFX_PROG_GATED_RES);
    cFXFamilyUnit family(unit);
    unit.SetStep(58, 0, 10);
    family.ProcessParameter({58, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 4194303u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), ULONG(-4194305));

    unit.SetStep(61, 0, 100);
    family.ProcessParameter({61, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 14), 109u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 14 + 36), 109u + 36 * 218);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 14 + 37), 8100u);
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 55));
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 56), 109u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 141), 16300u);
}
