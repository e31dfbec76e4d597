#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Bucket Brigade": a stereo delay of two voices in milliseconds or note values of the tempo of
// the left time, with regeneration, width, input filters, a damping filter per voice and a
// two-step character. Every change is written at once.
class cFXBBDelayFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void BBDelayParamChanged();

private:
    void SetDampingBand(UBYTE band, int mode, UBYTE shelfType);
};
