#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

// A change a message made on one input, copied to the other members of its input gang (each
// reported on its own parameter) and reported to MIDI.

void cInputMixer::MainGainMessageApplied(UBYTE input, const sMixerGainMessage& gain)
{
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mFader);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetMainGain(member, gain.mGain, gain.mFrames);
        SendParameterUWORDPair(UWORD(kMainGainBase + member), gain.mValue, gain.mFrames);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputMainGain(input, gain.mValue);
}

void cInputMixer::MuteMessageApplied(UBYTE input, UBYTE, bool mute, bool)
{
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mMute);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetMainMute(member, mute);
        SendParameterUBYTE(UWORD(kMuteBase + member), BoolToUBYTE(GetInputMute(member)));
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputMute(input, mute);
}

void cInputMixer::SwitchMessageApplied(eMixerFamily family, UBYTE input, UBYTE received, bool on)
{
    if (family != MF_MAIN_ON && family != MF_MAIN_MONO_ON)
        return;
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        if (family == MF_MAIN_ON)
            SetMainOnSwitch(member, on);
        else
            SetMainMonoOnSwitch(member, on);
        SendParameterUBYTE(GetMethodBases().Method(family, member, 0), received);
    }
    if (family == MF_MAIN_ON && mMIDIManager != nullptr)
        mMIDIManager->SendInputMainOn(input, on);
}

// A pan moving over a crossfade stays on the input it was sent to.
void cInputMixer::ImageControlMessageApplied(eMixerFamily family, UBYTE input, const sMixerPanMessage& pan)
{
    if (pan.mFrames != 0)
        return;
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        ApplyImageControl(family, members.mInputs[k], pan.mPosition, 0);
        SendParameterUWORD(GetMethodBases().Method(family, members.mInputs[k], 0), pan.mIndex);
    }
}

void cInputMixer::DivergenceMessageApplied(UBYTE input, const sMixerPanMessage& pan)
{
    sInputAttributes* attributes = GetAttributes();
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetMainDivergence(attributes, member, pan.mPosition, true);
        SetThisInputsGains(member);
        SendParameterUWORD(UWORD(kDivergenceBase + member), pan.mIndex);
    }
}

void cInputMixer::LevelMessageApplied(eMixerFamily family, UBYTE input, UWORD value)
{
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        if (family == MF_LFE_SEND)
            SetMainLFESend(member, UWORDToGain(value));
        else
            SetMainNonLFELevel(member, UWORDToGain(value));
        SendParameterUWORD(GetMethodBases().Method(family, member, 0), value);
    }
}

void cInputMixer::BusSwitchMessageApplied(eMixerFamily family, UBYTE input, UBYTE mix, UBYTE received, bool on)
{
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        if (family == MF_GROUP_ON)
            SetGroupSwitch(member, mix, on);
        else if (family == MF_AUX_ON)
            SetAuxOnSwitch(member, mix, on);
        else
            SetAuxPreSwitch(member, mix, on);
        SendParameterUBYTE(GetMethodBases().Method(family, member, mix), received);
    }
}

void cInputMixer::SendGainMessageApplied(eMixerFamily, UBYTE input, UBYTE mix, const sMixerGainMessage& gain)
{
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetAuxGain(member, mix, gain.mGain, gain.mFrames);
        SendParameterUWORDPair(UWORD(kAuxGainBase + member * kNumberOfMixes + mix), gain.mValue, gain.mFrames);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputSendGain(input, mix, gain.mValue);
}

// A pan moving over a crossfade stays on the input it was sent to.
void cInputMixer::SendPanMessageApplied(eMixerFamily, UBYTE input, UBYTE mix, const sMixerPanMessage& pan)
{
    if (pan.mFrames != 0)
        return;
    sInputAttributes* attributes = GetAttributes();
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mPans);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetAuxPan(attributes, member, mix, pan.mPosition, 0, false);
        SendParameterUWORD(UWORD(kAuxPanBase + member * kNumberOfMixes + mix), pan.mIndex);
    }
}

void cInputMixer::DCAAssignMessageApplied(UBYTE input, UBYTE dca, UBYTE received, bool assigned)
{
    const sGangMembers members = GetGangMembers(input, &sChannelGang::sAttributes::mRouting);
    for (UBYTE k = 0; k < members.mCount; ++k) {
        const UBYTE member = members.mInputs[k];
        SetDCAGroupAssign(dca, member, assigned);
        SendParameterUBYTE(UWORD(kInDCAGroupBase + member * kNumberOfControlGroups + dca), received);
    }
    if (mMIDIManager != nullptr)
        mMIDIManager->SendInputDCAGroupAssign(input, dca, assigned);
}
