#pragma once

#include "KVNet/Core/KVTypes.h"

// "Sub Harmonic Synth": adds an infra and a sub component below the input, each with its own
// level, under one polarity switch; the input bell and the harmonic frequency are filter bands
// the unit sets itself. Its handler is the unit object's ProcessSubHarmonicSynthParameters, its
// operations the driver's SubHarmonicLevelsPhaseType and SubHarmonicSynthConstIni.
namespace FXSubHarmonicSynth
{
constexpr int kNumberOfLevelSteps = 20;

// The gain of level step 1 to 20 in 1/256 dB; false for a step outside.
bool LevelGain(int step, GAIN& gain);
}  // namespace FXSubHarmonicSynth
