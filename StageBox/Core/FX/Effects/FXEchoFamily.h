#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Echo": a three-head tape echo whose repeat rate sets the tape speed, and with it the head
// delays and the playback filter; a mode picks the heads that sound.
class cFXEchoFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void EchoParamChanged();

    // The input and echo level curve by step -15 to 15, times full scale.
    static ULONG LevelWord(int step);
};
