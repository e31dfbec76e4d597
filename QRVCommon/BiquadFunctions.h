#pragma once

#include "KVNet/Core/KVTypes.h"

// One second-order section of the normalised biquad (a0 = 1), with the feedback coefficients
// negated as the processors take them.
struct sBiquadCoefficients
{
    double mB0 = 0.0;
    double mB1 = 0.0;
    double mB2 = 0.0;
    double mMinusA1 = 0.0;
    double mMinusA2 = 0.0;
};

// The filter designs of the channel processing. Gains are in dB, frequencies in Hz; every
// coefficient is divided by the divisor so that it fits the processor's number range; the
// sample period and the sample rate are those of the processor that runs the section.
class cBiquadFunctions
{
public:
    // No state: every operation is static.
    cBiquadFunctions() {}

    static constexpr int kNumberOfBellWidths = 25;

    // A bell of the given width (in the units of the bell width table): centre gain 10^(gain/20),
    // unity far from the centre, flat with b0 = 1/divisor at 0 dB.
    static sBiquadCoefficients Bell(double gain, double frequency, double width, double divisor, double period);
    // The same bell with its width taken from the 25-entry width table; the index is limited to
    // the table.
    static sBiquadCoefficients Bell(double gain, double frequency, int widthIndex, double divisor, double period);
    static double BellWidth(int widthIndex);
    // A bell whose boost and cut share the same width (the cut mirrors the boost).
    static sBiquadCoefficients ConstantQBell(double gain, double frequency, double q, double divisor, double period);
    // First-order shelves: the low shelf has the gain at 0 Hz, the high shelf at half the rate.
    static sBiquadCoefficients LFShelf(double gain, double frequency, double divisor, double period);
    static sBiquadCoefficients HFShelf(double gain, double frequency, double divisor, double period);
    // Second-order shelves whose slope follows the shape: the low shelf has the gain at 0 Hz, the
    // high shelf at half the rate.
    static sBiquadCoefficients LFShelf2nd(double gain, double frequency, double shape, double divisor, double period);
    static sBiquadCoefficients HFShelf2nd(double gain, double frequency, double shape, double divisor, double period);
    // Second-order low- and high-pass by the prewarped bilinear transform.
    static sBiquadCoefficients LPF(double q, double frequency, double divisor, double period, double rate);
    static sBiquadCoefficients HPF(double q, double frequency, double divisor, double period, double rate);
    // First-order high- and low-pass.
    static sBiquadCoefficients HPRC(double frequency, double divisor, double period, double rate);
    static sBiquadCoefficients LPRC(double frequency, double divisor, double period, double rate);
    // A band-pass between the edges around the frequency that the quality sets (their geometric
    // mean is the frequency), unscaled.
    static sBiquadCoefficients BandPass1_3_Octave(double q, double frequency, double period);
    // All-pass sections of the dynamics units: a second-order band section and two first-order
    // sections, each with its own prewarp factor.
    static sBiquadCoefficients AllpassBPF(double width, double frequency, double divisor, double period);
    static sBiquadCoefficients AllpassLPF(double frequency, double divisor, double period);
    static sBiquadCoefficients AllpassHPF(double frequency, double divisor, double period);

    // The same designs with the five coefficients written, in the order b0, b1, b2, c1, c2 (the
    // feedback pair with the sign for adding), through the references that follow the inputs.
    static void Bell(const double& gain, const double& frequency, const double& width, const double& divisor,
                     const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void Bell(const double& gain, const double& frequency, const int& widthIndex, const double& divisor,
                     const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void ConstantQBell(const double& gain, const double& frequency, const double& q, const double& divisor,
                              const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LFShelf(const double& gain, const double& frequency, const double& divisor, const double& period,
                        double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HFShelf(const double& gain, const double& frequency, const double& divisor, const double& period,
                        double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LFShelf2nd(const double& gain, const double& frequency, const double& shape, const double& divisor,
                           const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HFShelf2nd(const double& gain, const double& frequency, const double& shape, const double& divisor,
                           const double& period, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LPF(const double& q, const double& frequency, const double& divisor, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HPF(const double& q, const double& frequency, const double& divisor, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& c1, double& c2);
    static void HPRC(const double& frequency, const double& divisor, const double& period, const double& rate,
                     double& b0, double& b1, double& b2, double& c1, double& c2);
    static void LPRC(const double& frequency, const double& divisor, const double& period, const double& rate,
                     double& b0, double& b1, double& b2, double& c1, double& c2);
    static void BandPass1_3_Octave(const double& q, const double& frequency, const double& period, double& b0,
                                   double& b1, double& b2, double& c1, double& c2);
    static void AllpassBPF(const double& width, const double& frequency, const double& divisor, const double& period,
                           double& b0, double& b1, double& b2, double& c1, double& c2);
    static void AllpassLPF(const double& frequency, const double& divisor, const double& period, double& b0,
                           double& b1, double& b2, double& c1, double& c2);
    static void AllpassHPF(const double& frequency, const double& divisor, const double& period, double& b0,
                           double& b1, double& b2, double& c1, double& c2);
};
