#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Dynamic EQ 4": four filter bands whose gain follows the level above or below a threshold.
// Each band has a block of words in the unit's band area and one of the unit's filter bands.
class cFXDynamicEQFamily : public cFXEffectFamily
{
public:
    using cFXEffectFamily::cFXEffectFamily;

    static constexpr UBYTE kNumberOfBands = 4;
    static constexpr UWORD kBandBlockWords = 21;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void DynEQSetThreshold(eIFXDSPParamSubType subType);
    void DynEQSetCutBoostAndEQ(eIFXDSPParamSubType subType);
    void DynEQSetEQInBypassTrim();
    void DynEQSetSideChain();

    // The band of a parameter sub-type; an unknown sub-type is traced and gives band 0.
    static UBYTE DynEQGetBand(eIFXDSPParamSubType subType);

private:
    void WriteBandWord(UBYTE band, UWORD offset, ULONG value);
};
