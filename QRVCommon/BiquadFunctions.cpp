#include "QRVCommon/BiquadFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

const double kBellWidths[cBiquadFunctions::kNumberOfBellWidths] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022,
};

sBiquadCoefficients BellWithFactor(double gain, double frequency, double width, double divisor, double period,
                                   double factor)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double k = (a - 1.0) / (a + 1.0);
    const double t = std::tan(kPi * frequency * period);
    const double w = 2.0 * kPi * frequency;
    const double p = w / t;
    const double beta = w / (frequency * width * kPi * period / t * factor);
    const double h = (1.0 + k) * beta * p;
    const double q = (1.0 - k) * beta * p;
    const double p2w2 = p * p + w * w;
    const double d = (p2w2 + q) * divisor;
    sBiquadCoefficients c;
    c.mB0 = (p2w2 + h) / d;
    c.mB1 = 2.0 * (w * w - p * p) / d;
    c.mB2 = (p2w2 - h) / d;
    c.mMinusA1 = -c.mB1;
    c.mMinusA2 = -(p2w2 - q) / d;
    return c;
}

// The shared part of the second-order low- and high-pass: the denominator and both feedback
// coefficients.
struct sBilinearTerms
{
    double mC;
    double mW;
    double mD;
};

sBilinearTerms BilinearTerms(double q, double frequency, double divisor, double period, double rate)
{
    const double c = 2.0 * rate;
    const double w = 2.0 * std::tan(kPi * frequency * period) * rate;
    return {c, w, (w * c / q + c * c + w * w) * divisor};
}

} // namespace

double cBiquadFunctions::BellWidth(int widthIndex)
{
    return kBellWidths[std::min(std::max(widthIndex, 0), kNumberOfBellWidths - 1)];
}

sBiquadCoefficients cBiquadFunctions::Bell(double gain, double frequency, double width, double divisor, double period)
{
    return BellWithFactor(gain, frequency, width, divisor, period, 0.3023944391);
}

sBiquadCoefficients cBiquadFunctions::Bell(double gain, double frequency, int widthIndex, double divisor,
                                           double period)
{
    return BellWithFactor(gain, frequency, BellWidth(widthIndex), divisor, period, 0.30201242);
}

sBiquadCoefficients cBiquadFunctions::ConstantQBell(double gain, double frequency, double q, double divisor,
                                                    double period)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double t = std::tan(kPi * frequency * period);
    const double w = 2.0 * kPi * frequency;
    const double p = w / t;
    const double e = w / (frequency * q * kPi * period / t);
    const double l = (a >= 1.0 ? a * e : e) * p;
    const double den = (a >= 1.0 ? e : e / a) * p;
    const double p2w2 = p * p + w * w;
    const double d = (p2w2 + den) * divisor;
    sBiquadCoefficients c;
    c.mB0 = (p2w2 + l) / d;
    c.mB1 = 2.0 * (w * w - p * p) / d;
    c.mB2 = (p2w2 - l) / d;
    c.mMinusA1 = -c.mB1;
    c.mMinusA2 = -(p2w2 - den) / d;
    return c;
}

sBiquadCoefficients cBiquadFunctions::LFShelf(double gain, double frequency, double divisor, double period)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double t = std::tan(kPi * frequency * period);
    const double w = 2.0 * kPi * frequency;
    const double d = w / t;
    const double e = 2.0 * kPi * w * a / (a + 1.0);
    const double b = 2.0 * kPi * w / (a + 1.0);
    const double den = (d + b) * divisor;
    sBiquadCoefficients c;
    c.mB0 = (d + e) / den;
    c.mB1 = (e - d) / den;
    c.mMinusA1 = -(b - d) / den;
    return c;
}

sBiquadCoefficients cBiquadFunctions::HFShelf(double gain, double frequency, double divisor, double period)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double t = std::tan(kPi * frequency * period);
    const double w = 2.0 * kPi * frequency;
    const double e = 0.159 * w;
    const double g = (w / t) * a / (a + 1.0);
    const double b = (w / t) / (a + 1.0);
    const double den = (e + b) * divisor;
    sBiquadCoefficients c;
    c.mB0 = (e + g) / den;
    c.mB1 = (e - g) / den;
    c.mMinusA1 = -(e - b) / den;
    return c;
}

sBiquadCoefficients cBiquadFunctions::LPF(double q, double frequency, double divisor, double period, double rate)
{
    const sBilinearTerms s = BilinearTerms(q, frequency, divisor, period, rate);
    sBiquadCoefficients c;
    c.mB0 = s.mW * s.mW / s.mD;
    c.mB1 = 2.0 * s.mW * s.mW / s.mD;
    c.mB2 = c.mB0;
    c.mMinusA1 = -2.0 * (s.mW * s.mW - s.mC * s.mC) / s.mD;
    c.mMinusA2 = -(s.mC * s.mC + s.mW * s.mW - s.mC * s.mW / q) / s.mD;
    return c;
}

sBiquadCoefficients cBiquadFunctions::HPF(double q, double frequency, double divisor, double period, double rate)
{
    const sBilinearTerms s = BilinearTerms(q, frequency, divisor, period, rate);
    sBiquadCoefficients c;
    c.mB0 = s.mC * s.mC / s.mD;
    c.mB1 = -2.0 * s.mC * s.mC / s.mD;
    c.mB2 = c.mB0;
    c.mMinusA1 = -2.0 * (s.mW * s.mW - s.mC * s.mC) / s.mD;
    c.mMinusA2 = -(s.mC * s.mC + s.mW * s.mW - s.mC * s.mW / q) / s.mD;
    return c;
}

sBiquadCoefficients cBiquadFunctions::HPRC(double frequency, double divisor, double period, double rate)
{
    const double c2 = 2.0 * rate;
    const double w = 2.0 * std::tan(kPi * frequency * period) * rate;
    const double d = (c2 + w) * divisor;
    sBiquadCoefficients c;
    c.mB0 = c2 / d;
    c.mB1 = -c2 / d;
    c.mMinusA1 = -(w - c2) / d;
    return c;
}

sBiquadCoefficients cBiquadFunctions::LPRC(double frequency, double divisor, double period, double rate)
{
    const double c2 = 2.0 * rate;
    const double w = 2.0 * std::tan(kPi * frequency * period) * rate;
    const double d = (c2 + w) * divisor;
    sBiquadCoefficients c;
    c.mB0 = w / d;
    c.mB1 = w / d;
    c.mMinusA1 = -(w - c2) / d;
    return c;
}

sBiquadCoefficients cBiquadFunctions::AllpassBPF(double width, double frequency, double divisor, double period)
{
    const double g = 1.0 / divisor;
    const double x = (kPi * frequency * period) * (kPi * frequency * period) / (std::tan(kPi * frequency * period) * width);
    const double k = (1.0 - x) / (1.0 + x);
    const double cosine = std::cos(2.0 * kPi * frequency * period);
    sBiquadCoefficients c;
    c.mB0 = g * k;
    c.mB1 = -(1.0 + k) * cosine * g;
    c.mB2 = g;
    c.mMinusA1 = (1.0 + k) * cosine * g;
    c.mMinusA2 = -g * k;
    return c;
}

sBiquadCoefficients cBiquadFunctions::AllpassLPF(double frequency, double divisor, double period)
{
    const double t = std::tan(2.0 * kPi * frequency * period * 0.556);
    const double k = (t - 1.0) / (t + 1.0);
    sBiquadCoefficients c;
    c.mB0 = -k / divisor;
    c.mB1 = -1.0 / divisor;
    c.mMinusA1 = -k / divisor;
    return c;
}

sBiquadCoefficients cBiquadFunctions::AllpassHPF(double frequency, double divisor, double period)
{
    const double t = std::tan(2.0 * kPi * frequency * period * 0.477);
    const double k = (t - 1.0) / (t + 1.0);
    sBiquadCoefficients c;
    c.mB0 = k / divisor;
    c.mB1 = 1.0 / divisor;
    c.mMinusA1 = -k / divisor;
    return c;
}
