#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXPEQBands.h"
#include "tests/StageBox/FX/FXTestRack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPeriod = 1.0 / 48000.0;

void ExpectSame(const sBiquadCoefficients& a, const sBiquadCoefficients& b)
{
    EXPECT_DOUBLE_EQ(a.mB0, b.mB0);
    EXPECT_DOUBLE_EQ(a.mB1, b.mB1);
    EXPECT_DOUBLE_EQ(a.mB2, b.mB2);
    EXPECT_DOUBLE_EQ(a.mMinusA1, b.mMinusA1);
    EXPECT_DOUBLE_EQ(a.mMinusA2, b.mMinusA2);
}

sBiquadCoefficients Coefficients(sPEQValues band)
{
    sBiquadCoefficients c;
    EXPECT_TRUE(cFXPEQBands::CalculateFXPEQCoeffs(band, c));
    return c;
}

TEST(FXPEQBandsDesignTest, GainsAreHeldToFifteenDecibelsAndLowPassesToFortyHertz)
{
    const double q = 0x269 / 256.0;
    const double f1k = UWORDToFreq(0x8F63);
    ExpectSame(Coefficients({0x9000, 0x8F63, 0x269, 0}), cBiquadFunctions::Bell(15.0, f1k, q, 8.0, kPeriod));
    ExpectSame(Coefficients({0x7000, 0x8F63, 0x269, 0}), cBiquadFunctions::Bell(-15.0, f1k, q, 8.0, kPeriod));
    ExpectSame(Coefficients({0x8000, 0x29CB, 0x100, 3}),
               cBiquadFunctions::LPF(0.707106781187, 40.0, 8.0, kPeriod, 48000.0));
    ExpectSame(Coefficients({0x8000, 0x29CB, 0x100, 4}),
               cBiquadFunctions::HPF(0.707106781187, UWORDToFreq(0x29CB), 8.0, kPeriod, 48000.0));
    ExpectSame(Coefficients({0x8000, 0x29CB, 0x100, 16}),
               cBiquadFunctions::HPRC(40.0, 8.0, kPeriod, 48000.0));
    // The wide designs leave room for coefficients up to 2.
    ExpectSame(Coefficients({0x8000, 0x8F63, 0x200, 12}),
               cBiquadFunctions::LPF(2.0, f1k, 2.0, kPeriod, 48000.0));
    sBiquadCoefficients unused;
    EXPECT_FALSE(cFXPEQBands::CalculateFXPEQCoeffs({0x8000, 0x8F63, 0x100, 17}, unused));
}

class FXPEQBandsTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
};

TEST_F(FXPEQBandsTest, ABandGoesThroughTheMailboxToItsOwnUnitsWords)
{
    cDSPM5637x& core = mRack.CoreOf(5);
    core.ClearWrites();
    cFXManagerNetObject& unit = mRack.Unit(5);
    unit.SetPEQGain(11, 0x8600);
    const auto& x = core.GetXMemWrites();
    ASSERT_EQ(x.size(), 6u);
    sBiquadCoefficients c = Coefficients(unit.GetBands().GetBand(11));
    const ULONG expected[6][2] = {
        {0xB01, ULONG(SLONG(c.mMinusA2 * 8388608.0))}, {0xB02, ULONG(SLONG(c.mMinusA1 * 8388608.0))},
        {0xB03, ULONG(SLONG(c.mB2 * 8388608.0))},      {0xB04, ULONG(SLONG(c.mB1 * 8388608.0))},
        {0xB05, ULONG(SLONG(c.mB0 * 8388608.0))},      {0xB00, 0x9E7},
    };
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(x[i], (cDSPM5637x::sMemoryWrite{expected[i][0], expected[i][1]})) << i;

    core.ClearWrites();
    unit.SetPEQFreq(12, 0x8F63);
    unit.SetPEQType(0, 40);
    EXPECT_TRUE(core.GetXMemWrites().empty());
    EXPECT_TRUE(mSystem.Log().HasError("PEQ (Freq) Band 12 out of range"));
    EXPECT_TRUE(mSystem.Log().HasError("Unknown filter type!!"));
}

} // namespace
