#pragma once

#include <cmath>
#include <complex>

// One second-order analogue section H(s) = (N2 s^2 + N1 s + N0) / (D2 s^2 + D1 s + D0), evaluated
// at s = j w from the graph's tables of w and w^2 so no column pays for a square.
struct sSPlaneSection
{
    double mN2 = 0.0;
    double mN1 = 0.0;
    double mN0 = 0.0;
    double mD2 = 0.0;
    double mD1 = 0.0;
    double mD0 = 0.0;

    std::complex<double> At(double w, double wSquared) const
    {
        const std::complex<double> numerator(mN0 - mN2 * wSquared, mN1 * w);
        const std::complex<double> denominator(mD0 - mD2 * wSquared, mD1 * w);
        return numerator / denominator;
    }
};

// The 2 pi of the curves' corner frequencies; the graph's column tables use 2 x 3.141592654.
constexpr double kCurveTwoPi = 6.283185308;
constexpr double kGraphPi = 3.141592654;
constexpr double kButterworthQ = 0.707106781187;
// A magnitude of exactly 0 is drawn at the bottom of any gain axis rather than at minus infinity.
constexpr double kSilenceDB = -80.0;

inline double MagnitudeToDB(double magnitude)
{
    return magnitude == 0.0 ? kSilenceDB : 20.0 * std::log10(magnitude);
}

// A high-pass section s^2 / (s^2 + (w0 / q) s + w0^2).
inline sSPlaneSection HighPassSection(double w0, double q)
{
    sSPlaneSection section;
    section.mN2 = 1.0;
    section.mD2 = 1.0;
    section.mD1 = w0 / q;
    section.mD0 = w0 * w0;
    return section;
}

// A low-pass section w0^2 / (s^2 + (w0 / q) s + w0^2).
inline sSPlaneSection LowPassSection(double w0, double q)
{
    sSPlaneSection section;
    section.mN0 = w0 * w0;
    section.mD2 = 1.0;
    section.mD1 = w0 / q;
    section.mD0 = w0 * w0;
    return section;
}

// A first-order high-pass s / (s + corner).
inline sSPlaneSection FirstOrderHighPassSection(double corner)
{
    sSPlaneSection section;
    section.mN1 = 1.0;
    section.mD1 = 1.0;
    section.mD0 = corner;
    return section;
}
