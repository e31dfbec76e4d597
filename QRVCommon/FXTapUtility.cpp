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

constexpr UBYTE kNumberOfFXUnits = 16;
constexpr UWORD kFXProgramTypeParameter = 0x1000;
constexpr UWORD kFXFirstProgramParameter = 0x1002;

// The parameter types of a program's tap delay; type 0 where it has none.
struct sTapDelayParameters
{
    sIFXCCParameter mLeft;
    sIFXCCParameter mRight;
    sIFXCCParameter mLinked;
    sIFXCCParameter mLockedToGlobal;
    sIFXCCParameter mBPMMode;
};

const sTapDelayParameters* FindTapDelay(ULONG program)
{
    static const sTapDelayParameters kTwoTapDelay{{23, 0}, {24, 0}, {32, 0}, {}, {}};
    static const sTapDelayParameters kTwoTapDelaySubTs{{45, 0}, {46, 0}, {32, 0}, {}, {}};
    static const sTapDelayParameters kStereoDelay{{91, 0}, {92, 0}, {32, 0}, {}, {}};
    static const sTapDelayParameters kBucketBrigade{{202, 87}, {202, 88}, {205, 0}, {180, 0}, {211, 0}};
    static const sTapDelayParameters kBeatDelay{{215, 89}, {215, 90}, {223, 0}, {180, 0}, {225, 0}};
    switch (program) {
    case IFX_PROG_TWO_TAP_DELAY:
        return &kTwoTapDelay;
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
        return &kTwoTapDelaySubTs;
    case IFX_PROG_STEREO_DELAY:
        return &kStereoDelay;
    case IFX_PROG_BUCKET_BRIGADE:
        return &kBucketBrigade;
    case IFX_PROG_BEAT_DELAY:
        return &kBeatDelay;
    default:
        return nullptr;
    }
}

UWORD ProgramParameter(ULONG program, UBYTE unit, const sIFXCCParameter& parameter)
{
    if (unit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FXUnit %d is not valid", int(unit));
        return 0;
    }
    if (parameter.mType == 0 || !cFXProgramDefine::HasParameterIndex(program, parameter.mType, parameter.mSubType))
        return 0;
    return UWORD(kFXFirstProgramParameter +
                 cFXProgramDefine::GetParameterIndex(program, parameter.mType, parameter.mSubType));
}

const sIFXParameterType* TapDelayType(ULONG program, bool left)
{
    const sTapDelayParameters* tap = FindTapDelay(program);
    return tap != nullptr ? &cFXProgramDefine::GetParameterType(left ? tap->mLeft : tap->mRight) : nullptr;
}

bool DiffersFromMinimum(const sTapDelayParameters* tap, sIFXCCParameter sTapDelayParameters::*member, UWORD value)
{
    if (tap == nullptr || (tap->*member).mType == 0)
        return false;
    return value != cFXProgramDefine::GetParameterType(tap->*member).mMinimum;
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

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE unit)
{
    if (unit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FXUnit %d is not valid", int(unit));
        return 0;
    }
    return kFXProgramTypeParameter;
}

bool cFXTapUtility::HasTapDelayParameter(ULONG program)
{
    return FindTapDelay(program) != nullptr;
}

bool cFXTapUtility::HasTapDelayMeterParameter(ULONG program)
{
    return FindTapDelay(program) != nullptr;
}

UWORD cFXTapUtility::GetTapDelayParameter(ULONG program, UBYTE unit, bool left)
{
    const sTapDelayParameters* tap = FindTapDelay(program);
    return tap != nullptr ? ProgramParameter(program, unit, left ? tap->mLeft : tap->mRight) : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(ULONG program, UBYTE unit)
{
    const sTapDelayParameters* tap = FindTapDelay(program);
    return tap != nullptr ? ProgramParameter(program, unit, tap->mLinked) : 0;
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(ULONG program, UBYTE unit)
{
    const sTapDelayParameters* tap = FindTapDelay(program);
    return tap != nullptr ? ProgramParameter(program, unit, tap->mLockedToGlobal) : 0;
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(ULONG program, UBYTE unit)
{
    const sTapDelayParameters* tap = FindTapDelay(program);
    return tap != nullptr ? ProgramParameter(program, unit, tap->mBPMMode) : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMin(ULONG program, bool left)
{
    const sIFXParameterType* type = TapDelayType(program, left);
    return type != nullptr ? type->mMinimum : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(ULONG program, bool left)
{
    const sIFXParameterType* type = TapDelayType(program, left);
    return type != nullptr ? type->mMaximum : 0;
}

cFXTapUtility::eTapDelayFormat cFXTapUtility::GetTapDelayParameterFormat(ULONG program, bool left)
{
    const sIFXParameterType* type = TapDelayType(program, left);
    if (type == nullptr)
        return TAP_FORMAT_MILLISECONDS;
    // The program tables show step-coded milliseconds as milliseconds and the time coding as time.
    switch (type->mFormat) {
    case IFX_FORMAT_MILLISECONDS:
        return TAP_FORMAT_OFFSET_STEPS;
    case IFX_FORMAT_TIME:
        return TAP_FORMAT_TIME;
    default:
        return TAP_FORMAT_MILLISECONDS;
    }
}

bool cFXTapUtility::IsTapDelayLinked(ULONG program, UWORD value)
{
    return DiffersFromMinimum(FindTapDelay(program), &sTapDelayParameters::mLinked, value);
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(ULONG program, UWORD value)
{
    return DiffersFromMinimum(FindTapDelay(program), &sTapDelayParameters::mLockedToGlobal, value);
}

bool cFXTapUtility::IsTapDelayInBPMMode(ULONG program, UWORD value)
{
    return DiffersFromMinimum(FindTapDelay(program), &sTapDelayParameters::mBPMMode, value);
}

SWORD cFXTapUtility::GetTapDelayMeterOnThreshold(ULONG)
{
    return -1536;
}
