#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Sub Harmonic Synth": adds an infra and a sub component below the input, each with its own
// level, under one polarity switch; the input bell and the harmonic frequency are filter bands
// the unit sets itself.
class cFXSubHarmonicSynthFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    static constexpr int kNumberOfLevelSteps = 20;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void SubHarmonicLevelsPhaseType();

    // The gain of level step 1 to 20 in 1/256 dB; false for a step outside.
    static bool LevelGain(int step, GAIN& gain);
};
