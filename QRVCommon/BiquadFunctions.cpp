#include "QRVCommon/BiquadFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// The console's value of pi, with which every section it writes is designed (2 pi is then
// 6.283185308).
constexpr double kPi = 3.141592654;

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

// A second-order analog prototype (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0) through the bilinear
// mapping s = k (1 - 1/z) / (1 + 1/z), every coefficient divided by the divisor.
sBiquadCoefficients MapSecondOrder(double b2, double b1, double b0, double a2, double a1, double a0, double k,
                                   double divisor)
{
    const double kk = k * k;
    const double d = (a2 * kk + a1 * k + a0) * divisor;
    sBiquadCoefficients c;
    c.mB0 = (b2 * kk + b1 * k + b0) / d;
    c.mB1 = 2.0 * (b0 - b2 * kk) / d;
    c.mB2 = (b2 * kk - b1 * k + b0) / d;
    c.mMinusA1 = -2.0 * (a0 - a2 * kk) / d;
    c.mMinusA2 = -(a2 * kk - a1 * k + a0) / d;
    return c;
}

// The pole and zero factors of the second-order shelves, from the shelf's gain.
struct sShelfFactors
{
    double mZero;
    double mPole;
};

sShelfFactors ShelfFactors(double gain)
{
    const double root = std::sqrt(std::pow(10.0, gain / 20.0));
    const double bs = (root - 1.0) / (root + 1.0);
    return {(bs + 1.0) * kPi, (1.0 - bs) * kPi};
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

sBiquadCoefficients cBiquadFunctions::LFShelf2nd(double gain, double frequency, double shape, double divisor,
                                                 double period)
{
    const sShelfFactors f = ShelfFactors(gain);
    const double w = 2.0 * kPi * frequency;
    const double k = w / std::tan(kPi * frequency * period);
    return MapSecondOrder(shape, 2.0 * f.mZero * w, f.mZero * w * f.mZero * w, shape, 2.0 * f.mPole * w,
                          f.mPole * w * f.mPole * w, k, divisor);
}

sBiquadCoefficients cBiquadFunctions::HFShelf2nd(double gain, double frequency, double shape, double divisor,
                                                 double period)
{
    const sShelfFactors f = ShelfFactors(gain);
    const double w = 2.0 * kPi * frequency;
    const double k = w / std::tan(kPi * frequency * period);
    return MapSecondOrder(f.mZero * f.mZero, 2.0 * f.mZero * w, shape * w * w, f.mPole * f.mPole, 2.0 * f.mPole * w,
                          shape * w * w, k, divisor);
}

sBiquadCoefficients cBiquadFunctions::BandPass1_3_Octave(double q, double frequency, double period)
{
    const double d = std::sqrt(1.0 / (q * q) + 4.0);
    const double high = frequency * (d + 1.0 / q) / 2.0;
    const double low = frequency * (d - 1.0 / q) / 2.0;
    const double e = std::tan(kPi * high * period);
    const double g = std::tan(kPi * low * period);
    const double p = e * g;
    const double r = 1.0 + (e - g) + p;
    sBiquadCoefficients c;
    c.mB0 = (e - g) / r;
    c.mB1 = 0.0;
    c.mB2 = -c.mB0;
    c.mMinusA1 = (2.0 - 2.0 * p) / r;
    c.mMinusA2 = -(p + 1.0 - (e - g)) / r;
    return c;
}

namespace {

void Write(const sBiquadCoefficients& c, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    b0 = c.mB0;
    b1 = c.mB1;
    b2 = c.mB2;
    c1 = c.mMinusA1;
    c2 = c.mMinusA2;
}

} // namespace

void cBiquadFunctions::Bell(const double& gain, const double& frequency, const double& width, const double& divisor,
                            const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(Bell(gain, frequency, width, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::Bell(const double& gain, const double& frequency, const int& widthIndex, const double& divisor,
                            const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(Bell(gain, frequency, widthIndex, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::ConstantQBell(const double& gain, const double& frequency, const double& q,
                                     const double& divisor, const double& period, double& b0, double& b1, double& b2,
                                     double& c1, double& c2)
{
    Write(ConstantQBell(gain, frequency, q, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LFShelf(const double& gain, const double& frequency, const double& divisor,
                               const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(LFShelf(gain, frequency, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HFShelf(const double& gain, const double& frequency, const double& divisor,
                               const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(HFShelf(gain, frequency, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LFShelf2nd(const double& gain, const double& frequency, const double& shape,
                                  const double& divisor, const double& period, double& b0, double& b1, double& b2,
                                  double& c1, double& c2)
{
    Write(LFShelf2nd(gain, frequency, shape, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HFShelf2nd(const double& gain, const double& frequency, const double& shape,
                                  const double& divisor, const double& period, double& b0, double& b1, double& b2,
                                  double& c1, double& c2)
{
    Write(HFShelf2nd(gain, frequency, shape, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LPF(const double& q, const double& frequency, const double& divisor, const double& period,
                           const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(LPF(q, frequency, divisor, period, rate), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HPF(const double& q, const double& frequency, const double& divisor, const double& period,
                           const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(HPF(q, frequency, divisor, period, rate), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::HPRC(const double& frequency, const double& divisor, const double& period, const double& rate,
                            double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(HPRC(frequency, divisor, period, rate), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::LPRC(const double& frequency, const double& divisor, const double& period, const double& rate,
                            double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(LPRC(frequency, divisor, period, rate), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::BandPass1_3_Octave(const double& q, const double& frequency, const double& period, double& b0,
                                          double& b1, double& b2, double& c1, double& c2)
{
    Write(BandPass1_3_Octave(q, frequency, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::AllpassBPF(const double& width, const double& frequency, const double& divisor,
                                  const double& period, double& b0, double& b1, double& b2, double& c1, double& c2)
{
    Write(AllpassBPF(width, frequency, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::AllpassLPF(const double& frequency, const double& divisor, const double& period, double& b0,
                                  double& b1, double& b2, double& c1, double& c2)
{
    Write(AllpassLPF(frequency, divisor, period), b0, b1, b2, c1, c2);
}

void cBiquadFunctions::AllpassHPF(const double& frequency, const double& divisor, const double& period, double& b0,
                                  double& b1, double& b2, double& c1, double& c2)
{
    Write(AllpassHPF(frequency, divisor, period), b0, b1, b2, c1, c2);
}
