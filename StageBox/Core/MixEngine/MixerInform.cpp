#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/Mixer.h"

// Every report goes out as this object's own change: the connection id matches no link, so no
// linked object is skipped as its sender.

namespace {

UWORD MixerInformPerBusMethod(UWORD base, UBYTE input, UBYTE bus)
{
    return UWORD(base + input * cMixer::kNumberOfMixes + bus);
}

UWORD MixerInformPanIndex(UWORD position)
{
    return UWORD(position >> 8);
}

} // namespace

void cMixer::SendParameterUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cMixer::SendParameterUWORD(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cMixer::SendParameterUWORDPair(UWORD method, UWORD first, UWORD second)
{
    PrepareOwnParameterMessage(method, 4);
    mMessage.SetDataBufferUWORD(first, 0);
    mMessage.SetDataBufferUWORD(second, 2);
    InformOtherObjects(mMessage);
}

void cMixer::SendGainAndFrames(UWORD method, GAIN gain, UWORD frames)
{
    SendParameterUWORDPair(method, GainToUWORD(gain), frames);
}

// Without a ramp the current index alone; with one the current and target index and the time.
void cMixer::SendPan(UWORD method, const sPanXFade& pan, UWORD frames)
{
    if (frames == 0) {
        SendParameterUWORD(method, MixerInformPanIndex(pan.current));
        return;
    }
    PrepareOwnParameterMessage(method, 6);
    mMessage.SetDataBufferUWORD(MixerInformPanIndex(pan.current), 0);
    mMessage.SetDataBufferUWORD(MixerInformPanIndex(pan.target), 2);
    mMessage.SetDataBufferUWORD(frames, 4);
    InformOtherObjects(mMessage);
}

void cMixer::InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on)
{
    SendParameterUBYTE(MixerInformPerBusMethod(GetGroupOnBaseMethod(), input, bus), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on)
{
    SendParameterUBYTE(MixerInformPerBusMethod(GetAuxOnBaseMethod(), input, bus), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    SendParameterUBYTE(MixerInformPerBusMethod(GetAuxPreBaseMethod(), input, bus), BoolToUBYTE(pre));
}

void cMixer::InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    SendGainAndFrames(MixerInformPerBusMethod(GetAuxGainBaseMethod(), input, bus), gain, frames);
}

void cMixer::InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    SendPan(MixerInformPerBusMethod(GetAuxPanBaseMethod(), input, bus), pan, frames);
}

void cMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    SendParameterUBYTE(MixerInformPerBusMethod(GetMatrixOnBaseMethod(), input, bus), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    SendParameterUBYTE(MixerInformPerBusMethod(GetMatrixPreBaseMethod(), input, bus), BoolToUBYTE(pre));
}

void cMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    SendGainAndFrames(MixerInformPerBusMethod(GetMatrixGainBaseMethod(), input, bus), gain, frames);
}

void cMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    SendPan(MixerInformPerBusMethod(GetMatrixPanBaseMethod(), input, bus), pan, frames);
}

void cMixer::InformObjectsOfNewMainOnSetting(UBYTE input, bool on)
{
    SendParameterUBYTE(UWORD(GetMainOnBaseMethod() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on)
{
    SendParameterUBYTE(UWORD(GetMainMonoOnBaseMethod() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMuteSetting(UBYTE input, bool mute)
{
    SendParameterUBYTE(UWORD(GetMuteBaseMethod() + input), BoolToUBYTE(mute));
}

void cMixer::InformObjectsOfNewMainGainSetting(UBYTE input, GAIN gain, UWORD frames)
{
    SendGainAndFrames(UWORD(GetMainGainBaseMethod() + input), gain, frames);
}

void cMixer::InformObjectsOfNewImageControl1Setting(UBYTE input, const sPanXFade& pan, UWORD frames)
{
    SendPan(UWORD(GetImageControl1BaseMethod() + input), pan, frames);
}

void cMixer::InformObjectsOfNewImageControl2Setting(UBYTE input, const sPanXFade& pan, UWORD frames)
{
    SendPan(UWORD(GetImageControl2BaseMethod() + input), pan, frames);
}

void cMixer::InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode)
{
    SendParameterUBYTE(UWORD(GetLCRModeBaseMethod() + input), UBYTE(mode));
}

void cMixer::InformObjectsOfNewDivergenceSetting(UBYTE input, UBYTE index)
{
    SendParameterUWORD(UWORD(GetDivergenceBaseMethod() + input), index);
}

void cMixer::InformObjectsOfNewLFESendSetting(UBYTE input, GAIN gain)
{
    SendParameterUWORD(UWORD(GetLFESendBaseMethod() + input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewNonLFELevelSetting(UBYTE input, GAIN gain)
{
    SendParameterUWORD(UWORD(GetNonLFELevelBaseMethod() + input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewWedgeSetting(UBYTE input, bool on)
{
    SendParameterUBYTE(UWORD(GetWedgeBaseMethod() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewIEMSetting(UBYTE input, bool on)
{
    SendParameterUBYTE(UWORD(GetIEMBaseMethod() + input), BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool assigned)
{
    SendParameterUBYTE(UWORD(GetInDCAGroupBaseMethod() + input * kNumberOfControlGroups + dca), BoolToUBYTE(assigned));
}

void cMixer::MuteChanged(UBYTE input)
{
    if (IsInputValid(input))
        SendParameterUBYTE(mMethodBases.Method(MF_MUTE, input, 0), BoolToUBYTE(GetInputMute(input)));
}

void cMixer::MutedByDCAChanged(UBYTE input, bool mutedByDCA)
{
    if (IsInputValid(input))
        SendParameterUBYTE(mMethodBases.Method(MF_MUTED_BY_DCA, input, 0), BoolToUBYTE(mutedByDCA));
}

void cMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    if (IsInputValid(input) && IsBusValid(bus))
        SendParameterUWORD(mMethodBases.Method(MF_RAW_GAIN, input, bus), GainToUWORD(GetRawGain(input, bus)));
}

void cMixer::SendInputSettings(UBYTE input, bool mutedByDCA, bool withLCRModeAndLFELevels)
{
    const sInputAttributes& a = GetInputAttributes(input);
    const sMixerMethodBases& m = mMethodBases;
    SendParameterUWORD(m.Method(MF_MAIN_GAIN, input, 0), GainToUWORD(a.mMainGain.current));
    SendParameterUBYTE(m.Method(MF_MAIN_ON, input, 0), BoolToUBYTE(a.mMainOn));
    SendParameterUBYTE(m.Method(MF_MAIN_MONO_ON, input, 0), BoolToUBYTE(a.mMainMonoOn));
    SendParameterUBYTE(m.Method(MF_MUTE, input, 0), BoolToUBYTE(GetInputMute(input)));
    SendParameterUBYTE(m.Method(MF_MUTED_BY_DCA, input, 0), BoolToUBYTE(mutedByDCA));
    SendParameterUWORD(m.Method(MF_IMAGE_CONTROL_1, input, 0), MixerInformPanIndex(a.mImageControl1.current));
    SendParameterUWORD(m.Method(MF_IMAGE_CONTROL_2, input, 0), MixerInformPanIndex(a.mImageControl2.current));
    if (withLCRModeAndLFELevels)
        SendParameterUBYTE(m.Method(MF_LCR_MODE, input, 0), UBYTE(a.mLCRMode));
    SendParameterUWORD(m.Method(MF_DIVERGENCE, input, 0), MixerInformPanIndex(a.mDivergence));
    if (withLCRModeAndLFELevels) {
        SendParameterUWORD(m.Method(MF_LFE_SEND, input, 0), GainToUWORD(a.mLFESend));
        SendParameterUWORD(m.Method(MF_NON_LFE_LEVEL, input, 0), GainToUWORD(a.mNonLFELevel));
    }
    for (UBYTE paflBus = 0; paflBus < kMaximumNumberOfPAFLBuses; ++paflBus)
        SendParameterUBYTE(m.Method(MF_PAFL_STATE, input, paflBus), BoolToUBYTE(a.mPAFLOn[paflBus]));
    for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
        SendParameterUBYTE(m.Method(MF_GROUP_ON, input, bus), BoolToUBYTE(a.mGroupOn[bus]));
    for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus) {
        SendParameterUBYTE(m.Method(MF_AUX_ON, input, bus), BoolToUBYTE(a.mAuxOn[bus]));
        SendParameterUBYTE(m.Method(MF_AUX_PRE, input, bus), BoolToUBYTE(a.mAuxPre[bus]));
        SendParameterUWORD(m.Method(MF_AUX_GAIN, input, bus), GainToUWORD(a.mAuxGain[bus].current));
        SendParameterUWORD(m.Method(MF_AUX_PAN, input, bus), MixerInformPanIndex(a.mAuxPan[bus].current));
    }
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca)
        SendParameterUBYTE(m.Method(MF_IN_DCA_GROUP, input, dca), BoolToUBYTE(a.mInDCAGroup[dca]));
}
