#include "QRVCommon/FXTapUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/FXProgramDefine.h"

namespace {

struct sNoteShape
{
    double mLength;
    double mKind;
};

// Length in quarter notes and triplet / straight / dotted factor of each note step.
constexpr sNoteShape kNotes[] = {
    {0.25, 0.6666666666}, {0.25, 1.0}, {0.5, 0.6666666666}, {0.25, 1.5}, {0.5, 1.0},
    {1.0, 0.6666666666},  {0.5, 1.5},  {1.0, 1.0},          {2.0, 0.6666666666}, {1.0, 1.5},
    {2.0, 1.0},           {4.0, 0.6666666666}, {2.0, 1.5},  {4.0, 1.0},          {4.0, 1.5},
};

sNoteShape NoteShape(UBYTE note)
{
    if (note >= sizeof(kNotes) / sizeof(kNotes[0])) {
        DebugErrTrace(TRACE_HERE, "Unhandled Note: %d", int(note));
        return {1.0, 1.0};
    }
    return kNotes[note];
}

bool IsLockedTempoProgram(ULONG program)
{
    return program == IFX_PROG_BUCKET_BRIGADE || program == IFX_PROG_BEAT_DELAY;
}

} // namespace

ULONG cFXTapUtility::MsToSamples(double ms)
{
    return ms > 0.0 ? ULONG(ms * 48.0) : 0;
}

UWORD cFXTapUtility::MsToBPMQuaterNote(double ms)
{
    if (!(ms > 0.0))
        return GetGlobalBPMMax();
    const double bpm = 60000.0 / ms;
    if (bpm < GetGlobalBPMMin())
        return GetGlobalBPMMin();
    if (bpm > GetGlobalBPMMax())
        return GetGlobalBPMMax();
    return UWORD(bpm);
}

ULONG cFXTapUtility::BPMToSamples(double bpm, UBYTE note)
{
    const double ms = BPMToMs(bpm, note);
    return ms > 0.0 ? ULONG(ms * 48.0) : 0;
}

double cFXTapUtility::BPMToMs(double bpm, UBYTE note)
{
    const sNoteShape shape = NoteShape(note);
    if (!(bpm > 0.0))
        return 0.0;
    return 60000.0 / bpm * shape.mLength * shape.mKind;
}

UBYTE cFXTapUtility::GetMaximumNoteForBPM(UWORD bpm)
{
    if (bpm < 30)
        return 7;
    if (bpm < 34)
        return 8;
    if (bpm <= 44)
        return 9;
    if (bpm <= 59)
        return 10;
    if (bpm <= 66)
        return 11;
    if (bpm <= 88)
        return 12;
    if (bpm <= 133)
        return 13;
    return 14;
}

bool cFXTapUtility::HasGlobalLockParameter(ULONG program)
{
    return IsLockedTempoProgram(program);
}

bool cFXTapUtility::HasGlobalMsLeftParameter(ULONG program)
{
    return IsLockedTempoProgram(program);
}

bool cFXTapUtility::HasGlobalMsRightParameter(ULONG program)
{
    return IsLockedTempoProgram(program);
}

UBYTE cFXTapUtility::GetGlobalMsLeftParameterIndex(ULONG program)
{
    if (program == IFX_PROG_BUCKET_BRIGADE)
        return cFXProgramDefine::GetParameterIndex(program, 202, 87);
    if (program == IFX_PROG_BEAT_DELAY)
        return cFXProgramDefine::GetParameterIndex(program, 215, 89);
    return 0;
}

UBYTE cFXTapUtility::GetGlobalMsRightParameterIndex(ULONG program)
{
    if (program == IFX_PROG_BUCKET_BRIGADE)
        return cFXProgramDefine::GetParameterIndex(program, 202, 88);
    if (program == IFX_PROG_BEAT_DELAY)
        return cFXProgramDefine::GetParameterIndex(program, 215, 90);
    return 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMin(ULONG program)
{
    if (program == IFX_PROG_BUCKET_BRIGADE)
        return cFXProgramDefine::GetParameterType(202).mMinimum;
    if (program == IFX_PROG_BEAT_DELAY)
        return cFXProgramDefine::GetParameterType(215).mMinimum;
    return 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMax(ULONG program)
{
    if (program == IFX_PROG_BUCKET_BRIGADE)
        return cFXProgramDefine::GetParameterType(202).mMaximum;
    if (program == IFX_PROG_BEAT_DELAY)
        return cFXProgramDefine::GetParameterType(215).mMaximum;
    return 0;
}
