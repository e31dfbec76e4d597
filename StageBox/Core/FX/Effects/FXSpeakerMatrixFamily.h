#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"
#include "StageBox/Core/FX/FXPEQBands.h"

// "SpkrMatrix": mixes the inputs through one of three fixed matrices into up to eight outputs,
// each with its own delay and mute, and splits them with three crossovers built from filter
// bands 0 to 7: a high-pass for the main left/right outputs (bands 0-3) and a high-pass
// (bands 4-5) and a low-pass (bands 6-7) for the sub output.
class cFXSpeakerMatrixFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    static constexpr UBYTE kNumberOfShapes = 6;
    static constexpr UBYTE kNumberOfChannels = 8;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void SpkrMatrixInputType();
    void SpkrMatrixCoefType();
    void SpkrMatrixDelayOffset(eIFXDSPParamSubType subType);
    void SpkrMatrixChannelMutes(eIFXDSPParamSubType subType);
    void SpkrMatrixXoverSwitch();
    void SpkrMatrixXoverLeftRight();
    void SpkrMatrixXoverSubHighPass();
    void SpkrMatrixXoverSubLowPass();

    // Where the unit's outputs start among the matrix output slots; the four units of two cores
    // each have their own four. Units 8 to 15 have none laid out: traced, and given the first.
    static ULONG OutputSlotBase(UBYTE unit);

private:
    struct sCrossover;
    void ApplyCrossover(const sCrossover& crossover);
    void LoadBands(const sPEQValues* rows, UBYTE firstBand, UBYTE count);
};
