#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/FXProgramDefine.h"

// Tempo and note arithmetic of the delays that follow a tap tempo, at 48 kHz, and which
// parameters of an effects unit carry a tap delay's times and switches. Effects units are
// numbered 0 to 15; a unit's parameter 0x1000 is its program and 0x1002 + n its slot n.
class cFXTapUtility
{
public:
    // The note values, shortest first.
    enum eFXTapNote : UBYTE {
        FX_TAP_NOTE_SIXTEENTH_TRIPLET = 0,
        FX_TAP_NOTE_SIXTEENTH = 1,
        FX_TAP_NOTE_EIGHTH_TRIPLET = 2,
        FX_TAP_NOTE_DOTTED_SIXTEENTH = 3,
        FX_TAP_NOTE_EIGHTH = 4,
        FX_TAP_NOTE_QUARTER_TRIPLET = 5,
        FX_TAP_NOTE_DOTTED_EIGHTH = 6,
        FX_TAP_NOTE_QUARTER = 7,
        FX_TAP_NOTE_HALF_TRIPLET = 8,
        FX_TAP_NOTE_DOTTED_QUARTER = 9,
        FX_TAP_NOTE_HALF = 10,
        FX_TAP_NOTE_WHOLE_TRIPLET = 11,
        FX_TAP_NOTE_DOTTED_HALF = 12,
        FX_TAP_NOTE_WHOLE = 13,
        FX_TAP_NOTE_DOTTED_WHOLE = 14,
    };

    static constexpr SWORD kMeterOnThreshold = -1536;

    // The programs with tap delays: the two-tap, sub-times, stereo, bucket brigade and delay.
    static bool HasTapDelayParameter(ULONG program);
    static bool HasTapDelayMeterParameter(ULONG program) { return HasTapDelayParameter(program); }
    // 0x1000; a unit above 15 traces and gives 0, as do the parameter lookups below.
    static UWORD GetFXProgramTypeParameter(UBYTE unit);
    // The unit's parameter of the left or right delay, the link switch, the lock to the global
    // tempo and the BPM mode; 0 for a program that has none.
    static UWORD GetTapDelayParameter(ULONG program, UBYTE unit, bool left);
    static UWORD GetTapDelayLinkedParameter(ULONG program, UBYTE unit);
    static UWORD GetTapDelayLockedToGlobalParameter(ULONG program, UBYTE unit);
    static UWORD GetTapDelayBPMModeParameter(ULONG program, UBYTE unit);
    // The delay type's range and value format; 0, 0 and IFX_FORMAT_RAW for a program without tap
    // delays.
    static UWORD GetTapDelayParameterMin(ULONG program, bool left);
    static UWORD GetTapDelayParameterMax(ULONG program, bool left);
    static eIFXDSPParamFormat GetTapDelayParameterFormat(ULONG program, bool left);
    static UWORD GetTapDelayLinkedParameterMin(ULONG program);
    static UWORD GetTapDelayLinkedParameterMax(ULONG program);
    // Whether a switch value is away from its type's minimum; false for a program without it.
    static bool IsTapDelayLinked(ULONG program, UWORD value);
    static bool IsTapDelayLockedToGlobal(ULONG program, UWORD value);
    static bool IsTapDelayInBPMMode(ULONG program, UWORD value);
    static SWORD GetTapDelayMeterOnThreshold(ULONG) { return kMeterOnThreshold; }
    static constexpr SWORD GetGlobalTapMeterOnThreshold() { return kMeterOnThreshold; }

    static double SamplesToMs(ULONG samples) { return samples / 48.0; }
    static UWORD SamplesToBPMQuaterNote(ULONG samples) { return MsToBPMQuaterNote(SamplesToMs(samples)); }
    static ULONG MsToSamples(double ms);
    // The quarter-note tempo of a time, limited to 23 to 12000.
    static UWORD MsToBPMQuaterNote(double ms);
    // The length of note step 0 to 14 at the tempo; a step above 14 is traced and counts as a
    // quarter note. A tempo of 0 gives 0.
    static ULONG BPMToSamples(UWORD bpm, UBYTE note);
    static double BPMToMs(UWORD bpm, UBYTE note);
    // The longest note step that the delay memory holds at the tempo.
    static UBYTE GetMaximumNoteForBPM(UWORD bpm);

    static bool HasGlobalLockParameter(ULONG program);
    static bool HasGlobalMsLeftParameter(ULONG program);
    static bool HasGlobalMsRightParameter(ULONG program);
    static UBYTE GetGlobalMsLeftParameterIndex(ULONG program);
    static UBYTE GetGlobalMsRightParameterIndex(ULONG program);
    static UWORD GetGlobalMsParameterMin(ULONG program);
    static UWORD GetGlobalMsParameterMax(ULONG program);

    static constexpr UWORD GetGlobalMsMin() { return 5; }
    static constexpr UWORD GetGlobalMsMax() { return 2700; }
    static constexpr UWORD GetGlobalBPMMin() { return 23; }
    static constexpr UWORD GetGlobalBPMMax() { return 12000; }
};
