#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Tape Delay": three playback heads per side in milliseconds or note values of the tempo of
// the first left head. Every change is written at once; the DSP program smooths a time change
// at the rate of "Ramp Speed".
class cFXTapeDelayFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void TapeDelayParamChanged();

    // The input gain curve by step -15 to 15, as a fraction of full scale.
    static float InputGain(int step);
};
