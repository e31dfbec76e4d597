#include "QRVQtGUIComponents/ProcessingGraphs/CompressorCurve.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorModels.h"

#include <algorithm>
#include <cmath>

namespace {
// The unit's knee: a quadratic through the threshold region in the log domain.
constexpr float kSoftKneeA = 0.52649117f;
constexpr float kSoftKneeB = 0.57880676f;
constexpr float kSoftKneeD = 0.05261576f;
// The threshold's reference below the parameter's value.
constexpr float kThresholdReference = 18.0f;
} // namespace

cCompressorCurve::cCompressorCurve(const sCompressorCurveSettings& settings)
    : mBrisk(settings.mCompressType == COMPRESS_BRISK_LIMITER)
    , mRatio(CompressorRatioValue(settings.mCompressType, settings.mRatioIndex))
    , mThreshold(settings.mThreshold)
    , mSoftKnee(settings.mSoftKnee && !CompressorAlwaysHardKnee(settings.mCompressType))
{
    if (mBrisk && !BriskAmpSetting(settings.mBriskAmpRatio, settings.mBriskAmpABState, mRatio, mThreshold)) {
        DebugErrTrace(TRACE_HERE, "Unhandled BRK Ratio: %d", settings.mBriskAmpRatio);
        mRatio = 1.0;
        mThreshold = settings.mThreshold;
    }
    mSlope = settings.mCompressType == COMPRESS_DUCKER ? 0.0f : float(1.0 / mRatio - 1.0);
    mLogThreshold = float(std::log(std::pow(10.0, double((mThreshold - kThresholdReference) / 20.0f)))) / 16.0f;
    mInputGainFactor = float(std::pow(10.0, double(settings.mBriskAmpInGain / 20.0f)));
}

cCompressorCurve::sLevel cCompressorCurve::At(float input) const
{
    const float in = float(std::pow(10.0, double(input / 20.0f)));
    const float level = float(std::log(double(in))) / 16.0f - mLogThreshold;
    const float knee = mSoftKnee ? kSoftKneeA * level * level + kSoftKneeB * level + kSoftKneeD : level;
    const float gain = float(std::pow(double(float(std::exp(double(mSlope * std::max(0.0f, knee))))), 16.0));
    const float out = in * gain;
    if (in < 0.0f)
        DebugErrTrace(TRACE_HERE, "cCompressorGraphWidget::ChangeValue - FractionalInput is %02d", int(in));
    if (out < 0.0f)
        DebugErrTrace(TRACE_HERE, "cCompressorGraphWidget::ChangeValue - GROutput * FractionalInput is %02d", int(out));
    if (mBrisk)
        return {std::min(0.0f, float(20.0 * std::log10(double(out * mInputGainFactor)))), knee};
    return {float(20.0 * std::log10(double(out))), knee};
}
