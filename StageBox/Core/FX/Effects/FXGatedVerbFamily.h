#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "GatedVerb" and "GatedRes": 128 weighted reflection taps under an attack, hold and release
// envelope at most 500 ms long; the resonator places its taps evenly, their spacing setting the
// resonance.
class cFXGatedVerbFamily : public cFXEffectFamily
{
public:
    static constexpr int kTaps = 128;
    static constexpr int kEnvelopeMs = 500;

    enum ePattern
    {
        kPatternA,
        kPatternB,
        kPatternC,
    };

    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void GatedVerbPreDelay();
    void GatedVerbReflectionWeights();
    void GatedVerbWidth();
    void GatedVerbDiffusion();
    void GatedResonatorFreq();

    // Takes what the three times exceed of the window off the release first, then the hold, then
    // the attack.
    static void LimitEnvelope(int& attack, int& hold, int& release);
    // Selector step 1 picks pattern B, 2 and 3 pattern C, any other pattern A.
    static ePattern PatternOfSelector(int step);
    // The weight of a tap in one half (0 or 1) of a pattern; 0 outside.
    static SLONG PatternWeight(int pattern, int half, int tap);
    // The resonator's tap spacing in samples by its step.
    static ULONG ResonatorSpacing(int step);
};
