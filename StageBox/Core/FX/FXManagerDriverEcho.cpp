#include "StageBox/Core/FX/FXManagerDriverEcho.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"

#include <cmath>

namespace FXEcho
{
namespace
{
enum : ULONG
{
    kEchoInputGain = 227,
    kEchoRepeatRate = 228,
    kEchoModeSelect = 229,
    kEchoIntensity = 230,
    kEchoBass = 231,
    kEchoTreble = 232,
    kEchoVolume = 233,
    kEchoNoise = 234,
};

constexpr ULONG kEchoUnity = cFXEffectWords::kUnity;
constexpr ULONG kEchoHeadLevel = 0x666665;

constexpr int kEchoRateGainSteps = 11;
const UWORD kEchoRateGains[kEchoRateGainSteps] = {0x8000, 0x8000, 0x8000, 0x8100, 0x8100, 0x8100,
                                                  0x8100, 0x8200, 0x8200, 0x8300, 0x8300};
constexpr int kEchoToneSteps = 11;
const UWORD kEchoToneGains[kEchoToneSteps] = {0x7600, 0x7800, 0x7B00, 0x7D00, 0x7F00, 0x8000,
                                              0x8100, 0x8300, 0x8500, 0x8800, 0x8A00};
constexpr int kEchoIntensitySteps = 32;
const float kEchoIntensityDB[kEchoIntensitySteps] = {-90, -30, -25,  -20,   -15, -12,   -10, -8,  -7,   -6,  -5,
                                                     -4.5f, -4, -3.5f, -3,  -2.5f, -2,  -1.75f, -1.5f, -1, -0.5f, 0,
                                                     0.5f, 1,   1.5f, 2,    2.5f, 3,    3.5f, 4,   4.5f, 5};
// Heads 1, 2 and 3 of each mode 1 to 7.
const bool kEchoHeads[7][3] = {
    {true, false, false}, {false, true, false}, {false, false, true}, {true, true, false},
    {false, true, true},  {true, false, true},  {true, true, true},
};

// A head's delay: whole milliseconds (16 bits, as the program keeps them) times 48 samples.
ULONG EchoHeadSamples(float ms)
{
    return 48u * UWORD(cFXEffectWords::Trunc(ms));
}
}  // namespace
}  // namespace FXEcho

ULONG FXEcho::LevelWord(int step)
{
    const float level = step >= 0 ? 0.125f + float(step) * (0.7f - 0.125f) / 15.0f
                                  : 0.112201184f + float(step + 1) * (0.022387212f - 0.112201184f) / -14.0f;
    return ULONG(cFXEffectWords::Trunc(level * 8388607.0f));
}

void cFXManagerNetObject::ProcessEchoParameters(sIFXCCParameter parameter)
{
    using namespace FXEcho;
    if (parameter.mParamType < kEchoInputGain || parameter.mParamType > kEchoNoise)
    {
        DebugErrTrace(TRACE_HERE, "No Echo parameters handled: param type 0x%X", unsigned(parameter.mParamType));
        return;
    }
    mDriver->EchoParamChanged();
}

void cFXManagerDriver::EchoParamChanged()
{
    using namespace FXEcho;
    const int inputGain = Step(kEchoInputGain, 0);
    const int rate = Step(kEchoRepeatRate, 0);
    const int mode = Step(kEchoModeSelect, 0);
    const int intensity = Step(kEchoIntensity, 0);
    const int bass = Step(kEchoBass, 0);
    const int treble = Step(kEchoTreble, 0);
    const int volume = Step(kEchoVolume, 0);
    const bool noise = Step(kEchoNoise, 0) != 0;
    for (ULONG type = kEchoInputGain; type <= kEchoNoise; ++type)
    {
        Clear(type, 0);
    }
    const int b = rate - 100;

    Unit().SetPEQFreq(3, FreqToUWORD(1500.0 + 55.0 * rate));
    Unit().SetPEQFreq(2, FreqToUWORD(200.0));
    if (rate >= 0 && rate / 10 < kEchoRateGainSteps)
    {
        Unit().SetPEQGain(4, kEchoRateGains[rate / 10]);
        Unit().SetPEQGain(6, kEchoRateGains[rate / 10]);
    }
    if (treble >= 0 && treble < kEchoToneSteps)
    {
        Unit().SetPEQGain(0, kEchoToneGains[treble]);
    }
    if (bass >= 0 && bass < kEchoToneSteps)
    {
        Unit().SetPEQGain(1, kEchoToneGains[bass]);
    }

    WriteYWord(FX_BLOCK_P, 0, EchoHeadSamples(60.0f - 1.05f * float(b)));
    WriteYWord(FX_BLOCK_P, 3, EchoHeadSamples(117.0f - 2.07f * float(b)));
    WriteYWord(FX_BLOCK_P, 6, EchoHeadSamples(176.0f - 3.11f * float(b)));
    // The tape speed word wraps into 32 bits as the program reads it.
    const float speed = float(rate) * 42800872.0f + 15360000.0f;
    WriteYWord(FX_BLOCK_P, 10, ULONG(int64_t(std::isfinite(speed) ? speed : 0.0f)));
    WriteYWord(FX_BLOCK_P, 11, 0x4432);
    WriteYWord(FX_BLOCK_P, 12, ULONG(cFXEffectWords::Trunc((1.0 - std::exp(-1.0 / 480.0)) * 8388607.0)));
    WriteYWord(FX_BLOCK_P, 13, 0);

    const bool* heads = (mode >= 1 && mode <= 7) ? kEchoHeads[mode - 1] : nullptr;
    const bool single = mode >= 1 && mode <= 3;
    for (UWORD head = 0; head < 3; ++head)
    {
        const bool on = heads != nullptr && heads[head];
        WriteYWord(FX_BLOCK_R, head, on ? (single ? kEchoUnity : kEchoHeadLevel) : 0);
    }

    if (intensity >= 1 && intensity <= kEchoIntensitySteps)
    {
        // The feedback relative to +12 dB.
        const float feedback = float(std::pow(10.0, kEchoIntensityDB[intensity - 1] / 20.0));
        WriteYWord(FX_BLOCK_R, 3, ULONG(cFXEffectWords::Trunc(feedback / 3.9810717f * 8388607.0f)));
    }
    else
    {
        DebugErrTrace(TRACE_HERE, "Intensity step %d out of range", intensity);
    }
    WriteYWord(FX_BLOCK_R, 4, LevelWord(inputGain));
    WriteYWord(FX_BLOCK_R, 5, LevelWord(volume));
    WriteYWord(FX_BLOCK_R, 6, noise ? 0 : kEchoUnity);
    WriteYWord(FX_BLOCK_R, 7, noise ? kEchoUnity : 0);
    WriteYWord(FX_BLOCK_R, 15, ULONG(cFXEffectWords::Trunc((0.5f - 0.003f * float(b)) * 8388607.0f)));
    WriteYWord(FX_BLOCK_R, 17, 0xD675);
}

void cFXManagerDriver::EchoConstIni()
{
    using namespace FXEcho;
    WriteDelayKHead();
    const ULONG start = RegionStart();
    const ULONG parameters[21] = {0x4001, 0x74,   start,    0x4001, 0x74,   start,  0x4001,
                                  0x74,   start,  start,    480000, 0x4432, 0x4432, 0x7FFFFF,
                                  0x2BEB, 0x380,  0x2BEB,   0,      0x7FFFFF, 0,    0x7FFFFF};
    for (UWORD i = 0; i < 21; ++i)
    {
        WriteYWord(FX_BLOCK_P, i, parameters[i]);
    }
    const ULONG ramp[13] = {0x7FFFFF, 0, 0, 0, 0, 0, 0x7FFFFF, 0, 0, 0x099999, 0xCCCC, 0xF8CCCD, 0};
    for (UWORD i = 0; i < 13; ++i)
    {
        WriteYWord(FX_BLOCK_R, i, ramp[i]);
    }
    WriteYWord(FX_BLOCK_R, 13, 0x200000);
    WriteYWord(FX_BLOCK_R, 14, 0x2BEB);
    WriteXWord(FX_BLOCK_R, 13, 0x200000);
    WriteXWord(FX_BLOCK_R, 14, 0x2BEB);
    WriteYWord(FX_BLOCK_R, 15, 0x7FFFFF);
    WriteYWord(FX_BLOCK_R, 16, 0x200000);
    WriteYWord(FX_BLOCK_R, 17, 0x800);
    WriteXWord(FX_BLOCK_R, 16, 0x200000);
    WriteXWord(FX_BLOCK_R, 17, 0x800);
}
