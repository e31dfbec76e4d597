#include "StageBox/Core/FX/FXManagerDriverReverb.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <algorithm>
#include <cmath>

namespace FXReverb
{
namespace
{
constexpr int kShapeSteps = 20;
// Early, late and tail section gains of each shape step.
const GAIN kShapeGains[kShapeSteps][3] = {
    {0, -2560, -32767},     {-179, -1152, -32767}, {-332, -1024, -5632}, {-512, -947, -4608},
    {-768, -768, -3072},    {-1280, -384, -2560},  {-2048, -512, -1536}, {-2304, -768, -768},
    {-2304, -1024, -512},   {-2048, -1536, -256},  {-1792, -1792, -512}, {-1536, -2304, -512},
    {-1024, -3072, -640},   {-768, -4096, -768},   {-640, -4352, -819},  {-512, -4608, -896},
    {-435, -5120, -972},    {-384, -5632, -1024},  {-307, -6400, -1152}, {-256, -7168, -1280},
};

constexpr int kModulationSteps = 20;
const double kModulationSpeedsHz[kModulationSteps] = {0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0,
                                                      1.2,  1.4, 1.6,  1.8, 2.0, 2.2, 2.4, 2.6, 2.9, 3.2};
const ULONG kModulationDepths[kModulationSteps] = {3,  5,  7,  10, 14, 18,  22,  27,  32,  40,
                                                   50, 60, 70, 80, 90, 110, 130, 150, 180, 220};

const ULONG kConstantTaps[29] = {86,   183,  252,  324,   528,  638,   672,  1800, 908,  2656,
                                 15552, 4453, 3720, 4217, 3163, 2673,  11664, 1856, 8464, 3266,
                                 15504, 5760, 12389, 2863, 9416, 4296, 6134, 6707, 13157};
const ULONG kConstantDiffusionA[7] = {0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000};
const ULONG kConstantDiffusionB[7] = {0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000};

// A level boost that the decay cannot carry is limited to a quarter of the decay's attenuation.
GAIN DecayBandGain(UWORD value, double attenuation)
{
    const double gain = SWORD(UWORD(ULONG(value) * 16u)) / 256.0;
    const double limited = (gain > 0.0 && attenuation <= 4.0 * gain) ? 0.25 * attenuation : gain;
    return GAIN(cFXEffectWords::Trunc(limited * 256.0));
}

ULONG FractionWordMinusOne(double x)
{
    return ULONG(cFXEffectWords::FractionWord(x)) - 1u;
}
}  // namespace
}  // namespace FXReverb

void cFXManagerNetObject::ProcessRevParameters(sIFXCCParameter parameter)
{
    using namespace FXReverb;
    switch (parameter.mParamType)
    {
    case kTypePredelay:
    case kTypeSize:
        switch (parameter.mSubType)
        {
        case 9:
        case 10:
            mDriver->ReflectionModelPlate();
            break;
        case 11:
        case 12:
            mDriver->ReflectionModelHall();
            break;
        case 13:
            mDriver->ReflectionModelEMT();
            break;
        case 14:
        case 15:
            mDriver->ReflectionModelRoom();
            break;
        default:
            break;
        }
        break;
    case kTypeDecayDelay:
        mDriver->ReflectionModelEMT();
        break;
    case kTypeDecayTime:
    case kTypeLFDecay:
    case kTypeColour:
    case kTypeEMTDecayTime:
        mDriver->Decay();
        break;
    case kTypeSourceDiffusion:
        mDriver->SourceDiffusion();
        break;
    case kTypeShape:
        mDriver->Shape();
        break;
    case kTypeRefDetail:
        mDriver->RefDetail();
        break;
    case kTypeDiffusion:
        mDriver->DecayDiffusion();
        break;
    case kTypeLevel:
        mDriver->Levels();
        break;
    case kTypeEchoTime:
        mDriver->EchoTimes();
        break;
    case kTypeModDepth:
    case kTypeModSpeed:
        mDriver->RevModulation();
        break;
    default:
        // The filter types belong to the unit's bands.
        break;
    }
}

bool cFXManagerDriver::ParameterStateMachineIsWaiting()
{
    using namespace FXReverb;
    switch (Unit().GetIFXProgramState())
    {
    case PROGRAM_IDLE:
        Unit().EnableParameterLoadingIfIdle();
        mReverbWaitStartMs = Unit().GetTimeMs();
        Unit().MuteDSPFXReturn();
        return true;
    case PROGRAM_LOADING:
        // The load has muted the return already.
        return false;
    case PROGRAM_PARAMETER_LOADING:
        return Unit().GetTimeMs() - mReverbWaitStartMs < kReflectionWaitMs;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown State");
        return false;
    }
}

bool cFXManagerDriver::ReflectionModelStartServices()
{
    using namespace FXReverb;
    if (ParameterStateMachineIsWaiting())
    {
        return true;
    }
    ClearCodeUpdateBit();
    return false;
}

void cFXManagerDriver::Decay()
{
    using namespace FXReverb;
    const ULONG decayType = Unit().GetProgType() == IFX_PROG_EMT ? kTypeEMTDecayTime : kTypeDecayTime;
    const double seconds = UWORDToTime(Value(decayType, 0));
    const UWORD lfDecay = Value(kTypeLFDecay, 0);
    const UWORD colour = Value(kTypeColour, 0);
    Clear(decayType, 0);
    Clear(kTypeLFDecay, 0);
    Clear(kTypeColour, 0);

    const double g = std::pow(10.0, -1.383 / seconds);
    const double d = std::pow(g, 0.25);
    const double attenuation = -20.0 * std::log10(g);

    Unit().SetPEQGain(0, GainToUWORD(DecayBandGain(lfDecay, attenuation)));
    Unit().SetPEQGain(1, GainToUWORD(DecayBandGain(colour, attenuation)));

    const SLONG word = cFXEffectWords::Trunc(d * 8388608.0);
    WriteYWord(FX_BLOCK_R, 49, ULONG(word) - 1u);
    WriteYWord(FX_BLOCK_R, 50, 1u - ULONG(word));
}

void cFXManagerDriver::Levels()
{
    using namespace FXReverb;
    GAIN gains[4];
    for (ULONG subType = 1; subType <= 4; ++subType)
    {
        gains[subType - 1] = UWORDToGain(Value(kTypeLevel, subType));
        Clear(kTypeLevel, subType);
    }
    WriteYWord(FX_BLOCK_R, 40, cFXEffectWords::Coefficient(gains[0]));
    WriteYWord(FX_BLOCK_R, 1, cFXEffectWords::Coefficient(gains[1]));
    WriteYWord(FX_BLOCK_R, 2, cFXEffectWords::Coefficient(gains[2]));
    WriteYWord(FX_BLOCK_R, 58, cFXEffectWords::Coefficient(gains[3]));
}

void cFXManagerDriver::EchoTimes()
{
    using namespace FXReverb;
    // Echo times arrive as 20 to 170 ms; a negative one would point far outside the line.
    const int echo1 = std::max(Step(kTypeEchoTime, 5), 0);
    const int echo2 = std::max(Step(kTypeEchoTime, 6), 0);
    Clear(kTypeEchoTime, 5);
    Clear(kTypeEchoTime, 6);
    WriteYWord(FX_BLOCK_P, 5, ULONG(cFXEffectWords::Trunc(float(echo1) * 48.0f)));
    WriteYWord(FX_BLOCK_P, 6, ULONG(cFXEffectWords::Trunc(float(echo2) * 48.0f)));
}

void cFXManagerDriver::Shape()
{
    using namespace FXReverb;
    const int step = Step(kTypeShape, 0);
    Clear(kTypeShape, 0);
    if (step < 1 || step > kShapeSteps)
    {
        DebugErrTrace(TRACE_HERE, "Shape step %d out of range", step);
        return;
    }
    const GAIN* gains = kShapeGains[step - 1];
    const ULONG early = cFXEffectWords::Coefficient(gains[0]);
    const ULONG late = cFXEffectWords::Coefficient(gains[1]);
    const ULONG tail = cFXEffectWords::Coefficient(gains[2]);
    WriteYWord(FX_BLOCK_R, 15, early);
    WriteYWord(FX_BLOCK_R, 27, late);
    WriteYWord(FX_BLOCK_R, 35, tail);
    WriteYWord(FX_BLOCK_R, 16, early);
    WriteYWord(FX_BLOCK_R, 28, late);
    WriteYWord(FX_BLOCK_R, 36, tail);
}

void cFXManagerDriver::RefDetail()
{
    using namespace FXReverb;
    const int step = Step(kTypeRefDetail, 0);
    Clear(kTypeRefDetail, 0);
    WriteYWord(FX_BLOCK_R, 38, FractionWordMinusOne(-0.03 * step));
    WriteYWord(FX_BLOCK_R, 39, FractionWordMinusOne(0.02 * step));
}

void cFXManagerDriver::DecayDiffusion()
{
    using namespace FXReverb;
    const UWORD body = UWORD(Step(kTypeDiffusion, 7));
    const UWORD tail = UWORD(Step(kTypeDiffusion, 8));
    Clear(kTypeDiffusion, 7);
    Clear(kTypeDiffusion, 8);
    WriteYWord(FX_BLOCK_R, 44, FractionWordMinusOne(-0.035 * body));
    WriteYWord(FX_BLOCK_R, 45, FractionWordMinusOne(0.035 * body));
    WriteYWord(FX_BLOCK_R, 46, FractionWordMinusOne(0.025 * body));
    WriteYWord(FX_BLOCK_R, 47, FractionWordMinusOne(-0.03 * tail));
    WriteYWord(FX_BLOCK_R, 48, FractionWordMinusOne(0.03 * tail));
}

void cFXManagerDriver::SourceDiffusion()
{
    using namespace FXReverb;
    const UWORD step = UWORD(Step(kTypeSourceDiffusion, 0));
    Clear(kTypeSourceDiffusion, 0);
    WriteYWord(FX_BLOCK_R, 0, FractionWordMinusOne(0.028 * step));
}

void cFXManagerDriver::RevModulation()
{
    using namespace FXReverb;
    const int speed = Step(kTypeModSpeed, 0);
    const int depth = Step(kTypeModDepth, 0);
    Clear(kTypeModSpeed, 0);
    Clear(kTypeModDepth, 0);
    if (speed < 1 || speed > kModulationSteps || depth < 1 || depth > kModulationSteps)
    {
        DebugErrTrace(TRACE_HERE, "Modulation speed %d or depth %d out of range", speed, depth);
        return;
    }
    const double angle = kModulationSpeedsHz[speed - 1] * 0.00013089969391666666;
    const SLONG word = cFXEffectWords::Trunc(float(float(std::sin(angle)) * 8388608.0f));
    WriteYWord(FX_BLOCK_R, 42, ULONG(word) - 1u);
    WriteYWord(FX_BLOCK_R, 43, kModulationDepths[depth - 1]);
}

void cFXManagerDriver::RevConstIni()
{
    using namespace FXReverb;
    WriteStandardConfiguration();
    WriteYWord(FX_BLOCK_P, 5, 256);
    WriteYWord(FX_BLOCK_P, 6, 512);

    const ULONG tapWords[13] = {0, 0x7FFFFF, 0x400000, 8046, 0x7FFFFF, 2012, 0, 673, 0, 1801, 0, 909, 0};
    for (UWORD i = 0; i < 13; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(40 + i), tapWords[i]);
    }
    for (UWORD i = 0; i < 29; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(53 + i), kConstantTaps[i]);
    }

    const UWORD rampWords[12] = {0, 1, 2, 15, 16, 27, 28, 35, 36, 37, 38, 39};
    const ULONG rampValues[12] = {0, 0, 0, 0x7FFFFF, 0, 0x7FFFFF, 0x7FFFFF, 0x7FFFFF, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
    {
        WriteYWord(FX_BLOCK_R, rampWords[i], rampValues[i]);
    }

    WriteYWord(FX_BLOCK_R, 41, 0x200000);
    WriteYWord(FX_BLOCK_R, 42, 2048);
    WriteXWord(FX_BLOCK_R, 41, 0x200000);
    WriteXWord(FX_BLOCK_R, 42, 2048);

    for (UWORD i = 0; i < 7; ++i)
    {
        WriteYWord(FX_BLOCK_R, UWORD(51 + i), kConstantDiffusionA[i]);
    }
    for (UWORD i = 0; i < 7; ++i)
    {
        WriteYWord(FX_BLOCK_R, UWORD(59 + i), kConstantDiffusionB[i]);
    }
}
