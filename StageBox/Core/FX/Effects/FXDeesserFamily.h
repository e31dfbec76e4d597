#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Deesser": two channels, each with a reduction depth, a side-chain low-pass (filter band 0 for
// channel 1, band 2 for channel 2) and a response speed; "Link" makes channel 2 follow
// channel 1. Every change rewrites both channels at once.
class cFXDeesserFamily : public cFXEffectFamily
{
public:
    static constexpr int kMaximumReduction = 40;
    static constexpr int kResponseSteps = 20;

    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void DeesserParameterChange();

    // The threshold word of a reduction step 0 to 40; false outside.
    static bool ThresholdWord(int reduction, ULONG& word);
    // The response word of a response step 1 to 20; false outside.
    static bool ResponseWord(int response, ULONG& word);
};
