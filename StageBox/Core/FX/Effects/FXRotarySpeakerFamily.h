#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

struct sBiquadCoefficients;

// "Rotator": a rotary speaker cabinet with its motor, mains hum, balance, width, back panel,
// deflectors, microphones and an optional drive curve. The rotors glide between speeds inside
// the program; the family writes only the target increment. Every change is written at once.
class cFXRotarySpeakerFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void RotarySpeakerSpeedControl();
    void RotarySpeakerMainsChange();
    void RotarySpeakerMainsWeightChange();
    void RotarySpeakerBalanceChange();
    void RotarySpeakerWidthChange();
    void RotarySpeakerBackPanelChange();
    void RotarySpeakerDiffuserChange();
    void RotarySpeakerMicrophonesChange();
    void RotarySpeakerMicrophoneSeparationChange();
    void RotarySpeakerDriveChange();

    // A drive coefficient times 2^20, truncated; 0x80000000 when it does not fit 32 bits.
    static ULONG DriveWord(double coefficient);

private:
    void WriteFilterSection(UWORD offset, const sBiquadCoefficients& section);
};
