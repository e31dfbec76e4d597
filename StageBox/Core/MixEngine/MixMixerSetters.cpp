#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/MixMixer.h"

bool cMixMixer::WritesSourceRightHalf(UBYTE mix, bool matrix) const
{
    if (!IsLeftHalf(mix))
        return false;
    if (!matrix)
        return true;
    switch (mAttributes[mix].mMixType) {
    case MT_STEREO_GROUP_LEFT:
    case MT_STEREO_AUX_LEFT: return true;
    case MT_MAIN_LEFT:
    case MT_MAIN_SURROUND_LEFT: return mConfiguration.mMainLRStereo;
    default: return false;
    }
}

bool cMixMixer::WritesDestinationRightHalf(UBYTE destination, bool matrix) const
{
    if (!IsStereoDestinationLeft(destination))
        return false;
    const eMixType type = mAttributes[destination].mMixType;
    return matrix ? type == MT_STEREO_MATRIX_LEFT : type != MT_STEREO_MATRIX_LEFT;
}

void cMixMixer::SendMutedByDCA(UBYTE mix)
{
    SendUBYTE(UWORD(kMutedByDCA + mix), BoolToUBYTE(IsChannelMutedByDCA(mix)));
}

// --- Writes shared by messages, gangs, MIDI and gang synchronisation ---

bool cMixMixer::ApplyMixGain(UBYTE mix, GAIN gain, UWORD frames, bool track)
{
    if (mAttributes[mix].mMixGain.current == gain)
        return false;
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        mAttributes[mix + i].mMixGain.SetGain(gain, frames);
        if (track)
            Track(UBYTE(mix + i)).mGain = true;
    }
    for (int i = 0; i < halves; ++i)
        SetMixGain(UBYTE(mix + i));
    SetThisMixsGains(mix);
    if (frames != 0)
        StartCrossfade();
    return true;
}

void cMixMixer::ApplyMixMute(UBYTE mix, bool mute, bool track)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        mAttributes[mix + i].mMute = mute;
        if (track)
            Track(UBYTE(mix + i)).mMute = true;
    }
    for (int i = 0; i < halves; ++i)
        SetMixGain(UBYTE(mix + i));
    SetThisMixsGains(mix);
}

void cMixMixer::ApplyMainOn(UBYTE mix, bool on, bool mono, bool track)
{
    const int halves = mAttributes[mix].mMixType == MT_STEREO_GROUP_LEFT && IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        (mono ? mAttributes[mix + i].mMainMonoOn : mAttributes[mix + i].mMainOn) = on;
        if (track)
            Track(UBYTE(mix + i)).mMainOn = true;
    }
    SetThisMixsGains(mix);
}

void cMixMixer::ApplyImageControl(UBYTE mix, bool second, UWORD target, UWORD frames)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        sMixAttributes& half = mAttributes[mix + i];
        (second ? half.mImageControl2 : half.mImageControl1).target = target;
        Track(UBYTE(mix + i)).mImageControls = true;
    }
    if (frames != 0) {
        (second ? mAttributes[mix].mImageControl2 : mAttributes[mix].mImageControl1).CalculateFrameDelta(frames);
        StartCrossfade();
    } else {
        for (int i = 0; i < halves; ++i) {
            sMixAttributes& half = mAttributes[mix + i];
            (second ? half.mImageControl2 : half.mImageControl1).current = target;
        }
        SetImageControlGains(mAttributes, mix);
    }
    SetThisMixsGains(mix);
}

void cMixMixer::ApplyLCRMode(UBYTE mix, eLCRMode mode)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        mAttributes[mix + i].mLCRMode = mode;
        Track(UBYTE(mix + i)).mMainOn = true;
    }
    SetImageControlGains(mAttributes, mix);
    SetThisMixsGains(mix);
}

void cMixMixer::ApplyDivergence(UBYTE mix, UWORD position)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        mAttributes[mix + i].mDivergence = position;
        Track(UBYTE(mix + i)).mImageControls = true;
    }
    SetImageControlGains(mAttributes, mix);
    SetThisMixsGains(mix);
}

// The non-LFE level enters every main gain of 5.1 Surround, so the main gains are recomputed in
// the current main mix mode (in the other modes they do not depend on it).
void cMixMixer::ApplyMainLevel(UBYTE mix, bool nonLFE, GAIN gain)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        (nonLFE ? mAttributes[mix + i].mNonLFELevel : mAttributes[mix + i].mLFESend) = gain;
        Track(UBYTE(mix + i)).mGain = true;
    }
    if (nonLFE)
        SetImageControlGains(mAttributes, mix);
    SetThisMixsGains(mix);
}

void cMixMixer::ApplySendSwitch(UBYTE mix, UBYTE destination, bool matrix, bool pre, bool value, bool track)
{
    const int sources = WritesSourceRightHalf(mix, matrix) ? 2 : 1;
    const int destinations = WritesDestinationRightHalf(destination, matrix) ? 2 : 1;
    for (int s = 0; s < sources; ++s) {
        sMixAttributes& source = mAttributes[mix + s];
        for (int d = 0; d < destinations; ++d) {
            const UBYTE to = UBYTE(destination + d);
            bool* flags = matrix ? (pre ? source.mMatrixPre : source.mMatrixOn) : (pre ? source.mAuxPre : source.mAuxOn);
            flags[to] = value;
            if (!track)
                continue;
            sMixSceneSafeRecallFilter& marks = Track(UBYTE(mix + s));
            bool* changed = matrix ? (pre ? marks.mMatrixGain : marks.mMatrixOn) : (pre ? marks.mSendGain : marks.mSendOn);
            changed[to] = true;
        }
    }
    SetThisMixsGains(mix);
}

void cMixMixer::ApplySendGain(UBYTE mix, UBYTE destination, bool matrix, GAIN gain, UWORD frames, bool track)
{
    const int sources = WritesSourceRightHalf(mix, matrix) ? 2 : 1;
    const int destinations = WritesDestinationRightHalf(destination, matrix) ? 2 : 1;
    for (int s = 0; s < sources; ++s) {
        sMixAttributes& source = mAttributes[mix + s];
        for (int d = 0; d < destinations; ++d) {
            const UBYTE to = UBYTE(destination + d);
            (matrix ? source.mMatrixGain[to] : source.mAuxGain[to]).SetGain(gain, frames);
            if (track)
                (matrix ? Track(UBYTE(mix + s)).mMatrixGain : Track(UBYTE(mix + s)).mSendGain)[to] = true;
        }
    }
    if (frames != 0)
        StartCrossfade();
    SetThisMixsGains(mix);
}

void cMixMixer::SetAuxPan(sMixAttributes* attributes, UBYTE mix, UBYTE destination, UWORD target, UWORD frames)
{
    if (!IsMix(mix) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d into %d", int(mix), int(destination));
        return;
    }
    const bool live = IsLive(attributes);
    sPanXFade& pan = attributes[mix].mAuxPan[destination];
    pan.target = target;
    if (live && !mScratch)
        Track(mix).mSendPan[destination] = true;
    if (frames != 0) {
        pan.CalculateFrameDelta(frames);
        if (live)
            StartCrossfade();
        return;
    }
    pan.current = target;
    SetAuxPanGains(attributes, mix, destination);
}

void cMixMixer::SetMatrixPan(sMixAttributes* attributes, UBYTE mix, UBYTE destination, UWORD target, UWORD frames)
{
    if (!IsMix(mix) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d into %d", int(mix), int(destination));
        return;
    }
    const bool live = IsLive(attributes);
    const int halves = WritesSourceRightHalf(mix, true) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        attributes[mix + i].mMatrixPan[destination].target = target;
        if (live && !mScratch)
            Track(UBYTE(mix + i)).mMatrixPan[destination] = true;
    }
    if (frames != 0) {
        attributes[mix].mMatrixPan[destination].CalculateFrameDelta(frames);
        if (live)
            StartCrossfade();
        return;
    }
    for (int i = 0; i < halves; ++i)
        attributes[mix + i].mMatrixPan[destination].current = target;
    SetMatrixPanGains(attributes, mix, destination);
}

void cMixMixer::ApplyDCAAssign(UBYTE group, UBYTE mix, bool assigned, bool track)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        const UBYTE half = UBYTE(mix + i);
        mAttributes[half].mDCAAssign[group] = assigned;
        if (track)
            Track(half).SetControlGroupMember(group, true);
        SetMixGain(half);
        SendMutedByDCA(half);
    }
    SetThisMixsGains(mix);
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
}

void cMixMixer::ApplyMonitorSwitch(UBYTE mix, bool iem, bool on)
{
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        (iem ? mAttributes[mix + i].mIEMSwitch : mAttributes[mix + i].mWedgeSwitch) = on;
        Track(UBYTE(mix + i)).mWedgeIEM = true;
    }
}

// The left gain of the balance goes to this mix, the right gain to the right half of its pair;
// a mono mix keeps the position but has no other half to write.
void cMixMixer::ApplyOutputBalance(sMixAttributes* attributes, UBYTE mix, UBYTE position)
{
    sMixAttributes& a = attributes[mix];
    a.mOutputBalance = position;
    GAIN left = 0;
    GAIN right = 0;
    mPanLookup.GetBalanceGains(left, right, position);
    a.mBalanceGainLeft = left;
    const bool pair = a.IsLeftHalf() && mix + 1 < kNumberOfMixes;
    if (pair)
        attributes[mix + 1].mBalanceGainRight = right;
    if (!IsLive(attributes))
        return;
    SetMixGain(mix);
    SetThisMixsGains(mix);
    if (pair) {
        SetMixGain(UBYTE(mix + 1));
        SetThisMixsGains(UBYTE(mix + 1));
    }
}

// --- Control groups ---

void cMixMixer::SetDCAGroupGain(UBYTE group, GAIN gain)
{
    if (group >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
        return;
    }
    mControlGroupLevel[group] = gain;
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        if (!mAttributes[m].mDCAAssign[group])
            continue;
        SetMixGain(m);
        SetThisMixsGains(m);
    }
}

void cMixMixer::SetDCAGroupMute(UBYTE group, bool mute)
{
    if (group >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
        return;
    }
    mControlGroupMute[group] = mute;
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        if (!mAttributes[m].mDCAAssign[group])
            continue;
        SetMixGain(m);
        SetThisMixsGains(m);
        SendMutedByDCA(m);
    }
}

bool cMixMixer::AreAnyGroupsInDCAGroup(UBYTE group) const
{
    if (group >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
        return false;
    }
    for (UBYTE m = 0; m < mLayout.mFirstMonoAux; ++m) {
        if (mAttributes[m].mDCAAssign[group])
            return true;
    }
    return false;
}

bool cMixMixer::AreAnyMixesInDCAGroup(UBYTE group) const
{
    if (group >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
        return false;
    }
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        if (mAttributes[m].mDCAAssign[group])
            return true;
    }
    return false;
}

bool cMixMixer::IsChannelMutedByDCA(UBYTE mix) const
{
    if (!IsMix(mix))
        return false;
    for (UBYTE g = 0; g < kNumberOfControlGroups; ++g) {
        if (mAttributes[mix].mDCAAssign[g] && mControlGroupMute[g])
            return true;
    }
    return false;
}
