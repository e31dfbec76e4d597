#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/InputMixerGangs.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

// Gangs: a matrix send change on one input copied to the other members of its input gang, and
// the copies a newly formed gang makes from its leader.

cInputMixer::sGangMembers cInputMixer::GetGangMembers(UBYTE input, bool sChannelGang::sAttributes::*attribute) const
{
    sGangMembers members;
    if (mGangs == nullptr || !mGangs->IsInputInGang(input))
        return members;
    const sChannelGang* gang = mGangs->GetGang(mGangs->GetInputGangNumber(input));
    if (gang == nullptr || !(gang->mAttributes.*attribute))
        return members;
    for (UBYTE member : gang->mMembers) {
        if (member == sChannelGang::kEmptyMember)
            continue;
        member = UBYTE(member & ~sChannelGang::kMemberFlag);
        if (member == input || member >= GetNumberOfInputs())
            continue;
        members.mInputs[members.mCount++] = member;
    }
    return members;
}

void cInputMixer::UpdateMatrixOnGangs(UBYTE input, UBYTE mix, bool on)
{
    if (!IsInputValid(input) || !IsBusValid(mix))
        return;
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        SetMatrixOnSwitch(members.mInputs[k], mix, on);
        mMatrixProxy->InformObjectsOfNewMatrixOnSetting(members.mInputs[k], mix, on);
    }
}

void cInputMixer::UpdateMatrixPreGangs(UBYTE input, UBYTE mix, bool pre)
{
    if (!IsInputValid(input) || !IsBusValid(mix))
        return;
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        SetMatrixPreSwitch(members.mInputs[k], mix, pre);
        mMatrixProxy->InformObjectsOfNewMatrixPreSetting(members.mInputs[k], mix, pre);
    }
}

void cInputMixer::UpdateMatrixGainGangs(UBYTE input, UBYTE mix, UWORD value, UWORD frames)
{
    if (!IsInputValid(input) || !IsBusValid(mix))
        return;
    const GAIN gain = UWORDToGain(value);
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        SetMatrixGain(members.mInputs[k], mix, gain, frames);
        mMatrixProxy->InformObjectsOfNewMatrixGainSetting(members.mInputs[k], mix, gain, frames);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputSendGain(input, mix, value);
}

void cInputMixer::UpdateMatrixPanGangs(UBYTE input, UBYTE mix, UWORD index)
{
    if (!IsInputValid(input) || !IsBusValid(mix))
        return;
    sInputAttributes* attributes = GetAttributes();
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        SetMatrixPan(attributes, members.mInputs[k], mix, UWORD(index << 8), 0, false);
        mMatrixProxy->InformObjectsOfNewMatrixPanSetting(members.mInputs[k], mix, attributes[input].mMatrixPan[mix], 0);
    }
}

// --- Copies from a gang's leader ---------------------------------------------------------------

bool cInputMixer::AreSyncInputsValid(UBYTE from, UBYTE to) const
{
    return IsInputValid(from) && IsInputValid(to);
}

void cInputMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    const GAIN gain = GetAttributes()[from].mMainGain.current;
    SetMainGain(to, gain, 0);
    SendParameterUWORD(UWORD(kMainGainBase + to), GainToUWORD(gain));
}

void cInputMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    const bool mute = GetInputMute(from);
    SetMainMute(to, mute);
    SendParameterUBYTE(UWORD(kMuteBase + to), BoolToUBYTE(mute));
}

void cInputMixer::SyncImageControl1(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    sInputAttributes* attributes = GetAttributes();
    SetImageControl1(attributes, to, attributes[from].mImageControl1.current, 0);
    SetThisInputsGains(to);
    InformObjectsOfNewImageControl1Setting(to, attributes[to].mImageControl1, 0);
}

void cInputMixer::SyncImageControl2(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    sInputAttributes* attributes = GetAttributes();
    SetImageControl2(attributes, to, attributes[from].mImageControl2.current, 0);
    SetThisInputsGains(to);
    InformObjectsOfNewImageControl2Setting(to, attributes[to].mImageControl2, 0);
}

void cInputMixer::SyncMainDivergence(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    sInputAttributes* attributes = GetAttributes();
    SetMainDivergence(attributes, to, attributes[from].mDivergence, true);
    SetThisInputsGains(to);
    InformObjectsOfNewDivergenceSetting(to, UBYTE(attributes[to].mDivergence >> 8));
}

void cInputMixer::SyncAuxPans(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    sInputAttributes* attributes = GetAttributes();
    for (UBYTE mix = 0; mix < kNumberOfMixes; mix += 2) {
        SetAuxPan(attributes, to, mix, attributes[from].mAuxPan[mix].current, 0, false);
        InformObjectsOfNewAuxPanSetting(to, mix, attributes[to].mAuxPan[mix], 0);
    }
}

void cInputMixer::SyncMatrixPans(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    sInputAttributes* attributes = GetAttributes();
    for (UBYTE mix = 0; mix < kNumberOfMixes; mix += 2) {
        SetMatrixPan(attributes, to, mix, attributes[from].mMatrixPan[mix].current, 0, false);
        mMatrixProxy->InformObjectsOfNewMatrixPanSetting(to, mix, attributes[from].mMatrixPan[mix], 0);
    }
}

void cInputMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    SyncMainOn(from, to);
    SyncMainMonoOn(from, to);
    if (GetMixerConfiguration().mMainMixMode == MAIN_MIX_MODE_5_1) {
        SyncMainLFESend(from, to);
        SyncMainNonLFELevel(from, to);
    }
    SyncGroupOnSwitches(from, to);
    SyncAuxOnSwitches(from, to);
    SyncAuxPreSwitches(from, to);
    SyncAuxGains(from, to);
    SyncDCAGroupSwitches(from, to);
    SyncMatrixOnSwitches(from, to);
    SyncMatrixPreSwitches(from, to);
    SyncMatrixGains(from, to);
}

void cInputMixer::SyncMainOn(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    const bool on = GetAttributes()[from].mMainOn;
    SetMainOnSwitch(to, on);
    InformObjectsOfNewMainOnSetting(to, on);
}

void cInputMixer::SyncMainMonoOn(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    const bool on = GetAttributes()[from].mMainMonoOn;
    SetMainMonoOnSwitch(to, on);
    InformObjectsOfNewMainMonoOnSetting(to, on);
}

void cInputMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    const GAIN gain = GetAttributes()[from].mLFESend;
    SetMainLFESend(to, gain);
    InformObjectsOfNewLFESendSetting(to, gain);
}

void cInputMixer::SyncMainNonLFELevel(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    const GAIN gain = GetAttributes()[from].mNonLFELevel;
    SetMainNonLFELevel(to, gain);
    InformObjectsOfNewNonLFELevelSetting(to, gain);
}

void cInputMixer::SyncGroupOnSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const bool on = GetAttributes()[from].mGroupOn[mix];
        SetGroupSwitch(to, mix, on);
        InformObjectsOfNewGroupOnSetting(to, mix, on);
    }
}

void cInputMixer::SyncAuxOnSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const bool on = GetAttributes()[from].mAuxOn[mix];
        SetAuxOnSwitch(to, mix, on);
        InformObjectsOfNewAuxOnSetting(to, mix, on);
    }
}

void cInputMixer::SyncAuxPreSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const bool pre = GetAttributes()[from].mAuxPre[mix];
        SetAuxPreSwitch(to, mix, pre);
        InformObjectsOfNewAuxPreSetting(to, mix, pre);
    }
}

void cInputMixer::SyncAuxGains(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const GAIN gain = GetAttributes()[from].mAuxGain[mix].current;
        SetAuxGain(to, mix, gain, 0);
        InformObjectsOfNewAuxGainSetting(to, mix, gain, 0);
    }
}

void cInputMixer::SyncDCAGroupSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
        const bool assigned = GetAttributes()[from].mInDCAGroup[dca];
        SetDCAGroupAssign(dca, to, assigned);
        InformObjectsOfNewInDCAGroupSetting(to, dca, assigned);
    }
}

void cInputMixer::SyncMatrixOnSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const bool on = GetAttributes()[from].mMatrixOn[mix];
        SetMatrixOnSwitch(to, mix, on);
        mMatrixProxy->InformObjectsOfNewMatrixOnSetting(to, mix, on);
    }
}

void cInputMixer::SyncMatrixPreSwitches(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const bool pre = GetAttributes()[from].mMatrixPre[mix];
        SetMatrixPreSwitch(to, mix, pre);
        mMatrixProxy->InformObjectsOfNewMatrixPreSetting(to, mix, pre);
    }
}

void cInputMixer::SyncMatrixGains(UBYTE from, UBYTE to)
{
    if (!AreSyncInputsValid(from, to))
        return;
    for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix) {
        const GAIN gain = GetAttributes()[from].mMatrixGain[mix].current;
        SetMatrixGain(to, mix, gain, 0);
        mMatrixProxy->InformObjectsOfNewMatrixGainSetting(to, mix, gain, 0);
    }
}
