#include "QRVCommon/BiquadFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The sections are designed with this value, so the references built here to compare them with
// take it too.
constexpr double kConsolePi = 3.141592654;
constexpr double kRate = 96000.0;
constexpr double kPeriod = 1.0 / kRate;

// The section's response at a frequency, from its transfer function
// (b0 + b1 z^-1 + b2 z^-2) / (1 - m1 z^-1 - m2 z^-2) with m the negated feedback coefficients.
double Magnitude(const sBiquadCoefficients& c, double frequency, double rate = kRate)
{
    const std::complex<double> zi = std::polar(1.0, -2.0 * kPi * frequency / rate);
    const std::complex<double> num = c.mB0 + c.mB1 * zi + c.mB2 * zi * zi;
    const std::complex<double> den = 1.0 - c.mMinusA1 * zi - c.mMinusA2 * zi * zi;
    return std::abs(num / den);
}

double Db(double magnitude)
{
    return 20.0 * std::log10(magnitude);
}

// The second-order low- and high-pass of the audio EQ cookbook, normalised to a0 = 1.
sBiquadCoefficients CookbookPass(bool high, double q, double frequency)
{
    const double w0 = 2.0 * kConsolePi * frequency / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double cw = std::cos(w0);
    const double a0 = 1.0 + alpha;
    sBiquadCoefficients c;
    c.mB0 = (high ? (1.0 + cw) : (1.0 - cw)) / 2.0 / a0;
    c.mB1 = (high ? -(1.0 + cw) : (1.0 - cw)) / a0;
    c.mB2 = c.mB0;
    c.mMinusA1 = 2.0 * cw / a0;
    c.mMinusA2 = -(1.0 - alpha) / a0;
    return c;
}

void ExpectSame(const sBiquadCoefficients& expected, const sBiquadCoefficients& actual, double tolerance = 1e-12)
{
    EXPECT_NEAR(expected.mB0, actual.mB0, tolerance);
    EXPECT_NEAR(expected.mB1, actual.mB1, tolerance);
    EXPECT_NEAR(expected.mB2, actual.mB2, tolerance);
    EXPECT_NEAR(expected.mMinusA1, actual.mMinusA1, tolerance);
    EXPECT_NEAR(expected.mMinusA2, actual.mMinusA2, tolerance);
}

} // namespace

TEST(BiquadFunctionsTest, SecondOrderPassesMatchTheCookbook)
{
    for (double frequency : {20.0, 100.0, 1000.0, 10000.0, 30000.0}) {
        for (double q : {0.541196100146, 0.707106781187, 1.306562964876, 4.0}) {
            SCOPED_TRACE(frequency);
            ExpectSame(CookbookPass(false, q, frequency), cBiquadFunctions::LPF(q, frequency, 1.0, kPeriod, kRate));
            ExpectSame(CookbookPass(true, q, frequency), cBiquadFunctions::HPF(q, frequency, 1.0, kPeriod, kRate));
        }
    }
    // The divisor scales every coefficient, feedback included.
    const sBiquadCoefficients whole = cBiquadFunctions::LPF(0.7, 1000.0, 1.0, kPeriod, kRate);
    const sBiquadCoefficients halved = cBiquadFunctions::LPF(0.7, 1000.0, 2.0, kPeriod, kRate);
    EXPECT_NEAR(whole.mB0 / 2.0, halved.mB0, 1e-15);
    EXPECT_NEAR(whole.mMinusA2 / 2.0, halved.mMinusA2, 1e-15);
}

TEST(BiquadFunctionsTest, FirstOrderPassesMatchTheBilinearTransform)
{
    for (double frequency : {20.0, 1000.0, 20000.0}) {
        const double k = std::tan(kConsolePi * frequency / kRate);
        sBiquadCoefficients low;
        low.mB0 = k / (1.0 + k);
        low.mB1 = low.mB0;
        low.mMinusA1 = (1.0 - k) / (1.0 + k);
        sBiquadCoefficients high = low;
        high.mB0 = 1.0 / (1.0 + k);
        high.mB1 = -high.mB0;
        ExpectSame(low, cBiquadFunctions::LPRC(frequency, 1.0, kPeriod, kRate));
        ExpectSame(high, cBiquadFunctions::HPRC(frequency, 1.0, kPeriod, kRate));
        EXPECT_NEAR(-3.0103, Db(Magnitude(cBiquadFunctions::HPRC(frequency, 1.0, kPeriod, kRate), frequency)), 1e-3);
    }
}

TEST(BiquadFunctionsTest, BellsReachTheirGainAtTheCentreAndUnityFarAway)
{
    for (double gain : {-15.0, -3.0, 6.0, 15.0}) {
        for (double frequency : {63.0, 1000.0, 12000.0}) {
            SCOPED_TRACE(gain);
            SCOPED_TRACE(frequency);
            const sBiquadCoefficients bells[] = {
                cBiquadFunctions::Bell(gain, frequency, 2.41, 1.0, kPeriod),
                cBiquadFunctions::Bell(gain, frequency, 7, 1.0, kPeriod),
                cBiquadFunctions::ConstantQBell(gain, frequency, 1.4, 1.0, kPeriod),
            };
            for (const sBiquadCoefficients& bell : bells) {
                EXPECT_NEAR(gain, Db(Magnitude(bell, frequency)), 1e-9);
                EXPECT_NEAR(0.0, Db(Magnitude(bell, 0.0)), 1e-9);
                EXPECT_NEAR(0.0, Db(Magnitude(bell, kRate / 2.0)), 1e-9);
                EXPECT_NEAR(bell.mB1, -bell.mMinusA1, 1e-15);
            }
        }
    }
}

TEST(BiquadFunctionsTest, BellsAreFlatAtNoGain)
{
    const sBiquadCoefficients bell = cBiquadFunctions::Bell(0.0, 100.0, 2.41, 4.0, kPeriod);
    EXPECT_DOUBLE_EQ(0.25, bell.mB0);
    EXPECT_NEAR(-bell.mB2, bell.mMinusA2, 1e-15);
}

TEST(BiquadFunctionsTest, ConstantQCutMirrorsTheBoost)
{
    const sBiquadCoefficients boost = cBiquadFunctions::ConstantQBell(9.0, 1000.0, 2.0, 1.0, kPeriod);
    const sBiquadCoefficients cut = cBiquadFunctions::ConstantQBell(-9.0, 1000.0, 2.0, 1.0, kPeriod);
    for (double frequency : {200.0, 700.0, 1000.0, 1500.0, 6000.0})
        EXPECT_NEAR(1.0, Magnitude(boost, frequency) * Magnitude(cut, frequency), 1e-9);
}

TEST(BiquadFunctionsTest, WidthTableIsLimitedToItsEntries)
{
    EXPECT_DOUBLE_EQ(0.92, cBiquadFunctions::BellWidth(-4));
    EXPECT_DOUBLE_EQ(1.492, cBiquadFunctions::BellWidth(6));
    EXPECT_DOUBLE_EQ(12.022, cBiquadFunctions::BellWidth(24));
    EXPECT_DOUBLE_EQ(12.022, cBiquadFunctions::BellWidth(99));
    const sBiquadCoefficients wide = cBiquadFunctions::Bell(12.0, 1000.0, 0, 1.0, kPeriod);
    const sBiquadCoefficients narrow = cBiquadFunctions::Bell(12.0, 1000.0, 24, 1.0, kPeriod);
    EXPECT_LT(Magnitude(narrow, 1500.0), Magnitude(wide, 1500.0));
}

TEST(BiquadFunctionsTest, ShelvesHoldTheirGainAtTheirEnd)
{
    for (double gain : {-12.0, -9.0, 6.0, 15.0}) {
        const sBiquadCoefficients low = cBiquadFunctions::LFShelf(gain, 200.0, 1.0, kPeriod);
        const sBiquadCoefficients high = cBiquadFunctions::HFShelf(gain, 8000.0, 1.0, kPeriod);
        EXPECT_NEAR(gain, Db(Magnitude(low, 0.0)), 1e-9);
        EXPECT_NEAR(0.0, Db(Magnitude(low, kRate / 2.0)), 1e-9);
        EXPECT_NEAR(0.0, Db(Magnitude(high, 0.0)), 1e-9);
        EXPECT_NEAR(gain, Db(Magnitude(high, kRate / 2.0)), 1e-9);
        EXPECT_EQ(0.0, low.mB2);
        EXPECT_EQ(0.0, high.mMinusA2);
    }
}

// Sections are computed with pi as 3.141592654 and 2 pi as 6.283185308, to the last bit.
TEST(BiquadFunctionsTest, SectionsUseTheConsolesValueOfPi)
{
    const double u = std::tan(6.283185308 * 250.0 * kPeriod * 0.556);
    const sBiquadCoefficients allpass = cBiquadFunctions::AllpassLPF(250.0, 1.0, kPeriod);
    EXPECT_DOUBLE_EQ(allpass.mB0, (1.0 - u) / (1.0 + u));
    const double k = std::tan(3.141592654 * 1000.0 * kPeriod);
    EXPECT_DOUBLE_EQ(cBiquadFunctions::LPRC(1000.0, 1.0, kPeriod, kRate).mB0, k / (1.0 + k));
}

TEST(BiquadFunctionsTest, AllpassSectionsHaveUnitMagnitude)
{
    const sBiquadCoefficients sections[] = {
        cBiquadFunctions::AllpassBPF(1.5, 1000.0, 1.0, kPeriod),
        cBiquadFunctions::AllpassBPF(0.3, 80.0, 1.0, kPeriod),
        cBiquadFunctions::AllpassLPF(250.0, 1.0, kPeriod),
        cBiquadFunctions::AllpassHPF(4000.0, 1.0, kPeriod),
    };
    for (const sBiquadCoefficients& section : sections)
        for (double frequency : {10.0, 100.0, 1000.0, 10000.0, 40000.0})
            EXPECT_NEAR(1.0, Magnitude(section, frequency), 1e-9);
}

TEST(BiquadFunctionsTest, SecondOrderShelvesHoldTheirGainAtTheirEnd)
{
    for (double shape : {0.5, 1.0, 2.0}) {
        const sBiquadCoefficients low = cBiquadFunctions::LFShelf2nd(9.0, 200.0, shape, 1.0, kPeriod);
        EXPECT_NEAR(Db(Magnitude(low, 1.0)), 9.0, 0.01) << shape;
        EXPECT_NEAR(Db(Magnitude(low, 40000.0)), 0.0, 0.05) << shape;
        const sBiquadCoefficients high = cBiquadFunctions::HFShelf2nd(-6.0, 5000.0, shape, 1.0, kPeriod);
        EXPECT_NEAR(Db(Magnitude(high, kRate / 2.0)), -6.0, 0.01) << shape;
        EXPECT_NEAR(Db(Magnitude(high, 10.0)), 0.0, 0.01) << shape;
    }
}

TEST(BiquadFunctionsTest, ThirdOctaveBandPassPeaksAtItsCentre)
{
    const sBiquadCoefficients c = cBiquadFunctions::BandPass1_3_Octave(4.318, 1000.0, kPeriod);
    EXPECT_EQ(c.mB1, 0.0);
    EXPECT_EQ(c.mB2, -c.mB0);
    EXPECT_NEAR(Db(Magnitude(c, 1000.0)), 0.0, 0.01);
    EXPECT_LT(Db(Magnitude(c, 1250.0)), -1.0);
    EXPECT_LT(Db(Magnitude(c, 10000.0)), -20.0);
}

// The coefficients a design writes through its references, starting from values no design
// writes, so that an output left unwritten shows.
template <typename WriteDesign>
sBiquadCoefficients Written(WriteDesign write)
{
    sBiquadCoefficients c{-99.0, -99.0, -99.0, -99.0, -99.0};
    write(c.mB0, c.mB1, c.mB2, c.mMinusA1, c.mMinusA2);
    return c;
}

TEST(BiquadFunctionsTest, WrittenCoefficientsAreTheDesignsInOrder)
{
    using B = cBiquadFunctions;
    const double gain = 6.0, f = 1000.0, width = 1.5, q = 0.7071, shape = 1.2, scale = 2.0;
    const int index = 40;
    const std::vector<std::pair<sBiquadCoefficients, sBiquadCoefficients>> cases = {
        {B::Bell(gain, f, width, scale, kPeriod),
         Written([&](auto&... o) { B::Bell(gain, f, width, scale, kPeriod, o...); })},
        {B::Bell(gain, f, index, scale, kPeriod),
         Written([&](auto&... o) { B::Bell(gain, f, index, scale, kPeriod, o...); })},
        {B::ConstantQBell(-gain, f, q, scale, kPeriod),
         Written([&](auto&... o) { B::ConstantQBell(-gain, f, q, scale, kPeriod, o...); })},
        {B::LFShelf(gain, f, scale, kPeriod), Written([&](auto&... o) { B::LFShelf(gain, f, scale, kPeriod, o...); })},
        {B::HFShelf(gain, f, scale, kPeriod), Written([&](auto&... o) { B::HFShelf(gain, f, scale, kPeriod, o...); })},
        {B::LFShelf2nd(gain, f, shape, scale, kPeriod),
         Written([&](auto&... o) { B::LFShelf2nd(gain, f, shape, scale, kPeriod, o...); })},
        {B::HFShelf2nd(gain, f, shape, scale, kPeriod),
         Written([&](auto&... o) { B::HFShelf2nd(gain, f, shape, scale, kPeriod, o...); })},
        {B::LPF(q, f, scale, kPeriod, kRate), Written([&](auto&... o) { B::LPF(q, f, scale, kPeriod, kRate, o...); })},
        {B::HPF(q, f, scale, kPeriod, kRate), Written([&](auto&... o) { B::HPF(q, f, scale, kPeriod, kRate, o...); })},
        {B::LPRC(f, scale, kPeriod, kRate), Written([&](auto&... o) { B::LPRC(f, scale, kPeriod, kRate, o...); })},
        {B::HPRC(f, scale, kPeriod, kRate), Written([&](auto&... o) { B::HPRC(f, scale, kPeriod, kRate, o...); })},
        {B::BandPass1_3_Octave(q, f, kPeriod),
         Written([&](auto&... o) { B::BandPass1_3_Octave(q, f, kPeriod, o...); })},
        {B::AllpassBPF(q, f, scale, kPeriod), Written([&](auto&... o) { B::AllpassBPF(q, f, scale, kPeriod, o...); })},
        {B::AllpassLPF(f, scale, kPeriod), Written([&](auto&... o) { B::AllpassLPF(f, scale, kPeriod, o...); })},
        {B::AllpassHPF(f, scale, kPeriod), Written([&](auto&... o) { B::AllpassHPF(f, scale, kPeriod, o...); })},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(i);
        ExpectSame(cases[i].first, cases[i].second, 0.0);
    }
}
