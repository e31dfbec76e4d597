#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"

// The channel mixers' parameter messages: decoded by family, applied to the addressed input,
// handed to the derived mixer's hook and passed on to the other links.

static_assert(sMixerMethodBases::kBusesPerInput == cMixer::kNumberOfMixes, "one method per mix bus");
static_assert(sMixerMethodBases::kListensPerInput == cMixer::kMaximumNumberOfPAFLBuses, "one method per listen bus");
static_assert(sMixerMethodBases::kControlGroupsPerInput == cMixer::kNumberOfControlGroups, "one per control group");

bool cMixer::HandleParameterMessage(cKVNetMessage& message)
{
    sMixerMethod method;
    if (!mMethodBases.Decode(message.mMethod, mNumberOfInputs, method))
        return false;
    switch (method.mFamily) {
    case MF_MUTED_BY_DCA:
        return false;
    case MF_ALL_GROUP_ON:
    case MF_ALL_AUX_ON:
    case MF_ALL_AUX_PRE:
        if (IsBusValid(method.mIndex))
            HandleAllInputsSwitchMessage(message, method.mFamily, method.mIndex);
        return true;
    case MF_PAFL_STATE:
        if (IsInputValid(method.mInput) && IsPAFLBusValid(method.mIndex))
            HandlePAFLStateMessage(message, method.mInput, method.mIndex);
        return true;
    case MF_IN_DCA_GROUP:
        if (IsInputValid(method.mInput) && IsControlGroupValid(method.mIndex))
            HandleDCAAssignMessage(message, method.mInput, method.mIndex);
        return true;
    default:
        if (sMixerMethodBases::MethodsPerInput(method.mFamily) == sMixerMethodBases::kBusesPerInput) {
            if (IsInputValid(method.mInput) && IsBusValid(method.mIndex))
                HandlePerBusMessage(message, method.mFamily, method.mInput, method.mIndex);
        } else if (IsInputValid(method.mInput)) {
            HandlePerInputMessage(message, method.mFamily, method.mInput);
        }
        return true;
    }
}

void cMixer::HandlePerInputMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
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

void cMixer::HandlePerBusMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    switch (family) {
    case MF_RAW_GAIN:
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        SetRawGain(input, bus, UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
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

bool cMixer::ReadSwitch(const cKVNetMessage& message, eMixerFamily family, UBYTE& received, bool& on) const
{
    if (!ReadMixerByteMessage(*this, message, received))
        return false;
    on = SwitchOnFromByte(family, received);
    return true;
}

void cMixer::HandleMainGainMessage(cKVNetMessage& message, UBYTE input)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    SetMainGain(input, gain.mGain, gain.mFrames);
    MainGainMessageApplied(input, gain);
    InformOtherObjects(message);
}

void cMixer::HandleSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, family, received, on))
        return;
    switch (family) {
    case MF_MAIN_ON:
        SetMainOnSwitch(input, on);
        break;
    case MF_MAIN_MONO_ON:
        SetMainMonoOnSwitch(input, on);
        break;
    case MF_WEDGE:
        SetWedgeOnSwitch(input, on);
        break;
    default:
        SetIEMOnSwitch(input, on);
        break;
    }
    SwitchMessageApplied(family, input, received, on);
    InformOtherObjects(message);
}

void cMixer::HandleMuteMessage(cKVNetMessage& message, UBYTE input)
{
    UBYTE received = 0;
    bool mute = false;
    if (!ReadSwitch(message, MF_MUTE, received, mute))
        return;
    const bool before = GetInputMute(input);
    SetMainMute(input, mute);
    MuteMessageApplied(input, received, mute, GetInputMute(input) != before);
    InformOtherObjects(message);
}

void cMixer::ApplyImageControl(eMixerFamily family, UBYTE input, UWORD position, UWORD frames)
{
    if (family == MF_IMAGE_CONTROL_1) {
        SetImageControl1(mInputAttributes, input, position, frames);
        SetThisInputsGains(input);
        UpdateFollowPan(input, mInputAttributes[input].mImageControl1, frames);
    } else {
        SetImageControl2(mInputAttributes, input, position, frames);
        SetThisInputsGains(input);
    }
}

void cMixer::HandleImageControlMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    ApplyImageControl(family, input, pan.mPosition, pan.mFrames);
    ImageControlMessageApplied(family, input, pan);
    InformOtherObjects(message);
}

// The mode byte is taken as it comes: a mode the image laws do not know pans as LR.
void cMixer::HandleLCRModeMessage(cKVNetMessage& message, UBYTE input)
{
    UBYTE mode = 0;
    if (!ReadMixerByteMessage(*this, message, mode))
        return;
    SetLCRMode(mInputAttributes, input, eLCRMode(mode));
    SetThisInputsGains(input);
    InformOtherObjects(message);
}

void cMixer::HandleDivergenceMessage(cKVNetMessage& message, UBYTE input)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanIndexMessage(*this, message, pan))
        return;
    SetMainDivergence(mInputAttributes, input, pan.mPosition, true);
    SetThisInputsGains(input);
    DivergenceMessageApplied(input, pan);
    InformOtherObjects(message);
}

void cMixer::HandleLevelMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (family == MF_LFE_SEND)
        SetMainLFESend(input, UWORDToGain(value));
    else
        SetMainNonLFELevel(input, UWORDToGain(value));
    LevelMessageApplied(family, input, value);
    InformOtherObjects(message);
}

void cMixer::HandlePAFLStateMessage(cKVNetMessage& message, UBYTE input, UBYTE paflBus)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, MF_PAFL_STATE, received, on))
        return;
    SetPAFLState(input, paflBus, on);
    InformOtherObjects(message);
}

void cMixer::HandleBusSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, family, received, on))
        return;
    switch (family) {
    case MF_GROUP_ON:
        SetGroupSwitch(input, bus, on);
        break;
    case MF_AUX_ON:
        SetAuxOnSwitch(input, bus, on);
        break;
    case MF_AUX_PRE:
        SetAuxPreSwitch(input, bus, on);
        break;
    case MF_MATRIX_ON:
        SetMatrixOnSwitch(input, bus, on);
        break;
    default:
        SetMatrixPreSwitch(input, bus, on);
        break;
    }
    BusSwitchMessageApplied(family, input, bus, received, on);
    InformOtherObjects(message);
}

void cMixer::HandleSendGainMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(*this, message, gain))
        return;
    if (family == MF_AUX_GAIN)
        SetAuxGain(input, bus, gain.mGain, gain.mFrames);
    else
        SetMatrixGain(input, bus, gain.mGain, gain.mFrames);
    SendGainMessageApplied(family, input, bus, gain);
    InformOtherObjects(message);
}

// While the bus follows the input's pan the send's pan cannot be set: the current pan goes back
// out, so the sender's control snaps back, and the message goes no further.
void cMixer::HandleSendPanMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus)
{
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(*this, message, pan))
        return;
    const bool aux = family == MF_AUX_PAN;
    if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(bus)) {
        if (aux)
            InformObjectsOfNewAuxPanSetting(input, bus, mInputAttributes[input].mAuxPan[bus], 0);
        else
            InformObjectsOfNewMatrixPanSetting(input, bus, mInputAttributes[input].mMatrixPan[bus], 0);
        return;
    }
    if (aux)
        SetAuxPan(mInputAttributes, input, bus, pan.mPosition, pan.mFrames, false);
    else
        SetMatrixPan(mInputAttributes, input, bus, pan.mPosition, pan.mFrames, false);
    SendPanMessageApplied(family, input, bus, pan);
    InformOtherObjects(message);
}

void cMixer::HandleDCAAssignMessage(cKVNetMessage& message, UBYTE input, UBYTE dca)
{
    UBYTE received = 0;
    bool assigned = false;
    if (!ReadSwitch(message, MF_IN_DCA_GROUP, received, assigned))
        return;
    SetDCAGroupAssign(dca, input, assigned);
    DCAAssignMessageApplied(input, dca, received, assigned);
    InformOtherObjects(message);
}

void cMixer::HandleAllInputsSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE bus)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, family, received, on))
        return;
    const UBYTE report = SwitchByteToForward(received, on);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const sInputAttributes& a = mInputAttributes[input];
        if (family == MF_ALL_GROUP_ON) {
            if (a.mGroupOn[bus] == on)
                continue;
            SetGroupSwitch(input, bus, on);
            SendParameterUBYTE(mMethodBases.Method(MF_GROUP_ON, input, bus), report);
        } else if (family == MF_ALL_AUX_ON) {
            if (a.mAuxOn[bus] == on)
                continue;
            SetAuxOnSwitch(input, bus, on);
            SendParameterUBYTE(mMethodBases.Method(MF_AUX_ON, input, bus), report);
        } else {
            if (a.mAuxPre[bus] == on)
                continue;
            SetAuxPreSwitch(input, bus, on);
            SendParameterUBYTE(mMethodBases.Method(MF_AUX_PRE, input, bus), report);
        }
    }
    InformOtherObjects(message);
}

// --- Hooks: nothing beyond the common handling -------------------------------------------------

void cMixer::MainGainMessageApplied(UBYTE, const sMixerGainMessage&) {}
void cMixer::MuteMessageApplied(UBYTE, UBYTE, bool, bool) {}
void cMixer::SwitchMessageApplied(eMixerFamily, UBYTE, UBYTE, bool) {}
void cMixer::ImageControlMessageApplied(eMixerFamily, UBYTE, const sMixerPanMessage&) {}
void cMixer::DivergenceMessageApplied(UBYTE, const sMixerPanMessage&) {}
void cMixer::LevelMessageApplied(eMixerFamily, UBYTE, UWORD) {}
void cMixer::BusSwitchMessageApplied(eMixerFamily, UBYTE, UBYTE, UBYTE, bool) {}
void cMixer::SendGainMessageApplied(eMixerFamily, UBYTE, UBYTE, const sMixerGainMessage&) {}
void cMixer::SendPanMessageApplied(eMixerFamily, UBYTE, UBYTE, const sMixerPanMessage&) {}
void cMixer::DCAAssignMessageApplied(UBYTE, UBYTE, UBYTE, bool) {}

bool cMixer::SwitchOnFromByte(eMixerFamily, UBYTE received) const
{
    return UBYTEToBool(received);
}

UBYTE cMixer::SwitchByteToForward(UBYTE, bool on) const
{
    return BoolToUBYTE(on);
}
