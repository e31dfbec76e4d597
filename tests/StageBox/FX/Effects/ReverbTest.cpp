#include "FXEffectUnitRecorder.h"

#include "KVNet/Core/UnitConversions.h"
#include "tests/StageBox/FX/FXFamilyUnit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
struct sReflectionCase
{
    const char* mName;
    UBYTE mProgram;
    ULONG mSizeSubType;  // 0: the program has no size
    ULONG mPredelaySubType;
    int mSize;
    int mPredelayMs;
    std::vector<std::pair<UWORD, ULONG>> mLengths;  // Y:P words
    std::vector<std::pair<UWORD, ULONG>> mGains;    // Y:R words
};

// Reflection words are written at once while the unit loads its program.
void RunModelDuringLoad(cFXEffectUnitRecorder& unit, const sReflectionCase& c)
{
    cFXFamilyUnit family(unit);
    unit.mState = PROGRAM_LOADING;
    if (c.mSizeSubType != 0)
    {
        unit.SetStep(7, c.mSizeSubType, c.mSize);
    }
    else
    {
        unit.SetStep(20, 0, 0);
    }
    unit.SetStep(1, c.mPredelaySubType, c.mPredelayMs);
    family.ProcessParameter({1, c.mPredelaySubType});
}
}  // namespace

TEST(ReverbReflectionTest, ModelsPlaceTheirTaps)
{
    const SLONG roomG2 = SLONG(float(0x060000) * float(0.14 * 3 + 0.86));
    const sReflectionCase cases[] = {
        {"Classic size 1",
         2, 10, 9, 1, 0,
         {{0, 105}, {1, 8}, {2, 30}, {3, 23}, {4, 45}, {7, 1}, {8, 121}, {9, 321}, {10, 1365}, {20, 937}, {29, 1538},
          {35, 960}},
         {{3, 0x220000}, {5, 0xFFE90000}, {6, 0}}},
        {"Classic size 3, 5 ms", 2, 10, 9, 3, 5, {{7, 241}, {21, 2400}, {34, 3901}}, {}},
        {"Hall size 3", 3, 12, 11, 3, 0, {{19, 2450}}, {{17, 629145}}},
        {"Hall size 10, 170 ms: all but the first tap out of reach, leaders parked",
         3, 12, 11, 10, 170,
         {{7, 8161}, {8, 0}, {18, 0}, {19, 8189}, {20, 0}, {29, 8189}, {34, 0}},
         {{3, 0x0C0000}, {4, 0}, {17, 0}, {29, 0}}},
        {"Hall size 7 keeps the diffusers of size 6",
         3, 12, 11, 7, 0,
         {{1, 48}, {2, 180}, {3, 138}, {4, 270}, {38, 684}, {39, 822}},
         {}},
        {"EMT 170 ms parks its first tap", 4, 0, 13, 0, 170, {{0, 3}, {1, 1}, {7, 8189}, {20, 16}, {35, 3}}, {{3, 0}}},
        {"Room size 3",
         5, 15, 14, 3, 0,
         {{7, 1}, {19, SLONG(800 * float(0.14 * 3 + 0.86)) - 910}},
         {{3, 3816816}, {9, ULONG(-3816816)}, {17, ULONG(roomG2)}, {22, ULONG(-roomG2)}}},
    };
    for (const sReflectionCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFXEffectUnitRecorder unit(c.mProgram);
        RunModelDuringLoad(unit, c);
        for (const auto& [word, expected] : c.mLengths)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_P, word), expected) << "Y:P+" << word;
        }
        for (const auto& [word, expected] : c.mGains)
        {
            EXPECT_EQ(unit.Y(FX_BLOCK_R, word), expected) << "Y:R+" << word;
        }
        EXPECT_FALSE(unit.AnyPending());
        EXPECT_EQ(unit.X(FX_BLOCK_K, 9), 0u);
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 37), 0u);
    }
}

TEST(ReverbReflectionTest, SizeChangeWaitsMutedOnceAndAppliesTheLatestValue)
{
    cFXEffectUnitRecorder unit(2);
    cFXFamilyUnit family(unit);
    unit.SetStep(1, 9, 0);
    unit.SetStep(7, 10, 1);

    family.ProcessParameter({7, 10});
    EXPECT_TRUE(unit.Muted());
    EXPECT_EQ(unit.mState, PROGRAM_PARAMETER_LOADING);
    const size_t writesWhenMuted = unit.Writes().size();
    EXPECT_FALSE(unit.Y(FX_BLOCK_P, 7));

    // Seven ticks later the wait is not over; a second size arriving meanwhile does not
    // restart it.
    for (int tick = 1; tick <= 7; ++tick)
    {
        unit.Tick();
        if (tick == 3)
        {
            unit.SetStep(7, 10, 3);
        }
        family.ProcessParameter({7, 10});
        ASSERT_EQ(unit.Writes().size(), writesWhenMuted) << "tick " << tick;
        ASSERT_TRUE(unit.Muted());
    }
    unit.Tick();
    family.ProcessParameter({7, 10});  // 160 ms after the first call

    EXPECT_EQ(unit.mState, PROGRAM_IDLE);
    EXPECT_FALSE(unit.Muted());
    EXPECT_TRUE(unit.CodeUpdateBit());
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 29), ULONG(SLONG(1538 * float(2 * 0.3334 + 1.0))));
    EXPECT_FALSE(unit.IsPending(7, 10));
}

TEST(ReverbReflectionTest, RewriteStopsTheUnitsProgram)
{
    struct cBitWatcher : cFXEffectUnitRecorder
    {
        using cFXEffectUnitRecorder::cFXEffectUnitRecorder;
        bool WriteY(ULONG address, ULONG value) override
        {
            if (address != GetAddresses().mReturnMute)
            {
                mWrittenWhileRunning |= CodeUpdateBit();
            }
            return cFXEffectUnitRecorder::WriteY(address, value);
        }
        bool mWrittenWhileRunning = false;
    };
    cBitWatcher unit(3);
    cFXFamilyUnit family(unit);
    unit.SetStep(7, 12, 4);
    EXPECT_EQ(unit.RunChange(family, 7, 12), 9);
    EXPECT_FALSE(unit.mWrittenWhileRunning);
    EXPECT_TRUE(unit.CodeUpdateBit());
}

TEST(ReverbParameterTest, LevelsAndDiffusionWords)
{
    cFXEffectUnitRecorder unit(2);
    cFXFamilyUnit family(unit);
    unit.Set(11, 1, 0x5800);
    unit.Set(11, 2, 0x8000);
    unit.Set(11, 3, 0);
    unit.Set(11, 4, 0x8000);
    family.ProcessParameter({11, 1});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 40), 0x0147AEu);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 1), 0x7FFFFFu);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 2), 0u);
    EXPECT_FALSE(unit.AnyPending());

    unit.SetStep(6, 0, 0);
    family.ProcessParameter({6, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0xFFFFFFFFu);
    unit.SetStep(6, 0, 20);
    family.ProcessParameter({6, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 0), 0x47AE13u);

    unit.SetStep(19, 0, 1);
    unit.SetStep(18, 0, 20);
    family.ProcessParameter({19, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 42), 163u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 43), 220u);
    unit.SetStep(19, 0, 20);
    family.ProcessParameter({18, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 42), 3512u);

    unit.SetStep(8, 0, 2);
    family.ProcessParameter({8, 0});
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 35), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 36), 0u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 15), unit.Y(FX_BLOCK_R, 16));

    unit.SetStep(12, 5, 20);
    unit.SetStep(12, 6, 170);
    family.ProcessParameter({12, 6});
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), 960u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 6), 8160u);
}

TEST(ReverbParameterTest, DecayLimitsABoostToAQuarterOfItsAttenuation)
{
    struct sCase
    {
        UBYTE mProgram;
        ULONG mDecayType;
        UWORD mLFDecay;
        UWORD mExpectedBand0;
    };
    // 2 s of decay attenuate 13.83 dB per pass: +5 dB becomes +3.46 dB, a cut stays a cut.
    const sCase cases[] = {
        {2, 2, 0x8050, 33653},
        {4, 21, 0x8050, 33653},
        {3, 2, 0x7F60, UWORD(0x8000 - 2560)},
    };
    for (const sCase& c : cases)
    {
        cFXEffectUnitRecorder unit(c.mProgram);
        cFXFamilyUnit family(unit);
        unit.Set(c.mDecayType, 0, TimeToUWORD(2.0));
        unit.Set(13, 0, c.mLFDecay);
        unit.Set(14, 0, 0x8000);
        family.ProcessParameter({13, 0});
        const double seconds = UWORDToTime(TimeToUWORD(2.0));
        SCOPED_TRACE(seconds);
        EXPECT_NEAR(unit.mBands[0].mGain.value(), c.mExpectedBand0, 1);
        EXPECT_EQ(unit.mBands[1].mGain, 0x8000);
        const ULONG decay = unit.Y(FX_BLOCK_R, 49).value();
        EXPECT_EQ(unit.Y(FX_BLOCK_R, 50), ULONG(0) - decay);
        EXPECT_FALSE(unit.AnyPending());
    }
}

TEST(ReverbParameterTest, ConstantsStartFromTheStandardConfiguration)
{
    cFXEffectUnitRecorder unit(2, 5);
    cFXFamilyUnit family(unit);
    family.ConstIni();
    EXPECT_EQ(unit.LastX(3), 0u);  // the odd unit's program-run word
    EXPECT_EQ(unit.X(FX_BLOCK_K, 0), 1u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 1), 0x9B0u);
    EXPECT_EQ(unit.X(FX_BLOCK_K, 8), 0x8000u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 5), 256u);
    EXPECT_EQ(unit.Y(FX_BLOCK_P, 81), 13157u);
    EXPECT_EQ(unit.X(FX_BLOCK_R, 42), 2048u);
    EXPECT_EQ(unit.Y(FX_BLOCK_R, 65), 0xC80000u);
}
