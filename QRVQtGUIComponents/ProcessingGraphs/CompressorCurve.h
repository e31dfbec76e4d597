#pragma once

// What the static transfer curve of a compressor depends on.
struct sCompressorCurveSettings
{
    int mCompressType = 0;
    int mRatioIndex = 0;
    float mThreshold = 0.0f; // dB
    bool mSoftKnee = false;
    int mBriskAmpRatio = 1;
    bool mBriskAmpABState = false;
    float mBriskAmpInGain = 0.0f; // dB
};

// The static transfer curve of a compressor model: output level for an input level, computed
// the way the unit's gain computer does, in single precision. The threshold enters 18 dB lower
// than its value (the unit's reference level), so with the hard knee the output is the input
// below T - 18 and (T - 18) + (x - (T - 18)) / R above it. The ducker compresses nothing; the
// Brisk Limiter takes its ratio and threshold from its ratio button and adds its input gain,
// never rising above 0 dB.
class cCompressorCurve
{
public:
    // An unknown Brisk Limiter button is traced; the curve then has ratio 1 and the threshold given.
    explicit cCompressorCurve(const sCompressorCurveSettings& settings);

    struct sLevel
    {
        float mOutput; // dB
        float mKnee;   // the knee polynomial: compression starts where it is no longer negative
    };
    sLevel At(float input) const;

    double Ratio() const { return mRatio; }
    float Threshold() const { return mThreshold; }
    bool SoftKnee() const { return mSoftKnee; }

private:
    bool mBrisk;
    double mRatio;
    float mThreshold;
    bool mSoftKnee;
    float mSlope;
    float mLogThreshold;
    float mInputGainFactor;
};
