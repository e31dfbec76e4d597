#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/MixEngine/MixerDriver.h"

namespace {

// Both legs of a stereo input feeding one mono bus: -6 dB each.
constexpr SLONG kMixerGainStereoToMono = -1536;
constexpr GAIN kMixerGainMaximum = 32767;
// Positions up to here lie left of the centre.
constexpr UWORD kMixerGainLeftOfCentre = 0x24FF;
// The pan position of index 74, the mirror line of an inverted follow pan.
constexpr UWORD kMixerGainHardRight = 0x4A00;

// Sums are made in 32 bits; off stays off.
SLONG MixerGainSum(SLONG a, SLONG b)
{
    return (a == GAIN_OFF || b == GAIN_OFF) ? GAIN_OFF : a + b;
}

GAIN MixerGainClamp(SLONG gain)
{
    if (gain < GAIN_OFF)
        return GAIN_OFF;
    if (gain > kMixerGainMaximum)
        return kMixerGainMaximum;
    return GAIN(gain);
}

SLONG MixerGainStereoToMono(bool stereo, SLONG gain)
{
    return (stereo && gain != GAIN_OFF) ? gain + kMixerGainStereoToMono : gain;
}

UBYTE MixerGainIndex(UWORD position)
{
    return UBYTE(position >> 8);
}

bool MixerGainIsPositionValid(UWORD position)
{
    if (MixerGainIndex(position) <= cPanLookup::kMaximumIndex)
        return true;
    DebugErrTrace(TRACE_HERE, "Pan position 0x%04X out of range", unsigned(position));
    return false;
}

// The 5.1 combination of a front or rear image gain with its front-rear gain and the non-LFE
// level.
SLONG MixerGainCombine5P1(SLONG x, SLONG y, GAIN nonLFELevel)
{
    if (x == GAIN_OFF || y == GAIN_OFF || nonLFELevel == GAIN_OFF || x + y < GAIN_OFF + 1)
        return GAIN_OFF;
    return x + y + nonLFELevel;
}

} // namespace

// --- Totals and crosspoints --------------------------------------------------------------------

GAIN cMixer::CalculateTotalMainGain(UBYTE input)
{
    if (!IsInputValid(input))
        return GAIN_OFF;
    sInputAttributes& attributes = mInputAttributes[input];
    SLONG total = attributes.mMainGain.current;
    if (total != GAIN_OFF) {
        for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
            if (!attributes.mInDCAGroup[dca])
                continue;
            if (mDCAGain[dca] == GAIN_OFF || mDCAMute[dca]) {
                total = GAIN_OFF;
                break;
            }
            total += mDCAGain[dca];
        }
    }
    const GAIN clamped = MixerGainClamp(total);
    if (clamped != attributes.mTotalMainGain) {
        attributes.mTotalMainGain = clamped;
        InformObjectsOfNewTotalGain(input);
    }
    return clamped;
}

GAIN cMixer::CalculateGain(UBYTE input, UBYTE bus, GAIN total) const
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return GAIN_OFF;
    const sInputAttributes& a = mInputAttributes[input];
    const bool leftLeg = a.IsLeftLeg();
    const bool rightLeg = a.IsRightLeg();

    // A send: off when switched off or muted (also by a DCA, which a pre-fader send does not
    // see through the total); pre-fader the send level alone, post-fader on top of the total.
    auto send = [&](const bool(&on)[64], const bool(&pre)[64], const sGainXFade(&level)[64]) -> SLONG {
        if (!on[bus] || a.mMute || IsAssignedToMutedDCA(a))
            return GAIN_OFF;
        return pre[bus] ? SLONG(level[bus].current) : MixerGainSum(total, level[bus].current);
    };
    // A leg of a stereo send: each leg of a stereo input feeds only its own side, and the pan of
    // the send lives on the pair's left bus.
    auto stereoSend = [&](bool left, const bool(&on)[64], const bool(&pre)[64], const sGainXFade(&level)[64],
                          const GAIN(&panLeft)[64], const GAIN(&panRight)[64]) -> SLONG {
        if (left ? rightLeg : leftLeg)
            return GAIN_OFF;
        const UBYTE panBus = left ? bus : UBYTE(bus - 1);
        return MixerGainSum(send(on, pre, level), left ? panLeft[panBus] : panRight[panBus]);
    };

    SLONG gain = GAIN_OFF;
    const eMixType type = mMixType[bus];
    switch (type) {
    case MT_MONO_GROUP:
        if (a.mGroupOn[bus] && !a.mMute)
            gain = MixerGainStereoToMono(a.mStereo, total);
        break;
    case MT_STEREO_GROUP_LEFT:
    case MT_STEREO_GROUP_RIGHT: {
        const bool left = type == MT_STEREO_GROUP_LEFT;
        if ((left ? rightLeg : leftLeg) || !a.mGroupOn[bus] || a.mMute || total == GAIN_OFF)
            break;
        gain = MixerGainSum(total, left ? a.mGroupGainLeft : a.mGroupGainRight);
        break;
    }
    case MT_MONO_AUX:
        gain = MixerGainStereoToMono(a.mStereo, send(a.mAuxOn, a.mAuxPre, a.mAuxGain));
        break;
    case MT_MONO_MATRIX:
        gain = MixerGainStereoToMono(a.mStereo, send(a.mMatrixOn, a.mMatrixPre, a.mMatrixGain));
        break;
    case MT_STEREO_AUX_LEFT:
    case MT_STEREO_AUX_RIGHT:
        gain = stereoSend(type == MT_STEREO_AUX_LEFT, a.mAuxOn, a.mAuxPre, a.mAuxGain, a.mAuxPanGainLeft,
                          a.mAuxPanGainRight);
        break;
    case MT_STEREO_MATRIX_LEFT:
    case MT_STEREO_MATRIX_RIGHT:
        gain = stereoSend(type == MT_STEREO_MATRIX_LEFT, a.mMatrixOn, a.mMatrixPre, a.mMatrixGain,
                          a.mMatrixPanGainLeft, a.mMatrixPanGainRight);
        break;
    case MT_MAIN_LEFT:
    case MT_MAIN_RIGHT: {
        const bool left = type == MT_MAIN_LEFT;
        if ((left ? rightLeg : leftLeg) || a.mMute || !a.mMainOn || total == GAIN_OFF)
            break;
        gain = MixerGainSum(total, left ? a.mMainGainLeft : a.mMainGainRight);
        break;
    }
    case MT_MAIN_CENTRE:
        if (!a.mMute && a.mMainOn && total != GAIN_OFF)
            gain = MixerGainSum(total, a.mMainGainCentre);
        break;
    case MT_MAIN_MONO:
        if (!a.mMute && a.mMainMonoOn)
            gain = MixerGainStereoToMono(a.mStereo, total);
        break;
    case MT_MAIN_MONO_SUM:
        if (!a.mMute && a.mMainOn)
            gain = MixerGainStereoToMono(a.mStereo, total);
        break;
    case MT_MAIN_LFE:
        if (!a.mMute && a.mMainOn)
            gain = MixerGainStereoToMono(a.mStereo, MixerGainSum(total, a.mLFESend));
        break;
    case MT_MAIN_SURROUND_LEFT:
    case MT_MAIN_SURROUND_RIGHT: {
        const bool left = type == MT_MAIN_SURROUND_LEFT;
        if ((left ? rightLeg : leftLeg) || a.mMute || !a.mMainOn || total == GAIN_OFF)
            break;
        gain = MixerGainSum(total, left ? a.mMainGainSurroundLeft : a.mMainGainSurroundRight);
        break;
    }
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT: {
        const bool left = type == MT_PAFL_LEFT;
        if (bus < mPAFLStartBus)
            break;
        const UBYTE paflBus = UBYTE((bus - mPAFLStartBus) / 2);
        if (paflBus >= mNumberOfPAFLBuses || mPAFLBussMuted[paflBus] || (left ? rightLeg : leftLeg)
            || !IsPAFLActive(input, paflBus))
            break;
        // Pre-fader listen hears the channel whatever its mute, fader and DCAs.
        if (!mAFLMode[paflBus]) {
            gain = 0;
            break;
        }
        if (a.mMute || total == GAIN_OFF)
            break;
        const SLONG image = MixerGainSum(total, left ? a.mPAFLGainLeft : a.mPAFLGainRight);
        if (image <= GAIN_OFF)
            break;
        gain = MixerGainSum(image, mAFLTrim[paflBus]);
        break;
    }
    default:
        break;
    }
    return MixerGainClamp(gain);
}

void cMixer::ApplyCrosspoint(UBYTE input, UBYTE bus, GAIN gain)
{
    GAIN& stored = RawGain(input, bus);
    if (stored == gain)
        return;
    stored = gain;
    if (mDriver != nullptr)
        mDriver->SetMatrixGain(input, bus, gain, 0);
    InformObjectsOfNewRawGain(input, bus);
}

void cMixer::ForceCrosspointOff(UBYTE input, UBYTE bus)
{
    ApplyCrosspoint(input, bus, GAIN_OFF);
}

void cMixer::ApplyAllBuses(UBYTE input, GAIN total)
{
    for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
        ApplyCrosspoint(input, bus, CalculateGain(input, bus, total));
}

void cMixer::SetThisInputsGains(UBYTE input)
{
    if (!IsInputValid(input))
        return;
    const GAIN total = CalculateTotalMainGain(input);
    ApplyAllBuses(input, total);
    if (IsLeftLeg(mInputAttributes, input))
        ApplyAllBuses(UBYTE(input + 1), total);
}

void cMixer::CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    stereoInput = stereoInput && input + 1 < mNumberOfInputs;
    stereoBus = stereoBus && bus + 1 < kNumberOfMixes;
    const GAIN total = CalculateTotalMainGain(input);
    ApplyCrosspoint(input, bus, CalculateGain(input, bus, total));
    const UBYTE nextInput = UBYTE(input + 1);
    const UBYTE nextBus = UBYTE(bus + 1);
    if (stereoBus && stereoInput) {
        ApplyCrosspoint(nextInput, nextBus, CalculateGain(nextInput, nextBus, total));
        ForceCrosspointOff(nextInput, bus);
        ForceCrosspointOff(input, nextBus);
    } else if (stereoBus) {
        ApplyCrosspoint(input, nextBus, CalculateGain(input, nextBus, total));
    } else if (stereoInput) {
        ApplyCrosspoint(nextInput, bus, CalculateGain(nextInput, bus, total));
    }
}

void cMixer::RefreshMixer()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus) {
            RawGain(input, bus) = GAIN_OFF;
            ApplyCrosspoint(input, bus, CalculateGain(input, bus, total));
        }
    }
}

void cMixer::SetRawGain(UBYTE input, UBYTE bus, GAIN gain)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    GAIN& stored = RawGain(input, bus);
    if (stored == gain)
        return;
    stored = gain;
    if (mDriver != nullptr)
        mDriver->SetMatrixGain(input, bus, gain, 0);
}

void cMixer::SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    if (IsInputValid(input) && IsBusValid(bus))
        ApplyCrosspoint(input, bus, gain);
}

void cMixer::SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    RawGain(input, bus) = gain;
    if (mDriver != nullptr)
        mDriver->SetMatrixGain(input, bus, gain, 0);
    InformObjectsOfNewRawGain(input, bus);
}

// --- DCA groups --------------------------------------------------------------------------------

// Each leg of a pair is assigned, and so recalculated, by itself.
void cMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (!IsControlGroupValid(dca))
        return;
    mDCAGain[dca] = gain;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mInputAttributes[input].mInDCAGroup[dca])
            ApplyAllBuses(input, CalculateTotalMainGain(input));
    }
}

void cMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (!IsControlGroupValid(dca))
        return;
    mDCAMute[dca] = mute;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (!mInputAttributes[input].mInDCAGroup[dca])
            continue;
        ApplyAllBuses(input, CalculateTotalMainGain(input));
        MutedByDCAChanged(input, IsChannelMutedByDCA(input));
    }
}

// --- Pans and images ---------------------------------------------------------------------------

void cMixer::SetAuxPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD position, UWORD frames,
                       bool noRecalculation)
{
    if (attributes == nullptr || !IsInputValid(input) || !IsBusValid(bus) || !MixerGainIsPositionValid(position))
        return;
    SetSendPan(attributes, input, bus, position, frames, noRecalculation, false);
}

void cMixer::SetMatrixPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD position, UWORD frames,
                          bool noRecalculation)
{
    if (attributes == nullptr || !IsInputValid(input) || !IsBusValid(bus) || !MixerGainIsPositionValid(position))
        return;
    if (bus % 2 != 0)
        DebugErrTrace(TRACE_HERE, "Warning - this fn requires the mix number to be even");
    SetSendPan(attributes, input, bus, position, frames, noRecalculation, true);
}

void cMixer::SetSendPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD position, UWORD frames,
                        bool noRecalculation, bool matrix)
{
    sPanXFade& pan = matrix ? attributes[input].mMatrixPan[bus] : attributes[input].mAuxPan[bus];
    pan.target = position;
    if (sInputSceneSafeRecallFilterBase* marks = ChangeMarks(attributes, input))
        (matrix ? marks->mMatrixPan : marks->mSendPan)[bus] = true;
    if (frames != 0) {
        pan.CalculateFrameDelta(frames);
        StartCrossFade();
        return;
    }
    pan.current = position;
    SetSendPanGains(attributes, input, bus, matrix, !noRecalculation);
}

// The right leg takes the left leg's gains; its own pan position stays as it is.
void cMixer::SetSendPanGains(sInputAttributes* attributes, UBYTE input, UBYTE bus, bool matrix, bool recalculate)
{
    sInputAttributes& a = attributes[input];
    const bool stereoInput = IsLeftLeg(attributes, input);
    const UBYTE index = MixerGainIndex((matrix ? a.mMatrixPan[bus] : a.mAuxPan[bus]).current);
    GAIN* leftGains = matrix ? a.mMatrixPanGainLeft : a.mAuxPanGainLeft;
    GAIN* rightGains = matrix ? a.mMatrixPanGainRight : a.mAuxPanGainRight;
    GAIN left = leftGains[bus];
    GAIN right = rightGains[bus];
    if (stereoInput)
        mPanLookup.GetBalanceGains(left, right, index);
    else
        mPanLookup.GetPanGains(left, right, index);
    leftGains[bus] = left;
    rightGains[bus] = right;
    if (stereoInput) {
        sInputAttributes& rightLeg = attributes[input + 1];
        (matrix ? rightLeg.mMatrixPanGainLeft : rightLeg.mAuxPanGainLeft)[bus] = left;
        (matrix ? rightLeg.mMatrixPanGainRight : rightLeg.mAuxPanGainRight)[bus] = right;
    }
    const eMixType stereoLeftType = matrix ? MT_STEREO_MATRIX_LEFT : MT_STEREO_AUX_LEFT;
    if (recalculate && IsLive(attributes))
        CalculateAndSetGains(input, bus, stereoInput, mMixType[bus] == stereoLeftType);
}

void cMixer::SetImageControl1(sInputAttributes* attributes, UBYTE input, UWORD position, UWORD frames)
{
    SetImageControl(attributes, input, &sInputAttributes::mImageControl1, position, frames);
}

void cMixer::SetImageControl2(sInputAttributes* attributes, UBYTE input, UWORD position, UWORD frames)
{
    SetImageControl(attributes, input, &sInputAttributes::mImageControl2, position, frames);
}

// A right leg follows its left leg and is not set by itself.
void cMixer::SetImageControl(sInputAttributes* attributes, UBYTE input, sPanXFade sInputAttributes::*control,
                             UWORD position, UWORD frames)
{
    if (attributes == nullptr || !IsInputValid(input) || !MixerGainIsPositionValid(position))
        return;
    sInputAttributes& a = attributes[input];
    if (a.IsRightLeg())
        return;
    sInputAttributes* rightLeg = IsLeftLeg(attributes, input) ? &attributes[input + 1] : nullptr;
    (a.*control).target = position;
    if (rightLeg != nullptr)
        (rightLeg->*control).target = position;
    if (sInputSceneSafeRecallFilterBase* marks = ChangeMarks(attributes, input))
        marks->mImageControls = true;
    if (frames != 0) {
        (a.*control).CalculateFrameDelta(frames);
        StartCrossFade();
        return;
    }
    (a.*control).current = position;
    if (rightLeg != nullptr)
        (rightLeg->*control).current = position;
    SetImageControlGains(attributes, input);
}

void cMixer::SetLCRMode(sInputAttributes* attributes, UBYTE input, eLCRMode mode)
{
    if (attributes == nullptr || !IsInputValid(input))
        return;
    attributes[input].mLCRMode = mode;
    if (IsLeftLeg(attributes, input))
        attributes[input + 1].mLCRMode = mode;
    if (sInputSceneSafeRecallFilterBase* marks = ChangeMarks(attributes, input))
        marks->mImageControls = true;
    SetImageControlGains(attributes, input);
}

void cMixer::SetMainDivergence(sInputAttributes* attributes, UBYTE input, UWORD position, bool calculateImageGains)
{
    if (attributes == nullptr || !IsInputValid(input) || !MixerGainIsPositionValid(position))
        return;
    attributes[input].mDivergence = position;
    if (IsLeftLeg(attributes, input))
        attributes[input + 1].mDivergence = position;
    if (sInputSceneSafeRecallFilterBase* marks = ChangeMarks(attributes, input))
        marks->mImageControls = true;
    if (calculateImageGains)
        SetImageControlGains(attributes, input);
}

// Main left and right from the image position: the balance law for a leg of a stereo pair, the
// pan law otherwise. Listen and stereo group images are the same.
void cMixer::SetImageGainsOfLeg(sInputAttributes& a)
{
    const UBYTE index = MixerGainIndex(a.mImageControl1.current);
    GAIN left = a.mMainGainLeft;
    GAIN right = a.mMainGainRight;
    if (a.mStereo)
        mPanLookup.GetBalanceGains(left, right, index);
    else
        mPanLookup.GetPanGains(left, right, index);
    a.mMainGainLeft = left;
    a.mMainGainRight = right;
    a.mPAFLGainLeft = left;
    a.mPAFLGainRight = right;
    a.mGroupGainLeft = left;
    a.mGroupGainRight = right;
}

void cMixer::SetImageControlGains(sInputAttributes* attributes, UBYTE input)
{
    if (attributes == nullptr || !IsInputValid(input))
        return;
    sInputAttributes& a = attributes[input];
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    if (mode == MAIN_MIX_MODE_5_1) {
        Calculate5P1Surround(attributes, input);
        return;
    }
    if (mode > MAIN_MIX_MODE_5_1) {
        DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode");
        return;
    }
    if (mode != MAIN_MIX_MODE_LCR || a.mStereo) {
        SetImageGainsOfLeg(a);
        if (IsLeftLeg(attributes, input))
            SetImageGainsOfLeg(attributes[input + 1]);
        return;
    }

    // L C R, mono: the left half of the pan range sweeps L to C and the right half C to R, each
    // over the whole law.
    const UWORD position = a.mImageControl1.current;
    const UBYTE index = MixerGainIndex(position);
    GAIN left = GAIN_OFF;
    GAIN centre = GAIN_OFF;
    GAIN right = GAIN_OFF;
    if (a.mLCRMode != LCR_MODE_LR) {
        if (position <= kMixerGainLeftOfCentre)
            mPanLookup.GetPanGains(left, centre, UBYTE(position >> 7));
        else
            mPanLookup.GetPanGains(centre, right, UBYTE((position >> 7) - cPanLookup::kMaximumIndex));
    } else {
        mPanLookup.GetPanGains(left, right, index);
    }
    a.mMainGainLeft = left;
    a.mMainGainCentre = centre;
    a.mMainGainRight = right;
    GAIN listenLeft = a.mPAFLGainLeft;
    GAIN listenRight = a.mPAFLGainRight;
    mPanLookup.GetPanGains(listenLeft, listenRight, index);
    a.mPAFLGainLeft = listenLeft;
    a.mPAFLGainRight = listenRight;
    a.mGroupGainLeft = listenLeft;
    a.mGroupGainRight = listenRight;
}

void cMixer::Calculate5P1Surround(sInputAttributes* attributes, UBYTE input)
{
    if (attributes == nullptr || !IsInputValid(input) || mMixerConfiguration.mMainMixMode != MAIN_MIX_MODE_5_1)
        return;
    sInputAttributes& a = attributes[input];
    if (a.IsRightLeg())
        return;

    const UBYTE index = MixerGainIndex(a.mImageControl1.current);
    auto image = [&](GAIN& left, GAIN& right) {
        if (a.mStereo)
            mPanLookup.GetBalanceGains(left, right, index);
        else
            mPanLookup.GetPanGains(left, right, index);
    };

    GAIN left = GAIN_OFF;
    GAIN centre = GAIN_OFF;
    GAIN right = GAIN_OFF;
    GAIN divergence = GAIN_OFF;
    if (a.mLCRMode == LCR_MODE_LCR) {
        const UWORD position = a.mImageControl1.current;
        if (position <= kMixerGainLeftOfCentre)
            mPanLookup.GetPanGains(left, centre, UBYTE(position >> 7));
        else
            mPanLookup.GetPanGains(centre, right, UBYTE((position >> 7) - cPanLookup::kMaximumIndex));
    } else if (a.mLCRMode == LCR_MODE_LCR_PLUS) {
        mPanLookup.GetPanGains(centre, divergence, MixerGainIndex(a.mDivergence));
        image(left, right);
    } else {
        image(left, right);
    }

    GAIN front = GAIN_OFF;
    GAIN rear = GAIN_OFF;
    mPanLookup.GetPanGains(front, rear, MixerGainIndex(a.mImageControl2.current));

    const bool plus = a.mLCRMode == LCR_MODE_LCR_PLUS;
    const GAIN level = a.mNonLFELevel;
    a.mMainGainLeft = MixerGainClamp(MixerGainCombine5P1(plus ? MixerGainSum(left, divergence) : left, front, level));
    a.mMainGainRight = MixerGainClamp(MixerGainCombine5P1(plus ? MixerGainSum(right, divergence) : right, front, level));
    a.mMainGainCentre = MixerGainClamp(MixerGainCombine5P1(centre, front, level));
    left = GAIN_OFF;
    right = GAIN_OFF;
    image(left, right);
    a.mMainGainSurroundLeft = MixerGainClamp(MixerGainCombine5P1(left, rear, level));
    a.mMainGainSurroundRight = MixerGainClamp(MixerGainCombine5P1(right, rear, level));
    a.mPAFLGainLeft = left;
    a.mPAFLGainRight = right;
    a.mGroupGainLeft = left;
    a.mGroupGainRight = right;

    if (IsLeftLeg(attributes, input)) {
        sInputAttributes& b = attributes[input + 1];
        b.mMainGainLeft = a.mMainGainLeft;
        b.mMainGainRight = a.mMainGainRight;
        b.mMainGainCentre = a.mMainGainCentre;
        b.mMainGainSurroundLeft = a.mMainGainSurroundLeft;
        b.mMainGainSurroundRight = a.mMainGainSurroundRight;
        b.mPAFLGainLeft = left;
        b.mPAFLGainRight = right;
        b.mGroupGainLeft = left;
        b.mGroupGainRight = right;
    }
}

// --- Follow pan --------------------------------------------------------------------------------

void cMixer::UpdateFollowPan(UBYTE input, const sPanXFade& imagePan, UWORD frames)
{
    if (mFollowPanSettings == nullptr || SuppressEditorLocalDependencies() || !IsInputValid(input))
        return;
    sInputAttributes& a = mInputAttributes[input];
    if (a.IsRightLeg())
        return;
    const UWORD imagePosition = frames != 0 ? imagePan.target : imagePan.current;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetSettings()) {
        if (!setting.mFollow)
            continue;
        UWORD position = imagePosition;
        if (setting.mInvert)
            position = position >= kMixerGainHardRight ? 0 : UWORD(kMixerGainHardRight - position);
        const eChannelStripType stripType = setting.mChannelStripKey.mChannelStripType;
        if (stripType == CST_STEREO_AUX || stripType == CST_STEREO_FX_SEND) {
            // An entry for a mix this configuration does not have follows nothing.
            const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey);
            if (bus >= kNumberOfMixes || mMixType[bus] != MT_STEREO_AUX_LEFT || !MixerGainIsPositionValid(position))
                continue;
            sPanXFade& pan = a.mAuxPan[bus];
            pan.target = position;
            mTrackedChanges[input].mSendPan[bus] = true;
            if (frames != 0) {
                pan.CalculateFrameDelta(frames);
                StartCrossFade();
            } else {
                pan.current = position;
                SetSendPanGains(mInputAttributes, input, bus, false, true);
            }
            InformObjectsOfNewAuxPanSetting(input, bus, pan, frames);
        } else if (stripType == CST_STEREO_MATRIX) {
            const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey);
            if (bus >= kNumberOfMixes || mMixType[bus] != MT_STEREO_MATRIX_LEFT)
                continue;
            SetMatrixPan(mInputAttributes, input, bus, position, frames, false);
            InformObjectsOfNewMatrixPanSetting(input, bus, a.mMatrixPan[bus], frames);
        } else {
            DebugErrTrace(TRACE_HERE, "Unexpected mix type");
        }
    }
}

void cMixer::SyncFollowPans(UWORD frames, UWORD count)
{
    const UWORD inputs = count < mNumberOfInputs ? count : mNumberOfInputs;
    for (UWORD input = 0; input < inputs; ++input)
        UpdateFollowPan(UBYTE(input), mInputAttributes[input].mImageControl1, frames);
}

bool cMixer::IsMixNumberFollowPanOn(UBYTE bus) const
{
    if (mFollowPanSettings == nullptr)
        return false;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetSettings()) {
        const eChannelStripType stripType = setting.mChannelStripKey.mChannelStripType;
        if (stripType != CST_STEREO_AUX && stripType != CST_STEREO_FX_SEND && stripType != CST_STEREO_MATRIX)
            continue;
        if (mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey) == bus)
            return setting.mFollow;
    }
    return false;
}
