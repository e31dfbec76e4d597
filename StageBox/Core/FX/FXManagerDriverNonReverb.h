#pragma once

#include "KVNet/Core/KVTypes.h"

// The stereo two-tap delays "TwoTapDelay" (5 to 680 ms) and "TwoTapDelaySubTs" (to 1360 ms, its
// line running at half the sample rate whenever the longer delay does not fit at full rate). A
// time change glides over the ramp steps through two pointer sets and a crossfade pair; the
// half-rate delay changes its sample divider only with the return muted. Their handlers are the
// unit object's ProcessStdDelayParameters and ProcessStdDelaySubTsParameters, their operations
// the driver's StdDelay... and StdDelaySubTs... operations and constants.
namespace FXTwoTapDelay
{
// The longest delay in samples the full-rate line holds, and the half-rate one.
constexpr ULONG kFullRateSamples = 32640;
constexpr ULONG kHalfRateSamples = 65280;

// The divider the half-rate line needs for its longer delay: 1 while it fits at full rate.
inline UBYTE RequiredDivider(ULONG longestSamples)
{
    return longestSamples <= kFullRateSamples ? 1 : 2;
}
}  // namespace FXTwoTapDelay

// The modulation programs "Flanger", "Chorus", "Doubler", the symphonic "Chorus", "Tremolo" and
// "Phaser": LFO coefficients, modulated delay pointers, regeneration and mix words. Their handler
// is the unit object's ProcessStdModParameters, their operations the driver's StdMod... and
// Phaser... operations, StdModConstIni, StdTremConstIni and PhaserModConstIni.
namespace FXModulation
{
// The Tremolo's speed parameter has no speed table; its LFO runs at this fixed rate.
constexpr double kTremoloLFOHz = 4.0;

// The LFO's sine rotation word for a rate in Hz.
ULONG RotationWord(double hz);
}  // namespace FXModulation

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
