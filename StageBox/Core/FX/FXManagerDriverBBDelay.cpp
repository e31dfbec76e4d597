#include "StageBox/Core/FX/FXManagerDriverBBDelay.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXTapUtility.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <algorithm>

namespace FXBBDelay
{
namespace
{
enum : ULONG
{
    kBBLockGlobal = 180,
    kBBDelay = 202,
    kBBRegen = 203,
    kBBWidth = 204,
    kBBLink = 205,
    kBBInHPF = 206,
    kBBInLPF = 207,
    kBBHFDampFreq = 208,
    kBBLFDampFreq = 209,
    kBBNote = 210,
    kBBBPMMode = 211,
    kBBDistMode = 212,
    kBBEQMode = 213,
    kBBNoteMode = 214,

    kBBLeft = 87,
    kBBRight = 88,
};

constexpr ULONG kBBUnity = cFXEffectWords::kUnity;
constexpr UBYTE kBandLowShelf = 1;
constexpr UBYTE kBandHighShelf = 2;
constexpr UBYTE kBandLowPass = 3;
constexpr UBYTE kBandHighPass = 4;

constexpr int kBBRegenSteps = 27;
const GAIN kBBRegenGains[kBBRegenSteps] = {-32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792,
                                           -1536,  -1280, -1152, -1024, -896,  -768,  -640,  -512,  -448,
                                           -384,   -256,  -128,  0,     128,   256,   384,   512,   640};
}  // namespace
}  // namespace FXBBDelay

void cFXManagerNetObject::ProcessBBDelayParameters(sIFXCCParameter parameter)
{
    using namespace FXBBDelay;
    if (parameter.mParamType >= kBBDelay && parameter.mParamType <= kBBEQMode)
    {
        mDriver->BBDelayParamChanged();
    }
    else if (parameter.mParamType == kBBLockGlobal || parameter.mParamType == kBBNoteMode)
    {
        FamilyUnit().ClearParameterChanged(parameter.mParamType, parameter.mSubType);
    }
    else
    {
        DebugErrTrace(TRACE_HERE, "No BBDelay parameters handled: param type 0x%X", unsigned(parameter.mParamType));
    }
}

// Mode 0 and 1 shelve the band by -0.1875 and -0.75 dB; mode 2 turns it into a filter at its
// frequency; another mode leaves the band's type and gain.
void cFXManagerDriver::SetBBDelayDampingBand(UBYTE band, int mode, UBYTE shelfType)
{
    using namespace FXBBDelay;
    switch (mode)
    {
    case 0:
    case 1:
        Unit().SetPEQType(band, shelfType);
        Unit().SetPEQGain(band, GainToUWORD(mode == 0 ? -48 : -192));
        break;
    case 2:
        Unit().SetPEQType(band, shelfType == kBandLowShelf ? kBandHighPass : kBandLowPass);
        Unit().SetPEQGain(band, 0x8000);
        break;
    default:
        break;
    }
}

void cFXManagerDriver::BBDelayParamChanged()
{
    using namespace FXBBDelay;
    const UWORD leftMs = Value(kBBDelay, kBBLeft);
    const UWORD rightMs = Value(kBBDelay, kBBRight);
    const int regen = Step(kBBRegen, 0);
    const int width = Step(kBBWidth, 0);
    const bool linked = Step(kBBLink, 0) != 0;
    const UWORD highPass = Value(kBBInHPF, 0);
    const UWORD lowPass = Value(kBBInLPF, 0);
    const UWORD highDamp = Value(kBBHFDampFreq, 0);
    const UWORD lowDamp = Value(kBBLFDampFreq, 0);
    const bool character = Step(kBBDistMode, 0) != 0;
    const int lowMode = Step(kBBEQMode, kBBLeft);
    const int highMode = Step(kBBEQMode, kBBRight);
    const bool tempoMode = Step(kBBBPMMode, 0) != 0;
    const int leftNote = std::min(std::max(Step(kBBNote, kBBLeft), 0), 255);
    const int rightNote = std::min(std::max(Step(kBBNote, kBBRight), 0), 255);
    for (ULONG type : {kBBRegen, kBBWidth, kBBLink, kBBInHPF, kBBInLPF, kBBHFDampFreq, kBBLFDampFreq, kBBDistMode,
                       kBBBPMMode})
    {
        Clear(type, 0);
    }
    for (ULONG type : {kBBDelay, kBBEQMode, kBBNote})
    {
        Clear(type, kBBLeft);
        Clear(type, kBBRight);
    }

    Unit().SetPEQFreq(0, highPass);
    Unit().SetPEQFreq(1, lowPass);
    SetBBDelayDampingBand(3, lowMode, kBandLowShelf);
    SetBBDelayDampingBand(2, highMode, kBandHighShelf);
    Unit().SetPEQFreq(2, highDamp);
    Unit().SetPEQFreq(3, lowDamp);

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
        left = cFXTapUtility::BPMToSamples(bpm, UBYTE(leftNote));
        right = cFXTapUtility::BPMToSamples(bpm, UBYTE(rightNote));
    }
    if (linked)
    {
        right = left;
    }

    // A voice longer than the unit's quarter of the delay memory (a recalled note the tempo does
    // not allow) keeps every pointer it had: written, it would point into a neighbour unit's
    // delay memory and spoil the delays running there.
    if (left <= cFXEffectWords::kMaxDelaySamples)
    {
        WriteYWord(FX_BLOCK_P, 0, left);
    }
    if (right <= cFXEffectWords::kMaxDelaySamples)
    {
        WriteYWord(FX_BLOCK_P, 3, right);
    }
    if (left <= cFXEffectWords::kMaxDelaySamples)
    {
        WriteYWord(FX_BLOCK_P, 18, left);
        WriteYWord(FX_BLOCK_P, 19, left);
    }
    if (right <= cFXEffectWords::kMaxDelaySamples)
    {
        WriteYWord(FX_BLOCK_P, 20, right);
        WriteYWord(FX_BLOCK_P, 21, right);
    }

    WriteYWord(FX_BLOCK_R, 0, 0);
    WriteYWord(FX_BLOCK_R, 1, 0);
    WriteYWord(FX_BLOCK_R, right < left ? 0 : 1, kBBUnity);

    if (regen >= 1 && regen <= kBBRegenSteps)
    {
        WriteYWord(FX_BLOCK_R, 2, cFXEffectWords::Coefficient(kBBRegenGains[regen - 1]));
    }
    else
    {
        DebugErrTrace(TRACE_HERE, "Delay Regen step %d out of range", regen);
    }
    GAIN direct = 0;
    GAIN cross = 0;
    if (cFXEffectWords::WidthGains(width, direct, cross))
    {
        WriteYWord(FX_BLOCK_R, 3, cFXEffectWords::Coefficient(direct));
        WriteYWord(FX_BLOCK_R, 4, cFXEffectWords::Coefficient(cross));
    }
    else
    {
        DebugErrTrace(TRACE_HERE, "Delay Width step %d out of range", width);
    }
    WriteYWord(FX_BLOCK_R, 5, character ? 0x666666 : 0x333333);
    WriteYWord(FX_BLOCK_R, 6, character ? 0x140000 : 0x280000);
}

void cFXManagerDriver::BBDelayConstIni()
{
    using namespace FXBBDelay;
    WriteDelayKHead();
    const ULONG parameters[22] = {0x4001,   0xAD,     RegionStart(), 0x4001,   0xAD,        RegionEnd(),
                                  0x259DB2, 0xFFFFF8, 8,             0xD730E8, 0x100000,    0x071C71,
                                  0x2CE147, 0xFFFFF8, 8,             0x3D1062, RegionStart(), RegionEnd(),
                                  0x4001,   0,        0x4001,        0};
    for (UWORD i = 0; i < 22; ++i)
    {
        WriteYWord(FX_BLOCK_P, i, parameters[i]);
    }
    for (UWORD i = 0; i <= 4; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, 0);
    }
    WriteYWord(FX_BLOCK_R, 5, 0x100000);
    WriteYWord(FX_BLOCK_R, 6, 0x100000);
}
