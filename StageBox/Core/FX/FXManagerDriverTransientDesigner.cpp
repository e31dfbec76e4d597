#include "StageBox/Core/FX/FXManagerDriverTransientDesigner.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManagerDriverTapeDelay.h"
#include "StageBox/Core/FX/FXManager.h"

#include <algorithm>

namespace FXTransientDesigner
{
namespace
{
enum : ULONG
{
    kTransientPreGain = 136,
    kTransientAttack = 137,
    kTransientSustain = 138,
    kTransientOutputGain = 139,
    kTransientIn = 140,
    kTransientTranCont = 141,
    kTransientStereoLink = 142,

    kTransientChannel1 = 67,
    kTransientChannel2 = 68,
};

constexpr ULONG kTransientUnity = cFXEffectWords::kUnity;
constexpr int kTransientGainSteps = 15;
constexpr int kTransientSustainSteps = 24;

enum : UBYTE
{
    kTransientAttackSet = 0,
    kTransientSustainSet = 9,
    kTransientGainTerm = 7,  // c8 of a set
    kTransientSetEnd = 8,    // c9
    kTransientSustainGainWord = 18,
    kTransientSustainBaseWord = 19,
    kTransientPreGainWord = 20,
    kTransientOutputGainWord = 21,
};

// c1 to c7 of the two detector sets; c8 is the section's term and c9 its own.
const float kTransientFastSet[7] = {0.136f, 0.02932f, 0.993f, 0.02062f, 0.0184f, 0.010362601f, 0.00041657986f};
const float kTransientSlowSet[7] = {0.019254f, 0.001963f, 0.094f, 0.007158f, 0.05f, 0.06708804f, 0.003466201f};

// Per channel, as a program load leaves them until the parameters replace them.
const ULONG kTransientParameterLoadWords[16] = {
    0,        0x034A51, 0x00221D, 0x181278, 0x00221D, 0x00A582, 0xFD4FE0, 0x004430,
    0xFD4FE0, 0x004430, 0x02A39A, 0x000B60, 0x007194, 0x000123, 0xFDFCBA, 0x7FFFFF,
};
const ULONG kTransientLoadSetWords[kSetWords] = {
    0x116872, 0x03C0C1, 0x7F1A9F, 0x02A3AD, 0x066666, 0x01538F, 0x0016BF, 0x6B020C, 0x100000,
};
const ULONG kTransientLoadGainWords[4] = {0x1C8B43, 0x081385, 0x100000, 0x100000};

ULONG TransientWord(float x)
{
    return ULONG(cFXEffectWords::FractionWord(x));
}

void WriteTransientSet(ULONG* ramp, const float (&set)[7], float term, float end)
{
    for (int c = 0; c < 7; ++c)
    {
        ramp[c] = TransientWord(set[c]);
    }
    ramp[kTransientGainTerm] = TransientWord(term);
    ramp[kTransientSetEnd] = TransientWord(end);
}

// A step held to its type's range; the unit keeps values inside, so one outside is a fault.
int TransientLimitedStep(int step, int limit, const char* name)
{
    if (step < -limit || step > limit)
    {
        DebugErrTrace(TRACE_HERE, "Transient %s step out of range = %d", name, step);
        return std::min(std::max(step, -limit), limit);
    }
    return step;
}
}  // namespace
}  // namespace FXTransientDesigner

void cFXManagerNetObject::ProcessTransientDesignerParameters(sIFXCCParameter parameter)
{
    using namespace FXTransientDesigner;
    if (parameter.mParamType < kTransientPreGain || parameter.mParamType > kTransientStereoLink)
    {
        DebugErrTrace(TRACE_HERE, "No Transient parameters handled: param type 0x%X", unsigned(parameter.mParamType));
        return;
    }
    mDriver->TransientDesignerParamChanged();
}

void FXTransientDesigner::TransientDesignerPrePostGain(int preGain, int outputGain, sChannelWords& words)
{
    words.mRamp[kTransientPreGainWord] = TransientWord(FXTapeDelay::InputGain(preGain));
    words.mRamp[kTransientOutputGainWord] = TransientWord(FXTapeDelay::InputGain(outputGain));
}

void FXTransientDesigner::TransientDesignerAttackGain(int attack, sChannelWords& words)
{
    // The sums keep the order the terms were tuned in: single precision rounds each step.
    if (attack < 0)
    {
        const float term = (float(attack + 1) * 0.006415284f + 0.112201184f - 0.112201184f) / 0.043f * 0.0625f;
        WriteTransientSet(words.mRamp + kTransientAttackSet, kTransientFastSet, term, 0.112201184f);
    }
    else
    {
        const float term = (float(attack) * 0.038333334f + 0.125f - 0.125f) / 0.043f * 0.03125f;
        WriteTransientSet(words.mRamp + kTransientAttackSet, kTransientSlowSet, term, 0.125f);
    }
}

void FXTransientDesigner::TransientDesignerHandleSustainAttackSignal(int sustain, sChannelWords& words)
{
    if (sustain > 0)
    {
        WriteTransientSet(words.mRamp + kTransientSustainSet, kTransientFastSet, -0.083921f, 0.112201f);
    }
    else
    {
        WriteTransientSet(words.mRamp + kTransientSustainSet, kTransientSlowSet, sustain == 0 ? 0.0f : 0.083576f, 0.125f);
    }
}

void FXTransientDesigner::TransientDesignerSustainGain(int sustain, sChannelWords& words)
{
    float base = 0.0625f;
    float x = 0.0f;
    if (sustain > 0)
    {
        x = float(sustain) * 0.0390625f + 0.0625f - 0.0625f;
    }
    else if (sustain < 0)
    {
        base = 0.05570318f;
        x = float(sustain + 1) * 0.0022504216f + 0.05570318f - 0.05570318f;
    }
    words.mRamp[kTransientSustainGainWord] = TransientWord(x / 0.131f * 0.03125f);
    words.mRamp[kTransientSustainBaseWord] = TransientWord(base);
}

void FXTransientDesigner::TransientDesignerTranConst(bool fastDetector, sChannelWords& words)
{
    // 1 - e^(-1/n) for n = 288 and 28800 samples, or 480 and 57600.
    words.mDetectorJ = TransientWord(fastDetector ? 0.003466201f : 0.0020811646f);
    words.mDetectorI = TransientWord(fastDetector ? 3.472162e-5f : 1.736096e-5f);
}

FXTransientDesigner::sChannelWords cFXManagerDriver::TransientChannelWords(eIFXDSPParamSubType channel) const
{
    using namespace FXTransientDesigner;
    sChannelWords words{};
    const int attack = TransientLimitedStep(Step(kTransientAttack, channel), kTransientGainSteps, "attack");
    const int sustain = TransientLimitedStep(Step(kTransientSustain, channel), kTransientSustainSteps, "sustain");
    TransientDesignerAttackGain(attack, words);
    TransientDesignerHandleSustainAttackSignal(sustain, words);
    TransientDesignerSustainGain(sustain, words);
    TransientDesignerPrePostGain(TransientLimitedStep(Step(kTransientPreGain, channel), kTransientGainSteps, "pre gain"),
                                 TransientLimitedStep(Step(kTransientOutputGain, channel), kTransientGainSteps, "output gain"), words);
    TransientDesignerTranConst(Step(kTransientIn, channel) != 0, words);
    words.mTranCont = Step(kTransientTranCont, channel) != 0 ? kTransientUnity : 0;
    return words;
}

void cFXManagerDriver::TransientDesignerParamChanged()
{
    using namespace FXTransientDesigner;
    const bool linked = Step(kTransientStereoLink, 0) != 0;
    const sChannelWords first = TransientChannelWords(kTransientChannel1);
    const sChannelWords second = linked ? first : TransientChannelWords(kTransientChannel2);
    for (ULONG channel : {kTransientChannel1, kTransientChannel2})
    {
        for (ULONG type = kTransientPreGain; type <= kTransientTranCont; ++type)
        {
            Clear(type, channel);
        }
    }
    Clear(kTransientStereoLink, 0);

    const ULONG linkFlag = linked ? kTransientUnity : 0;
    WriteTransientChannel(0, first, linkFlag);
    WriteTransientChannel(1, second, linkFlag);
}

void cFXManagerDriver::WriteTransientChannel(UBYTE channel, const FXTransientDesigner::sChannelWords& words,
                                             ULONG linkFlag)
{
    using namespace FXTransientDesigner;
    const UWORD r = UWORD(kChannelRampWords * channel);
    for (UWORD word = 0; word < kChannelRampWords; ++word)
    {
        WriteYWord(FX_BLOCK_R, r + word, words.mRamp[word]);
    }
    if (channel == 0)
    {
        WriteYWord(FX_BLOCK_P, 10, words.mDetectorJ);
        WriteYWord(FX_BLOCK_P, 13, words.mDetectorI);
        WriteYWord(FX_BLOCK_P, 0, linkFlag);
        WriteYWord(FX_BLOCK_P, 15, words.mTranCont);
    }
    else
    {
        WriteYWord(FX_BLOCK_P, 16, linkFlag);
        WriteYWord(FX_BLOCK_P, 31, words.mTranCont);
        WriteYWord(FX_BLOCK_P, 26, words.mDetectorJ);
        WriteYWord(FX_BLOCK_P, 29, words.mDetectorI);
    }
}

void cFXManagerDriver::TransientDesignerConstIni()
{
    using namespace FXTransientDesigner;
    WriteProgramRunWord(0);
    WriteXWord(FX_BLOCK_K, 0, Unit().GetFXNum() & 1);
    WriteXWord(FX_BLOCK_K, 1, R2Address());
    WriteXWord(FX_BLOCK_K, 2, RegionWord(3));
    WriteXWord(FX_BLOCK_K, 3, RegionWord(2));
    for (UWORD offset = 4; offset <= 12; ++offset)
    {
        WriteXWord(FX_BLOCK_K, offset, 0);
    }
    for (UWORD channel = 0; channel < 2; ++channel)
    {
        for (UWORD word = 0; word < 16; ++word)
        {
            WriteYWord(FX_BLOCK_P, UWORD(16 * channel + word), kTransientParameterLoadWords[word]);
        }
    }
    for (UWORD channel = 0; channel < 2; ++channel)
    {
        const UWORD r = UWORD(kChannelRampWords * channel);
        for (UWORD set = 0; set < 2; ++set)
        {
            for (UWORD word = 0; word < kSetWords; ++word)
            {
                WriteYWord(FX_BLOCK_R, UWORD(r + kSetWords * set + word), kTransientLoadSetWords[word]);
            }
        }
        for (UWORD word = 0; word < 4; ++word)
        {
            WriteYWord(FX_BLOCK_R, UWORD(r + kTransientSustainGainWord + word), kTransientLoadGainWords[word]);
        }
    }
}
