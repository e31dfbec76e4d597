#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/MixMixer.h"

namespace {

// The position an inverted follow pan is mirrored about: 74 << 8.
constexpr UWORD kMixFollowPanInvertBase = 0x4A00;

} // namespace

// --- Gang synchronisation: a new member takes the leader's settings ---

bool cMixMixer::CheckSyncMixes(UBYTE from, UBYTE to, const char* operation) const
{
    if (IsMix(from) && IsMix(to))
        return true;
    DebugErrTrace(TRACE_HERE, "%s: mix out of range: %d to %d", operation, int(from), int(to));
    return false;
}

void cMixMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainGain"))
        return;
    ApplyMixGain(to, mAttributes[from].mMixGain.current, 0, true);
    SendGain(UWORD(kMixGain + to), mAttributes[to].mMixGain.current);
}

void cMixMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainMute"))
        return;
    ApplyMixMute(to, mAttributes[from].mMute, true);
    SendUBYTE(UWORD(kMixMute + to), BoolToUBYTE(mAttributes[to].mMute));
}

void cMixMixer::SyncImageControl1(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncImageControl1"))
        return;
    ApplyImageControl(to, false, mAttributes[from].mImageControl1.current, 0);
    SendUWORD(UWORD(kImageControl1 + to), PanIndexOf(mAttributes[to].mImageControl1.current));
}

void cMixMixer::SyncImageControl2(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncImageControl2"))
        return;
    ApplyImageControl(to, true, mAttributes[from].mImageControl2.current, 0);
    SendUWORD(UWORD(kImageControl2 + to), PanIndexOf(mAttributes[to].mImageControl2.current));
}

void cMixMixer::SyncMainDivergence(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainDivergence"))
        return;
    ApplyDivergence(to, mAttributes[from].mDivergence);
    SendUWORD(UWORD(kDivergence + to), PanIndexOf(mAttributes[to].mDivergence));
}

void cMixMixer::SyncMainOn(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainOn"))
        return;
    ApplyMainOn(to, mAttributes[from].mMainOn, false, true);
    SendUBYTE(UWORD(kMainOn + to), BoolToUBYTE(mAttributes[to].mMainOn));
}

void cMixMixer::SyncMainMonoOn(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainMonoOn"))
        return;
    ApplyMainOn(to, mAttributes[from].mMainMonoOn, true, true);
    SendUBYTE(UWORD(kMainMonoOn + to), BoolToUBYTE(mAttributes[to].mMainMonoOn));
}

void cMixMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainLFESend"))
        return;
    ApplyMainLevel(to, false, mAttributes[from].mLFESend);
    SendGain(UWORD(kLFESend + to), mAttributes[to].mLFESend);
}

void cMixMixer::SyncMainNonLFELevel(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainNonLFELevel"))
        return;
    ApplyMainLevel(to, true, mAttributes[from].mNonLFELevel);
    SendGain(UWORD(kNonLFELevel + to), mAttributes[to].mNonLFELevel);
}

void cMixMixer::SyncAuxOnSwitches(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncAuxOnSwitches"))
        return;
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        ApplySendSwitch(to, d, false, false, mAttributes[from].mAuxOn[d], true);
        SendUBYTE(UWORD(kAuxOn + 64 * to + d), BoolToUBYTE(mAttributes[to].mAuxOn[d]));
    }
}

void cMixMixer::SyncAuxPreSwitches(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncAuxPreSwitches"))
        return;
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        ApplySendSwitch(to, d, false, true, mAttributes[from].mAuxPre[d], true);
        SendUBYTE(UWORD(kAuxPre + 64 * to + d), BoolToUBYTE(mAttributes[to].mAuxPre[d]));
    }
}

void cMixMixer::SyncAuxGains(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncAuxGains"))
        return;
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        ApplySendGain(to, d, false, mAttributes[from].mAuxGain[d].current, 0, true);
        SendGain(UWORD(kAuxGain + 64 * to + d), mAttributes[to].mAuxGain[d].current);
    }
}

void cMixMixer::SyncDCAGroupSwitches(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncDCAGroupSwitches"))
        return;
    for (UBYTE g = 0; g < kNumberOfControlGroups; ++g) {
        ApplyDCAAssign(g, to, mAttributes[from].mDCAAssign[g], true);
        SendUBYTE(UWORD(kDCAAssign + 64 * g + to), BoolToUBYTE(mAttributes[to].mDCAAssign[g]));
    }
}

void cMixMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMainRouting"))
        return;
    SyncMainOn(from, to);
    SyncMainMonoOn(from, to);
    if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_5_1) {
        SyncMainLFESend(from, to);
        SyncMainNonLFELevel(from, to);
    }
    SyncAuxOnSwitches(from, to);
    SyncAuxPreSwitches(from, to);
    SyncAuxGains(from, to);
    SyncDCAGroupSwitches(from, to);
}

// A send's pan lives at the left half of a stereo destination; the right halves carry none.
void cMixMixer::SyncAuxPans(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncAuxPans"))
        return;
    for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
        if (mAttributes[d].IsRightHalf())
            continue;
        SetAuxPan(mAttributes, to, d, mAttributes[from].mAuxPan[d].current, 0);
        SendUWORD(UWORD(kAuxPan + 64 * to + d), PanIndexOf(mAttributes[to].mAuxPan[d].current));
    }
}

void cMixMixer::SyncMatrixOnSwitches(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMatrixOnSwitches"))
        return;
    for (UBYTE d = mLayout.mFirstMonoMatrix; d < kNumberOfMixes; ++d) {
        ApplySendSwitch(to, d, true, false, mAttributes[from].mMatrixOn[d], true);
        SendUBYTE(UWORD(kMatrixOn + 64 * to + d), BoolToUBYTE(mAttributes[to].mMatrixOn[d]));
    }
}

void cMixMixer::SyncMatrixPreSwitches(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMatrixPreSwitches"))
        return;
    for (UBYTE d = mLayout.mFirstMonoMatrix; d < kNumberOfMixes; ++d) {
        ApplySendSwitch(to, d, true, true, mAttributes[from].mMatrixPre[d], true);
        SendUBYTE(UWORD(kMatrixPre + 64 * to + d), BoolToUBYTE(mAttributes[to].mMatrixPre[d]));
    }
}

void cMixMixer::SyncMatrixGains(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMatrixGains"))
        return;
    for (UBYTE d = mLayout.mFirstMonoMatrix; d < kNumberOfMixes; ++d) {
        ApplySendGain(to, d, true, mAttributes[from].mMatrixGain[d].current, 0, true);
        SendGain(UWORD(kMatrixGain + 64 * to + d), mAttributes[to].mMatrixGain[d].current);
    }
}

void cMixMixer::SyncMatrix(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMatrix"))
        return;
    SyncMatrixOnSwitches(from, to);
    SyncMatrixPreSwitches(from, to);
    SyncMatrixGains(from, to);
}

void cMixMixer::SyncMatrixPans(UBYTE from, UBYTE to)
{
    if (!CheckSyncMixes(from, to, "SyncMatrixPans"))
        return;
    for (UBYTE d = mLayout.mFirstMonoMatrix; d < kNumberOfMixes; ++d) {
        if (mAttributes[d].IsRightHalf())
            continue;
        SetMatrixPan(mAttributes, to, d, mAttributes[from].mMatrixPan[d].current, 0);
        SendUWORD(UWORD(kMatrixPan + 64 * to + d), PanIndexOf(mAttributes[to].mMatrixPan[d].current));
    }
}

// --- MIDI ---

void cMixMixer::MIDISetMixGain(UBYTE mix, UWORD value)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "MIDI mix out of range: %d", int(mix));
        return;
    }
    ApplyMixGain(mix, UWORDToGain(value), 0, false);
    SendUWORD(UWORD(kMixGain + mix), value);
}

void cMixMixer::MIDISetMixMute(UBYTE mix, bool mute)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "MIDI mix out of range: %d", int(mix));
        return;
    }
    ApplyMixMute(mix, mute, false);
    SendUBYTE(UWORD(kMixMute + mix), BoolToUBYTE(mute));
}

void cMixMixer::MIDISetMainOnSwitch(UBYTE mix, bool on)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "MIDI mix out of range: %d", int(mix));
        return;
    }
    const int halves = IsLeftHalf(mix) ? 2 : 1;
    for (int i = 0; i < halves; ++i)
        mAttributes[mix + i].mMainOn = on;
    for (int i = 0; i < halves; ++i)
        SetMixGain(UBYTE(mix + i));
    SetThisMixsGains(mix);
    SendUBYTE(UWORD(kMainOn + mix), BoolToUBYTE(on));
}

void cMixMixer::MIDISetDCAGroupAssign(UBYTE group, UBYTE mix, bool assigned)
{
    if (!IsMix(mix) || group >= kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "MIDI control group %d or mix %d out of range", int(group), int(mix));
        return;
    }
    ApplyDCAAssign(group, mix, assigned, false);
    SendUBYTE(UWORD(kDCAAssign + 64 * group + mix), BoolToUBYTE(assigned));
}

void cMixMixer::MIDISetAuxGain(UBYTE mix, UBYTE destination, UWORD value)
{
    if (!IsMix(mix) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "MIDI mix %d or destination %d out of range", int(mix), int(destination));
        return;
    }
    ApplySendGain(mix, destination, false, UWORDToGain(value), 0, false);
    SendUWORD(UWORD(kAuxGain + 64 * mix + destination), value);
}

void cMixMixer::MIDISetMatrixGain(UBYTE mix, UBYTE destination, UWORD value)
{
    if (!IsMix(mix) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "MIDI mix %d or destination %d out of range", int(mix), int(destination));
        return;
    }
    ApplySendGain(mix, destination, true, UWORDToGain(value), 0, false);
    SendUWORD(UWORD(kMatrixGain + 64 * mix + destination), value);
}

// --- Follow pan ---

bool cMixMixer::SuppressEditorLocalDependencies() const
{
    return mFollowPanSettings != nullptr && mFollowPanSettings->SuppressEditorLocalDependencies();
}

bool cMixMixer::CanSourceMixNumberHaveFollowPan(UBYTE mix) const
{
    return IsMix(mix) && IsGroup(mix);
}

bool cMixMixer::IsMixNumberFollowPanOn(UBYTE mix, UBYTE destination) const
{
    if (mFollowPanSettings == nullptr || !CanSourceMixNumberHaveFollowPan(mix))
        return false;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetSettings()) {
        if (mConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey) == destination)
            return setting.mFollow;
    }
    return false;
}

void cMixMixer::UpdateFollowPan(UBYTE mix, const sPanXFade& imageControl, UWORD frames)
{
    if (mFollowPanSettings == nullptr || SuppressEditorLocalDependencies() || !IsMix(mix))
        return;
    const eMixType type = mAttributes[mix].mMixType;
    if (type != MT_MONO_GROUP && type != MT_STEREO_GROUP_LEFT)
        return;
    const UWORD value = frames != 0 ? imageControl.target : imageControl.current;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetSettings()) {
        if (!setting.mFollow)
            continue;
        const eChannelStripType strip = setting.mChannelStripKey.mChannelStripType;
        const bool aux = strip == CST_STEREO_AUX || strip == CST_STEREO_FX_SEND;
        if (!aux && strip != CST_STEREO_MATRIX) {
            DebugErrTrace(TRACE_HERE, "Unexpected mix type");
            continue;
        }
        const UBYTE destination = mConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey);
        if (!IsMix(destination))
            continue;
        UWORD position = value;
        if (setting.mInvert)
            position = value <= kMixFollowPanInvertBase ? UWORD(kMixFollowPanInvertBase - value) : 0;
        if (aux) {
            SetAuxPan(mAttributes, mix, destination, position, frames);
            SendPosition(UWORD(kAuxPan + 64 * mix + destination), mAttributes[mix].mAuxPan[destination], frames);
        } else {
            SetMatrixPan(mAttributes, mix, destination, position, frames);
            SendPosition(UWORD(kMatrixPan + 64 * mix + destination), mAttributes[mix].mMatrixPan[destination], frames);
        }
    }
}

void cMixMixer::SyncFollowPans(UWORD frames)
{
    for (UBYTE m = 0; m < kNumberOfMixes; ++m)
        UpdateFollowPan(m, mAttributes[m].mImageControl1, frames);
}
