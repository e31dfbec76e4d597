#include "StageBox/Core/FX/FXManagerDriverExIO.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

namespace FXSpeakerMatrix
{
namespace
{
enum : ULONG
{
    kInputType = 69,
    kCoefType = 70,
    kHighPassFreqLR = 71,
    kHighPassFreqSub = 72,
    kLowPassFreqSub = 73,
    kChannelDelay = 74,
    kChannelMute = 75,
    kXoverSwitch = 76,
    kShapeLRHigh = 77,
    kShapeSubHigh = 78,
    kShapeSubLow = 79,
};

constexpr ULONG kFirstDelaySubType = 39;
constexpr ULONG kFirstMuteSubType = 47;

// The frequency range of the three crossover parameters; at its ends a crossover is off.
constexpr UWORD kLowestFrequency = 0x2253;
constexpr UWORD kHighestFrequency = 0xDD2E;

constexpr UWORD kInputTypeWords = 3;
const ULONG kInputWords[kInputTypeWords] = {0, 0x2222222, 0x111111};

constexpr UWORD kMatrixWords = 15;
constexpr UWORD kNumberOfMatrices = 3;
const ULONG kMatrices[kNumberOfMatrices][kMatrixWords] = {
    {0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0},
    {0x771412, 0xEF65FE, 0x6BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x6BEE0, 0xEF65FE,
     0x771412, 0, 0, 0},
    {0x6B9C0F, 0xEC5048, 0x7212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
     0x43E426, 0x7212D, 0xEC5048, 0x6B9C0F},
};

constexpr UWORD kFixedWords = 6;
const ULONG kFixedParameterWords[kFixedWords] = {0x7147AE, 0xF147AE, 0x39BDA5, 0x39BDA5, 0xF147AE, 0x7147AE};

// The first-order designs fix their own Q; Q 1.0 is kept in their rows.
constexpr UWORD kQ707 = 181;
constexpr UWORD kQ10 = 256;
constexpr UWORD kQ054 = 138;
constexpr UWORD kQ130 = 334;
constexpr UWORD k1kHz = 0x8F63;
constexpr UWORD k50Hz = 0x4197;
constexpr UWORD k10kHz = 0xCB2E;

constexpr sPEQValues Row(UWORD frequency, UWORD q, ULONG type)
{
    return {0x8000, frequency, q, type};
}
constexpr sPEQValues Flat(UWORD frequency)
{
    return Row(frequency, kQ707, FX_BIQUAD_BELL_FLAT_WIDE);
}
constexpr sPEQValues HighPass1() { return Row(k1kHz, kQ10, FX_BIQUAD_HPRC_WIDE); }
constexpr sPEQValues HighPass2(UWORD q) { return Row(k1kHz, q, FX_BIQUAD_HPF_Q_WIDE); }
constexpr sPEQValues LowPass1() { return Row(k1kHz, kQ10, FX_BIQUAD_LPRC_WIDE); }
constexpr sPEQValues LowPass2(UWORD q) { return Row(k1kHz, q, FX_BIQUAD_LPF_Q_WIDE); }

constexpr UBYTE kRows = 8;
const sPEQValues SPKR_MATRIX_PEQ_VALUES_XOVER_OFF[kRows] = {Flat(k1kHz), Flat(k1kHz), Flat(k1kHz), Flat(k1kHz),
                                                            Flat(k1kHz), Flat(k1kHz), Flat(k1kHz), Flat(k1kHz)};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_LOW[kRows] = {
    Flat(k50Hz), Flat(k50Hz), Flat(k50Hz), Flat(k50Hz), Flat(k50Hz), Flat(k50Hz), Flat(k50Hz), Flat(k50Hz)};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_HIGH[kRows] = {
    Flat(k10kHz), Flat(k10kHz), Flat(k10kHz), Flat(k10kHz), Flat(k10kHz), Flat(k10kHz), Flat(k10kHz), Flat(k10kHz)};

// One table per shape step, picked through kShapeTables: rows 0-3 the main high-pass, 4-5 the
// sub high-pass, 6-7 the sub low-pass. They are read only and the crossover's frequency goes into
// a copy of the rows it applies: every row a crossover applies with a frequency of its own is set
// before it is used, and the others are flat, so the bands come out as from shared tables written
// by every unit.
const sPEQValues SPKR_MATRIX_PEQ_VALUES_CASE0[kRows] = {
    HighPass1(), Flat(k1kHz), Flat(k1kHz), Flat(k1kHz), HighPass1(), Flat(k1kHz), LowPass1(), Flat(k1kHz)};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_CASE1[kRows] = {
    HighPass2(kQ707), Flat(k1kHz), Flat(k1kHz), Flat(k1kHz), HighPass2(kQ707), Flat(k1kHz), LowPass2(kQ707),
    Flat(k1kHz)};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_CASE2[kRows] = {
    HighPass1(), HighPass2(kQ10), Flat(k1kHz), Flat(k1kHz), HighPass1(), HighPass2(kQ10), LowPass1(), LowPass2(kQ10)};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_CASE3[kRows] = {
    HighPass2(kQ054), HighPass2(kQ130), Flat(k1kHz), Flat(k1kHz), HighPass2(kQ054), HighPass2(kQ130),
    LowPass2(kQ054), LowPass2(kQ130)};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_CASE4[kRows] = {
    HighPass1(), HighPass1(), Flat(k1kHz), Flat(k1kHz), HighPass1(), HighPass1(), LowPass1(), LowPass1()};
const sPEQValues SPKR_MATRIX_PEQ_VALUES_CASE5[kRows] = {
    HighPass2(kQ707), HighPass2(kQ707), Flat(k1kHz), Flat(k1kHz), HighPass2(kQ707), HighPass2(kQ707),
    LowPass2(kQ707), LowPass2(kQ707)};
const sPEQValues* const kShapeTables[kNumberOfShapes] = {
    SPKR_MATRIX_PEQ_VALUES_CASE0, SPKR_MATRIX_PEQ_VALUES_CASE1, SPKR_MATRIX_PEQ_VALUES_CASE2,
    SPKR_MATRIX_PEQ_VALUES_CASE3, SPKR_MATRIX_PEQ_VALUES_CASE4, SPKR_MATRIX_PEQ_VALUES_CASE5};

// Shapes 0 and 1 are one section; from shape 2 on the second section is tuned as well.
constexpr int kFirstTwoSectionShape = 2;

constexpr ULONG kFirstOutputSlot = 112;
constexpr ULONG kOutputSlotsPerUnit = 4;
constexpr UBYTE kUnitsSharingOutputs = 4;
// The matrix's output slots are laid out for the first eight units only.
constexpr UBYTE kUnitsWithOutputSlots = 8;

constexpr UWORD kMuteWords = 15;   // R+15+c
constexpr UWORD kDelayWords = 7;   // P+7+c
constexpr UWORD kClearedRampWords = 23;
}  // namespace
}  // namespace FXSpeakerMatrix

namespace FXSpeakerMatrix
{
struct sCrossover
{
    ULONG mShapeType;
    ULONG mFrequencyType;
    UBYTE mFirstBand;
    UBYTE mBands;
    bool mLowPass;  // off at the top of the range rather than at the bottom
};
}  // namespace FXSpeakerMatrix

ULONG FXSpeakerMatrix::OutputSlotBase(UBYTE unit)
{
    if (unit >= kUnitsWithOutputSlots)
    {
        DebugErrTrace(TRACE_HERE, "invalid fx num, %d", int(unit));
        return kFirstOutputSlot;
    }
    return kFirstOutputSlot + kOutputSlotsPerUnit * (unit % kUnitsSharingOutputs);
}

void cFXManagerNetObject::ProcessSpkrMatrixParameters(sIFXCCParameter parameter)
{
    using namespace FXSpeakerMatrix;
    switch (parameter.mParamType)
    {
    case kInputType:
        mDriver->SpkrMatrixInputType();
        return;
    case kCoefType:
        mDriver->SpkrMatrixCoefType();
        return;
    case kHighPassFreqLR:
    case kShapeLRHigh:
        mDriver->SpkrMatrixXoverLeftRight();
        return;
    case kHighPassFreqSub:
    case kShapeSubHigh:
        mDriver->SpkrMatrixXoverSubHighPass();
        return;
    case kLowPassFreqSub:
    case kShapeSubLow:
        mDriver->SpkrMatrixXoverSubLowPass();
        return;
    case kChannelDelay:
        mDriver->SpkrMatrixDelayOffset(parameter.mSubType);
        return;
    case kChannelMute:
        mDriver->SpkrMatrixChannelMutes(parameter.mSubType);
        return;
    case kXoverSwitch:
        mDriver->SpkrMatrixXoverSwitch();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "no spkr matrix params handled: param type 0x%X", unsigned(parameter.mParamType));
        return;
    }
}

void cFXManagerDriver::SpkrMatrixInputType()
{
    using namespace FXSpeakerMatrix;
    const int step = Step(kInputType, 0);
    Clear(kInputType, 0);
    if (step < 0 || step >= kInputTypeWords)
    {
        DebugErrTrace(TRACE_HERE, "Spkr Input Type not selectable type 0x%X", unsigned(step));
        return;
    }
    WriteYWord(FX_BLOCK_P, 0, kInputWords[step]);
}

void cFXManagerDriver::SpkrMatrixCoefType()
{
    using namespace FXSpeakerMatrix;
    const int step = Step(kCoefType, 0);
    Clear(kCoefType, 0);
    if (step < 0 || step >= kNumberOfMatrices)
    {
        DebugErrTrace(TRACE_HERE, "Spkr Matrix Coef Type not selectable type 0x%X", unsigned(step));
        return;
    }
    for (UWORD word = 0; word < kMatrixWords; ++word)
    {
        if (!Unit().WriteY(Address(FX_BLOCK_R, word), kMatrices[step][word]))
        {
            return;
        }
    }
}

void cFXManagerDriver::SpkrMatrixDelayOffset(eIFXDSPParamSubType subType)
{
    using namespace FXSpeakerMatrix;
    const UWORD value = Value(kChannelDelay, subType);
    Clear(kChannelDelay, subType);
    if (subType < kFirstDelaySubType || subType >= kFirstDelaySubType + kNumberOfChannels)
    {
        DebugErrTrace(TRACE_HERE, "DelayChannel Type not selectable type 0x%X", unsigned(subType));
        return;
    }
    WriteYWord(FX_BLOCK_P, UWORD(kDelayWords + subType - kFirstDelaySubType), value);
}

void cFXManagerDriver::SpkrMatrixChannelMutes(eIFXDSPParamSubType subType)
{
    using namespace FXSpeakerMatrix;
    const int step = Step(kChannelMute, subType);
    Clear(kChannelMute, subType);
    if (subType < kFirstMuteSubType || subType >= kFirstMuteSubType + kNumberOfChannels)
    {
        DebugErrTrace(TRACE_HERE, "MuteChannel Type not selectable type 0x%X", unsigned(subType));
        return;
    }
    WriteYWord(FX_BLOCK_R, UWORD(kMuteWords + subType - kFirstMuteSubType), step == 0 ? cFXEffectWords::kUnity : 0);
}

void cFXManagerDriver::SpkrMatrixXoverSwitch()
{
    using namespace FXSpeakerMatrix;
    const int step = Step(kXoverSwitch, 0);
    Clear(kXoverSwitch, 0);
    switch (step)
    {
    case 0:
        LoadSpkrMatrixBands(SPKR_MATRIX_PEQ_VALUES_XOVER_OFF, 0, kRows);
        return;
    case 1:
        SpkrMatrixXoverLeftRight();
        SpkrMatrixXoverSubHighPass();
        SpkrMatrixXoverSubLowPass();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Xover not selectable type 0x%X", unsigned(step));
        return;
    }
}

void cFXManagerDriver::SpkrMatrixXoverLeftRight()
{
    using namespace FXSpeakerMatrix;
    ApplySpkrMatrixCrossover({kShapeLRHigh, kHighPassFreqLR, 0, 4, false});
}

void cFXManagerDriver::SpkrMatrixXoverSubHighPass()
{
    using namespace FXSpeakerMatrix;
    ApplySpkrMatrixCrossover({kShapeSubHigh, kHighPassFreqSub, 4, 2, false});
}

void cFXManagerDriver::SpkrMatrixXoverSubLowPass()
{
    using namespace FXSpeakerMatrix;
    ApplySpkrMatrixCrossover({kShapeSubLow, kLowPassFreqSub, 6, 2, true});
}

void cFXManagerDriver::ApplySpkrMatrixCrossover(const FXSpeakerMatrix::sCrossover& crossover)
{
    using namespace FXSpeakerMatrix;
    const int shape = Step(crossover.mShapeType, 0);
    const UWORD frequency = Value(crossover.mFrequencyType, 0);
    Clear(crossover.mShapeType, 0);
    Clear(crossover.mFrequencyType, 0);
    if (shape < 0 || shape >= kNumberOfShapes)
    {
        DebugErrTrace(TRACE_HERE, "Xover not selectable type 0x%X", unsigned(shape));
        return;
    }
    if (crossover.mLowPass ? frequency >= kHighestFrequency : frequency <= kLowestFrequency)
    {
        LoadSpkrMatrixBands(crossover.mLowPass ? SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_HIGH
                                               : SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_LOW,
                            crossover.mFirstBand, crossover.mBands);
        return;
    }
    sPEQValues rows[kRows];
    for (UBYTE row = 0; row < kRows; ++row)
    {
        rows[row] = kShapeTables[shape][row];
    }
    rows[crossover.mFirstBand].mFrequency = frequency;
    if (shape >= kFirstTwoSectionShape)
    {
        rows[crossover.mFirstBand + 1].mFrequency = frequency;
    }
    LoadSpkrMatrixBands(rows, crossover.mFirstBand, crossover.mBands);
}

void cFXManagerDriver::LoadSpkrMatrixBands(const sPEQValues* rows, UBYTE firstBand, UBYTE count)
{
    using namespace FXSpeakerMatrix;
    for (UBYTE band = firstBand; band < firstBand + count && band < kRows; ++band)
    {
        Unit().SetPEQGain(band, rows[band].mGain);
        Unit().SetPEQFreq(band, rows[band].mFrequency);
        Unit().SetPEQQ(band, rows[band].mQ);
        Unit().SetPEQType(band, rows[band].mType);
    }
}

void cFXManagerDriver::SpkrMatrixConstIni()
{
    using namespace FXSpeakerMatrix;
    const UBYTE unit = Unit().GetFXNum();
    WriteXWord(FX_BLOCK_K, 0, unit & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    for (UBYTE word = 1; word <= 5; ++word)
    {
        WriteXWord(FX_BLOCK_K, UWORD(1 + word), RegionWord(word));
    }
    WriteXWord(FX_BLOCK_K, 7, 0);
    WriteXWord(FX_BLOCK_K, 8, 0);
    WriteXWord(FX_BLOCK_K, 8, OutputSlotBase(unit));
    WriteYWord(FX_BLOCK_P, 0, 0);
    for (UWORD word = 0; word < kFixedWords; ++word)
    {
        WriteYWord(FX_BLOCK_P, UWORD(1 + word), kFixedParameterWords[word]);
    }
    for (UWORD channel = 0; channel < kNumberOfChannels; ++channel)
    {
        WriteYWord(FX_BLOCK_P, UWORD(kDelayWords + channel), 0);
    }
    for (UWORD word = 0; word < kClearedRampWords; ++word)
    {
        WriteYWord(FX_BLOCK_R, word, 0);
    }
    LoadSpkrMatrixBands(SPKR_MATRIX_PEQ_VALUES_XOVER_OFF, 0, kRows);
}
