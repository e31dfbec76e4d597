#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Dimension Chorus": a stereo chorus with a mode selector, used either inserted (the direct
// signal kept) or on a send (the direct signal removed).
class cFXDimensionChorusFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void DimensionModeChanged();
    void DimensionDirectSignalChanged();
};
