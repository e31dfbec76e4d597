#pragma once

#include <complex>

// The shapes an analogue crossover section takes; the codes are those of the FX engine's
// biquad designs.
enum eAnalogueSectionShape : unsigned char {
    ANALOGUE_SECTION_NONE = 0,
    ANALOGUE_SECTION_HPF_2 = 8,
    ANALOGUE_SECTION_UNITY = 9,
    ANALOGUE_SECTION_HPF_1 = 10,
    ANALOGUE_SECTION_LPF_1 = 11,
    ANALOGUE_SECTION_LPF_2 = 12,
};

// 2 pi as the crossover sections take it.
constexpr double kAnalogueSectionTwoPi = 6.283185308;
// The damping of the Butterworth pairs of the steepest slope; the other slopes damp with 1.
constexpr double kAnalogueButterworthDamping = 1.41421356237219;

// H(s) = (b2 s^2 + b1 s + b0) / (a2 s^2 + a1 s + a0); all ones (H = 1) by default.
struct sAnalogueSection
{
    double mB2 = 1.0;
    double mB1 = 1.0;
    double mB0 = 1.0;
    double mA2 = 1.0;
    double mA1 = 1.0;
    double mA0 = 1.0;

    // The section of a shape at the corner w0 (rad/s) with the damping of its slope; a shape
    // without coefficients (ANALOGUE_SECTION_NONE) leaves all ones.
    static sAnalogueSection Of(eAnalogueSectionShape shape, double w0, double damping);

    std::complex<double> Response(double omega, double omegaSquared) const;
    // H at each of count columns from their w and w^2.
    void FillResponse(const double* omega, const double* omegaSquared, int count, std::complex<double>* response) const;
};

// |z| without overflow: 0 for 0, else a * sqrt(1 + (b / a)^2) with a the larger part.
double AnalogueComplexAbs(double re, double im);
