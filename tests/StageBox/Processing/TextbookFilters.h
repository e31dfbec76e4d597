#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cmath>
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

} // namespace textbook
