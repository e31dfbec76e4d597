#pragma once

#include "KVNet/Core/KVTypes.h"

// "Transient": two channels, each boosting or cutting the attack and the sustain of its signal
// with pre and output gains, a detector speed and "Tran/Cont"; a stereo link makes channel 2
// follow channel 1. Its handler is the unit object's ProcessTransientDesignerParameters, its
// operations the driver's TransientDesignerParamChanged and TransientDesignerConstIni.
namespace FXTransientDesigner
{
constexpr UBYTE kSetWords = 9;
constexpr UBYTE kChannelRampWords = 22;

// The words of one channel: the attack and sustain sections, their gains and the detector.
struct sChannelWords
{
    ULONG mRamp[kChannelRampWords];
    ULONG mDetectorJ;
    ULONG mDetectorI;
    ULONG mTranCont;
};

// The parts of a channel's words, each from its steps.
void TransientDesignerPrePostGain(int preGain, int outputGain, sChannelWords& words);
void TransientDesignerAttackGain(int attack, sChannelWords& words);
void TransientDesignerHandleSustainAttackSignal(int sustain, sChannelWords& words);
void TransientDesignerSustainGain(int sustain, sChannelWords& words);
void TransientDesignerTranConst(bool fastDetector, sChannelWords& words);
}  // namespace FXTransientDesigner
