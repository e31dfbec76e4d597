#include "StageBox/Core/Processing/GraphicEQCalculation.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Processing/ParametricEQ.h"

#include <algorithm>
#include <cmath>

namespace {

// The constants are those the processor's bells were tuned with, so they stay as written.
constexpr double kGraphicEQPi = 3.141592654;
constexpr double kGraphicEQTwoPi = 6.283185308;
constexpr double kGraphicEQPeriod = 1.0 / 96000.0;

constexpr double kGraphicEQBandFrequencies[kGraphicEQNumberOfBands] = {
    31.25,   39.37,   49.6,    62.5,    78.75,   99.2,    125.0,   157.49,  198.4,   250.0,
    314.98,  396.85,  500.0,   629.963, 793.702, 1000.0,  1260.0,  1587.0,  1999.0,  2519.0,
    3174.0,  3999.0,  5038.0,  6347.0,  7997.0,  10080.0, 12699.0, 16000.0};

double GraphicEQProportionalPolynomial(int distance, double x)
{
    static const double kCoefficients[3][6] = {
        {0.7751, 0.04032, -0.02241, 0.00184, -3.889e-5, -5.447e-7},
        {0.4642, 0.05109, -0.03701, 0.005445, -3.402e-4, 7.986e-6},
        {0.273, 0.02509, -0.02381, 0.003857, -2.596e-4, 6.478e-6},
    };
    const double* c = kCoefficients[distance - 1];
    double power = x;
    double sum = 0.0;
    for (int i = 0; i < 6; ++i) {
        sum += c[i] * power;
        power *= x;
    }
    return sum;
}

} // namespace

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(int numberOfBands)
    : mNumberOfBands(numberOfBands)
{
    if (numberOfBands != kGraphicEQNumberOfBands)
        DebugErrTrace(TRACE_HERE, "Unhandled number of bands (%d)", numberOfBands);
    const int count = std::clamp(numberOfBands, 0, int(kGraphicEQNumberOfBands));
    for (int b = 0; b < count; ++b) {
        const double f = kGraphicEQBandFrequencies[b];
        const double correction = 1.0 + 5.06e-6 * f - 2.79e-9 * f * f;
        mOmega[b] = kGraphicEQTwoPi * f;
        mBilinear[b] = mOmega[b] / std::tan(kGraphicEQPi * f * kGraphicEQPeriod);
        mConstantQWidth[b] = mOmega[b] / (4.318 * correction);
        mProportionalQWidth[b] = mOmega[b] / correction;
        mHybridBoostWidth[b] = mConstantQWidth[b] / 0.401520018;
    }
}

sGraphicEQBandErrorApproximationConsts::sGraphicEQBandErrorApproximationConsts()
{
    for (int d = 1; d <= 3; ++d)
        for (int m = 1; m <= kTableSteps; ++m)
            mProportionalQ[d - 1][m] = float(GraphicEQProportionalPolynomial(d, m / 8.0));
}

const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts(kGraphicEQNumberOfBands);
const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;

double GraphicEQBandFrequency(int band)
{
    return band >= 0 && band < kGraphicEQNumberOfBands ? kGraphicEQBandFrequencies[band] : 0.0;
}

float GraphicEQBellError(UBYTE bellType, int distance, float gain)
{
    const float x = std::fabs(gain);
    float error = 0.0f;
    switch (bellType) {
    case GEQ_BELL_CONSTANT_Q:
        switch (distance) {
        case 1:
            error = 0.177f * x + 0.0266f * x * x;
            break;
        case 2:
            error = 0.073f * x + 0.001f * x * x * x;
            break;
        case 3:
            error = 0.0255f * x + 0.0004f * x * x + 0.00053f * x * x * x;
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled OffsetDistance for ConstQApproxBellError");
            return 0.0f;
        }
        break;
    case GEQ_BELL_PROPORTIONAL_Q: {
        if (distance < 1 || distance > 3) {
            DebugErrTrace(TRACE_HERE, "Unhandled OffsetDistance for ConstQApproxBellError");
            return 0.0f;
        }
        // Beyond 12 dB the 12 dB value; a gain that is not a number adds nothing.
        const float step = std::trunc(8.0f * x + 0.5f);
        const int m = step >= float(sGraphicEQBandErrorApproximationConsts::kTableSteps)
            ? sGraphicEQBandErrorApproximationConsts::kTableSteps
            : (step >= 0.0f ? int(step) : 0);
        error = gGraphicEQBandErrorApproximationConsts.mProportionalQ[distance - 1][m];
        break;
    }
    case GEQ_BELL_HYBRID_BOOST:
        switch (distance) {
        case 1:
            error = 0.597f * x - 0.0007f * x * x * x;
            break;
        case 2:
            error = 0.2599f * x - 0.0003f * x * x * x;
            break;
        case 3:
            error = 0.126f * x - 0.00013f * x * x * x;
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled OffsetDistance for ConstQApproxBellError");
            return 0.0f;
        }
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eGEQBellType (%d)", int(bellType));
        return 0.0f;
    }
    return gain < 0.0f ? -error : error;
}

bool GraphicEQBellWords(int band, UBYTE bellType, float gain, ULONG words[5])
{
    if (band < 0 || band >= kGraphicEQNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Graphic EQ band out of range = %d", band);
        return false;
    }
    const sGraphicEQBiquadCalculationConsts& consts = g28BandGraphicEQBiquadCalculationConsts;
    const double g = gain;
    const double a = std::pow(10.0, g / 20.0);
    double numeratorWidth = 0.0;
    double denominatorWidth = 0.0;
    switch (bellType) {
    case GEQ_BELL_CONSTANT_Q: {
        const double w = consts.mConstantQWidth[band];
        numeratorWidth = a >= 1.0 ? a * w : w;
        denominatorWidth = a >= 1.0 ? w : w / a;
        break;
    }
    case GEQ_BELL_PROPORTIONAL_Q: {
        const double w = consts.mProportionalQWidth[band] / (0.0448 * g * g + 1.1);
        numeratorWidth = a >= 1.0 ? a * w : w;
        denominatorWidth = a >= 1.0 ? w : w / a;
        break;
    }
    case GEQ_BELL_HYBRID_BOOST: {
        const double k = (a - 1.0) / (a + 1.0);
        numeratorWidth = (1.0 + k) * consts.mHybridBoostWidth[band];
        denominatorWidth = (1.0 - k) * consts.mHybridBoostWidth[band];
        break;
    }
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eGEQBellType (%d)", int(bellType));
        return false;
    }
    const double p = consts.mBilinear[band];
    const double pp = p * p;
    const double ww = consts.mOmega[band] * consts.mOmega[band];
    const double d = pp + denominatorWidth * p + ww;
    const double b1 = 2.0 * (ww - pp) / d;
    const ULONG scale = cParametricEQ::kFPGAScale;
    words[0] = cParametricEQ::CoefficientToWord((pp + numeratorWidth * p + ww) / d, scale);
    words[1] = cParametricEQ::CoefficientToWord(b1, scale);
    words[2] = cParametricEQ::CoefficientToWord((pp - numeratorWidth * p + ww) / d, scale);
    words[3] = cParametricEQ::CoefficientToWord(-b1, scale);
    words[4] = cParametricEQ::CoefficientToWord(-(pp - denominatorWidth * p + ww) / d, scale);
    return true;
}
