#include "StageBox/Core/FX/FXManagerDriverNonReverbModulation.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"
#include "StageBox/Core/FX/FXPEQBands.h"

#include <cmath>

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
