#pragma once

#include "KVNet/Core/KVTypes.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

// Filters as the textbooks give them, for comparison with what the units are sent.
namespace textbook {

constexpr double kPi = 3.14159265358979323846;

// A coefficient as an FPGA word: 1.0 = 2^28, 8 added against the truncation.
inline ULONG FPGAWord(double coefficient)
{
    return ULONG(SLONG(std::trunc(coefficient * 268435456.0)) + 8);
}

// The audio EQ cookbook's second-order low- or high-pass, normalised to a0 = 1, as the words
// b0, b1, b2, -a1, -a2.
inline std::vector<ULONG> PassWords(bool high, double q, double frequency, double rate = 96000.0)
{
    const double w0 = 2.0 * kPi * frequency / rate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double cw = std::cos(w0);
    const double a0 = 1.0 + alpha;
    const double b0 = (high ? (1.0 + cw) : (1.0 - cw)) / 2.0 / a0;
    const double values[5] = {b0, (high ? -2.0 : 2.0) * b0, b0, 2.0 * cw / a0, -(1.0 - alpha) / a0};
    std::vector<ULONG> words;
    for (double value : values)
        words.push_back(FPGAWord(value));
    return words;
}

// The first-order high-pass by the bilinear transform, as the words b0, b1, b2, -a1, -a2.
inline std::vector<ULONG> FirstOrderHighPassWords(double frequency, double rate = 96000.0)
{
    const double k = std::tan(kPi * frequency / rate);
    const double values[5] = {1.0 / (1.0 + k), -1.0 / (1.0 + k), 0.0, (1.0 - k) / (1.0 + k), 0.0};
    std::vector<ULONG> words;
    for (double value : values)
        words.push_back(FPGAWord(value));
    return words;
}

// A second-order section as b0, b1, b2, -a1, -a2.
using tSection = std::vector<double>;

// The bilinear transform, prewarped at the centre frequency, of the analog bell
// (s^2 + numerator s + 1) / (s^2 + denominator s + 1) in s / w0.
inline tSection CentredBilinearBell(double numerator, double denominator, double frequency, double rate)
{
    const double k = std::tan(kPi * frequency / rate);
    const double a0 = 1.0 + denominator * k + k * k;
    const double b1 = 2.0 * (k * k - 1.0) / a0;
    return {(1.0 + numerator * k + k * k) / a0, b1, (1.0 - numerator * k + k * k) / a0, -b1,
            -(1.0 - denominator * k + k * k) / a0};
}

// The constant-Q bell (Zoelzer, Digital Audio Signal Processing): its bandwidth is w0 / Q whether
// it boosts or cuts, a cut being the exact inverse of the boost of the same size.
inline tSection ConstantQBell(double gainDb, double frequency, double q, double rate = 96000.0)
{
    const double a = std::pow(10.0, gainDb / 20.0);
    return a >= 1.0 ? CentredBilinearBell(a / q, 1.0 / q, frequency, rate)
                    : CentredBilinearBell(1.0 / q, 1.0 / (a * q), frequency, rate);
}

// The proportional-Q bell: the bandwidth w0 / Q shared as 2A / (A + 1) above and 2 / (A + 1)
// below, so the bell narrows as its gain grows.
inline tSection ProportionalQBell(double gainDb, double frequency, double q, double rate = 96000.0)
{
    const double a = std::pow(10.0, gainDb / 20.0);
    return CentredBilinearBell(2.0 * a / (a + 1.0) / q, 2.0 / (a + 1.0) / q, frequency, rate);
}

// The section the FPGA runs for five words (1.0 = 2^28): it takes them without their low four
// bits, which the 8 added to each word rounds into.
inline tSection FromFPGAWords(const ULONG words[5])
{
    tSection section;
    for (int i = 0; i < 5; ++i)
        section.push_back(double(SLONG(words[i] & ~0xFu)) / 268435456.0);
    return section;
}

// The gain in dB of a section at a frequency.
inline double ResponseDb(const tSection& c, double frequency, double rate = 96000.0)
{
    const std::complex<double> z = std::polar(1.0, -2.0 * kPi * frequency / rate);
    const std::complex<double> numerator = c[0] + c[1] * z + c[2] * z * z;
    const std::complex<double> denominator = 1.0 - c[3] * z - c[4] * z * z;
    return 20.0 * std::log10(std::abs(numerator / denominator));
}

// The largest difference in dB between two sections over six octaves either side of a
// frequency, in quarter octaves, below nine tenths of half the rate.
inline double LargestResponseDifferenceDb(const tSection& a, const tSection& b, double frequency,
                                          double rate = 96000.0)
{
    double largest = 0.0;
    for (int quarter = -24; quarter <= 24; ++quarter) {
        const double f = frequency * std::pow(2.0, quarter / 4.0);
        if (f < 10.0 || f > 0.45 * rate)
            continue;
        largest = std::max(largest, std::abs(ResponseDb(a, f, rate) - ResponseDb(b, f, rate)));
    }
    return largest;
}

} // namespace textbook
