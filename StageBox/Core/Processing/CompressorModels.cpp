// How each compressor model fills the processor's words: detector, timing, hold and ducking,
// and the Glint, BriskAmp, Evenor and Pedalo specialities.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/DynamicsTimeConstants.h"

#include <algorithm>

namespace {

constexpr ULONG kCompressorPeakHoldDecay = 267876800;
constexpr ULONG kCompressorHold = 2304;
constexpr ULONG kCompressorIdleDuckHold = 96000;
constexpr double kCompressorFeedbackConstant = 0.123456;
constexpr ULONG kCompressorEvenorLevel = 0xF5A36C05;
constexpr double kCompressorEvenorLimitRatio = 40.0;
constexpr GAIN kCompressorPedaloDetectorOnOffset = -1792;
constexpr GAIN kCompressorPedaloDetectorOffOffset = -2304;

struct sCompressorGlintAttack
{
    ULONG mDetector;
    double mAttack;
};

const sCompressorGlintAttack kCompressorGlintAttacks[] = {{0, 0.003}, {0x140000, 0.005}, {0x50000, 0.010}};

struct sCompressorGlintRecovery
{
    double mRelease;
    ULONG mTransient;
    ULONG mBurn;
};

const sCompressorGlintRecovery kCompressorGlintRecoveries[] = {
    {0.03, 0x20000, 0x10000}, {0.4, 0x20000, 4096}, {1.0, 0x11000, 2224}};

struct sCompressorBriskAmpSetting
{
    double mFeedbackFactor;
    double mLevel;
    double mRatio;
    GAIN mThreshold;
};

// By AB state, then ratio state.
const sCompressorBriskAmpSetting kCompressorBriskAmpSettings[2][5] = {
    {{0.9, -5120, -0.16, -2944},
     {0.62, -5120, -2.0, -2739},
     {0.71, -5120, -1.0, -2483},
     {0.81, -5120, -0.8, -2304},
     {0.82, -5120, -0.5, -2048}},
    {{0.95, -3328, -1.0, -3251},
     {0.66, -4352, -5.0, -2406},
     {0.71, -4352, -2.0, -2048},
     {0.83, -4352, -1.5, -1945},
     {0.85, -4352, -1.0, -1843}},
};

constexpr GAIN kCompressorEvenorThresholds[cCompressor::kHighestEvenorIndex + 1] = {
    4096,  3968,  3840,  3712,  3584,  3456,  3072,  2560,  2304,  2176,  2048,  1843,  1638,  1433,  1228,
    819,   716,   614,   409,   204,   0,     -128,  -256,  -384,  -512,  -640,  -768,  -844,  -972,  -1075,
    -1152, -1280, -1408, -1536, -1612, -1715, -1817, -1894, -1971, -2048, -2176, -2432, -2688, -2944, -3072,
    -3072, -3251, -3456, -3584, -3712, -3840, -4172, -4249, -4352, -4428, -4480, -4608, -4684, -4736, -4787,
    -4864, -4966, -5068, -5120, -5196, -5248, -5299, -5324, -5427, -5529, -5632, -5760, -5888, -6144, -6400,
    -6912, -7168, -7424, -7680, -7808, -7936, -8038, -8140, -8268, -8371, -8448, -8576, -8704, -8832, -8934,
    -9036, -9139, -9216, -9292, -9395, -9472, -9548, -9625, -9676, -9702, -9728};

constexpr GAIN kCompressorEvenorGains[cCompressor::kHighestEvenorIndex + 1] = {
    -10240, -9984, -9728, -9472, -9216, -8960, -7987, -7014, -6041, -5068, -4096, -3584, -3072, -2560, -2304,
    -2048,  -1792, -1536, -1280, -1024, -768,  -512,  -256,  0,     181,   363,   545,   727,   911,   1095,
    1280,   1408,  1536,  1664,  1792,  1920,  2048,  2176,  2304,  2432,  2560,  2739,  2918,  3097,  3276,
    3456,   3635,  3814,  3993,  4172,  4352,  4454,  4556,  4659,  4761,  4864,  4966,  5068,  5171,  5273,
    5376,   5427,  5478,  5529,  5580,  5632,  5683,  5734,  5785,  5836,  5888,  6067,  6246,  6425,  6604,
    6784,   6963,  7142,  7321,  7500,  7680,  7833,  7987,  8140,  8294,  8448,  8601,  8755,  8908,  9062,
    9216,   9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216};

// The ratio of an Evenor peak row: runs of rows share one.
double CompressorEvenorRatio(UWORD row)
{
    static const struct
    {
        UWORD mLastRow;
        double mRatio;
    } kRuns[] = {{2, 3.8},  {6, 4.0},  {9, 4.2},  {12, 4.3}, {15, 4.7}, {29, 5.3}, {54, 5.4}, {72, 5.5},
                 {76, 5.4}, {78, 5.3}, {82, 5.2}, {86, 5.0}, {93, 4.8}, {98, 4.7}, {100, 4.6}};
    for (const auto& run : kRuns) {
        if (row <= run.mLastRow)
            return run.mRatio;
    }
    return 4.6;
}

constexpr UWORD kCompressorEvenorDetectorRow = 35;

GAIN CompressorClampGain(int gain)
{
    return GAIN(std::clamp(gain, int(GAIN_OFF), 32767));
}

} // namespace

ULONG cCompressor::ConvertTimeToExpCoeff(UWORD time)
{
    return DynamicsTimeConstants::ExpCoefficient(time);
}

ULONG cCompressor::ConvertTimeToLinReleaseCoeff(UWORD time)
{
    return DynamicsTimeConstants::LinearReleaseCoefficient(time);
}

ULONG cCompressor::ConvertHoldTimeToCoeff(UWORD time)
{
    return DynamicsTimeConstants::HoldSamples(time);
}

UWORD cCompressor::FixedTime(double seconds)
{
    return TimeToUWORD(seconds);
}

bool cCompressor::ModelInRange() const
{
    if (mModel.Get() < kNumberOfModels)
        return true;
    DebugErrTrace(TRACE_HERE, "mCompressType out of range = %d", int(mModel.Get()));
    return false;
}

void cCompressor::SendExpAttack(UWORD time)
{
    mLastAttackCoefficient = ConvertTimeToExpCoeff(time);
    mDriver.ChangeExpAttack(mLastAttackCoefficient);
}

void cCompressor::SendDuckHoldAndDepth()
{
    if (GetCompressType() == COMPRESS_DUCKER) {
        mLastDuckHoldSamples = ConvertHoldTimeToCoeff(mHold.Get());
        mDriver.ChangeDuckHold(mLastDuckHoldSamples);
        mDriver.ChangeDuckDepth(mDepth.Get());
        return;
    }
    mLastDuckHoldSamples = kCompressorIdleDuckHold;
    mDriver.ChangeDuckHold(kCompressorIdleDuckHold);
    mDriver.ChangeDuckDepth(0);
}

void cCompressor::SendDetectorDecayAndHold(ULONG a, ULONG b)
{
    mDriver.ChangeRMSPk(a, b);
    mDriver.ChangePKHoldDecay(kCompressorPeakHoldDecay);
    mDriver.ChangeHold(kCompressorHold);
}

void cCompressor::SetReleaseTimeCoeffByType()
{
    switch (GetCompressType()) {
    case COMPRESS_MANUAL_PEAK:
    case COMPRESS_FERRIN:
    case COMPRESS_FERRIN_VU:
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(mRelease.Get());
        return;
    case COMPRESS_VIGROM:
        mLastReleaseCoefficient = ConvertTimeToLinReleaseCoeff(mPedaloRelease.Get());
        return;
    case COMPRESS_MANUAL_RMS:
    case COMPRESS_GLINT:
    case COMPRESS_DUCKER:
        mLastReleaseCoefficient = ConvertTimeToExpCoeff(mRelease.Get());
        return;
    default:
        DebugErrTrace(TRACE_HERE, "mCompressType out of range = %d", int(mModel.Get()));
    }
}

void cCompressor::SetAutoAttackReleaseHoldAndDelay()
{
    if (!ModelInRange())
        return;
    const UBYTE model = GetCompressType();
    if (model == COMPRESS_BRISK_LIMITER) {
        mDriver.ChangeCompUsesFeedback(true);
        mDriver.ChangeReleaseBurn(0);
        mDriver.ChangeTransientRelease(0);
        SendBriskAmpRatioSettingsAndAttackRelease();
        SendDuckHoldAndDepth();
        return;
    }
    mDriver.ChangeCompUsesFeedback(false);
    switch (model) {
    case COMPRESS_MANUAL_PEAK:
    case COMPRESS_MANUAL_RMS:
    case COMPRESS_DUCKER: {
        const bool linear = model == COMPRESS_MANUAL_PEAK;
        if (model == COMPRESS_MANUAL_RMS)
            SendDetectorDecayAndHold(0xA0000, 0x90000);
        else
            SendDetectorDecayAndHold(0, 0);
        mDriver.ChangeReleaseBurn(0);
        if (linear)
            mDriver.ChangeExpRelease(0);
        else
            mDriver.ChangeLinRelease(0);
        mDriver.ChangeTransientRelease(0);
        SetReleaseTimeCoeffByType();
        if (linear)
            mDriver.ChangeLinRelease(mLastReleaseCoefficient);
        else
            mDriver.ChangeExpRelease(mLastReleaseCoefficient);
        SendExpAttack(mAttack.Get());
        break;
    }
    case COMPRESS_FERRIN:
    case COMPRESS_FERRIN_VU: {
        // The fixed times are held too, so that the front ends show them.
        const bool vu = model == COMPRESS_FERRIN_VU;
        mAttack.Set(FixedTime(vu ? 0.0005 : 0.0015));
        mRelease.Set(FixedTime(vu ? 0.080 : 0.130));
        if (vu)
            SendDetectorDecayAndHold(0x48000, 0x38000);
        else
            SendDetectorDecayAndHold(0x28000, 0x20000);
        mDriver.ChangeReleaseBurn(0);
        mDriver.ChangeExpRelease(0);
        mDriver.ChangeTransientRelease(0);
        SendExpAttack(mAttack.Get());
        SetReleaseTimeCoeffByType();
        mDriver.ChangeLinRelease(mLastReleaseCoefficient);
        break;
    }
    case COMPRESS_GLINT:
        mDriver.ChangePKHoldDecay(kCompressorPeakHoldDecay);
        mDriver.ChangeHold(kCompressorHold);
        mDriver.ChangeLinRelease(0);
        mDriver.ChangeReleaseBurn(0);
        mDriver.ChangeTransientRelease(0);
        SendAttackState();
        SendRecoveryState();
        break;
    case COMPRESS_VIGROM: {
        const ULONG detector = mPedaloDetector.Get() != 0 ? 0x700000 : 0x23000;
        mDriver.ChangeRMSPk(detector, detector);
        SendPedaloThreshold();
        mDriver.ChangePKHoldDecay(kCompressorPeakHoldDecay);
        mDriver.ChangeHold(kCompressorHold);
        mDriver.ChangeReleaseBurn(0);
        mDriver.ChangeExpRelease(0);
        mDriver.ChangeTransientRelease(0);
        SetReleaseTimeCoeffByType();
        mDriver.ChangeLinRelease(mLastReleaseCoefficient);
        mAttack.Set(FixedTime(0.000132));
        SendExpAttack(mAttack.Get());
        break;
    }
    default:
        mDriver.ChangePKHoldDecay(kCompressorPeakHoldDecay);
        mDriver.ChangeHold(kCompressorHold);
        mDriver.ChangeLinRelease(0);
        ProcessEvenorPeak();
        break;
    }
    SendDuckHoldAndDepth();
}

void cCompressor::SendAttackState()
{
    const UBYTE state = mAttackState.Get();
    double attack = 0.0001;
    if (state < 3) {
        const sCompressorGlintAttack& row = kCompressorGlintAttacks[state];
        mDriver.ChangeRMSPk(row.mDetector, row.mDetector);
        attack = row.mAttack;
    } else {
        DebugErrTrace(TRACE_HERE, "mAttackState out of range = %d", int(state));
    }
    mDriver.ChangeExpAttack(ConvertTimeToExpCoeff(FixedTime(attack)));
}

void cCompressor::SendRecoveryState()
{
    const UBYTE state = mRecoveryState.Get();
    double release = 0.1;
    if (state < 3) {
        const sCompressorGlintRecovery& row = kCompressorGlintRecoveries[state];
        mDriver.ChangeTransientRelease(mTransientState.Get() != 0 ? row.mTransient : 0);
        mDriver.ChangeReleaseBurn(mBurnState.Get() != 0 ? row.mBurn : 0);
        release = row.mRelease;
    } else {
        DebugErrTrace(TRACE_HERE, "mRecoveryState out of range = %d", int(state));
    }
    mDriver.ChangeLinRelease(0);
    mLastReleaseCoefficient = ConvertTimeToExpCoeff(FixedTime(release));
    mDriver.ChangeExpRelease(mLastReleaseCoefficient);
}

void cCompressor::SendBriskAmpRatioSettingsAndAttackRelease()
{
    if (GetCompressType() != COMPRESS_BRISK_LIMITER)
        return;
    const UBYTE state = mBriskAmpRatioState.Get();
    if (state < 5) {
        const sCompressorBriskAmpSetting& row = kCompressorBriskAmpSettings[mABState.Get() != 0 ? 1 : 0][state];
        mDriver.ChangeFeedbackFactorRatioAndThreshold(row.mFeedbackFactor, kCompressorFeedbackConstant, row.mLevel,
                                                      row.mRatio, row.mThreshold);
        SendDetectorDecayAndHold(0, 0);
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled BRK Ratio: %d", int(state));
    }
    SendBriskAmpAttack();
    SendBriskAmpRelease();
}

void cCompressor::SendBriskAmpAttack()
{
    UWORD code = UWORD(~mBriskAmpAttack.Get());
    if (mBriskAmpRatioState.Get() == 0)
        code = FixedTime(UWORDToTime(code) * (mABState.Get() != 0 ? 2.5 : 4.0));
    SendExpAttack(code);
}

void cCompressor::SendBriskAmpRelease()
{
    mDriver.ChangeLinRelease(0);
    UWORD code = UWORD(~mBriskAmpRelease.Get());
    if (mBriskAmpRatioState.Get() == 0)
        code = FixedTime(UWORDToTime(code) * (mABState.Get() != 0 ? 0.2 : 0.4));
    mLastReleaseCoefficient = ConvertTimeToExpCoeff(code);
    mDriver.ChangeExpRelease(mLastReleaseCoefficient);
}

void cCompressor::ProcessEvenorPeak()
{
    const UWORD row = mEvenorPeak.Get();
    if (row > kHighestEvenorIndex) {
        DebugErrTrace(TRACE_HERE, "Evenor peak out of range = %d", int(row));
        return;
    }
    const double ratio = mEvenorLimit.Get() != 0 ? kCompressorEvenorLimitRatio : CompressorEvenorRatio(row);
    mDriver.ChangeEvenorPeak(kCompressorEvenorThresholds[row], ratio, kCompressorEvenorLevel);
    mDriver.ChangeReleaseBurn(0);
    mDriver.ChangeTransientRelease(0);
    if (row == kCompressorEvenorDetectorRow)
        mDriver.ChangeRMSPk(0x210000, 0x140000);
    else
        mDriver.ChangeRMSPk(0, 0);
    SendExpAttack(FixedTime(0.0012));
    mDriver.ChangeLinRelease(0);
    mLastReleaseCoefficient = ConvertTimeToExpCoeff(FixedTime(0.030));
    mDriver.ChangeExpRelease(mLastReleaseCoefficient);
}

void cCompressor::SendPedaloThreshold()
{
    const int offset =
        mPedaloDetector.Get() != 0 ? kCompressorPedaloDetectorOnOffset : kCompressorPedaloDetectorOffOffset;
    mDriver.ChangeThreshold(CompressorClampGain(mPedaloInGain.Get() + offset));
}

void cCompressor::SendThreshold()
{
    if (!ModelInRange())
        return;
    if (GetCompressType() <= COMPRESS_DUCKER)
        mDriver.ChangeThreshold(mThreshold.Get());
}

void cCompressor::SendRatio()
{
    if (!ModelInRange())
        return;
    const UBYTE model = GetCompressType();
    if (model == COMPRESS_BRISK_LIMITER || model == COMPRESS_EVENOR)
        return;
    if (mRatio.Get() > cCompressorDriver::kHighestRatio) {
        DebugErrTrace(TRACE_HERE, "Compressor ratio out of range = %d", int(mRatio.Get()));
        return;
    }
    mDriver.ChangeRatio(mRatio.Get(), model);
}

void cCompressor::SendMakeupGain()
{
    if (!ModelInRange())
        return;
    switch (GetCompressType()) {
    case COMPRESS_BRISK_LIMITER:
        mDriver.ChangeMakeupGain(mOutGain.Get(), 0);
        return;
    case COMPRESS_EVENOR: {
        const UWORD index = mEvenorGain.Get();
        if (index > kHighestEvenorIndex) {
            DebugErrTrace(TRACE_HERE, "Evenor gain out of range = %d", int(index));
            return;
        }
        const GAIN half = GAIN(kCompressorEvenorGains[index] / 2);
        mDriver.ChangeMakeupGain(half, half);
        return;
    }
    default:
        mDriver.ChangeMakeupGain(mMakeup.Get(), 0);
    }
}

void cCompressor::SendInGain()
{
    if (!ModelInRange())
        return;
    switch (GetCompressType()) {
    case COMPRESS_BRISK_LIMITER:
        mDriver.ChangeInGain(GAIN(mInGain.Get() / 2));
        return;
    case COMPRESS_VIGROM:
        mDriver.ChangeInGain(GAIN(-int(mPedaloInGain.Get()) / 2));
        return;
    default:
        mDriver.ChangeInGain(0);
    }
}

void cCompressor::SetWetDry()
{
    if (mEnable.Get() == 0)
        mDriver.ChangeWetDry(0, GAIN_OFF);
    else if (mParallel.Get() != 0)
        mDriver.ChangeWetDry(mDry.Get(), mWet.Get());
    else
        mDriver.ChangeWetDry(GAIN_OFF, 0);
}
