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
    static sIFXParameterSlot GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary);

    // The families' maps: each gives the empty parameter for a rotary it has no slot for. The
    // reverbs and the two-tap delays are families of several programs, whose slots differ, so
    // they also take the program.
    static sIFXParameterSlot GetRVXASoftRotaryIFXParameter(ULONG program, UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetTwoTapDelaySoftRotaryIFXParameter(ULONG program, UBYTE rotary,
                                                                  const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
    static sIFXParameterSlot GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty);
};
