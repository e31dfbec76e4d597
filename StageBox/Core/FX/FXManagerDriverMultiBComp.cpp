#include "StageBox/Core/FX/FXManagerDriverMultiBComp.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"
#include "StageBox/Core/FX/FXPEQBands.h"

#include <algorithm>
#include <cmath>

namespace FXMultiBComp
{
namespace
{
enum : ULONG
{
    kMultiBThreshold = 121,
    kMultiBAttack = 122,
    kMultiBRelease = 123,
    kMultiBGain = 124,
    kMultiBRatio = 125,
    kMultiBFreq0 = 126,
    kMultiBFreq1 = 127,
    kMultiBFreq2 = 128,
    kMultiBSlope = 129,
    kMultiBNull = 130,
    kMultiBType = 131,
    kMultiBSoftKnee = 132,
    kMultiBBypass = 133,
    kMultiBBandIn = 134,
    kMultiBTrim = 135,

    kMultiBFirstBandSubType = 63,
};

constexpr ULONG kMultiBUnity = cFXEffectWords::kUnity;

// Words of a band block, then the control words at Y:R.
enum : UWORD
{
    kMultiBDetectorWord = 2,
    kMultiBThresholdWord = 3,
    kMultiBKneeWord = 4,
    kMultiBRatioWord = 7,
    kMultiBTypeWordA = 8,
    kMultiBAttackWord = 10,
    kMultiBTypeWordB = 11,
    kMultiBTypeWordC = 12,
    kMultiBTypeWordD = 15,
    kMultiBGainWord = 16,
    kMultiBTypeWordE = 17,
    kMultiBBandMemoryWord = 18,

    kMultiBTrimWord = 8,
    kMultiBBypassWord = 9,
    kMultiBThroughWord = 10,
};

// The band sub-types each program's parameters address.
const eIFXDSPParamSubType kMultiBFourBandSubTypes[] = {63, 64, 65, 66};
const eIFXDSPParamSubType kMultiBThreeBandSubTypes[] = {63, 64, 66};

const double kMultiBRatios[kNumberOfRatioSteps] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20,
};

// The band block as a program load leaves it; word 18 is the band's memory address.
const ULONG kMultiBBandLoadWords[kBandWords] = {
    0, 0, 60, 0xDB289D, kMultiBUnity, 0, 0, 0x900000, 0, 0, 20480, 0, 128, 0, 0, 0, 0x100000, 2, 0, 0, 0,
};

const ULONG kMultiBSoftKneeOn[3] = {0x4A1657, 0x6BC1D, 0x436410};
const ULONG kMultiBSoftKneeOff[3] = {kMultiBUnity, 0, 0};

// The detector's fixed words of the types that ignore the user's times, by band: word B and the
// attack word.
const ULONG kMultiBFixedReleaseWords[2][kNumberOfBands] = {
    {768, 1280, 1280, 2048},
    {2048, 4613, 4613, 6144},
};
const ULONG kMultiBFixedAttackWords[2][kNumberOfBands] = {
    {0x8000, 0x10000, 0x10000, 0x18000},
    {0x18000, 0x28000, 0x28000, 0x40000},
};

// A gain in dB less an offset, as a gain in 1/256 dB held to the 16-bit range.
GAIN MultiBOffsetGain(double decibels, int offset)
{
    const SLONG gain = cFXEffectWords::Trunc(decibels * 256.0) - offset;
    return GAIN(std::min<SLONG>(std::max<SLONG>(gain, -32767), 32767));
}

void MultiBTraceUnhandledType(eIFXDSPParamType type)
{
    DebugErrTrace(TRACE_HERE, "no Multi B Compressor params handled: param type 0x%X", unsigned(type));
}

ULONG MultiBCoefficientWord(double value)
{
    if (!(value < 1.0))
    {
        return kMultiBUnity;
    }
    return ULONG(cFXEffectWords::Trunc(value * 8388608.0));
}
}  // namespace
}  // namespace FXMultiBComp

void cFXManagerNetObject::ProcessMultiBCompFourParameters(sIFXCCParameter parameter)
{
    ProcessMultiBCompParameters(parameter, true);
}

void cFXManagerNetObject::ProcessMultiBCompThreeParameters(sIFXCCParameter parameter)
{
    ProcessMultiBCompParameters(parameter, false);
}

// Both programs route alike; the four-band one has a third crossover and soft knees on every
// band.
void cFXManagerNetObject::ProcessMultiBCompParameters(sIFXCCParameter parameter, bool fourBand)
{
    using namespace FXMultiBComp;
    switch (parameter.mParamType)
    {
    case kMultiBThreshold:
        mDriver->MultiBCompSetThreshold(parameter.mSubType);
        break;
    case kMultiBAttack:
    case kMultiBRelease:
    case kMultiBType:
        if (fourBand)
        {
            for (eIFXDSPParamSubType subType : kMultiBFourBandSubTypes)
            {
                mDriver->MultiBCompSetAttackReleaseType(subType);
            }
        }
        else
        {
            for (eIFXDSPParamSubType subType : kMultiBThreeBandSubTypes)
            {
                mDriver->MultiBCompSetAttackReleaseType(subType);
            }
        }
        break;
    case kMultiBGain:
    case kMultiBBandIn:
        mDriver->MultiBCompSetGain(parameter.mSubType);
        break;
    case kMultiBRatio:
        mDriver->MultiBCompSetRatio(parameter.mSubType);
        break;
    case kMultiBFreq0:
    case kMultiBFreq1:
        if (fourBand)
        {
            mDriver->MultiBCompFourSetFrequency(parameter.mParamType);
        }
        else
        {
            mDriver->MultiBCompThreeSetFrequency(parameter.mParamType);
        }
        break;
    case kMultiBSlope:
        mDriver->MultiBCompSetSlope();
        break;
    case kMultiBNull:
        FamilyUnit().ClearParameterChanged(kMultiBNull, parameter.mSubType);
        break;
    case kMultiBSoftKnee:
        mDriver->MultiBCompSetSoftKnee(fourBand);
        break;
    case kMultiBBypass:
        mDriver->MultiBCompSetBypassed();
        break;
    case kMultiBTrim:
        mDriver->MultiBCompSetTrim();
        break;
    case kMultiBFreq2:
        // The three-band program has two crossovers only.
        if (fourBand)
        {
            mDriver->MultiBCompFourSetFrequency(parameter.mParamType);
            break;
        }
        MultiBTraceUnhandledType(parameter.mParamType);
        break;
    default:
        MultiBTraceUnhandledType(parameter.mParamType);
        break;
    }
}

UBYTE FXMultiBComp::MultiBCompGetBand(eIFXDSPParamSubType subType)
{
    if (subType < kMultiBFirstBandSubType || subType >= kMultiBFirstBandSubType + kNumberOfBands)
    {
        DebugErrTrace(TRACE_HERE, "MultiBCompGetBand called for unhandled ParameterSubType: 0x%X", unsigned(subType));
        return 0;
    }
    return UBYTE(subType - kMultiBFirstBandSubType);
}

void cFXManagerDriver::ClearMultiBCompBand(eIFXDSPParamType type, eIFXDSPParamSubType subType, UBYTE band)
{
    using namespace FXMultiBComp;
    const eIFXDSPParamSubType bandSubType = kMultiBFirstBandSubType + band;
    Clear(type, bandSubType);
    if (subType != bandSubType)
    {
        Clear(type, subType);
    }
}

void cFXManagerDriver::WriteMultiBCompBandWord(UWORD offset, ULONG value)
{
    using namespace FXMultiBComp;
    Unit().WriteY(Unit().GetAddresses().mBandBlock + offset, value);
}

void cFXManagerDriver::MultiBCompSetThreshold(eIFXDSPParamSubType subType)
{
    using namespace FXMultiBComp;
    const UBYTE band = MultiBCompGetBand(subType);
    const eIFXDSPParamSubType bandSubType = kMultiBFirstBandSubType + band;
    const int step = Step(kMultiBThreshold, bandSubType);
    ClearMultiBCompBand(kMultiBThreshold, subType, band);
    // ln of the linear threshold 18 dB below the step, over 16.
    const int x = int(SWORD(UWORD(step * 256))) - 4608;
    const double word = std::log(std::pow(10.0, double(x) / 5120.0)) * 0.0625 * 8388608.0;
    WriteMultiBCompBandWord(UWORD(kBandWords * band + kMultiBThresholdWord), ULONG(cFXEffectWords::Trunc(word)));
}

void cFXManagerDriver::MultiBCompSetGain(eIFXDSPParamSubType subType)
{
    using namespace FXMultiBComp;
    const UBYTE band = MultiBCompGetBand(subType);
    const eIFXDSPParamSubType bandSubType = kMultiBFirstBandSubType + band;
    const bool bandIn = Step(kMultiBBandIn, bandSubType) != 0;
    const UWORD gain = Value(kMultiBGain, bandSubType);
    ClearMultiBCompBand(kMultiBGain, subType, band);
    ClearMultiBCompBand(kMultiBBandIn, subType, band);
    ULONG word = 0;
    if (bandIn)
    {
        word = cFXEffectWords::Coefficient(MultiBOffsetGain(cFXProgramDefine::GetFromOffsetHalved(gain), 4623));
    }
    WriteMultiBCompBandWord(UWORD(kBandWords * band + kMultiBGainWord), word);
}

void cFXManagerDriver::MultiBCompSetTrim()
{
    using namespace FXMultiBComp;
    const double trim = cFXProgramDefine::GetFromOffsetHalved(Value(kMultiBTrim, 0));
    Clear(kMultiBTrim, 0);
    WriteYWord(FX_BLOCK_R, kMultiBTrimWord, cFXEffectWords::Coefficient(MultiBOffsetGain(trim, 3082)));
}

bool FXMultiBComp::RatioWord(int step, ULONG& word)
{
    if (step < 0 || step >= kNumberOfRatioSteps)
    {
        return false;
    }
    word = ULONG(cFXEffectWords::Trunc(-(1.0 - 1.0 / kMultiBRatios[step]) * 8388608.0));
    return true;
}

void cFXManagerDriver::MultiBCompSetRatio(eIFXDSPParamSubType subType)
{
    using namespace FXMultiBComp;
    const UBYTE band = MultiBCompGetBand(subType);
    const eIFXDSPParamSubType bandSubType = kMultiBFirstBandSubType + band;
    const int step = Step(kMultiBRatio, bandSubType);
    ClearMultiBCompBand(kMultiBRatio, subType, band);
    ULONG word = 0;
    if (!RatioWord(step, word))
    {
        DebugErrTrace(TRACE_HERE, "Ratio step out of range = %d", step);
        return;
    }
    WriteMultiBCompBandWord(UWORD(kBandWords * band + kMultiBRatioWord), word);
}

void cFXManagerDriver::MultiBCompSetBypassed()
{
    using namespace FXMultiBComp;
    const bool bypassed = Step(kMultiBBypass, 0) != 0;
    Clear(kMultiBBypass, 0);
    WriteYWord(FX_BLOCK_R, kMultiBBypassWord, bypassed ? kMultiBUnity : 0);
    WriteYWord(FX_BLOCK_R, kMultiBThroughWord, bypassed ? 0 : kMultiBUnity);
}

void cFXManagerDriver::MultiBCompSetSoftKnee(bool allBands)
{
    using namespace FXMultiBComp;
    const ULONG* knee = Step(kMultiBSoftKnee, 0) != 0 ? kMultiBSoftKneeOn : kMultiBSoftKneeOff;
    Clear(kMultiBSoftKnee, 0);
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
    {
        // The three-band program has no block of band 2.
        if (band == 2 && !allBands)
        {
            continue;
        }
        for (UBYTE word = 0; word < 3; ++word)
        {
            WriteMultiBCompBandWord(UWORD(kBandWords * band + kMultiBKneeWord + word), knee[word]);
        }
    }
}

ULONG FXMultiBComp::ConvertTimeToExpCoeff(double seconds)
{
    if (!(seconds > 0.0))
    {
        return kMultiBUnity;
    }
    return MultiBCoefficientWord(1.0 - std::exp(-8.333333333333333e-5 / seconds));
}

ULONG FXMultiBComp::ConvertTimeToLinReleaseCoeff(double seconds)
{
    if (!(seconds > 0.0))
    {
        return kMultiBUnity;
    }
    return MultiBCoefficientWord(5.996315346338659e-6 / seconds);
}

void cFXManagerDriver::MultiBCompSetAttackReleaseType(eIFXDSPParamSubType subType)
{
    using namespace FXMultiBComp;
    const UBYTE band = MultiBCompGetBand(subType);
    const eIFXDSPParamSubType bandSubType = kMultiBFirstBandSubType + band;
    const double attack = UWORDToTime(Value(kMultiBAttack, bandSubType));
    const double release = UWORDToTime(Value(kMultiBRelease, bandSubType));
    const int type = Step(kMultiBType, 0);
    ClearMultiBCompBand(kMultiBAttack, subType, band);
    ClearMultiBCompBand(kMultiBRelease, subType, band);
    Clear(kMultiBType, 0);
    if (type < 0 || type > 5)
    {
        DebugErrTrace(TRACE_HERE, "Type out of range = %d", type);
        return;
    }

    const UWORD a = UWORD(kBandWords * band);
    switch (type)
    {
    case 0:
        WriteMultiBCompBandWord(a + kMultiBTypeWordD, 0x600000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordA, 0);
        WriteMultiBCompBandWord(a + kMultiBTypeWordE, 4);
        WriteMultiBCompBandWord(a + kMultiBTypeWordB, 0);
        WriteMultiBCompBandWord(a + kMultiBDetectorWord, 9);
        WriteMultiBCompBandWord(a + kMultiBTypeWordC, ConvertTimeToLinReleaseCoeff(release));
        WriteMultiBCompBandWord(a + kMultiBAttackWord, ConvertTimeToExpCoeff(attack));
        break;
    case 1:
        WriteMultiBCompBandWord(a + kMultiBTypeWordD, 0x100000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordA, 0x100000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordE, 36);
        WriteMultiBCompBandWord(a + kMultiBTypeWordC, 0);
        WriteMultiBCompBandWord(a + kMultiBDetectorWord, 9);
        WriteMultiBCompBandWord(a + kMultiBTypeWordB, ConvertTimeToExpCoeff(release));
        WriteMultiBCompBandWord(a + kMultiBAttackWord, ConvertTimeToExpCoeff(attack));
        break;
    case 2:
        WriteMultiBCompBandWord(a + kMultiBTypeWordD, 0x200000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordA, 0x100000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordE, 36);
        WriteMultiBCompBandWord(a + kMultiBTypeWordB, 0);
        WriteMultiBCompBandWord(a + kMultiBDetectorWord, 9);
        WriteMultiBCompBandWord(a + kMultiBTypeWordC, 5376);
        WriteMultiBCompBandWord(a + kMultiBAttackWord, 0x50000);
        break;
    case 3:
        WriteMultiBCompBandWord(a + kMultiBTypeWordD, 0x400000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordA, 0x100000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordE, 1);
        WriteMultiBCompBandWord(a + kMultiBTypeWordB, 2048);
        WriteMultiBCompBandWord(a + kMultiBDetectorWord, 9);
        WriteMultiBCompBandWord(a + kMultiBTypeWordC, 0);
        WriteMultiBCompBandWord(a + kMultiBAttackWord, 0x18800);
        break;
    default:
        WriteMultiBCompBandWord(a + kMultiBTypeWordD, 0x400000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordA, 0x100000);
        WriteMultiBCompBandWord(a + kMultiBTypeWordE, 1);
        WriteMultiBCompBandWord(a + kMultiBDetectorWord, 9);
        WriteMultiBCompBandWord(a + kMultiBTypeWordC, 0);
        WriteMultiBCompBandWord(a + kMultiBTypeWordB, kMultiBFixedReleaseWords[type - 4][band]);
        WriteMultiBCompBandWord(a + kMultiBAttackWord, kMultiBFixedAttackWords[type - 4][band]);
        break;
    }
}

void cFXManagerDriver::SetMultiBCompFrequencyBands(eIFXDSPParamType type, const UBYTE (&bands)[4])
{
    using namespace FXMultiBComp;
    const UWORD frequency = Value(type, 0);
    Clear(type, 0);
    for (UBYTE band : bands)
    {
        Unit().SetPEQFreq(band, frequency);
    }
}

void cFXManagerDriver::MultiBCompFourSetFrequency(eIFXDSPParamType type)
{
    using namespace FXMultiBComp;
    // In each crossover the first two bands are the low-pass pair, the last two the high-pass.
    static const UBYTE kBands[3][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    if (type < kMultiBFreq0 || type > kMultiBFreq2)
    {
        DebugErrTrace(TRACE_HERE, "unhandled ParameterType: %d", int(type));
        return;
    }
    SetMultiBCompFrequencyBands(type, kBands[type - kMultiBFreq0]);
}

void cFXManagerDriver::MultiBCompThreeSetFrequency(eIFXDSPParamType type)
{
    using namespace FXMultiBComp;
    static const UBYTE kBands[2][4] = {{0, 1, 2, 3}, {4, 5, 10, 11}};
    if (type < kMultiBFreq0 || type > kMultiBFreq1)
    {
        DebugErrTrace(TRACE_HERE, "unhandled ParameterType: %d", int(type));
        return;
    }
    SetMultiBCompFrequencyBands(type, kBands[type - kMultiBFreq0]);
}

void cFXManagerDriver::MultiBCompSetSlope()
{
    using namespace FXMultiBComp;
    static const ULONG kTypes[3][4] = {
        {FX_BIQUAD_LPRC_WIDE, FX_BIQUAD_BELL_FLAT_WIDE, FX_BIQUAD_HPRC_WIDE, FX_BIQUAD_BELL_FLAT_WIDE},
        {FX_BIQUAD_LPRC_WIDE, FX_BIQUAD_LPF_Q_WIDE, FX_BIQUAD_HPRC_WIDE, FX_BIQUAD_HPF_Q_WIDE},
        {FX_BIQUAD_LPF_Q_WIDE, FX_BIQUAD_LPF_Q_WIDE, FX_BIQUAD_HPF_Q_WIDE, FX_BIQUAD_HPF_Q_WIDE},
    };
    constexpr UWORD kButterworthQ = 181;
    constexpr UWORD kUnityQ = 256;
    constexpr UBYTE kBands = 12;

    const int slope = Step(kMultiBSlope, 0);
    Clear(kMultiBSlope, 0);
    if (slope < 0 || slope > 2)
    {
        DebugErrTrace(TRACE_HERE, "Slope out of range = %d", slope);
        return;
    }
    for (UBYTE band = 0; band < kBands; ++band)
    {
        Unit().SetPEQType(band, kTypes[slope][band % 4]);
    }
    for (UBYTE band = 0; band < kBands; ++band)
    {
        const bool odd = (band & 1) != 0;
        if (slope == 2)
        {
            Unit().SetPEQQ(band, kButterworthQ);
        }
        else if (odd)
        {
            Unit().SetPEQQ(band, slope == 0 ? kButterworthQ : kUnityQ);
        }
    }
    // The 6 dB slope leaves the odd bands flat; they must not keep a gain from before.
    if (slope == 0)
    {
        for (UBYTE band = 1; band < kBands; band += 2)
        {
            Unit().SetPEQGain(band, 0x8000);
        }
    }
}

void cFXManagerDriver::MultiBCompConstIni()
{
    using namespace FXMultiBComp;
    const ULONG bandBlock = Unit().GetAddresses().mBandBlock;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, bandBlock + 20);
    WriteXWord(FX_BLOCK_K, 3, Address(FX_BLOCK_P, 0));
    WriteXWord(FX_BLOCK_K, 4, bandBlock);
    WriteXWord(FX_BLOCK_K, 5, RegionWord(3));
    WriteXWord(FX_BLOCK_K, 6, RegionWord(6));
    for (UWORD offset = 7; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
    for (UWORD offset = 0; offset < 8; ++offset)
    {
        WriteYWord(FX_BLOCK_P, offset, 0);
    }
    for (UWORD offset = 0; offset < 8; ++offset)
    {
        WriteYWord(FX_BLOCK_R, offset, 0);
    }
    WriteYWord(FX_BLOCK_R, kMultiBTrimWord, 0x200000);
    WriteYWord(FX_BLOCK_R, kMultiBBypassWord, 0);
    WriteYWord(FX_BLOCK_R, kMultiBThroughWord, 0);
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
    {
        for (UBYTE word = 0; word < kBandWords; ++word)
        {
            const ULONG value = word == kMultiBBandMemoryWord ? RegionWord(2) + 64u * band : kMultiBBandLoadWords[word];
            WriteMultiBCompBandWord(UWORD(kBandWords * band + word), value);
        }
    }
}
