#include "QRVCommon/TouchScreen/DynamicsGraphCommon/AnalogueSection.h"

#include <cmath>
#include <utility>

sAnalogueSection sAnalogueSection::Of(eAnalogueSectionShape shape, double w0, double damping)
{
    sAnalogueSection s;
    switch (shape) {
    case ANALOGUE_SECTION_HPF_2:
        s.mB2 = 1.0, s.mB1 = 0.0, s.mB0 = 0.0, s.mA2 = 1.0, s.mA1 = damping * w0, s.mA0 = w0 * w0;
        break;
    case ANALOGUE_SECTION_UNITY:
        s.mB2 = 1.0, s.mB1 = w0, s.mB0 = 1.0, s.mA2 = 1.0, s.mA1 = w0, s.mA0 = 1.0;
        break;
    case ANALOGUE_SECTION_HPF_1:
        s.mB2 = 0.0, s.mB1 = 1.0, s.mB0 = 0.0, s.mA2 = 0.0, s.mA1 = 1.0, s.mA0 = w0;
        break;
    case ANALOGUE_SECTION_LPF_1:
        s.mB2 = 0.0, s.mB1 = 0.0, s.mB0 = w0, s.mA2 = 0.0, s.mA1 = 1.0, s.mA0 = w0;
        break;
    case ANALOGUE_SECTION_LPF_2:
        s.mB2 = 0.0, s.mB1 = 0.0, s.mB0 = w0 * w0, s.mA2 = 1.0, s.mA1 = damping * w0, s.mA0 = w0 * w0;
        break;
    default:
        break;
    }
    return s;
}

std::complex<double> sAnalogueSection::Response(double omega, double omegaSquared) const
{
    const std::complex<double> numerator(mB0 - mB2 * omegaSquared, mB1 * omega);
    const std::complex<double> denominator(mA0 - mA2 * omegaSquared, mA1 * omega);
    return numerator / denominator;
}

void sAnalogueSection::FillResponse(const double* omega, const double* omegaSquared, int count,
                                    std::complex<double>* response) const
{
    for (int i = 0; i < count; ++i)
        response[i] = Response(omega[i], omegaSquared[i]);
}

double AnalogueComplexAbs(double re, double im)
{
    double a = std::fabs(re);
    double b = std::fabs(im);
    if (a == 0.0 && b == 0.0)
        return 0.0;
    if (b > a)
        std::swap(a, b);
    const double ratio = b / a;
    return a * std::sqrt(1.0 + ratio * ratio);
}
