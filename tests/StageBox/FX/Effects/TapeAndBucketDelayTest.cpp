#include "FXEffectUnitRecorder.h"

#include "StageBox/Core/FX/FXPEQBands.h"
#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

namespace
{
struct sTapeCase
{
    const char* mName;
    int mTempoMode;
    int mLink;
    UWORD mLeftMs[3];
    UWORD mRightMs[3];
    int mLeftNote;
    int mRightNote;
    ULONG mLeft[3];   // expected, 0 for "not written"
    ULONG mRight[3];
    UWORD mTapWord;
};

void SetTapeDelay(cFXEffectUnitRecorder& unit, const sTapeCase& c)
{
    for (ULONG head = 0; head < 3; ++head)
    {
        unit.Set(182 + head, 85, c.mLeftMs[head]);
        unit.Set(182 + head, 86, c.mRightMs[head]);
        unit.SetStep(198 + head, 85, c.mLeftNote);
        unit.SetStep(198 + head, 86, c.mRightNote);
    }
    unit.SetStep(201, 0, c.mTempoMode);
    unit.SetStep(190, 0, c.mLink);
    unit.SetStep(185, 0, 100);
    unit.SetStep(186, 0, 4);
    unit.SetStep(187, 0, 1);
    unit.SetStep(189, 0, 20);
    unit.SetStep(197, 0, 5);
}
}  // namespace

TEST(TapeDelayTest, HeadLengthsAndFeedbackTap)
{
    const sTapeCase cases[] = {
        {"ms", 0, 0, {250, 500, 750}, {300, 600, 900}, 7, 7, {12000, 24000, 36000}, {14400, 28800, 43200}, 7},
        {"ms linked", 0, 1, {250, 500, 750}, {300, 600, 900}, 7, 7, {12000, 24000, 36000}, {12000, 24000, 36000}, 7},
        {"240 BPM, quarters left, eighths right", 1, 0, {250, 5, 5}, {5, 5, 5}, 7, 4,
         {12000, 12000, 12000}, {6000, 6000, 6000}, 6},
        {"23 BPM: a dotted whole does not fit, a quarter does", 1, 0, {2700, 5, 5}, {5, 5, 5}, 14, 7,
         {0, 0, 0}, {125217, 125217, 125217}, 6},
    };
    for (const sTapeCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(IFX_PROG_TAPE_DELAY);
        cFXFamilyUnit family(unit);
        SetTapeDelay(unit, c);
        family.ProcessParameter({182, 85});
        for (UWORD head = 0; head < 3; ++head)
        {
            const auto expected = [](ULONG samples) { return samples ? std::optional<ULONG>(samples) : std::nullopt; };
            EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(3 * head)), expected(c.mLeft[head])) << "left " << head;
            EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(9 + 3 * head)), expected(c.mRight[head])) << "right " << head;
        }
        EXPECT_EQ(unit.Y(FX_BLOCK_R, c.mTapWord), kFXUnityWord);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, c.mTapWord == 6 ? 7 : 6), 0u);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(TapeDelayTest, SmoothingHeadsRegenerationWidthAndWow)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TAPE_DELAY);
    cFXFamilyUnit family(unit);
    const sTapeCase times = {"", 0, 0, {250, 500, 750}, {300, 600, 900}, 7, 7, {}, {}, 7};
    SetTapeDelay(unit, times);
    unit.SetStep(194, 0, 3);
    family.ProcessParameter({185, 0});

    for (UWORD word : {1, 4, 7, 10, 13, 16})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, word), 1747u) << word;
    }
    // Tap mode 4: the second and third heads on both sides.
    const ULONG heads[6] = {0, kFXUnityWord, kFXUnityWord, 0, kFXUnityWord, kFXUnityWord};
    for (UWORD word = 0; word < 6; ++word)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, word), heads[word]) << word;
    }
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 8), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 9), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 10), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 19), 4194303u);
    EXPECT_EQ(unit.mBands[2].mGain, 0x8000 - 3 * 256);

    const std::pair<int, ULONG> gains[] = {{-15, 187797}, {0, 1048576}, {15, 5872025}};
    for (const auto& [step, expected] : gains)
    {
        unit.SetStep(181, 0, step);
        family.ProcessParameter({181, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 11), expected) << step;
    }
}

// The words a tape delay starts from, on an even unit: the left heads at the start of the unit's
// memory region, the right heads at its end, one unity head on each side.
TEST(TapeDelayTest, LoadConstants)
{
    cFXEffectUnitRecorder unit(IFX_PROG_TAPE_DELAY, 2);
    cFXFamilyUnit family(unit);
    family.ConstIni();

    EXPECT_EQ(unit.LastX(2), 0u) << "the program-run word";
    const ULONG configuration[13] = {0, 0x920, 0x4000, 0x4000, 0, 0xC80, 0xD80, 0, 0, 0, 0, 0, 0};
    for (UWORD n = 0; n < 13; ++n)
    {
        EXPECT_EQ(unit.X(FX_BLOCK_K, n), configuration[n]) << "K+" << n;
    }
    const ULONG start = 0xC0000;
    const ULONG end = 0xE0000;
    for (UWORD head = 0; head < 6; ++head)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(3 * head)), 16385u) << "head " << head;
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(3 * head + 1)), 17458u) << "head " << head;
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(3 * head + 2)), head < 3 ? start : end) << "head " << head;
    }
    const ULONG parameters[7] = {start, end, 112440, 896, 112440, 0, kFXUnityWord};
    for (UWORD n = 0; n < 7; ++n)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, UWORD(18 + n)), parameters[n]) << "P+" << 18 + n;
    }
    const ULONG ramp[20] = {kFXUnityWord, 0, 0, kFXUnityWord, 0, 0,        0,        0,        0,      0,
                            0,            0, 0, 0x099999,     0x00CCCC, 0xF8CCCD, 0, 0x200000, 112440, 0};
    for (UWORD n = 0; n < 20; ++n)
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_R, n), ramp[n]) << "R+" << n;
    }
    EXPECT_EQ(unit.X(FX_BLOCK_R, 17), 0x200000u);
    EXPECT_EQ(unit.X(FX_BLOCK_R, 18), 112440u);
}

// Before its constants a tape delay's bands are set flat at 0 dB, Q 1: input high- and low-pass,
// the high and low damping shelves, and four bells at 1 kHz.
TEST(TapeDelayTest, BandsAtProgramLoad)
{
    const sPEQValues* bands = cFXPEQBands::GetPresets(28);
    ASSERT_NE(bands, nullptr);
    const std::pair<UWORD, ULONG> expected[8] = {
        {0x29CB, FX_BIQUAD_HPF},  {0xDFA7, FX_BIQUAD_LPF_40}, {0xCFEA, FX_BIQUAD_HF_SHELF}, {0x29CB, FX_BIQUAD_LF_SHELF},
        {0x8F63, FX_BIQUAD_BELL}, {0x8F63, FX_BIQUAD_BELL},   {0x8F63, FX_BIQUAD_BELL},     {0x8F63, FX_BIQUAD_BELL},
    };
    for (UBYTE band = 0; band < 8; ++band)
    {
        EXPECT_EQ(bands[band].mGain, 0x8000) << int(band);
        EXPECT_EQ(bands[band].mQ, 0x100) << int(band);
        EXPECT_EQ(bands[band].mFrequency, expected[band].first) << int(band);
        EXPECT_EQ(bands[band].mType, expected[band].second) << int(band);
    }
}

TEST(BBDelayTest, VoicesFeedbackAndDamping)
{
    cFXEffectUnitRecorder unit(IFX_PROG_BUCKET_BRIGADE);
    cFXFamilyUnit family(unit);
    unit.Set(202, 87, 500);
    unit.Set(202, 88, 250);
    unit.SetStep(203, 0, 5);
    unit.SetStep(204, 0, 20);
    unit.SetStep(213, 88, 2);
    unit.Set(208, 0, 0xCFEA);
    family.ProcessParameter({202, 87});

    for (UWORD word : {0, 18, 19})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, word), 24000u) << word;
    }
    for (UWORD word : {3, 20, 21})
    {
        EXPECT_EQ(unit.Y(FX_BLOCK_P, word), 12000u) << word;
    }
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 2), 0x16C310u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 3), kFXUnityWord);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 4), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 5), 0x333333u);
    // High damping mode 2: a low-pass at the damping frequency, flat.
    EXPECT_EQ(unit.mBands[2].mType, 3u);
    EXPECT_EQ(unit.mBands[2].mGain, 0x8000);
    EXPECT_EQ(unit.mBands[2].mFrequency, 0xCFEA);
    EXPECT_EQ(unit.mBands[3].mType, 1u);
    EXPECT_EQ(unit.mBands[3].mGain, 0x8000 - 48);
    EXPECT_FALSE(unit.AnyPending());

    unit.Set(202, 88, 500);
    family.ProcessParameter({202, 88});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), kFXUnityWord);
}

TEST(BBDelayTest, RegenerationSaturatesAtUnityAndLongNotesAreNotWritten)
{
    const std::pair<int, ULONG> regen[] = {{1, 0}, {5, 0x16C310}, {22, kFXUnityWord}, {27, kFXUnityWord}};
    for (const auto& [step, expected] : regen)
    {
        cFXEffectUnitRecorder unit(IFX_PROG_BUCKET_BRIGADE);
        cFXFamilyUnit family(unit);
        unit.SetStep(203, 0, step);
        family.ProcessParameter({203, 0});
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 2), expected) << step;
    }

    cFXEffectUnitRecorder unit(IFX_PROG_BUCKET_BRIGADE);
    cFXFamilyUnit family(unit);
    unit.Set(202, 87, 2000);
    unit.SetStep(211, 0, 1);
    unit.SetStep(210, 87, 14);
    unit.SetStep(210, 88, 7);
    family.ProcessParameter({210, 87});
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 0));
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 18));
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 3), 96000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 21), 96000u);
}
