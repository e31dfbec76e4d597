#include "QRVCommon/FXSoftRotaryUtility.h"

namespace {

constexpr SBYTE N = -1;
using tRotarySlots = SBYTE[cFXSoftRotaryUtility::kNumberOfSoftRotaries];

// The program's slot that the map names for the rotary; N: none.
sIFXCCParameter MappedSlot(ULONG program, const tRotarySlots& slots, UBYTE rotary, const sIFXCCParameter& empty)
{
    if (rotary >= cFXSoftRotaryUtility::kNumberOfSoftRotaries || slots[rotary] == N)
        return empty;
    return cFXProgramDefine::GetIFXParameter(program, ULONG(slots[rotary]));
}

constexpr tRotarySlots kRVXARotaries = {0, 1, 2, 3, 4, 5};
constexpr tRotarySlots kTwoTapDelayRotaries = {0, 1, 2, 3, 8, 9};
constexpr tRotarySlots kFlangerRotaries = {N, 3, 5, N, N, N};
constexpr tRotarySlots kChorusRotaries = {2, 3, N, 8, 9, N};
constexpr tRotarySlots kDoublerRotaries = {5, 3, N, 7, 8, N};
constexpr tRotarySlots kSymphRotaries = {2, 3, N, N, N, N};
constexpr tRotarySlots kSubHarmonicSynthRotaries = {0, 1, 2, 3, N, N};
constexpr tRotarySlots kGatedVerbRotaries = {7, 8, 0, 2, 3, 4};
constexpr tRotarySlots kPhaserRotaries = {13, 7, 12, 2, 14, 15};
constexpr tRotarySlots kDeEsserRotaries = {1, 0, 2, 4, 3, 5};
constexpr tRotarySlots kVocalShifterRotaries = {1, 0, N, 4, 3, N};
constexpr tRotarySlots kPitchDoublerRotaries = {0, 12, 2, 1, 13, 3};
constexpr tRotarySlots kRotarySpeakerRotaries = {0, 10, N, 5, 3, 8};
constexpr tRotarySlots kDynEq4Rotaries = {4, 5, 6, 7, N, 33};
constexpr tRotarySlots kMultiBandComp4Rotaries = {0, 1, 2, 3, N, 24};
constexpr tRotarySlots kMultiBandComp3Rotaries = {0, 1, 2, 20, 21, 24};
constexpr tRotarySlots kTransientDesignerRotaries = {1, 2, N, 7, 8, N};
constexpr tRotarySlots kStereoBeatDelayRotaries = {5, 6, 7, 8, 3, 4};
constexpr tRotarySlots kBucketBrigadeRotaries = {5, 6, 3, 8, 7, 2};
constexpr tRotarySlots kSpaceEchoRotaries = {0, 4, 5, 1, 3, 6};

} // namespace

sIFXCCParameter cFXSoftRotaryUtility::GetRVXASoftRotaryIFXParameter(ULONG program, UBYTE rotary,
                                                                      const sIFXCCParameter& empty)
{
    return MappedSlot(program, kRVXARotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(ULONG program, UBYTE rotary,
                                                                             const sIFXCCParameter& empty)
{
    return MappedSlot(program, kTwoTapDelayRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_FLANGER, kFlangerRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_CHORUS, kChorusRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_DOUBLER, kDoublerRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_SYMPHONIC_CHORUS, kSymphRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_SUB_HARMONIC_SYNTH, kSubHarmonicSynthRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_GATED_VERB, kGatedVerbRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_PHASER, kPhaserRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_DEESSER, kDeEsserRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_VOCAL_SHIFT, kVocalShifterRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_PITCH_DOUBLER, kPitchDoublerRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_ROTATOR, kRotarySpeakerRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_DYNAMIC_EQ_4, kDynEq4Rotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_MULTIBC_FOUR, kMultiBandComp4Rotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_MULTIBC_THREE, kMultiBandComp3Rotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_TRANSIENT, kTransientDesignerRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_BEAT_DELAY, kStereoBeatDelayRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_BUCKET_BRIGADE, kBucketBrigadeRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& empty)
{
    return MappedSlot(IFX_PROG_ECHO, kSpaceEchoRotaries, rotary, empty);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary)
{
    sIFXCCParameter empty;
    empty.mControlMode = IFX_SLOT_FIXED;
    switch (program) {
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
        return GetRVXASoftRotaryIFXParameter(program, rotary, empty);
    case IFX_PROG_TWO_TAP_DELAY:
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
    case IFX_PROG_STEREO_DELAY:
        return GetTwoTapDelaySoftRotaryIFXParameter(program, rotary, empty);
    case IFX_PROG_FLANGER:
        return MappedSlot(program, kFlangerRotaries, rotary, empty);
    case IFX_PROG_SYMPHONIC_CHORUS:
        return MappedSlot(program, kSymphRotaries, rotary, empty);
    case IFX_PROG_CHORUS:
        return GetChorusSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_DOUBLER:
        return GetDoublerSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_SUB_HARMONIC_SYNTH:
        return GetSubHarmonicSynthSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_GATED_VERB:
        return GetGatedVerbSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_PHASER:
        return GetPhaserSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_DEESSER:
        return GetDeEsserSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_VOCAL_SHIFT:
        return GetVocalShifterSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_PITCH_DOUBLER:
        return GetPitchDoublerSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_ROTATOR:
        return GetRotarySpeakerSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_DYNAMIC_EQ_4:
        return GetDynEq4SoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_MULTIBC_FOUR:
        return GetMultiBandComp4SoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_MULTIBC_THREE:
        return GetMultiBandComp3SoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_TRANSIENT:
        return GetTransientDesignerSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_BEAT_DELAY:
        return GetStereoBeatDelaySoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_BUCKET_BRIGADE:
        return GetBucketBrigadeSoftRotaryIFXParameter(rotary, empty);
    case IFX_PROG_ECHO:
        return GetSpaceEchoSoftRotaryIFXParameter(rotary, empty);
    default:
        return empty;
    }
}
