#include "StageBox/Core/FX/FXManagerDriverNonReverb.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManager.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXPEQBands.h"

#include <algorithm>
#include <cmath>

namespace FXTwoTapDelay
{
namespace
{
enum : ULONG
{
    kTwoTapLeftMs = 23,
    kTwoTapRightMs = 24,
    kTwoTapMode = 25,
    kTwoTapRegen = 26,
    kTwoTapWidth = 27,
    kTwoTapLink = 32,
    kTwoTapLeftTime = 45,
    kTwoTapRightTime = 46,
};

constexpr ULONG kTwoTapUnity = cFXEffectWords::kUnity;

ULONG TwoTapMsSamples(int step)
{
    return ULONG(std::max<SLONG>(0, cFXEffectWords::Trunc(float(step) * 48.0f)));
}

ULONG TwoTapTimeSamples(UWORD value)
{
    return ULONG(std::max<SLONG>(0, cFXEffectWords::Trunc(UWORDToTime(value) * 1000.0 * 48.0)));
}
}  // namespace
}  // namespace FXTwoTapDelay

void cFXManagerNetObject::ProcessStdDelayParameters(sIFXCCParameter parameter)
{
    using namespace FXTwoTapDelay;
    switch (parameter.mParamType)
    {
    case kTwoTapLeftMs:
    case kTwoTapRightMs:
    case kTwoTapMode:
    case kTwoTapLink:
        mDriver->StdDelayTime();
        break;
    case kTwoTapRegen:
        mDriver->StdDelayRegen();
        break;
    case kTwoTapWidth:
        mDriver->StdDelayOutputWidth();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "no std delay params handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerNetObject::ProcessStdDelaySubTsParameters(sIFXCCParameter parameter)
{
    using namespace FXTwoTapDelay;
    switch (parameter.mParamType)
    {
    case kTwoTapMode:
    case kTwoTapLink:
    case kTwoTapLeftTime:
    case kTwoTapRightTime:
        mDriver->StdDelaySubTsTime();
        break;
    case kTwoTapRegen:
        mDriver->StdDelaySubTsRegen();
        break;
    case kTwoTapWidth:
        mDriver->StdDelaySubTsOutputWidth();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "no std delay Sub Ts params handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::WriteStdDelayFeedbackTap(UWORD firstWord, ULONG left, ULONG right)
{
    using namespace FXTwoTapDelay;
    const bool mode = IFXOffsetStep(Value(kTwoTapMode, 0)) != 0;
    WriteYWord(FX_BLOCK_R, firstWord, 0);
    WriteYWord(FX_BLOCK_R, UWORD(firstWord + 1), 0);
    const bool first = (!mode && left > right) || (mode && right > left);
    WriteYWord(FX_BLOCK_R, first ? firstWord : UWORD(firstWord + 1), kTwoTapUnity);
}

void cFXManagerDriver::StdDelayTime()
{
    using namespace FXTwoTapDelay;
    const eRampState ramp = Unit().NewOffsetRampState();
    const ULONG left = TwoTapMsSamples(Step(kTwoTapLeftMs, 0));
    const bool linked = Step(kTwoTapLink, 0) != 0;
    const ULONG right = linked ? left : TwoTapMsSamples(Step(kTwoTapRightMs, 0));
    if (left > cFXEffectWords::kMaxDelaySamples || right > cFXEffectWords::kMaxDelaySamples)
    {
        DebugErrTrace(TRACE_HERE, "Delay of %u or %u samples out of range", unsigned(left), unsigned(right));
        Clear(kTwoTapLeftMs, 0);
        Clear(kTwoTapRightMs, 0);
        Clear(kTwoTapMode, 0);
        Clear(kTwoTapLink, 0);
        Unit().ConditionalIdle();
        return;
    }

    if (!GlideDelayPair(ramp, left, right, {0, 2, 1, 3}))
        return;
    WriteStdDelayFeedbackTap(4, left, right);
    Clear(kTwoTapLeftMs, 0);
    Clear(kTwoTapRightMs, 0);
    Clear(kTwoTapMode, 0);
    Clear(kTwoTapLink, 0);
}

void cFXManagerDriver::WriteStdDelayDividerSelect()
{
    using namespace FXTwoTapDelay;
    WriteYWord(FX_BLOCK_P, 5, mSubTsMode);
    WriteYWord(FX_BLOCK_R, 0, mSubTsMode == 1 ? kTwoTapUnity : 0);
    WriteYWord(FX_BLOCK_R, 1, mSubTsMode == 2 ? kTwoTapUnity : 0);
}

void cFXManagerDriver::StdDelaySubTsTime()
{
    using namespace FXTwoTapDelay;
    const eRampState ramp = Unit().NewOffsetRampState();
    const ULONG left = TwoTapTimeSamples(Value(kTwoTapLeftTime, 0));
    const bool linked = Step(kTwoTapLink, 0) != 0;
    const ULONG right = linked ? left : TwoTapTimeSamples(Value(kTwoTapRightTime, 0));
    const ULONG longest = std::max(left, right);
    const UBYTE required = RequiredDivider(longest);
    if (longest > kHalfRateSamples)
    {
        DebugErrTrace(TRACE_HERE, "Out of bounds Delay Offset %u", unsigned(longest));
    }
    // Until a time has been written the divider is unknown; any use of it takes the one needed.
    const auto divided = [this, required](ULONG samples) {
        const ULONG divider = (mSubTsMode == 1 || mSubTsMode == 2) ? mSubTsMode : required;
        return samples / divider;
    };

    switch (ramp)
    {
    case RAMP_STATE_FIRST:
        if (required == mSubTsMode)
        {
            mSubTsFlag = 0;
            WriteYWord(FX_BLOCK_P, 0, divided(left));
            WriteYWord(FX_BLOCK_P, 2, divided(right));
            WriteYWord(FX_BLOCK_R, 3, kTwoTapUnity);
            WriteYWord(FX_BLOCK_R, 4, kTwoTapUnity);
        }
        else
        {
            mSubTsFlag = 1;
            Unit().MuteDSPFXReturn();
            mSubTsMode = required;
        }
        return;
    case RAMP_STATE_THIRD:
        if (mSubTsFlag)
        {
            ClearCodeUpdateBit();
            WriteStdDelayDividerSelect();
            WriteYWord(FX_BLOCK_P, 0, divided(left));
            WriteYWord(FX_BLOCK_P, 2, divided(right));
            WriteYWord(FX_BLOCK_R, 3, kTwoTapUnity);
            WriteYWord(FX_BLOCK_R, 4, kTwoTapUnity);
            WriteXWord(FX_BLOCK_R, 3, kTwoTapUnity);
            WriteXWord(FX_BLOCK_R, 4, kTwoTapUnity);
        }
        WriteYWord(FX_BLOCK_P, 1, divided(left));
        WriteYWord(FX_BLOCK_P, 3, divided(right));
        WriteYWord(FX_BLOCK_R, 3, 0);
        WriteYWord(FX_BLOCK_R, 4, 0);
        return;
    case RAMP_STATE_FINISHED:
        if (mSubTsFlag)
        {
            Unit().ConditionalUnmuteAndIdle();
            SetCodeUpdateBit();
        }
        Unit().ConditionalIdle();
        break;
    case RAMP_STATE_IMMEDIATE:
        mSubTsMode = required;
        WriteStdDelayDividerSelect();
        WriteYWord(FX_BLOCK_P, 0, divided(left));
        WriteYWord(FX_BLOCK_P, 2, divided(right));
        WriteYWord(FX_BLOCK_P, 1, divided(left));
        WriteYWord(FX_BLOCK_P, 3, divided(right));
        WriteYWord(FX_BLOCK_R, 3, 0);
        WriteYWord(FX_BLOCK_R, 4, 0);
        break;
    default:
        break;
    }
    WriteYWord(FX_BLOCK_P, 6, divided(left));
    WriteYWord(FX_BLOCK_P, 7, divided(left));
    WriteYWord(FX_BLOCK_P, 8, divided(right));
    WriteYWord(FX_BLOCK_P, 9, divided(right));
    WriteStdDelayFeedbackTap(7, left, right);
    Clear(kTwoTapLeftTime, 0);
    Clear(kTwoTapRightTime, 0);
    Clear(kTwoTapMode, 0);
    Clear(kTwoTapLink, 0);
}

void cFXManagerDriver::WriteStdDelayRegeneration(UWORD word)
{
    using namespace FXTwoTapDelay;
    const int step = Step(kTwoTapRegen, 0);
    Clear(kTwoTapRegen, 0);
    GAIN gain = 0;
    if (!cFXEffectWords::RegenerationGain(step, gain))
    {
        DebugErrTrace(TRACE_HERE, "Delay Regen step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, word, cFXEffectWords::Coefficient(gain));
}

void cFXManagerDriver::WriteStdDelayWidth(UWORD directWord)
{
    using namespace FXTwoTapDelay;
    const int step = Step(kTwoTapWidth, 0);
    Clear(kTwoTapWidth, 0);
    GAIN direct = 0;
    GAIN cross = 0;
    if (!cFXEffectWords::WidthGains(step, direct, cross))
    {
        DebugErrTrace(TRACE_HERE, "Delay Width step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, directWord, cFXEffectWords::Coefficient(direct));
    WriteYWord(FX_BLOCK_R, UWORD(directWord + 1), cFXEffectWords::Coefficient(cross));
}

void cFXManagerDriver::StdDelayRegen()
{
    using namespace FXTwoTapDelay;
    WriteStdDelayRegeneration(6);
}

void cFXManagerDriver::StdDelayOutputWidth()
{
    using namespace FXTwoTapDelay;
    WriteStdDelayWidth(2);
}

void cFXManagerDriver::StdDelaySubTsRegen()
{
    using namespace FXTwoTapDelay;
    WriteStdDelayRegeneration(9);
}

void cFXManagerDriver::StdDelaySubTsOutputWidth()
{
    using namespace FXTwoTapDelay;
    WriteStdDelayWidth(5);
}

// Both write the standard configuration and the delay's first pointers; the sub-Ts delay also
// starts at divider 1 with its divider select on the full rate.
void cFXManagerDriver::StdDelayConstIni()
{
    using namespace FXTwoTapDelay;
    WriteStandardConfiguration();
    WriteYWord(FX_BLOCK_P, 0, 0x300);
    WriteYWord(FX_BLOCK_P, 1, 0x1000);
    WriteYWord(FX_BLOCK_P, 2, 0xB00);
    WriteYWord(FX_BLOCK_P, 3, 0x6000);
    const ULONG ramp[7] = {0, 0, kTwoTapUnity, 0, kTwoTapUnity, 0, 0};
    for (UWORD i = 0; i < 7; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, ramp[i]);
    }
}

void cFXManagerDriver::StdDelaySubTsConstIni()
{
    using namespace FXTwoTapDelay;
    WriteStandardConfiguration();
    WriteYWord(FX_BLOCK_P, 0, 0x300);
    WriteYWord(FX_BLOCK_P, 1, 0x1000);
    WriteYWord(FX_BLOCK_P, 2, 0xB00);
    WriteYWord(FX_BLOCK_P, 3, 0x6000);
    WriteYWord(FX_BLOCK_P, 4, 1);
    WriteYWord(FX_BLOCK_P, 5, 1);
    const ULONG ramp[10] = {0, 0, 0, 0, 0, kTwoTapUnity, 0, kTwoTapUnity, 0, 0};
    for (UWORD i = 0; i < 10; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, ramp[i]);
    }
}

void cFXManagerDriver::InvalidateSubTsMode()
{
    mSubTsFlag = 0;
    mSubTsMode = 0xFF;
}

namespace FXModulation
{
namespace
{
enum : ULONG
{
    kModLFOSpeed = 33,
    kModLFOSelect = 34,
    kModLFOPhase = 35,
    kModPanSpeed = 36,
    kModPanDepth = 37,
    kModMultiVoice = 38,
    kModDepth = 39,
    kModPredelay = 40,
    kModWidth = 41,
    kModRegen = 42,
    kModMode = 43,
    kModType = 44,
    kManualLFO = 47,
    kPhaserFilters = 62,
    kPhaserDepth = 63,
    kPhaserOffset = 64,
    kDistortGain = 67,
    kPhaserLFOSelect = 68,
};

enum : ULONG
{
    kSubFlangerDepth = 16,
    kSubChorusDepth = 17,
    kSubDoublerDepth = 18,
    kSubFlangerSpeed = 19,
    kSubChorusSpeed = 20,
    kSubDoublerSpeed = 21,
    kSubFlangerPredelay = 22,
    kSubChorusPredelay = 23,
    kSubDoublerPredelay = 24,
    kSubFlangerWidth = 25,
    kSubChorusWidth = 26,
    kSubDoublerWidth = 27,
    kSubSymphonicPredelay = 28,
    kSubSymphonicSpeed = 29,
    kSubSymphonicDepth = 30,
    kSubPhaserRegen = 33,
    kSubPhaserFiltersA = 34,
    kSubPhaserFiltersB = 35,
    kSubDistortPositive = 36,
    kSubDistortNegative = 37,
    kSubPhaserSpeed = 38,
    kSubTremoloSpeed = 0,
};

constexpr ULONG kModulationUnity = cFXEffectWords::kUnity;
constexpr ULONG kHalfPower = 0x5A8279;
constexpr int kTableSteps = 20;
constexpr double kRadiansPerSampleHz = 0.00013089969391666666;  // 2 pi / 48000

const double kFlangerSpeedHz[kTableSteps] = {0.05, 0.08, 0.12, 0.15, 0.17, 0.2, 0.25, 0.3, 0.4, 0.5,
                                             0.6,  0.7,  0.8,  1.0,  1.2,  1.5, 2.0,  2.6, 3.2, 4.0};
const double kChorusSpeedHz[kTableSteps] = {0.05, 0.1, 0.13, 0.15, 0.17, 0.2, 0.25, 0.3, 0.4, 0.5,
                                            0.6,  0.7, 0.8,  0.9,  1.0,  1.2, 1.4,  1.6, 1.8, 2.0};
const double kSymphonicSpeedHz[kTableSteps] = {0.1,  0.13, 0.15, 0.17, 0.19, 0.21, 0.24, 0.27, 0.3,  0.33,
                                               0.37, 0.4,  0.45, 0.5,  0.55, 0.6,  0.65, 0.7,  0.75, 0.8};
const double kPhaserSpeedHz[kTableSteps] = {0.1,  0.13, 0.18, 0.24, 0.33, 0.41, 0.51, 0.64, 0.79, 1.0,
                                            1.27, 1.62, 2.06, 2.62, 3.33, 4.15, 5.17, 6.44, 8.03, 10.0};
const double kPanSpeedHz[kTableSteps] = {0.05, 0.08, 0.12, 0.15, 0.17, 0.2, 0.3, 0.4, 0.5, 0.6,
                                         0.7,  0.8,  1.0,  1.2,  1.5,  2.0, 2.5, 3.0, 3.5, 4.0};

const ULONG kFlangerDepth[kTableSteps] = {14, 24, 33, 43, 52, 62, 72, 81, 91, 100, 110, 124, 144, 168, 192,
                                          240, 288, 384, 480, 576};
const ULONG kChorusDepth[kTableSteps] = {72, 96, 120, 144, 168, 192, 215, 240, 288, 336, 384, 431, 528, 576, 672,
                                         768, 863, 960, 1104, 1344};
const ULONG kDoublerDepth[kTableSteps] = {4, 24, 33, 48, 96, 144, 192, 240, 288, 384, 480, 576, 672, 768, 863,
                                          1008, 1152, 1296, 1440, 1584};
const ULONG kSymphonicDepth[kTableSteps] = {72, 96, 120, 144, 168, 192, 215, 240, 254, 268, 288, 302, 316, 336,
                                            350, 364, 384, 398, 412, 431};
const ULONG kDoublerPredelay[kTableSteps] = {480, 720, 960, 1104, 1296, 1440, 1584, 1727, 1872, 2016,
                                             2160, 2304, 2448, 2592, 2688, 2880, 3120, 3360, 3840, 4320};
const GAIN kModRegenGains[kTableSteps] = {-32767, -4096, -3072, -2304, -1792, -1536, -1280, -1152, -1024, -896,
                                          -819,   -742,  -665,  -588,  -512,  -460,  -409,  -358,  -307,  -204};

const double* SpeedTable(ULONG subType)
{
    switch (subType)
    {
    case kSubFlangerSpeed:
        return kFlangerSpeedHz;
    case kSubChorusSpeed:
    case kSubDoublerSpeed:
        return kChorusSpeedHz;
    case kSubSymphonicSpeed:
        return kSymphonicSpeedHz;
    case kSubPhaserSpeed:
        return kPhaserSpeedHz;
    default:
        return nullptr;
    }
}

const ULONG* DepthTable(ULONG subType)
{
    switch (subType)
    {
    case kSubFlangerDepth:
        return kFlangerDepth;
    case kSubChorusDepth:
        return kChorusDepth;
    case kSubDoublerDepth:
        return kDoublerDepth;
    case kSubSymphonicDepth:
        return kSymphonicDepth;
    default:
        return nullptr;
    }
}

bool InTable(int step)
{
    return step >= 1 && step <= kTableSteps;
}

// The flanger's two shelves per pre-delay step 1 to 3: band 0 a low shelf, band 1 a high shelf.
struct sFlangerShelves
{
    UWORD mLowGain;
    UWORD mLowFrequency;
    UWORD mHighGain;
};
constexpr UWORD kFlangerHighFrequency = 0xB92E;  // 5 kHz
const sFlangerShelves kFlangerShelves[3] = {
    {0x7600, 0xA72E, 0x8000},
    {0x7600, 0x6597, 0x7600},
    {0x8000, 0x7D62, 0x8000},
};
const ULONG kFlangerPredelay[3] = {12, 8, 7};
constexpr ULONG kFlangerFallbackPredelay = 19;

// Y:P+0 to P+18 of the delay-line programs; the phaser and the tremolo start from them.
const ULONG kModParameterWords[19] = {0, kModulationUnity, 0, kModulationUnity, 0x200, 0x400000, 0x200, 0, 0x200, 0x100,
                                      0, 0x30,   0, 0x150,  0,     0x30,     0,     0, 0};
}  // namespace
}  // namespace FXModulation

ULONG FXModulation::RotationWord(double hz)
{
    const float sine = float(std::sin(hz * kRadiansPerSampleHz));
    return ULONG(cFXEffectWords::Trunc(double(sine) * 8388608.0) - 1);
}

void cFXManagerNetObject::ProcessStdModParameters(sIFXCCParameter parameter)
{
    using namespace FXModulation;
    switch (parameter.mParamType)
    {
    case kModLFOSpeed:
        mDriver->StdModLFOSpeed();
        break;
    case kModLFOSelect:
    case kPhaserLFOSelect:
        mDriver->StdModLFOSelector(parameter.mParamType);
        break;
    case kModLFOPhase:
        mDriver->StdModLFOPhaseSplit();
        break;
    case kModPanSpeed:
    case kModPanDepth:
        mDriver->StdModPan();
        break;
    case kModMultiVoice:
        mDriver->StdModMultiVoice();
        break;
    case kModDepth:
    case kModPredelay:
    case kModWidth:
        mDriver->StdModDelayPtrs();
        break;
    case kModRegen:
        mDriver->StdModRegen();
        break;
    case kModMode:
    case kModType:
        mDriver->StdModModeType();
        break;
    case kManualLFO:
        mDriver->StdModManualLFO();
        break;
    case kPhaserFilters:
        mDriver->PhaserModFiltersAB();
        break;
    case kPhaserDepth:
    case kPhaserOffset:
        mDriver->PhaserDepthOffset();
        break;
    case kDistortGain:
        mDriver->PhaserDistortionGain();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "no std mod params handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::StdModLFOSpeed()
{
    using namespace FXModulation;
    const eIFXDSPParamSubType subType = Unit().GetParameterSubType(kModLFOSpeed);
    const int step = Step(kModLFOSpeed, subType);
    Clear(kModLFOSpeed, subType);
    double hz = 0.05;
    if (subType == kSubTremoloSpeed)
    {
        hz = kTremoloLFOHz;
    }
    else if (const double* table = SpeedTable(subType))
    {
        if (!InTable(step))
        {
            DebugErrTrace(TRACE_HERE, "LFO speed step %d out of range", step);
            return;
        }
        hz = table[step - 1];
    }
    else
    {
        DebugErrTrace(TRACE_HERE, "no Speed type selected 0x%X", unsigned(subType));
    }
    WriteYWord(FX_BLOCK_R, 1, RotationWord(hz));
    const float increment = float(2.0 * hz * 8388608.0);
    WriteYWord(FX_BLOCK_P, 4, ULONG(cFXEffectWords::Trunc(double(increment) * 2.0833333333333333e-05)));
}

void cFXManagerDriver::StdModLFOSelector(eIFXDSPParamType type)
{
    using namespace FXModulation;
    const int step = Step(type, 0);
    Clear(type, 0);
    for (UWORD offset = 5; offset <= 9; ++offset)
    {
        WriteYWord(FX_BLOCK_R, offset, 0);
    }
    if (step < 0 || step > 4)
    {
        DebugErrTrace(TRACE_HERE, "not a LFO selectable type 0x%X", unsigned(step));
        return;
    }
    WriteYWord(FX_BLOCK_R, UWORD(5 + step), kModulationUnity);
}

void cFXManagerDriver::StdModManualLFO()
{
    using namespace FXModulation;
    const UWORD value = Value(kManualLFO, 0);
    Clear(kManualLFO, 0);
    if (value > 256)
    {
        DebugErrTrace(TRACE_HERE, "Manual LFO value %u out of range", unsigned(value));
        return;
    }
    const float x = 1.0f - float(value) / 256.0f;
    WriteYWord(FX_BLOCK_R, 10, ULONG(cFXEffectWords::Trunc(x * x * 8388607.0f)));
}

void cFXManagerDriver::StdModLFOPhaseSplit()
{
    using namespace FXModulation;
    const int step = Step(kModLFOPhase, 0);
    Clear(kModLFOPhase, 0);
    WriteYWord(FX_BLOCK_R, 11, 0);
    WriteYWord(FX_BLOCK_R, 12, 0);
    if (step != 0 && step != 1)
    {
        DebugErrTrace(TRACE_HERE, "LFO phase split mode not selectable type 0x%X", unsigned(step));
        return;
    }
    WriteYWord(FX_BLOCK_R, UWORD(11 + step), kModulationUnity);
}

void cFXManagerDriver::StdModPan()
{
    using namespace FXModulation;
    const int step = Step(kModPanSpeed, 0);
    const GAIN depth = UWORDToGain(Value(kModPanDepth, 0));
    Clear(kModPanSpeed, 0);
    Clear(kModPanDepth, 0);
    if (!InTable(step))
    {
        DebugErrTrace(TRACE_HERE, "Pan speed step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, 3, RotationWord(kPanSpeedHz[step - 1]));
    // The depth is a gain up to 20 dB; the word is what the pan takes away at the far side.
    WriteYWord(FX_BLOCK_R, 4, kModulationUnity - cFXEffectWords::Coefficient(GAIN(-depth)));
}

void cFXManagerDriver::StdModMultiVoice()
{
    using namespace FXModulation;
    const int step = Step(kModMultiVoice, 0);
    Clear(kModMultiVoice, 0);
    ULONG a = 0;
    ULONG b = 0;
    switch (step)
    {
    case 0:
        a = kModulationUnity;
        b = 0;
        break;
    case 1:
        a = 0x600000;
        b = 0x600000;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "not a voice mode type 0x%X", unsigned(step));
        return;
    }
    WriteYWord(FX_BLOCK_R, 14, a);
    WriteYWord(FX_BLOCK_R, 15, b);
    WriteYWord(FX_BLOCK_R, 16, a);
    WriteYWord(FX_BLOCK_R, 17, b);
}

bool cFXManagerDriver::SetFlangerShelves(int step)
{
    using namespace FXModulation;
    if (step < 1 || step > 3)
    {
        return false;
    }
    const sFlangerShelves& shelves = kFlangerShelves[step - 1];
    Unit().SetPEQType(0, FX_BIQUAD_LF_SHELF);
    Unit().SetPEQGain(0, shelves.mLowGain);
    Unit().SetPEQFreq(0, shelves.mLowFrequency);
    Unit().SetPEQType(1, FX_BIQUAD_HF_SHELF);
    Unit().SetPEQGain(1, shelves.mHighGain);
    Unit().SetPEQFreq(1, kFlangerHighFrequency);
    return true;
}

void cFXManagerDriver::StdModDelayPtrs()
{
    using namespace FXModulation;
    const eIFXDSPParamSubType depthSub = Unit().GetParameterSubType(kModDepth);
    const eIFXDSPParamSubType predelaySub = Unit().GetParameterSubType(kModPredelay);
    const eIFXDSPParamSubType widthSub = Unit().GetParameterSubType(kModWidth);
    const int depthStep = Step(kModDepth, depthSub);
    const int predelayStep = Step(kModPredelay, predelaySub);
    const int widthStep = Step(kModWidth, widthSub);
    Clear(kModDepth, depthSub);
    Clear(kModPredelay, predelaySub);
    Clear(kModWidth, widthSub);

    if (!InTable(depthStep) || widthStep < 0 || widthStep > kTableSteps ||
        (predelaySub == kSubDoublerPredelay && !InTable(predelayStep)))
    {
        DebugErrTrace(TRACE_HERE, "Delay pointer steps out of range: depth %d, pre-delay %d, width %d", depthStep,
                      predelayStep, widthStep);
        return;
    }

    ULONG depth = 14;
    if (const ULONG* table = DepthTable(depthSub))
    {
        depth = table[depthStep - 1];
    }
    else
    {
        DebugErrTrace(TRACE_HERE, "no depth type selected 0x%X", unsigned(depthSub));
    }
    WriteYWord(FX_BLOCK_R, 13, depth);

    ULONG width = ULONG(cFXEffectWords::Trunc(widthStep * 0.001 * 48000.0));
    if (widthStep <= 1)
    {
        switch (widthSub)
        {
        case kSubDoublerWidth:
            width = widthStep == 1 ? 480 : 144;
            break;
        case kSubChorusWidth:
            width = widthStep == 1 ? 480 : 0;
            break;
        case kSubFlangerWidth:
            width = widthStep == 1 ? 33 : 0;
            break;
        default:
            break;
        }
    }

    ULONG predelay = 480;
    ULONG e = 480;
    ULONG f = 520;
    switch (predelaySub)
    {
    case kSubFlangerPredelay:
        if (SetFlangerShelves(predelayStep))
        {
            predelay = kFlangerPredelay[predelayStep - 1];
        }
        else
        {
            DebugErrTrace(TRACE_HERE, "no flanger predelay defined for Param = %d", predelayStep);
            predelay = kFlangerFallbackPredelay;
        }
        break;
    case kSubChorusPredelay:
        predelay = 384;
        break;
    case kSubDoublerPredelay:
        predelay = kDoublerPredelay[predelayStep - 1];
        break;
    case kSubSymphonicPredelay:
        predelay = 72;
        e = 48;
        f = 72;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "no pre delay type selected 0x%X", unsigned(predelaySub));
        break;
    }

    const ULONG halfDepth = depth / 2;
    WriteYWord(FX_BLOCK_P, 9, predelay);
    WriteYWord(FX_BLOCK_P, 11, e);
    WriteYWord(FX_BLOCK_P, 17, predelay + halfDepth);
    WriteYWord(FX_BLOCK_P, 13, width + predelay);
    WriteYWord(FX_BLOCK_P, 15, f);
    WriteYWord(FX_BLOCK_P, 18, width + predelay + halfDepth);
}

void cFXManagerDriver::StdModRegen()
{
    using namespace FXModulation;
    const eIFXDSPParamSubType subType = Unit().GetParameterSubType(kModRegen);
    const int step = Step(kModRegen, subType);
    Clear(kModRegen, subType);
    if (!InTable(step))
    {
        DebugErrTrace(TRACE_HERE, "Regeneration step %d out of range", step);
        return;
    }
    // The phaser keeps its regeneration where the other programs keep their second voice.
    const UWORD offset = subType == kSubPhaserRegen ? 17 : 20;
    WriteYWord(FX_BLOCK_R, offset, cFXEffectWords::Coefficient(kModRegenGains[step - 1]));
}

void cFXManagerDriver::StdModModeType()
{
    using namespace FXModulation;
    const int mode = Step(kModMode, 0);
    Clear(kModMode, 0);
    // The tremolo has a mix mode but no type.
    if (cFXProgramDefine::HasParameterIndex(Unit().GetProgType(), kModType, 0))
    {
        Clear(kModType, 0);
    }
    switch (mode)
    {
    case 0:
        WriteYWord(FX_BLOCK_R, 18, kModulationUnity);
        WriteYWord(FX_BLOCK_R, 19, 0);
        WriteYWord(FX_BLOCK_R, 21, kHalfPower);
        break;
    case 1:
        WriteYWord(FX_BLOCK_R, 18, 0);
        WriteYWord(FX_BLOCK_R, 19, kModulationUnity);
        WriteYWord(FX_BLOCK_R, 20, 0);
        WriteYWord(FX_BLOCK_R, 21, kModulationUnity);
        break;
    case 2:
        WriteYWord(FX_BLOCK_R, 18, 0);
        WriteYWord(FX_BLOCK_R, 19, kModulationUnity);
        WriteYWord(FX_BLOCK_R, 20, 0);
        WriteYWord(FX_BLOCK_R, 21, kHalfPower);
        WriteYWord(FX_BLOCK_R, 22, kHalfPower);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "not a mod mode type 0x%X", unsigned(mode));
        break;
    }
}

void cFXManagerDriver::PhaserModFiltersAB()
{
    using namespace FXModulation;
    const int stagesA = Step(kPhaserFilters, kSubPhaserFiltersA);
    const int stagesB = Step(kPhaserFilters, kSubPhaserFiltersB);
    Clear(kPhaserFilters, kSubPhaserFiltersA);
    Clear(kPhaserFilters, kSubPhaserFiltersB);
    if (stagesA < 1 || stagesA > 6 || stagesB < 1 || stagesB > 6)
    {
        DebugErrTrace(TRACE_HERE, "Phaser stages %d and %d out of range", stagesA, stagesB);
        return;
    }
    WriteYWord(FX_BLOCK_P, 11, ULONG(2 * stagesA - 1));
    WriteYWord(FX_BLOCK_P, 12, ULONG(2 * stagesB - 1));
}

void cFXManagerDriver::PhaserDepthOffset()
{
    using namespace FXModulation;
    const int depth = Step(kPhaserDepth, 0);
    const int offset = Step(kPhaserOffset, 0);
    Clear(kPhaserDepth, 0);
    Clear(kPhaserOffset, 0);
    if (depth < 0 || depth > 512 || offset < 3 || offset > 360)
    {
        DebugErrTrace(TRACE_HERE, "Phaser depth %d or offset %d out of range", depth, offset);
        return;
    }
    float a = float(256 - offset);
    float b = float(depth);
    float c = 2.0f * std::fabs(a) + b;
    // A sweep that would leave the filters' range is pulled back in, half from each side.
    if (c > 512.0f)
    {
        c = c - 512.0f;
        b = b - float(UWORD(cFXEffectWords::Trunc(0.5f * c)));
        a = a + (a < 0.0f ? -c : c) * -0.25f;
    }
    WriteYWord(FX_BLOCK_R, 13, cFXEffectWords::Word24(cFXEffectWords::Trunc(b * 16384.0f)));
    WriteYWord(FX_BLOCK_R, 14, cFXEffectWords::Word24(cFXEffectWords::Trunc(a * 32768.0f)));
}

void cFXManagerDriver::PhaserDistortionGain()
{
    using namespace FXModulation;
    const UWORD positive = Value(kDistortGain, kSubDistortPositive);
    const UWORD negative = Value(kDistortGain, kSubDistortNegative);
    Clear(kDistortGain, kSubDistortPositive);
    Clear(kDistortGain, kSubDistortNegative);
    WriteYWord(FX_BLOCK_P, 9, cFXEffectWords::Coefficient(UWORDToGain(positive)));
    WriteYWord(FX_BLOCK_P, 10, cFXEffectWords::Coefficient(UWORDToGain(negative)));
}

void cFXManagerDriver::WriteModulationYRun(eFXWordBlock block, UWORD first, const ULONG* values, UWORD count)
{
    using namespace FXModulation;
    for (UWORD i = 0; i < count; ++i)
    {
        WriteYWord(block, UWORD(first + i), values[i]);
    }
}

void cFXManagerDriver::WriteModulationRampHead()
{
    using namespace FXModulation;
    WriteYWord(FX_BLOCK_R, 0, 0x200000);
    WriteYWord(FX_BLOCK_R, 1, 0x800);
    WriteXWord(FX_BLOCK_R, 0, 0x200000);
    WriteXWord(FX_BLOCK_R, 1, 0x800);
    WriteYWord(FX_BLOCK_R, 2, 0x200000);
    WriteYWord(FX_BLOCK_R, 3, 0x200);
    WriteXWord(FX_BLOCK_R, 2, 0x200000);
    WriteXWord(FX_BLOCK_R, 3, 0x200);
}

void cFXManagerDriver::StdModConstIni()
{
    using namespace FXModulation;
    WriteStandardConfiguration();
    WriteModulationYRun(FX_BLOCK_P, 0, kModParameterWords, 19);
    WriteModulationRampHead();
    const ULONG ramp[20] = {0x10000, kModulationUnity, 0, 0, 0, 0, 0, 0, kModulationUnity, 0,
                            kModulationUnity, 0, kModulationUnity, 0, 0, kModulationUnity, 0, 0x5A8240, 0x5A8240, 0};
    WriteModulationYRun(FX_BLOCK_R, 4, ramp, 20);
}

void cFXManagerDriver::PhaserModConstIni()
{
    using namespace FXModulation;
    WriteStandardConfiguration();
    ULONG parameters[19];
    for (UWORD i = 0; i < 19; ++i)
    {
        parameters[i] = kModParameterWords[i];
    }
    parameters[9] = 0x100000;
    parameters[10] = kModulationUnity;
    parameters[11] = 0x10;
    parameters[12] = 0x10;
    parameters[13] = 0;
    parameters[15] = 0;
    WriteModulationYRun(FX_BLOCK_P, 0, parameters, 19);
    WriteModulationRampHead();
    const ULONG ramp[20] = {0x10000, 0, 0, 0, kModulationUnity, 0, 0, 0, kModulationUnity, 0,
                            0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0};
    WriteModulationYRun(FX_BLOCK_R, 4, ramp, 20);
}

void cFXManagerDriver::StdTremConstIni()
{
    using namespace FXModulation;
    WriteStandardConfiguration();
    WriteModulationYRun(FX_BLOCK_P, 0, kModParameterWords, 9);
    WriteModulationRampHead();
    const ULONG ramp[8] = {0x10000, kModulationUnity, 0, 0, 0, 0, kModulationUnity, 0};
    WriteModulationYRun(FX_BLOCK_R, 4, ramp, 8);
}

namespace FXSubHarmonicSynth
{
namespace
{
enum : ULONG
{
    kLevel = 50,
    kPhase = 51,
};

enum : ULONG
{
    kInfraLevel = 31,
    kSubLevel = 32,
};

// Off, then -50 to -6 dB, -4, -2, -1 and 0 dB.
const GAIN kLevelGains[kNumberOfLevelSteps] = {
    -32767, -12800, -11520, -10240, -8960, -7680, -6400, -5632, -5120, -4608,
    -4096,  -3584,  -3072,  -2560,  -2048, -1536, -1024, -512,  -256,  0,
};

constexpr ULONG kMinusOne = 0x800000;
// Band 5 shapes the infra component; the phase switch retunes it.
constexpr UBYTE kInfraBand = 5;
constexpr UWORD kInfraBandInPhase = 14966;     // 38 Hz
constexpr UWORD kInfraBandInverted = 19028;    // 70 Hz
// The program's own setting of R+1, written once at load.
constexpr ULONG kFixedRampWord = 0xC50000;
}  // namespace
}  // namespace FXSubHarmonicSynth

bool FXSubHarmonicSynth::LevelGain(int step, GAIN& gain)
{
    if (step < 1 || step > kNumberOfLevelSteps)
    {
        return false;
    }
    gain = kLevelGains[step - 1];
    return true;
}

void cFXManagerNetObject::ProcessSubHarmonicSynthParameters(sIFXCCParameter parameter)
{
    using namespace FXSubHarmonicSynth;
    if (parameter.mParamType != kLevel && parameter.mParamType != kPhase)
    {
        DebugErrTrace(TRACE_HERE, "no sub harmonic params handled: param type 0x%X", unsigned(parameter.mParamType));
        return;
    }
    mDriver->SubHarmonicLevelsPhaseType();
}

void cFXManagerDriver::SubHarmonicLevelsPhaseType()
{
    using namespace FXSubHarmonicSynth;
    const int infra = Step(kLevel, kInfraLevel);
    const int sub = Step(kLevel, kSubLevel);
    const int phase = Step(kPhase, 0);
    Clear(kLevel, kInfraLevel);
    Clear(kLevel, kSubLevel);
    Clear(kPhase, 0);

    GAIN infraGain = 0;
    GAIN subGain = 0;
    const bool infraValid = LevelGain(infra, infraGain);
    const bool subValid = LevelGain(sub, subGain);
    if (!infraValid || !subValid)
    {
        DebugErrTrace(TRACE_HERE, "SubHarm level step %d / %d out of range", infra, sub);
    }
    ULONG infraWord = infra == 1 ? 0 : cFXEffectWords::Coefficient(infraGain);
    const ULONG subWord = cFXEffectWords::Coefficient(subGain);

    switch (phase)
    {
    case 0:
        WriteYWord(FX_BLOCK_R, 0, kMinusOne);
        Unit().SetPEQFreq(kInfraBand, kInfraBandInPhase);
        break;
    case 1:
        WriteYWord(FX_BLOCK_R, 0, cFXEffectWords::kUnity);
        Unit().SetPEQFreq(kInfraBand, kInfraBandInverted);
        infraWord = 0;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "phase type not selectable type 0x%X", unsigned(phase));
        break;
    }
    if (infraValid)
    {
        WriteYWord(FX_BLOCK_R, 2, infraWord);
    }
    if (subValid)
    {
        WriteYWord(FX_BLOCK_R, 3, subWord);
    }
}

void cFXManagerDriver::SubHarmonicSynthConstIni()
{
    using namespace FXSubHarmonicSynth;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, 0);
    WriteXWord(FX_BLOCK_K, 3, 0);
    WriteXWord(FX_BLOCK_K, 4, RegionWord(4));
    WriteXWord(FX_BLOCK_K, 5, RegionWord(5));
    WriteXWord(FX_BLOCK_K, 6, 0);
    WriteXWord(FX_BLOCK_K, 7, 0);
    for (UWORD word = 0; word <= 3; ++word)
    {
        WriteYWord(FX_BLOCK_P, word, 0);
    }
    WriteYWord(FX_BLOCK_R, 0, kMinusOne);
    WriteYWord(FX_BLOCK_R, 1, kFixedRampWord);
    WriteYWord(FX_BLOCK_R, 2, 0);
    WriteYWord(FX_BLOCK_R, 3, 0);
}
