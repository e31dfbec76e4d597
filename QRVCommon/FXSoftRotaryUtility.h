#pragma once

#include "QRVCommon/FXProgramDefine.h"

// Which parameter of the selected effects unit's program each of the six soft rotaries beside a
// screen controls, one map per effect family.
class cFXSoftRotaryUtility
{
public:
    static constexpr UBYTE kNumberOfSoftRotaries = 6;

    // The program's slot for the rotary. A rotary the program gives no parameter, a program
    // without soft rotaries or a rotary above 5 gives an empty slot held fixed, which no control
    // may change.
    static sIFXCCParameter GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary);

    // The families' maps: each gives the empty parameter for a rotary it has no slot for. The
    // reverbs and the two-tap delays are families of several programs, whose slots differ, so
    // they also take the program.
    static sIFXCCParameter GetRVXASoftRotaryIFXParameter(ULONG program, UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetTwoTapDelaySoftRotaryIFXParameter(ULONG program, UBYTE rotary,
                                                                  const sIFXCCParameter& empty);
    static sIFXCCParameter GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
    static sIFXCCParameter GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty);
};
