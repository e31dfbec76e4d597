#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

bool cMixMixer::ReadGainMessage(const cKVNetMessage& message, GAIN& gain, UWORD& frames) const
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    if (message.GetLength() == 3) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: a gain with a fade time takes 4 bytes, not 3",
                      unsigned(message.mMethod), GetName());
        return false;
    }
    gain = UWORDToGain(message.GetDataBufferUWORD(0));
    frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
    return true;
}

// Two bytes: the position. Six bytes: position (ignored), target position, fade time.
bool cMixMixer::ReadPositionMessage(const cKVNetMessage& message, UWORD& target, UWORD& frames) const
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UWORD length = message.GetLength();
    if (length > 2 && length < 6) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: a position with a fade time takes 6 bytes, not %d",
                      unsigned(message.mMethod), GetName(), int(length));
        return false;
    }
    const UWORD position = message.GetDataBufferUWORD(length >= 6 ? 2 : 0);
    if (position > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X of \"%s\" refused: position %d is beyond %d", unsigned(message.mMethod),
                      GetName(), int(position), int(cPanLookup::kMaximumIndex));
        return false;
    }
    target = PositionOfPanIndex(UBYTE(position));
    frames = length >= 6 ? message.GetDataBufferUWORD(4) : 0;
    return true;
}

template <typename tApply>
void cMixMixer::ForEachGangMember(UBYTE mix, eGangAttribute attribute, tApply apply)
{
    if (mGangs == nullptr || !mGangs->IsMixInGang(mix))
        return;
    const UBYTE number = mGangs->GetMixGangNumber(mix);
    const sChannelGang* gang = mGangs->GetGang(number);
    if (gang == nullptr) {
        DebugErrTrace(TRACE_HERE, "Mix %d is in gang %d, which does not exist", int(mix), int(number));
        return;
    }
    const sChannelGang::sAttributes& attributes = gang->mAttributes;
    const bool tied = attribute == GA_FADER ? attributes.mFader
        : attribute == GA_MUTE              ? attributes.mMute
        : attribute == GA_PANS              ? attributes.mPans
                                            : attributes.mRouting;
    if (!tied)
        return;
    for (UBYTE member : gang->mMembers) {
        if (member == sChannelGang::kEmptyMember)
            continue;
        // A member the configuration does not have (255) is passed over: gangs keep their
        // members when a configuration shrinks.
        const UBYTE other = mConfiguration.GetNumberOfMixChannel(gang->mChannelStripType, member);
        if (other == kNoMix || other == mix)
            continue;
        if (!IsMix(other)) {
            DebugErrTrace(TRACE_HERE, "Gang %d member %d is mix %d, beyond the last mix", int(number), int(member),
                          int(other));
            continue;
        }
        apply(other);
    }
}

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
        mCrossfadeActive = true;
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
        mCrossfadeActive = true;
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
        mCrossfadeActive = true;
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
            mCrossfadeActive = true;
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
            mCrossfadeActive = true;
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

// --- Message handlers ---

bool cMixMixer::OnRawGainMessage(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UWORD index = UWORD(message.mMethod - kRawGain);
    SetRawGain(UBYTE(index % 64), UBYTE(index / 64), UWORDToGain(message.GetDataBufferUWORD(0)));
    return true;
}

bool cMixMixer::OnMixGainMessage(const cKVNetMessage& message, UBYTE mix)
{
    GAIN gain = GAIN_OFF;
    UWORD frames = 0;
    if (!ReadGainMessage(message, gain, frames))
        return false;
    if (!ApplyMixGain(mix, gain, frames, true))
        return true;
    ForEachGangMember(mix, GA_FADER, [&](UBYTE member) {
        if (ApplyMixGain(member, gain, frames, true))
            SendGainAndFrames(UWORD(kMixGain + member), gain, frames);
    });
    if (mMIDIManager != nullptr)
        mMIDIManager->SendMixMainGain(mix, message.GetDataBufferUWORD(0));
    return true;
}

bool cMixMixer::OnMixSwitchMessage(const cKVNetMessage& message, UWORD base, UBYTE mix)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (base) {
    case kMixMute: {
        const bool mute = UBYTEToBool(byte);
        ApplyMixMute(mix, mute, true);
        ForEachGangMember(mix, GA_MUTE, [&](UBYTE member) {
            ApplyMixMute(member, mute, true);
            SendUBYTE(UWORD(kMixMute + member), BoolToUBYTE(mute));
        });
        if (mMIDIManager != nullptr)
            mMIDIManager->SendMixMute(mix, mute);
        return true;
    }
    case kMainOn:
    case kMainMonoOn: {
        const bool on = UBYTEToBool(byte);
        const bool mono = base == kMainMonoOn;
        ApplyMainOn(mix, on, mono, true);
        ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
            ApplyMainOn(member, on, mono, true);
            SendUBYTE(UWORD(base + member), BoolToUBYTE(on));
        });
        if (!mono && mMIDIManager != nullptr)
            mMIDIManager->SendMixMainOn(mix, on);
        return true;
    }
    default:
        // The monitor switches take any non-zero byte as on.
        ApplyMonitorSwitch(mix, base == kIEMOn, byte != 0);
        return true;
    }
}

bool cMixMixer::OnImageControlMessage(const cKVNetMessage& message, UWORD base, UBYTE mix)
{
    UWORD target = 0;
    UWORD frames = 0;
    if (!ReadPositionMessage(message, target, frames))
        return false;
    const bool second = base == kImageControl2;
    ApplyImageControl(mix, second, target, frames);
    if (!second)
        UpdateFollowPan(mix, mAttributes[mix].mImageControl1, frames);
    if (frames != 0)
        return true;
    ForEachGangMember(mix, GA_PANS, [&](UBYTE member) {
        ApplyImageControl(member, second, target, 0);
        if (!second)
            UpdateFollowPan(member, mAttributes[member].mImageControl1, 0);
        SendUWORD(UWORD(base + member), PanIndexOf(target));
    });
    return true;
}

bool cMixMixer::OnLCRModeMessage(const cKVNetMessage& message, UBYTE mix)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode > LCR_MODE_LCR_PLUS) {
        DebugErrTrace(TRACE_HERE, "Unknown LCR mode %d for mix %d", int(mode), int(mix));
        return false;
    }
    ApplyLCRMode(mix, eLCRMode(mode));
    return true;
}

bool cMixMixer::OnDivergenceMessage(const cKVNetMessage& message, UBYTE mix)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UWORD position = message.GetDataBufferUWORD(0);
    if (position > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Divergence position %d of mix %d is beyond %d", int(position), int(mix),
                      int(cPanLookup::kMaximumIndex));
        return false;
    }
    ApplyDivergence(mix, PositionOfPanIndex(UBYTE(position)));
    ForEachGangMember(mix, GA_PANS, [&](UBYTE member) {
        ApplyDivergence(member, PositionOfPanIndex(UBYTE(position)));
        SendUWORD(UWORD(kDivergence + member), position);
    });
    return true;
}

bool cMixMixer::OnMainLevelMessage(const cKVNetMessage& message, UWORD base, UBYTE mix)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UWORD value = message.GetDataBufferUWORD(0);
    const bool nonLFE = base == kNonLFELevel;
    ApplyMainLevel(mix, nonLFE, UWORDToGain(value));
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        ApplyMainLevel(member, nonLFE, UWORDToGain(value));
        SendUWORD(UWORD(base + member), value);
    });
    return true;
}

bool cMixMixer::OnSendSwitchMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool matrix = base == kMatrixOn || base == kMatrixPre;
    const bool pre = base == kAuxPre || base == kMatrixPre;
    ApplySendSwitch(mix, destination, matrix, pre, value, true);
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        ApplySendSwitch(member, destination, matrix, pre, value, true);
        SendUBYTE(UWORD(base + 64 * member + destination), BoolToUBYTE(value));
    });
    return true;
}

bool cMixMixer::OnSendGainMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination)
{
    GAIN gain = GAIN_OFF;
    UWORD frames = 0;
    if (!ReadGainMessage(message, gain, frames))
        return false;
    const bool matrix = base == kMatrixGain;
    ApplySendGain(mix, destination, matrix, gain, frames, true);
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        ApplySendGain(member, destination, matrix, gain, frames, true);
        SendGainAndFrames(UWORD(base + 64 * member + destination), gain, frames);
    });
    if (mMIDIManager != nullptr)
        mMIDIManager->SendMixSendGain(mix, destination, message.GetDataBufferUWORD(0));
    return true;
}

bool cMixMixer::IsSendPanFollowing(UBYTE mix, UBYTE destination) const
{
    return !SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(mix, destination);
}

bool cMixMixer::OnSendPanMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination)
{
    UWORD target = 0;
    UWORD frames = 0;
    if (!ReadPositionMessage(message, target, frames))
        return false;
    const bool matrix = base == kMatrixPan;
    if (IsSendPanFollowing(mix, destination)) {
        // The group's own pan drives this send: the sender is put back to where it is.
        const sPanXFade& pan = matrix ? mAttributes[mix].mMatrixPan[destination] : mAttributes[mix].mAuxPan[destination];
        SendUWORD(message.mMethod, PanIndexOf(pan.current));
        return false;
    }
    if (matrix)
        SetMatrixPan(mAttributes, mix, destination, target, frames);
    else
        SetAuxPan(mAttributes, mix, destination, target, frames);
    if (frames != 0)
        return true;
    ForEachGangMember(mix, GA_PANS, [&](UBYTE member) {
        if (matrix)
            SetMatrixPan(mAttributes, member, destination, target, 0);
        else
            SetAuxPan(mAttributes, member, destination, target, 0);
        SendUWORD(UWORD(base + 64 * member + destination), PanIndexOf(target));
    });
    return true;
}

bool cMixMixer::OnDCAAssignMessage(const cKVNetMessage& message, UBYTE group, UBYTE mix)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const bool assigned = UBYTEToBool(message.GetDataBufferUBYTE(0));
    ApplyDCAAssign(group, mix, assigned, true);
    ForEachGangMember(mix, GA_ROUTING, [&](UBYTE member) {
        ApplyDCAAssign(group, member, assigned, true);
        SendUBYTE(UWORD(kDCAAssign + 64 * group + member), BoolToUBYTE(assigned));
    });
    if (mMIDIManager != nullptr)
        mMIDIManager->SendMixDCAGroupAssign(mix, group, assigned);
    return true;
}

bool cMixMixer::OnSetAllMessage(const cKVNetMessage& message, UWORD base, UBYTE destination)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return false;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool matrix = base == kAllMatrixOn || base == kAllMatrixPre;
    const bool pre = base == kAllAuxPre || base == kAllMatrixPre;
    const UWORD parameter = matrix ? (pre ? kMatrixPre : kMatrixOn) : (pre ? kAuxPre : kAuxOn);
    const UBYTE end = matrix ? mLayout.mFirstMonoMatrix : mLayout.mFirstMonoAux;
    for (UBYTE source = 0; source < end; ++source) {
        const sMixAttributes& a = mAttributes[source];
        const bool current = matrix ? (pre ? a.mMatrixPre : a.mMatrixOn)[destination] : (pre ? a.mAuxPre : a.mAuxOn)[destination];
        if (current == value)
            continue;
        ApplySendSwitch(source, destination, matrix, pre, value, true);
        SendUBYTE(UWORD(parameter + 64 * source + destination), BoolToUBYTE(value));
    }
    return true;
}

bool cMixMixer::OnOutputBalanceMessage(const cKVNetMessage& message, UBYTE mix)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const UBYTE position = UBYTE(message.GetDataBufferUWORD(0) & 0xFF);
    if (position > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Output balance %d of mix %d is beyond %d", int(position), int(mix),
                      int(cPanLookup::kMaximumIndex));
        return false;
    }
    ApplyOutputBalance(mAttributes, mix, position);
    return true;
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
