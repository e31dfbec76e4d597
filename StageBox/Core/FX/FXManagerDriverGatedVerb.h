#pragma once

#include "KVNet/Core/KVTypes.h"

// "GatedVerb" and "GatedRes": 128 weighted reflection taps under an attack, hold and release
// envelope at most 500 ms long; the resonator places its taps evenly, their spacing setting the
// resonance. Their handler is the unit object's ProcessGatedVerbParameters, their operations the
// driver's GatedVerb... operations, GatedResonatorFreq, GatedVerbConstIni and
// GatedResonatorConstIni.
namespace FXGatedVerb
{
constexpr int kTaps = 128;
constexpr int kEnvelopeMs = 500;

enum ePattern
{
    kPatternA,
    kPatternB,
    kPatternC,
};

// Takes what the three times exceed of the window off the release first, then the hold, then
// the attack.
void LimitEnvelope(int& attack, int& hold, int& release);
// Selector step 1 picks pattern B, 2 and 3 pattern C, any other pattern A.
ePattern PatternOfSelector(int step);
// The weight of a tap in one half (0 or 1) of a pattern; 0 outside (FXManagerDriverGatedVerbPatterns).
SLONG PatternWeight(int pattern, int half, int tap);
// The resonator's tap spacing in samples by its step.
ULONG ResonatorSpacing(int step);
}  // namespace FXGatedVerb
