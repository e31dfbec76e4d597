#include "StageBox/Core/FX/FXManagerDriverPitch.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <cmath>
#include <initializer_list>

namespace FXPitchShift
{
namespace
{
enum : ULONG
{
    kPitchTypeCents = 80,
    kPitchTypeSemitones = 81,
    kPitchTypeOctave = 82,
    kPitchTypeDelay = 83,
    kPitchTypeLevel = 84,
    kPitchTypeWidth = 85,
    kPitchTypeLFOSpeed = 86,
    kPitchTypeLFODepth = 87,
    kPitchTypeLink = 88,
    kPitchTypeModOn = 89,
};

constexpr ULONG kPitchUnity = cFXEffectWords::kUnity;
constexpr int kPitchLFOSpeedSteps = 20;
const double kPitchLFOSpeedsHz[kPitchLFOSpeedSteps] = {0.1, 0.15, 0.17, 0.2, 0.25, 0.3, 0.4, 0.6, 0.8, 1.0,
                                             1.2, 1.5,  1.8,  2.0, 3.5,  4.0, 5.0, 6.0, 8.0, 10.0};

// The crossfade window between the shifter's two read heads: a raised-cosine half period over
// 64 words, from 0 towards unity.
constexpr UWORD kPitchWindowWords = 64;
constexpr double kPitchWindowStart = 3.141592654;
constexpr double kPitchWindowStep = 0.048332194676923075;
}  // namespace
}  // namespace FXPitchShift

SLONG FXPitchShift::ShiftWord(double cents)
{
    return cFXEffectWords::Trunc((std::pow(2.0, cents / 1200.0) - 1.0) * 8192.0);
}

bool FXPitchShift::SideOffset(ULONG side, UWORD left, UWORD right, UWORD& offset)
{
    if (side == kLeft)
    {
        offset = left;
        return true;
    }
    if (side == kRight)
    {
        offset = right;
        return true;
    }
    DebugErrTrace(TRACE_HERE, "unhandled ParameterSubType: %d", int(side));
    return false;
}

void cFXManagerNetObject::ProcessPitchShiftParameters(sIFXCCParameter parameter)
{
    using namespace FXPitchShift;
    switch (parameter.mParamType)
    {
    case kPitchTypeDelay:
        mDriver->PitchShiftDelayChange(parameter.mSubType);
        break;
    case kPitchTypeLevel:
        mDriver->PitchShiftLevelChange(parameter.mSubType);
        break;
    case kPitchTypeWidth:
        mDriver->PitchShiftOutputWidth();
        break;
    case kPitchTypeLFOSpeed:
        mDriver->PitchShiftLFOSpeedChange(parameter.mSubType);
        break;
    case kPitchTypeCents:
    case kPitchTypeSemitones:
    case kPitchTypeOctave:
    case kPitchTypeLFODepth:
    case kPitchTypeLink:
    case kPitchTypeModOn:
        mDriver->PitchShiftFactorChange();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "No pitch shift parameters handled: param type 0x%X", unsigned(parameter.mParamType));
        break;
    }
}

void cFXManagerDriver::PitchShiftFactorChange()
{
    using namespace FXPitchShift;
    const ULONG sides[2] = {kLeft, kRight};
    SLONG ratios[2] = {};
    SLONG depths[2] = {};
    for (int n = 0; n < 2; ++n)
    {
        const ULONG side = sides[n];
        const int cents = int(Value(kPitchTypeCents, side)) - 0x8000;
        // The program keeps the sum in 16 bits.
        const int sum = cents + 100 * Step(kPitchTypeSemitones, side) + 1200 * Step(kPitchTypeOctave, side);
        const SWORD total = SWORD(UWORD(sum));
        ratios[n] = ShiftWord(total);
        // The LFO swings the side by its depth in percent of the side's cents.
        const bool modulated = Step(kPitchTypeModOn, side) != 0;
        const UWORD depth = UWORD(Step(kPitchTypeLFODepth, side));
        depths[n] = ShiftWord(modulated ? double(cents) * depth / 100.0 : 0.0);
        for (ULONG type : {kPitchTypeCents, kPitchTypeSemitones, kPitchTypeOctave, kPitchTypeLFODepth, kPitchTypeModOn})
        {
            Clear(type, side);
        }
    }
    const bool linked = Step(kPitchTypeLink, 0) != 0;
    Clear(kPitchTypeLink, 0);

    WriteYWord(FX_BLOCK_P, 50, ULONG(ratios[0]));
    WriteYWord(FX_BLOCK_P, 51, ULONG(linked ? ratios[0] : ratios[1]));
    WriteYWord(FX_BLOCK_R, 70, ULONG(depths[0]));
    WriteYWord(FX_BLOCK_R, 73, ULONG(depths[1]));
}

void cFXManagerDriver::PitchShiftDelayChange(ULONG side)
{
    using namespace FXPitchShift;
    const UWORD value = Value(kPitchTypeDelay, side);
    Clear(kPitchTypeDelay, side);
    UWORD offset = 0;
    if (SideOffset(side, 2, 26, offset))
    {
        WriteYWord(FX_BLOCK_P, offset, value);
    }
}

void cFXManagerDriver::PitchShiftLevelChange(ULONG side)
{
    using namespace FXPitchShift;
    const UWORD value = Value(kPitchTypeLevel, side);
    Clear(kPitchTypeLevel, side);
    UWORD offset = 0;
    if (SideOffset(side, 64, 65, offset))
    {
        // Value 0 is off; UWORDToGain reads it so and the coefficient of off is 0.
        WriteYWord(FX_BLOCK_R, offset, cFXEffectWords::Coefficient(UWORDToGain(value)));
    }
}

void cFXManagerDriver::PitchShiftOutputWidth()
{
    using namespace FXPitchShift;
    const int step = Step(kPitchTypeWidth, 0);
    Clear(kPitchTypeWidth, 0);
    GAIN direct = 0;
    GAIN cross = 0;
    if (!cFXEffectWords::WidthGains(step, direct, cross))
    {
        DebugErrTrace(TRACE_HERE, "Width step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, 66, cFXEffectWords::Coefficient(direct));
    WriteYWord(FX_BLOCK_R, 67, cFXEffectWords::Coefficient(cross));
}

void cFXManagerDriver::PitchShiftLFOSpeedChange(ULONG side)
{
    using namespace FXPitchShift;
    const int step = Step(kPitchTypeLFOSpeed, side);
    Clear(kPitchTypeLFOSpeed, side);
    UWORD offset = 0;
    if (!SideOffset(side, 69, 72, offset))
    {
        return;
    }
    if (step < 1 || step > kPitchLFOSpeedSteps)
    {
        DebugErrTrace(TRACE_HERE, "LFO speed step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, offset, cFXEffectWords::SineIncrementWord(kPitchLFOSpeedsHz[step - 1]));
}

void cFXManagerDriver::PitchShiftConstIni()
{
    using namespace FXPitchShift;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, RegionWord(6));
    WriteXWord(FX_BLOCK_K, 3, RegionWord(2));
    WriteXWord(FX_BLOCK_K, 4, RegionWord(4));
    WriteXWord(FX_BLOCK_K, 5, RegionWord(5));
    WriteXWord(FX_BLOCK_K, 6, RegionWord(3));
    WriteXWord(FX_BLOCK_K, 7, RegionWord(3) + 8192);
    WriteXWord(FX_BLOCK_K, 8, RegionWord(7));
    WriteXWord(FX_BLOCK_K, 9, RegionWord(7) + 2048);

    // The left side's words, then the right side's; what the program makes of -1 and 256 is its
    // own.
    WriteYWord(FX_BLOCK_P, 2, 0);
    WriteYWord(FX_BLOCK_P, 3, 0xFFFFFFFF);
    WriteYWord(FX_BLOCK_P, 4, 256);
    WriteYWord(FX_BLOCK_R, 64, kPitchUnity);
    WriteYWord(FX_BLOCK_P, 26, 0);
    WriteYWord(FX_BLOCK_P, 27, 0xFFFFFFFF);
    WriteYWord(FX_BLOCK_P, 28, 256);
    WriteYWord(FX_BLOCK_R, 65, kPitchUnity);
    for (UWORD offset : {11, 35, 12, 13, 36, 37})
    {
        WriteYWord(FX_BLOCK_P, offset, 0);
    }
    WriteYWord(FX_BLOCK_R, 66, kPitchUnity);
    WriteYWord(FX_BLOCK_R, 67, 0);
    WriteYWord(FX_BLOCK_P, 48, 0);
    WriteYWord(FX_BLOCK_P, 49, kPitchUnity);
    // The two LFOs start from the same words in both memories.
    WriteYWord(FX_BLOCK_R, 68, 0x200000);
    WriteYWord(FX_BLOCK_R, 69, 2048);
    WriteXWord(FX_BLOCK_R, 68, 0x200000);
    WriteXWord(FX_BLOCK_R, 69, 2048);
    WriteYWord(FX_BLOCK_P, 52, 0);
    WriteYWord(FX_BLOCK_P, 53, kPitchUnity);
    WriteYWord(FX_BLOCK_R, 71, 0x200000);
    WriteYWord(FX_BLOCK_R, 72, 2048);
    WriteXWord(FX_BLOCK_R, 71, 0x200000);
    WriteXWord(FX_BLOCK_R, 72, 2048);

    for (UWORD i = 0; i < kPitchWindowWords; ++i)
    {
        const double angle = kPitchWindowStart + i * kPitchWindowStep;
        const ULONG word = ULONG(cFXEffectWords::Trunc((std::cos(angle) + 1.0) * 0.5 * 8388608.0));
        WriteYWord(FX_BLOCK_R, i, word);
        WriteXWord(FX_BLOCK_R, i, word);
    }
}
