#pragma once

#include "KVNet/Core/KVTypes.h"

// Tempo and note arithmetic of the delays that follow a tap tempo, at 48 kHz.
class cFXTapUtility
{
public:
    static ULONG MsToSamples(double ms);
    // The quarter-note tempo of a time, limited to 23 to 12000.
    static UWORD MsToBPMQuaterNote(double ms);
    // The length of note step 0 to 14 at the tempo; a step above 14 is traced and counts as a
    // quarter note. A tempo of 0 gives 0.
    static ULONG BPMToSamples(double bpm, UBYTE note);
    static double BPMToMs(double bpm, UBYTE note);
    // The longest note step that the delay memory holds at the tempo.
    static UBYTE GetMaximumNoteForBPM(UWORD bpm);

    static bool HasGlobalLockParameter(ULONG program);
    static bool HasGlobalMsLeftParameter(ULONG program);
    static bool HasGlobalMsRightParameter(ULONG program);
    static UBYTE GetGlobalMsLeftParameterIndex(ULONG program);
    static UBYTE GetGlobalMsRightParameterIndex(ULONG program);
    static UWORD GetGlobalMsParameterMin(ULONG program);
    static UWORD GetGlobalMsParameterMax(ULONG program);

    // The tap delay a tap tempo key sets, by program: the program types 6, 10, 20, 34 and 35 have
    // one, with a tap meter; the locked-to-global and BPM mode parameters only 34 and 35. The
    // parameters are the FX unit object's (0x1002 + the program's slot), 0 for none; a unit above
    // 15 is reported and has none.
    static UWORD GetFXProgramTypeParameter(UBYTE unit);
    static bool HasTapDelayParameter(ULONG program);
    static bool HasTapDelayMeterParameter(ULONG program);
    static UWORD GetTapDelayParameter(ULONG program, UBYTE unit, bool left);
    static UWORD GetTapDelayLinkedParameter(ULONG program, UBYTE unit);
    static UWORD GetTapDelayLockedToGlobalParameter(ULONG program, UBYTE unit);
    static UWORD GetTapDelayBPMModeParameter(ULONG program, UBYTE unit);
    // How a tap delay's value codes a time: plain milliseconds, 16 offset steps per millisecond
    // from 0x8000, or the 16-bit time coding.
    enum eTapDelayFormat : UWORD {
        TAP_FORMAT_MILLISECONDS = 1,
        TAP_FORMAT_OFFSET_STEPS = 6,
        TAP_FORMAT_TIME = 13,
    };
    // The range and coding of the tap delay's parameter type (format 1, range 0 for none).
    static UWORD GetTapDelayParameterMin(ULONG program, bool left);
    static UWORD GetTapDelayParameterMax(ULONG program, bool left);
    static eTapDelayFormat GetTapDelayParameterFormat(ULONG program, bool left);
    // Whether a value of the parameter is on: it differs from its type's minimum.
    static bool IsTapDelayLinked(ULONG program, UWORD value);
    static bool IsTapDelayLockedToGlobal(ULONG program, UWORD value);
    static bool IsTapDelayInBPMMode(ULONG program, UWORD value);
    // The tap meter lights at and below this gain (1/256 dB).
    static SWORD GetTapDelayMeterOnThreshold(ULONG program);

    static constexpr UWORD GetGlobalMsMin() { return 5; }
    static constexpr UWORD GetGlobalMsMax() { return 2700; }
    static constexpr UWORD GetGlobalBPMMin() { return 23; }
    static constexpr UWORD GetGlobalBPMMax() { return 12000; }
};
