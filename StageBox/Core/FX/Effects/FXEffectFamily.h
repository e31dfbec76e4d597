#pragma once

#include "StageBox/Core/FX/FXFamilyHandler.h"

// The base of the effect families: a handler that reads its parameters as raw values and steps
// and writes its words by block and offset.
class cFXEffectFamily : public cFXFamilyHandler
{
public:
    using cFXFamilyHandler::cFXFamilyHandler;

protected:
    UWORD Value(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        return mUnit.GetParameterValue(type, subType);
    }
    int Step(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        return IFXOffsetStep(mUnit.GetParameterValue(type, subType));
    }
    void Clear(eIFXDSPParamType type, eIFXDSPParamSubType subType) { mUnit.ClearParameterChanged(type, subType); }

    ULONG Address(eFXWordBlock block, UWORD offset) const;
    void WriteXWord(eFXWordBlock block, UWORD offset, ULONG value) { mUnit.WriteX(Address(block, offset), value); }
    void WriteYWord(eFXWordBlock block, UWORD offset, ULONG value) { mUnit.WriteY(Address(block, offset), value); }
    void WriteProgramRunWord(ULONG value) { mUnit.WriteX(mUnit.GetAddresses().mProgramRunWord, value); }

    // Region word 1 to 7 handed to the program through K; 0 for any other number.
    ULONG RegionWord(UBYTE word) const;
    ULONG RegionStart() const { return mUnit.GetAddresses().mExternalRegionStart; }
    ULONG RegionEnd() const { return mUnit.GetAddresses().mExternalRegionEnd; }
    ULONG R2Address() const { return mUnit.GetAddresses().mSecondRampBlock; }

    // This unit's bit of the core's code-update status word: while it is clear the unit's
    // program stops, so a rewrite of many words is never heard half done.
    void ClearCodeUpdateBit();
    void SetCodeUpdateBit();

    // Where a delay pair glides: the P offsets of the two pointer pairs it fades between and of
    // the fade words, R+0 for the left side and R+1 for the right.
    struct sDelayGlideWords
    {
        UWORD mFirstLeft;
        UWORD mFirstRight;
        UWORD mSecondLeft;
        UWORD mSecondRight;
    };
    // One step of a delay pair's glide: the first ramp tick points the first pair and fades to it,
    // the third points the second pair and fades back, an immediate change points both. False
    // while the glide still runs; true once the pointers stand, for the caller's own words.
    bool GlideDelayPair(eRampState ramp, ULONG left, ULONG right, const sDelayGlideWords& words);

    // Program-run word 0, K+0 the unit's side of the core, K+1 the second ramp block, K+2 to K+8
    // the region words, K+9 to K+12 zero.
    void WriteStandardConfiguration();
};
