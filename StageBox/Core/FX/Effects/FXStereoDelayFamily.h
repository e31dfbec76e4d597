#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// The stereo delays with one line per side: "StereoDelay", whose times are time values, and the
// beat delay "Delay", whose times are milliseconds or note values of the tempo of its left time
// (and so follow the global tap tempo when locked). A time change glides through two pointer
// sets and a crossfade pair over the ramp steps.
class cFXStereoDelayFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void StereoDelayTime();
    void StereoDelayRegen();
    void StereoDelayOutputWidth();
    void StereoBeatDelayParamChanged();

private:
    bool IsBeatDelay() const { return mUnit.GetProgType() == IFX_PROG_BEAT_DELAY; }
    void WriteRegeneration(int step);
    void WriteWidth(int step);
    // Unity into Y:R+4 when the tap belongs on the first word, else into Y:R+5.
    void WriteFeedbackTap(bool first);
};
