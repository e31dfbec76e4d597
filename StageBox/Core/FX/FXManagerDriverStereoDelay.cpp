#include "StageBox/Core/FX/FXManagerDriverStereoDelay.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXTapUtility.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <algorithm>

namespace FXStereoDelay
{
namespace
{
enum : ULONG
{
    kStereoMode = 25,
    kStereoRegen = 26,
    kStereoWidth = 27,
    kStereoLink = 32,
    kStereoLeft = 91,
    kStereoRight = 92,

    kBeatLockGlobal = 180,
    kBeatDelay = 215,
    kBeatMode = 216,
    kBeatRegen = 217,
    kBeatWidth = 218,
    kBeatInHPF = 219,
    kBeatInLPF = 220,
    kBeatDampFreq = 221,
    kBeatDampSlope = 222,
    kBeatLink = 223,
    kBeatNote = 224,
    kBeatBPMMode = 225,
    kBeatNoteMode = 226,

    kBeatLeft = 89,
    kBeatRight = 90,
};

constexpr ULONG kStereoUnity = cFXEffectWords::kUnity;

ULONG StereoTimeSamples(UWORD value)
{
    return ULONG(std::max<SLONG>(0, cFXEffectWords::Trunc(UWORDToTime(value) * 1000.0 * 48.0)));
}

UBYTE NoteStep(UWORD value)
{
    // Outside 0 to 14 the tap utility traces the note and takes a quarter.
    return UBYTE(std::min(std::max(IFXOffsetStep(value), 0), 255));
}
}  // namespace
}  // namespace FXStereoDelay

void cFXManagerNetObject::ProcessStereoBeatDelayParameters(sIFXCCParameter parameter)
{
    using namespace FXStereoDelay;
    if (parameter.mParamType >= kBeatDelay && parameter.mParamType <= kBeatBPMMode)
    {
        mDriver->StereoBeatDelayParamChanged();
    }
    else if (parameter.mParamType == kBeatLockGlobal || parameter.mParamType == kBeatNoteMode)
    {
        FamilyUnit().ClearParameterChanged(parameter.mParamType, parameter.mSubType);
    }
}

void cFXManagerNetObject::ProcessStereoDelayParameters(sIFXCCParameter parameter)
{
    using namespace FXStereoDelay;
    switch (parameter.mParamType)
    {
    case kStereoMode:
    case kStereoLink:
    case kStereoRight:
        mDriver->StereoDelayTime();
        break;
    case kStereoLeft:
        mDriver->StereoDelayTime();
        mDriver->StereoDelayRegen();
        break;
    case kStereoRegen:
        mDriver->StereoDelayRegen();
        break;
    case kStereoWidth:
        mDriver->StereoDelayOutputWidth();
        break;
    default:
        break;
    }
}

void cFXManagerDriver::WriteStereoFeedbackTap(bool first)
{
    using namespace FXStereoDelay;
    WriteYWord(FX_BLOCK_R, 4, 0);
    WriteYWord(FX_BLOCK_R, 5, 0);
    WriteYWord(FX_BLOCK_R, first ? 4 : 5, kStereoUnity);
}

void cFXManagerDriver::WriteStereoRegeneration(int step)
{
    using namespace FXStereoDelay;
    GAIN gain = 0;
    if (!cFXEffectWords::RegenerationGain(step, gain))
    {
        DebugErrTrace(TRACE_HERE, "Delay Regen step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, 6, cFXEffectWords::Coefficient(gain));
}

void cFXManagerDriver::WriteStereoWidth(int step)
{
    using namespace FXStereoDelay;
    GAIN direct = 0;
    GAIN cross = 0;
    if (!cFXEffectWords::WidthGains(step, direct, cross))
    {
        DebugErrTrace(TRACE_HERE, "Delay Width step %d out of range", step);
        return;
    }
    WriteYWord(FX_BLOCK_R, 2, cFXEffectWords::Coefficient(direct));
    WriteYWord(FX_BLOCK_R, 3, cFXEffectWords::Coefficient(cross));
}

void cFXManagerDriver::StereoDelayTime()
{
    using namespace FXStereoDelay;
    const eRampState ramp = Unit().NewOffsetRampState();
    const ULONG left = StereoTimeSamples(Value(kStereoLeft, 0));
    const ULONG right = Step(kStereoLink, 0) != 0 ? left : StereoTimeSamples(Value(kStereoRight, 0));
    const bool mode = Step(kStereoMode, 0) != 0;

    if (!GlideDelayPair(ramp, left, right, {1, 4, 2, 5}))
        return;
    WriteYWord(FX_BLOCK_P, 8, left);
    WriteYWord(FX_BLOCK_P, 9, left);
    WriteYWord(FX_BLOCK_P, 10, right);
    WriteYWord(FX_BLOCK_P, 11, right);
    WriteStereoFeedbackTap((!mode && right < left) || (mode && left < right));
    Clear(kStereoLeft, 0);
    Clear(kStereoRight, 0);
    Clear(kStereoMode, 0);
    Clear(kStereoLink, 0);
}

void cFXManagerDriver::StereoDelayRegen()
{
    using namespace FXStereoDelay;
    const int step = Step(kStereoRegen, 0);
    Clear(kStereoRegen, 0);
    WriteStereoRegeneration(step);
}

void cFXManagerDriver::StereoDelayOutputWidth()
{
    using namespace FXStereoDelay;
    const int step = Step(kStereoWidth, 0);
    Clear(kStereoWidth, 0);
    WriteStereoWidth(step);
}

void cFXManagerDriver::StereoBeatDelayParamChanged()
{
    using namespace FXStereoDelay;
    const int regen = Step(kBeatRegen, 0);
    const UWORD leftMs = Value(kBeatDelay, kBeatLeft);
    const UWORD rightMs = Value(kBeatDelay, kBeatRight);
    const bool mode = Step(kBeatMode, 0) != 0;
    const bool linked = Step(kBeatLink, 0) != 0;
    const int width = Step(kBeatWidth, 0);
    const UWORD lowPass = Value(kBeatInLPF, 0);
    const UWORD highPass = Value(kBeatInHPF, 0);
    const UWORD dampFrequency = Value(kBeatDampFreq, 0);
    const UWORD dampSlope = Value(kBeatDampSlope, 0);
    const bool tempoMode = Step(kBeatBPMMode, 0) != 0;
    const UBYTE leftNote = NoteStep(Value(kBeatNote, kBeatLeft));
    const UBYTE rightNote = NoteStep(Value(kBeatNote, kBeatRight));

    Unit().SetPEQFreq(0, highPass);
    Unit().SetPEQFreq(1, lowPass);
    Unit().SetPEQFreq(2, dampFrequency);
    Unit().SetPEQGain(2, cFXEffectWords::NegatedSlopeGain(dampSlope));
    WriteStereoWidth(width);
    WriteStereoRegeneration(regen);

    ULONG left = 0;
    ULONG right = 0;
    if (!tempoMode)
    {
        left = cFXTapUtility::MsToSamples(leftMs);
        right = cFXTapUtility::MsToSamples(rightMs);
    }
    else
    {
        const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(leftMs);
        left = cFXTapUtility::BPMToSamples(bpm, leftNote);
        right = cFXTapUtility::BPMToSamples(bpm, rightNote);
    }
    const ULONG shown = linked ? left : right;
    // Long notes at slow tempos do not fit the delay memory: that side keeps its pointers.
    const bool writeLeft = left <= cFXEffectWords::kMaxDelaySamples;
    const bool writeRight = shown <= cFXEffectWords::kMaxDelaySamples;

    switch (Unit().NewOffsetRampState())
    {
    case RAMP_STATE_FIRST:
        if (writeLeft)
        {
            WriteYWord(FX_BLOCK_P, 1, left);
            WriteYWord(FX_BLOCK_R, 0, kStereoUnity);
        }
        if (writeRight)
        {
            WriteYWord(FX_BLOCK_P, 4, shown);
            WriteYWord(FX_BLOCK_R, 1, kStereoUnity);
        }
        return;
    case RAMP_STATE_THIRD:
        if (writeLeft)
        {
            WriteYWord(FX_BLOCK_P, 2, left);
            WriteYWord(FX_BLOCK_R, 0, 0);
        }
        if (writeRight)
        {
            WriteYWord(FX_BLOCK_P, 5, shown);
            WriteYWord(FX_BLOCK_R, 1, 0);
        }
        return;
    case RAMP_STATE_FINISHED:
        Unit().ConditionalIdle();
        break;
    case RAMP_STATE_IMMEDIATE:
        if (writeLeft)
        {
            WriteYWord(FX_BLOCK_P, 1, left);
            WriteYWord(FX_BLOCK_P, 2, left);
            WriteYWord(FX_BLOCK_R, 0, 0);
        }
        if (writeRight)
        {
            WriteYWord(FX_BLOCK_P, 4, shown);
            WriteYWord(FX_BLOCK_P, 5, shown);
            WriteYWord(FX_BLOCK_R, 1, 0);
        }
        break;
    default:
        return;
    }
    if (writeLeft)
    {
        WriteYWord(FX_BLOCK_P, 8, left);
        WriteYWord(FX_BLOCK_P, 9, left);
    }
    if (writeRight)
    {
        WriteYWord(FX_BLOCK_P, 10, shown);
        WriteYWord(FX_BLOCK_P, 11, shown);
    }
    WriteStereoFeedbackTap((!mode && shown < left) || (mode && left < shown));

    Clear(kBeatDelay, kBeatLeft);
    Clear(kBeatDelay, kBeatRight);
    Clear(kBeatMode, 0);
    Clear(kBeatLink, 0);
    Clear(kBeatWidth, 0);
    Clear(kBeatRegen, 0);
    Clear(kBeatInLPF, 0);
    Clear(kBeatInHPF, 0);
    Clear(kBeatDampFreq, 0);
    Clear(kBeatDampSlope, 0);
    Clear(kBeatBPMMode, 0);
    Clear(kBeatNote, kBeatLeft);
    Clear(kBeatNote, kBeatRight);
}

void cFXManagerDriver::StereoDelayConstIni()
{
    using namespace FXStereoDelay;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, 0);
    WriteXWord(FX_BLOCK_K, 3, 0);
    WriteXWord(FX_BLOCK_K, 4, 0);
    WriteXWord(FX_BLOCK_K, 5, RegionWord(4));
    WriteXWord(FX_BLOCK_K, 6, RegionWord(5));
    for (UWORD offset = 7; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
    const ULONG parameters[12] = {RegionStart(), 768,         4096, RegionEnd(), 2816,   0x6000,
                                  RegionStart(), RegionEnd(), 4096, 4096,        0x6000, 0x6000};
    for (UWORD i = 0; i < 12; ++i)
    {
        WriteYWord(FX_BLOCK_P, i, parameters[i]);
    }
    const ULONG ramp[7] = {0, 0, kStereoUnity, 0, 0, 0, 0};
    for (UWORD i = 0; i < 7; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, ramp[i]);
    }
}

// The beat delay's code image takes the same constants.
void cFXManagerDriver::StereoBeatDelayConstIni()
{
    StereoDelayConstIni();
}
