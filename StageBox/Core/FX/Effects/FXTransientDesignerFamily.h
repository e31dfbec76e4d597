#pragma once

#include "StageBox/Core/FX/Effects/FXEffectFamily.h"

// "Transient": two channels, each boosting or cutting the attack and the sustain of its signal,
// with pre and output gains, a detector speed ("In") and "Tran/Cont"; "Stereo Link" makes
// channel 2 take every word of channel 1. The program detects the envelopes; the family gives it
// each section's detector coefficients and gains. Every change rewrites both channels.
class cFXTransientDesignerFamily : public cFXEffectFamily
{
public:
    static constexpr UBYTE kSetWords = 9;
    static constexpr UBYTE kChannelRampWords = 22;

    // The words of one channel: the attack and sustain sections, their gains and the detector.
    struct sChannelWords
    {
        ULONG mRamp[kChannelRampWords];
        ULONG mDetectorJ;
        ULONG mDetectorI;
        ULONG mTranCont;
    };

    using cFXEffectFamily::cFXEffectFamily;

    void ProcessParameter(sIFXCCParameter parameter) override;
    void ConstIni() override;

    void TransientDesignerParamChanged();

    // The parts of a channel's words, each from its steps.
    static void TransientDesignerPrePostGain(int preGain, int outputGain, sChannelWords& words);
    static void TransientDesignerAttackGain(int attack, sChannelWords& words);
    static void TransientDesignerHandleSustainAttackSignal(int sustain, sChannelWords& words);
    static void TransientDesignerSustainGain(int sustain, sChannelWords& words);
    static void TransientDesignerTranConst(bool fastDetector, sChannelWords& words);

private:
    sChannelWords ChannelWords(eIFXDSPParamSubType channel) const;
    void WriteChannel(UBYTE channel, const sChannelWords& words, ULONG linkFlag);
};
