#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "MultiBC Four" and "MultiBCThree": multiband compressors with four or three bands. The
// crossovers are the unit's filter bands; each compressor band has a block of 21 words at
// Y:M+21b, where the three-band program uses the blocks of bands 0, 1 and 3. Every change is
// written at once.
class cFXMultiBCompFamily : public cFXEffectFamily
{
public:
    static constexpr UBYTE kBandWords = 21;
    static constexpr UBYTE kNumberOfBands = 4;
    static constexpr int kNumberOfRatioSteps = 53;

    explicit cFXMultiBCompFamily(cFXUnitAccess& unit);

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void MultiBCompSetThreshold(eIFXDSPParamSubType subType);
    void MultiBCompSetAttackReleaseType(eIFXDSPParamSubType subType);
    void MultiBCompSetGain(eIFXDSPParamSubType subType);
    void MultiBCompSetRatio(eIFXDSPParamSubType subType);
    void MultiBCompFourSetFrequency(eIFXDSPParamType type);
    void MultiBCompThreeSetFrequency(eIFXDSPParamType type);
    void MultiBCompSetSlope();
    void MultiBCompSetSoftKnee(bool allBands);
    void MultiBCompSetBypassed();
    void MultiBCompSetTrim();

    // The band of a sub-type; an unknown one is traced and gives band 0.
    static UBYTE MultiBCompGetBand(eIFXDSPParamSubType subType);
    // Coefficient words of times in seconds; unity where the coefficient reaches 1.
    static ULONG ConvertTimeToLinReleaseCoeff(double seconds);
    static ULONG ConvertTimeToExpCoeff(double seconds);
    // The ratio word of a ratio step; false for a step outside the table.
    static bool RatioWord(int step, ULONG& word);

private:
    bool IsFourBand() const { return mFourBand; }
    // Clears a band's parameter; an unknown band, which reads and writes band 0 as a whole so
    // that no stray value lands there, clears both.
    void ClearBand(eIFXDSPParamType type, eIFXDSPParamSubType subType, UBYTE band);
    // Y:M+offset, the band blocks of the dynamics programs.
    void WriteBandWord(UWORD offset, ULONG value);
    void SetFrequencyBands(eIFXDSPParamType type, const UBYTE (&bands)[4]);

    bool mFourBand;
};
