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

    static constexpr UWORD GetGlobalMsMin() { return 5; }
    static constexpr UWORD GetGlobalMsMax() { return 2700; }
    static constexpr UWORD GetGlobalBPMMin() { return 23; }
    static constexpr UWORD GetGlobalBPMMax() { return 12000; }
};
