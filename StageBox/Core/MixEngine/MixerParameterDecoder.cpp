#include "StageBox/Core/MixEngine/MixerParameterDecoder.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"

static_assert(sMixerMethodBases::kBusesPerInput == cMixer::kNumberOfMixes, "one method per mix bus");
static_assert(sMixerMethodBases::kListensPerInput == cMixer::kMaximumNumberOfPAFLBuses, "one method per listen bus");
static_assert(sMixerMethodBases::kControlGroupsPerInput == cMixer::kNumberOfControlGroups, "one per control group");

cMixerParameterDecoder::cMixerParameterDecoder(cMixer& mixer)
    : mMixer(mixer)
{
}

bool cMixerParameterDecoder::Handle(cKVNetMessage& message)
{
    sMixerMethod method;
    if (!mMixer.mMethodBases.Decode(message.mMethod, mMixer.mNumberOfInputs, method))
        return false;
    switch (method.mFamily) {
    case MF_MUTED_BY_DCA:
        return false;
    case MF_ALL_GROUP_ON:
    case MF_ALL_AUX_ON:
    case MF_ALL_AUX_PRE:
        if (mMixer.IsBusValid(method.mIndex))
            HandleAllInputsSwitchMessage(message, method.mFamily, method.mIndex);
        return true;
    case MF_PAFL_STATE:
        if (mMixer.IsInputValid(method.mInput) && mMixer.IsPAFLBusValid(method.mIndex))
            HandlePAFLStateMessage(message, method.mInput, method.mIndex);
        return true;
    case MF_IN_DCA_GROUP:
        if (mMixer.IsInputValid(method.mInput) && mMixer.IsControlGroupValid(method.mIndex))
            HandleDCAAssignMessage(message, method.mInput, method.mIndex);
        return true;
    default:
        if (sMixerMethodBases::MethodsPerInput(method.mFamily) == sMixerMethodBases::kBusesPerInput) {
            if (mMixer.IsInputValid(method.mInput) && mMixer.IsBusValid(method.mIndex))
                HandlePerBusMessage(message, method.mFamily, method.mInput, method.mIndex);
        } else if (mMixer.IsInputValid(method.mInput)) {
            HandlePerInputMessage(message, method.mFamily, method.mInput);
        }
        return true;
    }
}

void cMixerParameterDecoder::HandlePerInputMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    switch (family) {
    case MF_MAIN_GAIN:
        HandleMainGainMessage(message, input);
        break;
    case MF_MUTE:
        HandleMuteMessage(message, input);
        break;
    case MF_IMAGE_CONTROL_1:
    case MF_IMAGE_CONTROL_2:
        HandleImageControlMessage(message, family, input);
        break;
    case MF_LCR_MODE:
        HandleLCRModeMessage(message, input);
        break;
    case MF_DIVERGENCE:
        HandleDivergenceMessage(message, input);
        break;
    case MF_LFE_SEND:
    case MF_NON_LFE_LEVEL:
        HandleLevelMessage(message, family, input);
        break;
    default:
        HandleSwitchMessage(message, family, input);
        break;
    }
}

void cMixerParameterDecoder::HandlePerBusMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    switch (family) {
    case MF_RAW_GAIN:
        if (!CheckParameterPayloadLength(mMixer, message, 2))
            return;
        mMixer.SetRawGain(input, bus, UWORDToGain(message.GetDataBufferUWORD(0)));
        mMixer.InformOtherObjects(message);
        break;
    case MF_AUX_GAIN:
    case MF_MATRIX_GAIN:
        HandleSendGainMessage(message, family, input, bus);
        break;
    case MF_AUX_PAN:
    case MF_MATRIX_PAN:
        HandleSendPanMessage(message, family, input, bus);
        break;
    default:
        HandleBusSwitchMessage(message, family, input, bus);
        break;
    }
}

bool cMixerParameterDecoder::ReadSwitch(const cKVNetMessage& message, eMixerFamily family, UBYTE& received,
                                        bool& on) const
{
    if (!ReadMixerByteMessage(mMixer, message, received))
        return false;
    on = mMixer.SwitchOnFromByte(family, received);
    return true;
}

void cMixerParameterDecoder::HandleMainGainMessage(cKVNetMessage& message, UBYTE input)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(mMixer, message, gain))
        return;
    mMixer.SetMainGain(input, gain.mGain, gain.mFrames);
    mMixer.MainGainMessageApplied(input, gain);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, family, received, on))
        return;
    switch (family) {
    case MF_MAIN_ON:
        mMixer.SetMainOnSwitch(input, on);
        break;
    case MF_MAIN_MONO_ON:
        mMixer.SetMainMonoOnSwitch(input, on);
        break;
    case MF_WEDGE:
        mMixer.SetWedgeOnSwitch(input, on);
        break;
    default:
        mMixer.SetIEMOnSwitch(input, on);
        break;
    }
    mMixer.SwitchMessageApplied(family, input, received, on);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleMuteMessage(cKVNetMessage& message, UBYTE input)
{
    UBYTE received = 0;
    bool mute = false;
    if (!ReadSwitch(message, MF_MUTE, received, mute))
        return;
    const bool before = mMixer.GetInputMute(input);
    mMixer.SetMainMute(input, mute);
    mMixer.MuteMessageApplied(input, received, mute, mMixer.GetInputMute(input) != before);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleImageControlMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(mMixer, message, pan))
        return;
    mMixer.ApplyImageControl(family, input, pan.mPosition, pan.mFrames);
    mMixer.ImageControlMessageApplied(family, input, pan);
    mMixer.InformOtherObjects(message);
}

// The mode byte is taken as it comes: a mode the image laws do not know pans as LR.
void cMixerParameterDecoder::HandleLCRModeMessage(cKVNetMessage& message, UBYTE input)
{
    UBYTE mode = 0;
    if (!ReadMixerByteMessage(mMixer, message, mode))
        return;
    mMixer.SetLCRMode(mMixer.mInputAttributes, input, eLCRMode(mode));
    mMixer.SetThisInputsGains(input);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleDivergenceMessage(cKVNetMessage& message, UBYTE input)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanIndexMessage(mMixer, message, pan))
        return;
    mMixer.SetMainDivergence(mMixer.mInputAttributes, input, pan.mPosition, true);
    mMixer.SetThisInputsGains(input);
    mMixer.DivergenceMessageApplied(input, pan);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleLevelMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (family == MF_LFE_SEND)
        mMixer.SetMainLFESend(input, UWORDToGain(value));
    else
        mMixer.SetMainNonLFELevel(input, UWORDToGain(value));
    mMixer.LevelMessageApplied(family, input, value);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandlePAFLStateMessage(cKVNetMessage& message, UBYTE input, UBYTE paflBus)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, MF_PAFL_STATE, received, on))
        return;
    mMixer.SetPAFLState(input, paflBus, on);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleBusSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, family, received, on))
        return;
    switch (family) {
    case MF_GROUP_ON:
        mMixer.SetGroupSwitch(input, bus, on);
        break;
    case MF_AUX_ON:
        mMixer.SetAuxOnSwitch(input, bus, on);
        break;
    case MF_AUX_PRE:
        mMixer.SetAuxPreSwitch(input, bus, on);
        break;
    case MF_MATRIX_ON:
        mMixer.SetMatrixOnSwitch(input, bus, on);
        break;
    default:
        mMixer.SetMatrixPreSwitch(input, bus, on);
        break;
    }
    mMixer.BusSwitchMessageApplied(family, input, bus, received, on);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleSendGainMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(mMixer, message, gain))
        return;
    if (family == MF_AUX_GAIN)
        mMixer.SetAuxGain(input, bus, gain.mGain, gain.mFrames);
    else
        mMixer.SetMatrixGain(input, bus, gain.mGain, gain.mFrames);
    mMixer.SendGainMessageApplied(family, input, bus, gain);
    mMixer.InformOtherObjects(message);
}

// While the bus follows the input's pan the send's pan cannot be set: the current pan goes back
// out, so the sender's control snaps back, and the message goes no further.
void cMixerParameterDecoder::HandleSendPanMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(mMixer, message, pan))
        return;
    const bool aux = family == MF_AUX_PAN;
    if (!mMixer.SuppressEditorLocalDependencies() && mMixer.IsMixNumberFollowPanOn(bus)) {
        if (aux)
            mMixer.InformObjectsOfNewAuxPanSetting(input, bus, mMixer.mInputAttributes[input].mAuxPan[bus], 0);
        else
            mMixer.InformObjectsOfNewMatrixPanSetting(input, bus, mMixer.mInputAttributes[input].mMatrixPan[bus], 0);
        return;
    }
    if (aux)
        mMixer.SetAuxPan(mMixer.mInputAttributes, input, bus, pan.mPosition, pan.mFrames, false);
    else
        mMixer.SetMatrixPan(mMixer.mInputAttributes, input, bus, pan.mPosition, pan.mFrames, false);
    mMixer.SendPanMessageApplied(family, input, bus, pan);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleDCAAssignMessage(cKVNetMessage& message, UBYTE input, UBYTE dca)
{
    UBYTE received = 0;
    bool assigned = false;
    if (!ReadSwitch(message, MF_IN_DCA_GROUP, received, assigned))
        return;
    mMixer.SetDCAGroupAssign(dca, input, assigned);
    mMixer.DCAAssignMessageApplied(input, dca, received, assigned);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleAllInputsSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE bus)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, family, received, on))
        return;
    const UBYTE report = mMixer.SwitchByteToForward(received, on);
    for (UBYTE input = 0; input < mMixer.mNumberOfInputs; ++input) {
        const sInputAttributes& a = mMixer.mInputAttributes[input];
        if (family == MF_ALL_GROUP_ON) {
            if (a.mGroupOn[bus] == on)
                continue;
            mMixer.SetGroupSwitch(input, bus, on);
            mMixer.SendParameterUBYTE(mMixer.mMethodBases.Method(MF_GROUP_ON, input, bus), report);
        } else if (family == MF_ALL_AUX_ON) {
            if (a.mAuxOn[bus] == on)
                continue;
            mMixer.SetAuxOnSwitch(input, bus, on);
            mMixer.SendParameterUBYTE(mMixer.mMethodBases.Method(MF_AUX_ON, input, bus), report);
        } else {
            if (a.mAuxPre[bus] == on)
                continue;
            mMixer.SetAuxPreSwitch(input, bus, on);
            mMixer.SendParameterUBYTE(mMixer.mMethodBases.Method(MF_AUX_PRE, input, bus), report);
        }
    }
    mMixer.InformOtherObjects(message);
}
