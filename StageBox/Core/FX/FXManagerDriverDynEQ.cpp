#include "StageBox/Core/FX/FXManagerDriverDynEQ.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"
#include "StageBox/Core/FX/FXPEQBands.h"

#include <cmath>
#include <initializer_list>

namespace FXDynamicEQ
{
namespace
{
enum : ULONG
{
    kDynEQWidth = 110,
    kDynEQFrequency = 111,
    kDynEQCutBoost = 112,
    kDynEQThreshold = 113,
    kDynEQAboveBelow = 114,
    kDynEQRelease = 115,
    kDynEQBandIn = 116,
    kDynEQBypass = 117,
    kDynEQNull = 118,
    kDynEQTrim = 119,
    kDynEQSideChain = 120,
};

constexpr ULONG kFirstBandSubType = 59;
constexpr int kNoCutBoost = 24;
constexpr int kCutBoostSteps = 49;
const SLONG kCutWords[kNoCutBoost] = {-8053063, -7922574, -7689557, -7340032, -6990506, -6710886,
                                      -6291456, -5991862, -5592405, -5162220, -4741387, -4194304,
                                      -3728270, -3454132, -3145728, -2796202, -2396745, -2033601,
                                      -1730982, -1398101, -1157049, -898779,  -621378,  -322638};

constexpr int kWidthSteps = 33;
const UWORD kWidthQ[kWidthSteps] = {148, 161, 179, 204,  230,  256,  281,  307,  320,  332,  345,
                                    358, 371, 384, 396,  409,  422,  455,  473,  493,  512,  549,
                                    588, 667, 817, 960,  1116, 1280, 1475, 1817, 2215, 2560, 3077};

constexpr int kLowestThreshold = -50;
constexpr int kHighestThreshold = 18;
constexpr int kTrimSteps = 24;
// -12.04 dB: the output level the trim is centred on.
constexpr double kTrimBase = -3082.0;
constexpr ULONG kBandOut = 0x100000;

// The time words of a band: dynamic-mode gain, the two time words and the release word.
struct sBandTimes
{
    ULONG mGain;
    ULONG mAttack;
    ULONG mRelease[2];
    ULONG mReleaseWord;
};
const sBandTimes kCompressTimes[kNumberOfBands] = {
    {0x400000, 0x6000, {512, 3328}, 1},
    {0x300000, 0x8000, {576, 3328}, 1},
    {0x200000, 0x7400, {1536, 3584}, 1},
    {0x200000, 0x11000, {1536, 3840}, 1},
};
// Expanding: by release option, then band; +10, +11 and +17.
const ULONG kExpandTimes[2][kNumberOfBands][3] = {
    {{512, 0x5000, 32}, {2048, 0x3000, 32}, {1536, 0x3000, 1}, {1280, 0x3000, 1}},
    {{2304, 0x2800, 1}, {2304, 0x4000, 1}, {2304, 0x6800, 1}, {2048, 0x6000, 1}},
};

const ULONG kSideChainOff[8] = {16, 17, 16, 17, 16, 17, 16, 17};
const ULONG kSideChainOn[8] = {16, 17, 27, 28, 29, 30, 31, 32};

SLONG CutBoostWord(int step)
{
    if (step < kNoCutBoost)
    {
        return kCutWords[step];
    }
    return step == kNoCutBoost ? 0 : -kCutWords[2 * kNoCutBoost - step];
}
}  // namespace
}  // namespace FXDynamicEQ

UBYTE FXDynamicEQ::DynEQGetBand(eIFXDSPParamSubType subType)
{
    if (subType < kFirstBandSubType || subType >= kFirstBandSubType + kNumberOfBands)
    {
        DebugErrTrace(TRACE_HERE, "DynEQGetBand called for unhandled ParameterSubType: 0x%X", unsigned(subType));
        return 0;
    }
    return UBYTE(subType - kFirstBandSubType);
}

void cFXManagerDriver::WriteDynEQBandWord(UBYTE band, UWORD offset, ULONG value)
{
    using namespace FXDynamicEQ;
    Unit().WriteY(Unit().GetAddresses().mBandBlock + kBandBlockWords * band + offset, value);
}

void cFXManagerNetObject::ProcessDynamicEQ4Parameters(sIFXCCParameter parameter)
{
    using namespace FXDynamicEQ;
    switch (parameter.mParamType)
    {
    case kDynEQThreshold:
        mDriver->DynEQSetThreshold(parameter.mSubType);
        break;
    case kDynEQBandIn:
    case kDynEQBypass:
    case kDynEQTrim:
        mDriver->DynEQSetEQInBypassTrim();
        break;
    case kDynEQNull:
        FamilyUnit().ClearParameterChanged(kDynEQNull, parameter.mSubType);
        break;
    case kDynEQSideChain:
        mDriver->DynEQSetSideChain();
        break;
    case kDynEQWidth:
    case kDynEQFrequency:
    case kDynEQCutBoost:
    case kDynEQAboveBelow:
    case kDynEQRelease:
        mDriver->DynEQSetCutBoostAndEQ(parameter.mSubType);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "no Dynamic EQ 4 params handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::DynEQSetThreshold(eIFXDSPParamSubType subType)
{
    using namespace FXDynamicEQ;
    const UBYTE band = DynEQGetBand(subType);
    const eIFXDSPParamSubType bandSubType = kFirstBandSubType + band;
    const int threshold = Step(kDynEQThreshold, bandSubType);
    Clear(kDynEQThreshold, bandSubType);
    if (threshold < kLowestThreshold || threshold > kHighestThreshold)
    {
        DebugErrTrace(TRACE_HERE, "Threshold %d dB out of range", threshold);
        return;
    }
    // The natural log of the threshold below the top, as the detector compares it.
    const double word = std::log(std::pow(10.0, (threshold - kHighestThreshold) / 20.0)) * 0.0625 * 8388608.0;
    WriteDynEQBandWord(band, 3, cFXEffectWords::Word24(cFXEffectWords::Trunc(word)));
}

void cFXManagerDriver::DynEQSetCutBoostAndEQ(eIFXDSPParamSubType subType)
{
    using namespace FXDynamicEQ;
    const UBYTE band = DynEQGetBand(subType);
    const eIFXDSPParamSubType bandSubType = kFirstBandSubType + band;
    int cutBoost = Step(kDynEQCutBoost, bandSubType);
    const bool below = Step(kDynEQAboveBelow, bandSubType) == 0;
    const int release = Step(kDynEQRelease, bandSubType);
    const int width = Step(kDynEQWidth, bandSubType);
    const UWORD frequency = Value(kDynEQFrequency, bandSubType);
    for (ULONG type : {kDynEQCutBoost, kDynEQAboveBelow, kDynEQRelease, kDynEQWidth, kDynEQFrequency})
    {
        Clear(type, bandSubType);
    }
    if (cutBoost < 0 || cutBoost >= kCutBoostSteps)
    {
        cutBoost = 0;
    }

    WriteDynEQBandWord(band, 5, below ? 0 : 0x800000);
    WriteDynEQBandWord(band, 6, below ? cFXEffectWords::kUnity : 0);
    WriteDynEQBandWord(band, 7, cFXEffectWords::Word24(CutBoostWord(cutBoost)));

    const bool compress = below ? cutBoost < kNoCutBoost : cutBoost >= kNoCutBoost;
    if (release != 0 && release != 1)
    {
        DebugErrTrace(TRACE_HERE, "unhandled release option: %d", release);
    }
    else
    {
        WriteDynEQBandWord(band, 15, 0);
        WriteDynEQBandWord(band, 12, 0);
        if (compress)
        {
            const sBandTimes& times = kCompressTimes[band];
            WriteDynEQBandWord(band, 8, times.mGain);
            WriteDynEQBandWord(band, 10, times.mAttack);
            WriteDynEQBandWord(band, 11, times.mRelease[release]);
            WriteDynEQBandWord(band, 17, times.mReleaseWord);
        }
        else
        {
            const ULONG* times = kExpandTimes[release][band];
            WriteDynEQBandWord(band, 8, 0);
            WriteDynEQBandWord(band, 10, times[0]);
            WriteDynEQBandWord(band, 11, times[1]);
            WriteDynEQBandWord(band, 17, times[2]);
        }
    }

    Unit().SetPEQFreq(band, frequency);
    if (width < 0 || width >= kWidthSteps)
    {
        DebugErrTrace(TRACE_HERE, "Width step %d out of range", width);
        return;
    }
    Unit().SetPEQQ(band, kWidthQ[width]);
    // At the narrowest width the outer bands shelve instead of peaking.
    ULONG filter = FX_BIQUAD_ALLPASS_BPF;
    if (width == 0 && band == 0)
    {
        filter = FX_BIQUAD_ALLPASS_LPF;
    }
    else if (width == 0 && band == kNumberOfBands - 1)
    {
        filter = FX_BIQUAD_ALLPASS_HPF;
    }
    Unit().SetPEQType(band, filter);
}

void cFXManagerDriver::DynEQSetEQInBypassTrim()
{
    using namespace FXDynamicEQ;
    bool bandIn[kNumberOfBands];
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
    {
        bandIn[band] = Step(kDynEQBandIn, kFirstBandSubType + band) != 0;
        Clear(kDynEQBandIn, kFirstBandSubType + band);
    }
    const bool bypass = Step(kDynEQBypass, 0) != 0;
    const UWORD trimValue = Value(kDynEQTrim, 0);
    Clear(kDynEQBypass, 0);
    Clear(kDynEQTrim, 0);
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
    {
        WriteDynEQBandWord(band, 16, (bypass || !bandIn[band]) ? kBandOut : 0);
    }
    const int trimStep = IFXOffsetStep(trimValue);
    if (!bypass && (trimStep < -kTrimSteps || trimStep > kTrimSteps))
    {
        DebugErrTrace(TRACE_HERE, "Dyn EQ trim step %d out of range", trimStep);
        return;
    }
    const double gain = bypass ? kTrimBase : 256.0 * cFXProgramDefine::GetFromOffsetHalved(trimValue) + kTrimBase;
    WriteYWord(FX_BLOCK_R, 8, cFXEffectWords::Coefficient(GAIN(cFXEffectWords::Trunc(gain))));
}

void cFXManagerDriver::DynEQSetSideChain()
{
    using namespace FXDynamicEQ;
    const bool external = Step(kDynEQSideChain, 0) != 0;
    Clear(kDynEQSideChain, 0);
    const ULONG* routes = external ? kSideChainOn : kSideChainOff;
    for (UWORD i = 0; i < 8; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(4 + i), routes[i]);
    }
}

void cFXManagerDriver::DynEQ4ConstIni()
{
    using namespace FXDynamicEQ;
    const sFXUnitAddresses& addresses = Unit().GetAddresses();
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, addresses.mBandBlock + 20);
    WriteXWord(FX_BLOCK_K, 3, addresses.mParameterBase + 16);
    WriteXWord(FX_BLOCK_K, 4, addresses.mBandBlock);
    WriteXWord(FX_BLOCK_K, 5, RegionWord(4));
    WriteXWord(FX_BLOCK_K, 6, RegionWord(5));
    for (UWORD offset = 7; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }

    for (UWORD offset = 0; offset <= 3; ++offset)
    {
        WriteYWord(FX_BLOCK_P, offset, 0);
    }
    for (UWORD i = 0; i < 8; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(4 + i), kSideChainOff[i]);
    }
    for (UWORD offset = 12; offset <= 19; ++offset)
    {
        WriteYWord(FX_BLOCK_P, offset, 0);
    }
    WriteYWord(FX_BLOCK_R, 8, 0);

    for (UBYTE band = 0; band < kNumberOfBands; ++band)
    {
        const ULONG words[kBandBlockWords] = {0,        0,        60,     0xDB289D, 0xEF5DBB, 0,        0,
                                              0x900000, 0,        0xC00000, 0x5000, 0,        0x80,     0xC00000,
                                              0xC00000, 0,        kBandOut, 2,      0x4000u + 0x40u * band, 0, 0};
        for (UWORD offset = 0; offset < kBandBlockWords; ++offset)
        {
            WriteDynEQBandWord(band, offset, words[offset]);
        }
    }
}
