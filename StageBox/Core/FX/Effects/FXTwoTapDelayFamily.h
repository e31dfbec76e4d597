#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// The stereo two-tap delays "TwoTapDelay" (5 to 680 ms) and "TwoTapDelaySubTs" (to 1360 ms, its
// line running at half the sample rate whenever the longer delay does not fit at full rate). A
// time change glides over the ramp steps through two pointer sets and a crossfade pair; the
// half-rate delay changes its sample divider only with the return muted.
class cFXTwoTapDelayFamily : public cFXEffectFamily
{
public:
    // The longest delay in samples the full-rate line holds, and the half-rate one.
    static constexpr ULONG kFullRateSamples = 32640;
    static constexpr ULONG kHalfRateSamples = 65280;

    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void StdDelayTime();
    void StdDelayRegen();
    void StdDelayOutputWidth();
    void StdDelaySubTsTime();
    void StdDelaySubTsRegen();
    void StdDelaySubTsOutputWidth();

    UBYTE GetSubTsDivider() const { return mSubTsDivider; }
    // The divider the half-rate line needs for its longer delay: 1 while it fits at full rate.
    static UBYTE RequiredDivider(ULONG longestSamples) { return longestSamples <= kFullRateSamples ? 1 : 2; }

private:
    bool IsSubTs() const { return mUnit.GetProgType() == IFX_PROG_TWO_TAP_DELAY_SUB_TS; }
    void WriteRegeneration(UWORD word);
    void WriteWidth(UWORD directWord);
    // The feedback tap sits on the longer side, or on the shorter one in the other mode; equal
    // delays take the second word.
    void WriteFeedbackTap(UWORD firstWord, ULONG left, ULONG right);
    void WriteDividerSelect();

    // The sample divider in use (1 or 2; unknown until the first time is written) and whether a
    // muted divider change is under way. A new handler comes with every program load, which is
    // what forgets the divider of the previous code image.
    UBYTE mSubTsDivider = 0xFF;
    bool mSubTsChangePending = false;
};
