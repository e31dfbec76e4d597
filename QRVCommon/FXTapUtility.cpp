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

// The parameters of a tap-delay program: type and sub-type of each delay, the types of its
// switches (0: none).
struct sTapDelayProgram
{
    ULONG mProgram;
    sIFXCCParameter mLeft;
    sIFXCCParameter mRight;
    eIFXDSPParamType mLink;
    eIFXDSPParamType mLockToGlobal;
    eIFXDSPParamType mBPMMode;
};

constexpr sTapDelayProgram kTapDelayPrograms[] = {
    {IFX_PROG_TWO_TAP_DELAY, {23, 0}, {24, 0}, 32, 0, 0},
    {IFX_PROG_TWO_TAP_DELAY_SUB_TS, {45, 0}, {46, 0}, 32, 0, 0},
    {IFX_PROG_STEREO_DELAY, {91, 0}, {92, 0}, 32, 0, 0},
    {IFX_PROG_BUCKET_BRIGADE, {202, 87}, {202, 88}, 205, 180, 211},
    {IFX_PROG_BEAT_DELAY, {215, 89}, {215, 90}, 223, 180, 225},
};

const sTapDelayProgram* TapDelayProgram(ULONG program)
{
    for (const sTapDelayProgram& entry : kTapDelayPrograms) {
        if (entry.mProgram == program)
            return &entry;
    }
    return nullptr;
}

constexpr UBYTE kNumberOfFXUnits = 16;

bool IsFXUnit(UBYTE unit)
{
    if (unit < kNumberOfFXUnits)
        return true;
    DebugErrTrace(TRACE_HERE, "FXUnit %d is not valid", int(unit));
    return false;
}

// The unit's parameter of the program's slot that holds the parameter; 0 for type 0 (none).
UWORD SlotParameter(ULONG program, const sIFXCCParameter& parameter)
{
    if (parameter.mParamType == 0)
        return 0;
    return UWORD(0x1002 + cFXProgramDefine::GetParameterIndex(program, parameter.mParamType, parameter.mSubType));
}

// A program's tap parameter as the unit's parameter; 0 for a program without tap delays, which
// is answered before the unit is looked at and so without a trace, and 0 for a bad unit.
template <typename Pick>
UWORD UnitParameter(ULONG program, UBYTE unit, Pick pick)
{
    const sTapDelayProgram* entry = TapDelayProgram(program);
    if (entry == nullptr || !IsFXUnit(unit))
        return 0;
    return SlotParameter(program, pick(*entry));
}

const sIFXDSPParameterType* DelayType(ULONG program, bool left)
{
    const sTapDelayProgram* entry = TapDelayProgram(program);
    return entry != nullptr ? &cFXProgramDefine::GetParameterType(left ? entry->mLeft : entry->mRight) : nullptr;
}

// Whether the program has the switch and the value is away from its type's minimum.
bool IsSwitchOn(ULONG program, eIFXDSPParamType sTapDelayProgram::*which, UWORD value)
{
    const sTapDelayProgram* entry = TapDelayProgram(program);
    if (entry == nullptr || entry->*which == 0)
        return false;
    return value != cFXProgramDefine::GetParameterType(entry->*which).mMin;
}

} // namespace

bool cFXTapUtility::HasTapDelayParameter(ULONG program)
{
    return TapDelayProgram(program) != nullptr;
}

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE unit)
{
    return IsFXUnit(unit) ? 0x1000 : 0;
}

UWORD cFXTapUtility::GetTapDelayParameter(ULONG program, UBYTE unit, bool left)
{
    return UnitParameter(program, unit, [left](const sTapDelayProgram& entry) {
        return left ? entry.mLeft : entry.mRight;
    });
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(ULONG program, UBYTE unit)
{
    return UnitParameter(program, unit, [](const sTapDelayProgram& entry) { return sIFXCCParameter{entry.mLink, 0}; });
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(ULONG program, UBYTE unit)
{
    return UnitParameter(program, unit,
                         [](const sTapDelayProgram& entry) { return sIFXCCParameter{entry.mLockToGlobal, 0}; });
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(ULONG program, UBYTE unit)
{
    return UnitParameter(program, unit, [](const sTapDelayProgram& entry) { return sIFXCCParameter{entry.mBPMMode, 0}; });
}

UWORD cFXTapUtility::GetTapDelayParameterMin(ULONG program, bool left)
{
    const sIFXDSPParameterType* type = DelayType(program, left);
    return type != nullptr ? type->mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(ULONG program, bool left)
{
    const sIFXDSPParameterType* type = DelayType(program, left);
    return type != nullptr ? type->mMax : 0;
}

eIFXDSPParamFormat cFXTapUtility::GetTapDelayParameterFormat(ULONG program, bool left)
{
    const sIFXDSPParameterType* type = DelayType(program, left);
    return type != nullptr ? type->mFormat : IFX_FORMAT_RAW;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMin(ULONG program)
{
    const sTapDelayProgram* entry = TapDelayProgram(program);
    return entry != nullptr ? cFXProgramDefine::GetParameterType(entry->mLink).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMax(ULONG program)
{
    const sTapDelayProgram* entry = TapDelayProgram(program);
    return entry != nullptr ? cFXProgramDefine::GetParameterType(entry->mLink).mMax : 0;
}

bool cFXTapUtility::IsTapDelayLinked(ULONG program, UWORD value)
{
    return IsSwitchOn(program, &sTapDelayProgram::mLink, value);
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(ULONG program, UWORD value)
{
    return IsSwitchOn(program, &sTapDelayProgram::mLockToGlobal, value);
}

bool cFXTapUtility::IsTapDelayInBPMMode(ULONG program, UWORD value)
{
    return IsSwitchOn(program, &sTapDelayProgram::mBPMMode, value);
}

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

ULONG cFXTapUtility::BPMToSamples(UWORD bpm, UBYTE note)
{
    const double ms = BPMToMs(bpm, note);
    return ms > 0.0 ? ULONG(ms * 48.0) : 0;
}

double cFXTapUtility::BPMToMs(UWORD bpm, UBYTE note)
{
    const sNoteShape shape = NoteShape(note);
    // No tempo has no beat to measure.
    if (bpm == 0)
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
        return cFXProgramDefine::GetParameterType(202).mMin;
    if (program == IFX_PROG_BEAT_DELAY)
        return cFXProgramDefine::GetParameterType(215).mMin;
    return 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMax(ULONG program)
{
    if (program == IFX_PROG_BUCKET_BRIGADE)
        return cFXProgramDefine::GetParameterType(202).mMax;
    if (program == IFX_PROG_BEAT_DELAY)
        return cFXProgramDefine::GetParameterType(215).mMax;
    return 0;
}
