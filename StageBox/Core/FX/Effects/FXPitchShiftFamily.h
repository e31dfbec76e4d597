#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// The dual pitch shifters "VocalShift" (each side shifted by octaves, semitones and cents) and
// "PitchDoubler" (each side detuned by cents, swung by an LFO, behind a short delay). Both run
// the same words; the programs differ only in which parameters are fixed. Every change is
// written at once.
class cFXPitchShiftFamily : public cFXEffectFamily
{
public:
    // The two sides, as the programs' slots name them.
    static constexpr ULONG kLeft = 55;
    static constexpr ULONG kRight = 56;

    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    // Shift ratios and modulation depths of both sides, from every pitch and LFO parameter.
    void PitchShiftFactorChange();
    void PitchShiftDelayChange(ULONG side);
    void PitchShiftLevelChange(ULONG side);
    void PitchShiftOutputWidth();
    void PitchShiftLFOSpeedChange(ULONG side);

    // trunc((2^(cents / 1200) - 1) * 8192): the ratio word of a shift (and of an LFO swing), 0
    // for none.
    static SLONG ShiftWord(double cents);

private:
    // The side's offset among two words, false (traced) for a sub-type that names no side.
    static bool SideOffset(ULONG side, UWORD left, UWORD right, UWORD& offset);
};
