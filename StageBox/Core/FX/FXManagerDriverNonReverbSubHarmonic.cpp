#include "StageBox/Core/FX/FXManagerDriverNonReverbSubHarmonic.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/FX/FXEffectWords.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManagerNetObject.h"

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
