#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// The modulation programs: delay-line modulation ("Flanger", "Chorus", "Doubler" and the
// symphonic "Chorus"), the "Tremolo" and the "Phaser". They share one handler; each operation
// reads the parameters it needs by the sub-types the running program lists.
class cFXModulationFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    // The Tremolo's speed parameter has no speed table; its LFO runs at this fixed rate.
    static constexpr double kTremoloLFOHz = 4.0;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void StdModLFOSpeed();
    void StdModLFOSelector(eIFXDSPParamType type);
    void StdModLFOPhaseSplit();
    void StdModPan();
    void StdModMultiVoice();
    void StdModDelayPtrs();
    void StdModRegen();
    void StdModModeType();
    void StdModManualLFO();
    void PhaserModFiltersAB();
    void PhaserDepthOffset();
    void PhaserDistortionGain();

    void StdModConstIni();
    void StdTremConstIni();
    void PhaserModConstIni();

    // The LFO's sine rotation word for a rate in Hz.
    static ULONG RotationWord(double hz);

private:
    void WriteYRun(eFXWordBlock block, UWORD first, const ULONG* values, UWORD count);
    void WriteModulationRampHead();
    // The flanger's shelving bands of a pre-delay step; false for a step without them.
    bool SetFlangerShelves(int step);
};
