#include "StageBox/Core/FX/FXManagerDriverNonReverb.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"

#include <algorithm>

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
