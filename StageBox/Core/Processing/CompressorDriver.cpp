#include "StageBox/Core/Processing/CompressorDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Processing/Compressor.h"

#include <array>
#include <cmath>
#include <iterator>

namespace {

// Every labelled ratio the compressor offers; each row of the four tables below is a copy of
// one of them.
const sCompressorRatio kCompressorLabelledRatios[] = {
    {"1  : 1", 1.0},
    {"1.03 : 1", 1.025},
    {"1.05 : 1", 1.05},
    {"1.07 : 1", 1.075},
    {"1.1 : 1", 1.1},
    {"1.15 : 1", 1.15},
    {"1.2 : 1", 1.2},
    {"1.25 : 1", 1.25},
    {"1.3 : 1", 1.3},
    {"1.35 : 1", 1.35},
    {"1.4 : 1", 1.4},
    {"1.5 : 1", 1.5},
    {"1.6 : 1", 1.6},
    {"1.7 : 1", 1.7},
    {"1.8 : 1", 1.8},
    {"1.9 : 1", 1.9},
    {"2 : 1", 2.0},
    {"2.3 : 1", 2.25},
    {"2.5 : 1", 2.5},
    {"2.7 : 1", 2.75},
    {"3 : 1", 3.0},
    {"3.3 : 1", 3.25},
    {"3.5 : 1", 3.5},
    {"3.7 : 1", 3.75},
    {"4 : 1", 4.0},
    {"4.3 : 1", 4.25},
    {"4.5 : 1", 4.5},
    {"4.7 : 1", 4.75},
    {"5 : 1", 5.0},
    {"5.3 : 1", 5.25},
    {"5.5 : 1", 5.5},
    {"5.7 : 1", 5.75},
    {"6 : 1", 6.0},
    {"7 : 1", 7.0},
    {"8 : 1", 8.0},
    {"10 : 1", 10.0},
    {"12 : 1", 12.0},
    {"16 : 1", 16.0},
    {"20 : 1", 20.0},
    {"40 : 1", 40.0},
    {"Infinity", 60.0},
    {"2.1 : 1", 2.1},
    {"2.6 : 1", 2.6},
    {"2.85 : 1", 2.85},
    {"3.1 : 1", 3.1},
    {"-5 : 1", -5.0},
    {"-3.2 : 1", -3.2},
    {"-2 : 1", -2.0},
    {"-1.7 : 1", -1.7},
    {"-1.5 : 1", -1.5},
    {"-1.2 : 1", -1.2},
    {"-1 : 1", -1.0},
    {"1.75 : 1", 1.75},
    {"3.6 : 1", 3.6},
    {"3.85 : 1", 3.85},
    {"6.5 : 1", 6.5},
    {"7.5 : 1", 7.5},
    {"9 : 1", 9.0},
    {"30 : 1", 30.0},
};
static_assert(std::size(kCompressorLabelledRatios) == 59, "the compressor offers 59 labelled ratios");

using tCompressorRatioRows = std::array<UBYTE, cCompressorDriver::kNumberOfRatios>;
using tCompressorRatioTable = std::array<sCompressorRatio, cCompressorDriver::kNumberOfRatios>;

tCompressorRatioTable CompressorRatioTable(const tCompressorRatioRows& rows)
{
    tCompressorRatioTable table{};
    for (size_t row = 0; row < rows.size(); ++row)
        table[row] = kCompressorLabelledRatios[rows[row]];
    return table;
}

// The rows of models 0 and 1, by ratio index.
const tCompressorRatioTable kCompressorRatiosModels0And1 = CompressorRatioTable({
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
    28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40});

// The rows of model 2, by ratio index.
const tCompressorRatioTable kCompressorRatiosModel2 = CompressorRatioTable({
    6, 6, 6, 6, 6, 6, 6, 11, 11, 11, 11, 11, 11, 11,
    16, 16, 16, 16, 16, 16, 20, 20, 20, 20, 20, 20, 20, 24,
    24, 24, 24, 24, 24, 24, 32, 32, 32, 32, 32, 32, 35});

// The rows of model 3, by ratio index.
const tCompressorRatioTable kCompressorRatiosModel3 = CompressorRatioTable({
    0, 1, 2, 4, 6, 8, 11, 13, 16, 41, 17, 18, 42, 19,
    43, 20, 44, 21, 22, 23, 24, 25, 26, 28, 30, 32, 33, 34,
    35, 36, 37, 38, 40, 40, 45, 46, 47, 48, 49, 50, 51});

// The rows of model 4, by ratio index.
const tCompressorRatioTable kCompressorRatiosModel4 = CompressorRatioTable({
    0, 4, 7, 11, 12, 52, 16, 41, 17, 18, 42, 19, 43, 20,
    44, 21, 22, 53, 23, 54, 24, 25, 26, 27, 28, 29, 30, 31,
    32, 55, 33, 56, 34, 57, 35, 36, 37, 38, 58, 39, 40});

// The level of the second ratio word of model 2, by ratio index.
ULONG CompressorModel2RatioLevel(UWORD index)
{
    if (index <= 13)
        return 0xFF4F2956;
    if (index <= 19)
        return 0xFF22F3AB;
    if (index <= 26)
        return 0xFEF6BE01;
    if (index <= 33)
        return 0xFE9E52AC;
    if (index <= 39)
        return 0xFE45E756;
    return 0xFDB289C9;
}

constexpr double kCompressorPedaloSlope = -0.9666666666666667;

ULONG CompressorGain(SWORD gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0));
}

} // namespace

cCompressorDriver::cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                                     const sCompressorParamAddressList& addresses, ULONG sideChainBase, UWORD channel,
                                     bool loadDefaults)
    : mFPGA(fpga)
    , mAddresses(addresses)
    , mSideChainBase(sideChainBase)
    , mChannel(channel)
{
    SetAudioObject(new cCompressor(name, *this, storage, loadDefaults));
}

cCompressor* cCompressorDriver::GetCompressor() const
{
    return static_cast<cCompressor*>(GetAudioObject());
}

void cCompressorDriver::Reset()
{
    if (GetCompressor() != nullptr)
        GetCompressor()->Reset();
}

void cCompressorDriver::SetRecallFilter(bool safe)
{
    if (GetCompressor() != nullptr)
        GetCompressor()->SetRecallFilter(safe);
}

cCompressorDriver::~cCompressorDriver()
{
    DestroyAudioObject();
}

ULONG cCompressorDriver::Fraction(double x)
{
    return ULONG(SLONG(std::trunc(x * 268435456.0)));
}

ULONG cCompressorDriver::LogLevel(double level)
{
    return Fraction(std::log(std::pow(10.0, level / 5120.0)) * 0.0625);
}

const sCompressorRatio* cCompressorDriver::GetRatio(UWORD index, UBYTE model)
{
    if (index > kHighestRatio)
        return nullptr;
    switch (model) {
    case COMPRESS_GLINT:
        return &kCompressorRatiosModel2[index];
    case COMPRESS_FERRIN:
        return &kCompressorRatiosModel3[index];
    case COMPRESS_FERRIN_VU:
        return &kCompressorRatiosModel4[index];
    default:
        return &kCompressorRatiosModels0And1[index];
    }
}

// Without a processor there is nothing to write to.
void cCompressorDriver::Write(eEntry entry, ULONG word)
{
    if (mFPGA != nullptr)
        mFPGA->WriteCoefficientMemory(mAddresses.mAddresses[entry], word);
}

void cCompressorDriver::ChangeHold(ULONG word)
{
    Write(CE_HOLD, word);
}

void cCompressorDriver::ChangePKHoldDecay(ULONG word)
{
    Write(CE_PEAK_HOLD_DECAY, word);
}

void cCompressorDriver::ChangeRMSPk(ULONG a, ULONG b)
{
    Write(CE_DETECTOR_A, a);
    Write(CE_DETECTOR_B, b);
}

void cCompressorDriver::ChangeThreshold(SWORD threshold)
{
    Write(CE_THRESHOLD, LogLevel(double(threshold) - kThresholdReference));
}

void cCompressorDriver::ChangeDuckHold(ULONG samples)
{
    Write(CE_DUCK_HOLD, samples * 16);
}

void cCompressorDriver::ChangeDuckDepth(SWORD depth)
{
    Write(CE_DUCK_DEPTH, LogLevel(-double(depth)));
}

void cCompressorDriver::ChangeKnee(bool on)
{
    Write(CE_KNEE_C, on ? 0xD783A0 : 0);
    Write(CE_KNEE_A, on ? 0x942CAE0 : 0x10000000);
    Write(CE_KNEE_B, on ? 0x86C8200 : 0);
}

void cCompressorDriver::ChangeRatio(UWORD index, UBYTE model)
{
    if (mFPGA == nullptr)
        return;
    if (model == COMPRESS_BRISK_LIMITER || model == COMPRESS_EVENOR)
        return;
    const sCompressorRatio* ratio = GetRatio(index, model);
    if (ratio == nullptr) {
        DebugErrTrace(TRACE_HERE, "Ratio index out of range = %d", int(index));
        return;
    }
    double slope = 1.0 / ratio->mValue - 1.0;
    if (model == COMPRESS_DUCKER)
        slope = 0.0;
    else if (model == COMPRESS_VIGROM)
        slope = kCompressorPedaloSlope;
    Write(CE_RATIO_SLOPE, Fraction(slope));
    Write(CE_RATIO_LEVEL, model == COMPRESS_GLINT ? CompressorModel2RatioLevel(index) : kNeutralLevel);
}

void cCompressorDriver::ChangeEvenorPeak(SWORD threshold, double ratio, ULONG level)
{
    Write(CE_RATIO_SLOPE, Fraction(1.0 / ratio - 1.0));
    Write(CE_RATIO_LEVEL, level);
    Write(CE_THRESHOLD, LogLevel(double(threshold) - kThresholdReference));
}

void cCompressorDriver::ChangeLinRelease(ULONG word)
{
    Write(CE_LIN_RELEASE, word);
}

void cCompressorDriver::ChangeExpRelease(ULONG word)
{
    Write(CE_EXP_RELEASE, word);
}

void cCompressorDriver::ChangeReleaseBurn(ULONG word)
{
    Write(CE_RELEASE_BURN, word);
}

void cCompressorDriver::ChangeTransientRelease(ULONG word)
{
    Write(CE_TRANSIENT_RELEASE, word);
}

void cCompressorDriver::ChangeExpAttack(ULONG word)
{
    Write(CE_EXP_ATTACK, word);
}

void cCompressorDriver::ChangeMakeupGain(SWORD a, SWORD b)
{
    Write(CE_MAKEUP_A, CompressorGain(a));
    Write(CE_MAKEUP_B, CompressorGain(b));
}

void cCompressorDriver::ChangeInGain(SWORD gain)
{
    Write(CE_IN_GAIN, CompressorGain(gain));
}

void cCompressorDriver::ChangeWetDry(SWORD dry, SWORD wet)
{
    Write(CE_DRY, CompressorGain(dry));
    Write(CE_WET, CompressorGain(wet));
}

void cCompressorDriver::ChangeFeedbackFactorRatioAndThreshold(double factor, double constant, double level,
                                                              double ratio, SWORD threshold)
{
    Write(CE_FEEDBACK_FACTOR, Fraction(factor));
    Write(CE_FEEDBACK_CONSTANT, Fraction(constant));
    Write(CE_FEEDBACK_LEVEL, LogLevel(level));
    Write(CE_RATIO_SLOPE, Fraction(1.0 / ratio - 1.0));
    Write(CE_RATIO_LEVEL, kNeutralLevel);
    Write(CE_THRESHOLD, LogLevel(double(threshold) - kThresholdReference));
}

void cCompressorDriver::ChangeCompUsesFeedback(bool on)
{
    if (mFPGA == nullptr)
        return;
    mFPGA->SetFlagMemory(UBYTE(mChannel & 0xFF), mAddresses.mAddresses[CE_FEEDBACK_BIT], on);
    if (on)
        return;
    Write(CE_FEEDBACK_FACTOR, 0);
    Write(CE_FEEDBACK_CONSTANT, 0);
    Write(CE_FEEDBACK_LEVEL, kNeutralLevel);
}

void cCompressorDriver::UpdateSideChainCoefficients(UBYTE band, UBYTE count, ULONG k0, ULONG k1, ULONG k2, ULONG k3,
                                                    ULONG k4)
{
    if (mFPGA != nullptr)
        mFPGA->WriteOneBiquad(UWORD(mSideChainBase + ULONG(count) * band), k2, k1, k0, k4, k3);
}
