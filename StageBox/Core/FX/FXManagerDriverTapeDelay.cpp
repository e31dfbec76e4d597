#include "StageBox/Core/FX/FXManagerDriverTapeDelay.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/FXTapUtility.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <algorithm>
#include <cmath>

namespace FXTapeDelay
{
namespace
{
enum : ULONG
{
    kTapeInputGain = 181,
    kTapeDelayV1 = 182,
    kTapeDelayV2 = 183,
    kTapeDelayV3 = 184,
    kTapeRampSpeed = 185,
    kTapeTapMode = 186,
    kTapeRegen = 187,
    kTapeMode = 188,
    kTapeWidth = 189,
    kTapeLink = 190,
    kTapeInHPF = 191,
    kTapeInLPF = 192,
    kTapeHFDampFreq = 193,
    kTapeHFDampSlope = 194,
    kTapeLFDampFreq = 195,
    kTapeLFDampSlope = 196,
    kTapeWow = 197,
    kTapeNoteV1 = 198,
    kTapeNoteV3 = 200,
    kTapeBPMMode = 201,

    kTapeLeft = 85,
    kTapeRight = 86,
};

constexpr ULONG kTapeUnity = cFXEffectWords::kUnity;

// Heads V1, V2 and V3 sounding in each tap mode 1 to 7.
const bool kTapeHeads[7][3] = {
    {true, false, false}, {false, true, false}, {false, false, true}, {false, true, true},
    {true, true, false},  {true, false, true},  {true, true, true},
};

bool IsTapeSlotParameter(ULONG type)
{
    return type >= kTapeInputGain && type <= kTapeBPMMode;
}
}  // namespace
}  // namespace FXTapeDelay

float FXTapeDelay::InputGain(int step)
{
    if (step <= -1)
    {
        return 0.112201184f + (0.022387212f - 0.112201184f) / -14.0f * float(step + 1);
    }
    return 0.125f + (0.7f - 0.125f) / 15.0f * float(step);
}

void cFXManagerNetObject::ProcessTapeDelayParameters(sIFXCCParameter parameter)
{
    using namespace FXTapeDelay;
    if (!IsTapeSlotParameter(parameter.mParamType))
    {
        DebugErrTrace(TRACE_HERE, "No Tape Delay parameters handled: param type 0x%X", unsigned(parameter.mParamType));
        return;
    }
    mDriver->TapeDelayParamChanged();
}

void cFXManagerDriver::TapeDelayParamChanged()
{
    using namespace FXTapeDelay;
    const int inputGain = Step(kTapeInputGain, 0);
    const int rampSpeed = Step(kTapeRampSpeed, 0);
    const int tapMode = Step(kTapeTapMode, 0);
    const int regen = Step(kTapeRegen, 0);
    const int width = Step(kTapeWidth, 0);
    const bool linked = Step(kTapeLink, 0) != 0;
    const bool tempoMode = Step(kTapeBPMMode, 0) != 0;
    const int wow = Step(kTapeWow, 0);
    // "Delay Mode" changes no word: the feedback always follows the first heads.
    for (ULONG type = kTapeInputGain; type <= kTapeBPMMode; ++type)
    {
        if ((type >= kTapeDelayV1 && type <= kTapeDelayV3) || (type >= kTapeNoteV1 && type <= kTapeNoteV3))
        {
            Clear(type, kTapeLeft);
            Clear(type, kTapeRight);
        }
        else
        {
            Clear(type, 0);
        }
    }

    Unit().SetPEQFreq(0, Value(kTapeInHPF, 0));
    Unit().SetPEQFreq(1, Value(kTapeInLPF, 0));
    Unit().SetPEQFreq(2, Value(kTapeHFDampFreq, 0));
    Unit().SetPEQGain(2, cFXEffectWords::NegatedSlopeGain(Value(kTapeHFDampSlope, 0)));
    Unit().SetPEQFreq(3, Value(kTapeLFDampFreq, 0));
    Unit().SetPEQGain(3, cFXEffectWords::NegatedSlopeGain(Value(kTapeLFDampSlope, 0)));

    GAIN direct = 0;
    GAIN cross = 0;
    const bool widthValid = cFXEffectWords::WidthGains(width, direct, cross);
    GAIN regenGain = 0;
    const bool regenValid = cFXEffectWords::RegenerationGain(regen, regenGain);

    const double decay = std::exp(-1.0 / (double(float(rampSpeed) * 0.001f) * 48000.0));
    const ULONG smoothing = ULONG(cFXEffectWords::Trunc(float(float(1.0 - decay) * 8388608.0f)));

    const bool* heads = (tapMode >= 1 && tapMode <= 7) ? kTapeHeads[tapMode - 1] : nullptr;
    ULONG enables[3];
    for (int head = 0; head < 3; ++head)
    {
        enables[head] = heads != nullptr && heads[head] ? kTapeUnity : 0;
    }

    ULONG lengths[2][3];
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(Value(kTapeDelayV1, kTapeLeft));
    for (int side = 0; side < 2; ++side)
    {
        const ULONG subType = (side == 0 || linked) ? kTapeLeft : kTapeRight;
        for (int head = 0; head < 3; ++head)
        {
            if (tempoMode)
            {
                const int note = std::min(std::max(IFXOffsetStep(Value(kTapeNoteV1 + head, subType)), 0), 255);
                lengths[side][head] = cFXTapUtility::BPMToSamples(bpm, UBYTE(note));
            }
            else
            {
                lengths[side][head] = cFXTapUtility::MsToSamples(Value(kTapeDelayV1 + head, subType));
            }
        }
    }

    for (int side = 0; side < 2; ++side)
    {
        for (int head = 0; head < 3; ++head)
        {
            // A head longer than the delay memory keeps its previous length.
            if (lengths[side][head] <= cFXEffectWords::kMaxDelaySamples)
            {
                WriteYWord(FX_BLOCK_P, UWORD(9 * side + 3 * head), lengths[side][head]);
            }
        }
    }
    for (UWORD word = 1; word <= 16; word += 3)
    {
        WriteYWord(FX_BLOCK_P, word, smoothing);
    }
    for (UWORD head = 0; head < 3; ++head)
    {
        WriteYWord(FX_BLOCK_R, head, enables[head]);
    }
    for (UWORD head = 0; head < 3; ++head)
    {
        WriteYWord(FX_BLOCK_R, UWORD(3 + head), enables[head]);
    }
    WriteYWord(FX_BLOCK_R, 6, 0);
    WriteYWord(FX_BLOCK_R, 7, 0);
    WriteYWord(FX_BLOCK_R, lengths[1][0] >= lengths[0][0] ? 7 : 6, kTapeUnity);

    if (regenValid)
    {
        WriteYWord(FX_BLOCK_R, 8, cFXEffectWords::Coefficient(regenGain));
    }
    if (widthValid)
    {
        WriteYWord(FX_BLOCK_R, 9, cFXEffectWords::Coefficient(direct));
        WriteYWord(FX_BLOCK_R, 10, cFXEffectWords::Coefficient(cross));
    }
    WriteYWord(FX_BLOCK_R, 11, ULONG(cFXEffectWords::Trunc(InputGain(inputGain) * 8388608.0f)));
    WriteYWord(FX_BLOCK_R, 19, ULONG(cFXEffectWords::Trunc(float(float(wow) * 0.1f) * 8388607.0f)));
}

void cFXManagerDriver::TapeDelayConstIni()
{
    using namespace FXTapeDelay;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, RegionWord(2));
    WriteXWord(FX_BLOCK_K, 3, RegionWord(3));
    WriteXWord(FX_BLOCK_K, 4, 0);
    WriteXWord(FX_BLOCK_K, 5, RegionWord(4));
    WriteXWord(FX_BLOCK_K, 6, RegionWord(5));
    for (UWORD offset = 7; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
    for (UWORD head = 0; head < 6; ++head)
    {
        WriteYWord(FX_BLOCK_P, UWORD(3 * head), 16385);
        WriteYWord(FX_BLOCK_P, UWORD(3 * head + 1), 17458);
        WriteYWord(FX_BLOCK_P, UWORD(3 * head + 2), head < 3 ? RegionStart() : RegionEnd());
    }
    const ULONG parameters[7] = {RegionStart(), RegionEnd(), 112440, 896, 112440, 0, kTapeUnity};
    for (UWORD i = 0; i < 7; ++i)
    {
        WriteYWord(FX_BLOCK_P, UWORD(18 + i), parameters[i]);
    }
    const ULONG ramp[17] = {kTapeUnity, 0, 0, kTapeUnity, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x099999, 0x00CCCC, 0xF8CCCD, 0};
    for (UWORD i = 0; i < 17; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, ramp[i]);
    }
    WriteYWord(FX_BLOCK_R, 17, 0x200000);
    WriteYWord(FX_BLOCK_R, 18, 112440);
    WriteXWord(FX_BLOCK_R, 17, 0x200000);
    WriteXWord(FX_BLOCK_R, 18, 112440);
    WriteYWord(FX_BLOCK_R, 19, 0);
}
