#include "QRVCommon/FXSoftRotaryUtility.h"

namespace {

constexpr SBYTE N = -1;
using tRotarySlots = SBYTE[cFXSoftRotaryUtility::kNumberOfSoftRotaries];

// The program's slot that the map names for the rotary; N: none.
sIFXParameterSlot MappedSlot(ULONG program, const tRotarySlots& slots, UBYTE rotary, const sIFXParameterSlot& empty)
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

sIFXParameterSlot cFXSoftRotaryUtility::GetRVXASoftRotaryIFXParameter(ULONG program, UBYTE rotary,
                                                                      const sIFXParameterSlot& empty)
{
    return MappedSlot(program, kRVXARotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(ULONG program, UBYTE rotary,
                                                                             const sIFXParameterSlot& empty)
{
    return MappedSlot(program, kTwoTapDelayRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_FLANGER, kFlangerRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_CHORUS, kChorusRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_DOUBLER, kDoublerRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_SYMPHONIC_CHORUS, kSymphRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_SUB_HARMONIC_SYNTH, kSubHarmonicSynthRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_GATED_VERB, kGatedVerbRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_PHASER, kPhaserRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_DEESSER, kDeEsserRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_VOCAL_SHIFT, kVocalShifterRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_PITCH_DOUBLER, kPitchDoublerRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_ROTATOR, kRotarySpeakerRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_DYNAMIC_EQ_4, kDynEq4Rotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_MULTIBC_FOUR, kMultiBandComp4Rotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_MULTIBC_THREE, kMultiBandComp3Rotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_TRANSIENT, kTransientDesignerRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_BEAT_DELAY, kStereoBeatDelayRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_BUCKET_BRIGADE, kBucketBrigadeRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXParameterSlot& empty)
{
    return MappedSlot(IFX_PROG_ECHO, kSpaceEchoRotaries, rotary, empty);
}

sIFXParameterSlot cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary)
{
    sIFXParameterSlot empty;
    empty.mKind = IFX_SLOT_FIXED;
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
