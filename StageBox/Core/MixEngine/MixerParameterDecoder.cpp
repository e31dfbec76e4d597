#include "StageBox/Core/MixEngine/MixerParameterDecoder.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"

static_assert(sMixerMethodBases::kBusesPerInput == cMixer::kNumberOfMixes, "one method per mix bus");
static_assert(sMixerMethodBases::kListensPerInput == cMixer::kMaximumNumberOfPAFLBuses, "one method per listen bus");
static_assert(sMixerMethodBases::kControlGroupsPerInput == cMixer::kNumberOfControlGroups, "one per control group");

namespace {

template <typename tRow, size_t tCount>
constexpr bool InFamilyOrder(const tRow (&rows)[tCount])
{
    for (size_t row = 0; row < tCount; ++row) {
        if (rows[row].mFamily != eMixerFamily(row))
            return false;
    }
    return tCount == MF_NUMBER_OF_FAMILIES;
}

} // namespace

cMixerParameterDecoder::cMixerParameterDecoder(cMixer& mixer)
    : mMixer(mixer)
{
}

// Each family's range checks and handler, one row per family in the order of eMixerFamily.
const cMixerParameterDecoder::sFamilyHandling& cMixerParameterDecoder::HandlingOf(eMixerFamily family)
{
    static constexpr sFamilyHandling kFamilies[] = {
        {MF_RAW_GAIN, true, IK_BUS, &cMixerParameterDecoder::HandleRawGainMessage},
        {MF_MAIN_GAIN, true, IK_NONE, &cMixerParameterDecoder::HandleMainGainMessage},
        {MF_MAIN_ON, true, IK_NONE, &cMixerParameterDecoder::HandleSwitchMessage},
        {MF_MAIN_MONO_ON, true, IK_NONE, &cMixerParameterDecoder::HandleSwitchMessage},
        {MF_MUTE, true, IK_NONE, &cMixerParameterDecoder::HandleMuteMessage},
        {MF_IMAGE_CONTROL_1, true, IK_NONE, &cMixerParameterDecoder::HandleImageControlMessage},
        {MF_IMAGE_CONTROL_2, true, IK_NONE, &cMixerParameterDecoder::HandleImageControlMessage},
        {MF_LCR_MODE, true, IK_NONE, &cMixerParameterDecoder::HandleLCRModeMessage},
        {MF_DIVERGENCE, true, IK_NONE, &cMixerParameterDecoder::HandleDivergenceMessage},
        {MF_LFE_SEND, true, IK_NONE, &cMixerParameterDecoder::HandleLevelMessage},
        {MF_NON_LFE_LEVEL, true, IK_NONE, &cMixerParameterDecoder::HandleLevelMessage},
        {MF_PAFL_STATE, true, IK_PAFL_BUS, &cMixerParameterDecoder::HandlePAFLStateMessage},
        {MF_GROUP_ON, true, IK_BUS, &cMixerParameterDecoder::HandleBusSwitchMessage},
        {MF_AUX_ON, true, IK_BUS, &cMixerParameterDecoder::HandleBusSwitchMessage},
        {MF_AUX_PRE, true, IK_BUS, &cMixerParameterDecoder::HandleBusSwitchMessage},
        {MF_AUX_GAIN, true, IK_BUS, &cMixerParameterDecoder::HandleSendGainMessage},
        {MF_AUX_PAN, true, IK_BUS, &cMixerParameterDecoder::HandleSendPanMessage},
        {MF_IN_DCA_GROUP, true, IK_CONTROL_GROUP, &cMixerParameterDecoder::SetDCAGroupSwitch},
        // The muted-by-DCA reports are the mixer's own.
        {MF_MUTED_BY_DCA, true, IK_NONE, nullptr},
        {MF_WEDGE, true, IK_NONE, &cMixerParameterDecoder::HandleSwitchMessage},
        {MF_IEM, true, IK_NONE, &cMixerParameterDecoder::HandleSwitchMessage},
        {MF_ALL_GROUP_ON, false, IK_BUS, &cMixerParameterDecoder::SetAllGroupOnSwitch},
        {MF_ALL_AUX_ON, false, IK_BUS, &cMixerParameterDecoder::SetAllAuxOnSwitch},
        {MF_ALL_AUX_PRE, false, IK_BUS, &cMixerParameterDecoder::SetAllAuxPreSwitch},
        {MF_MATRIX_ON, true, IK_BUS, &cMixerParameterDecoder::HandleBusSwitchMessage},
        {MF_MATRIX_PRE, true, IK_BUS, &cMixerParameterDecoder::HandleBusSwitchMessage},
        {MF_MATRIX_GAIN, true, IK_BUS, &cMixerParameterDecoder::HandleSendGainMessage},
        {MF_MATRIX_PAN, true, IK_BUS, &cMixerParameterDecoder::HandleSendPanMessage},
    };
    static_assert(InFamilyOrder(kFamilies), "one row per family, in the order of eMixerFamily");
    return kFamilies[family];
}

bool cMixerParameterDecoder::IsInRange(const sFamilyHandling& handling, const sMixerMethod& method) const
{
    if (handling.mPerInput && !mMixer.IsInputValid(method.mInput))
        return false;
    switch (handling.mIndex) {
    case IK_BUS:
        return mMixer.IsBusValid(method.mIndex);
    case IK_PAFL_BUS:
        return mMixer.IsPAFLBusValid(method.mIndex);
    case IK_CONTROL_GROUP:
        return mMixer.IsControlGroupValid(method.mIndex);
    default:
        return true;
    }
}

bool cMixerParameterDecoder::Handle(cKVNetMessage& message)
{
    sMixerMethod method;
    if (!mMixer.mMethodBases.Decode(message.mMethod, mMixer.mNumberOfInputs, method))
        return false;
    const sFamilyHandling& handling = HandlingOf(method.mFamily);
    if (handling.mHandle == nullptr)
        return false;
    if (IsInRange(handling, method))
        (this->*handling.mHandle)(message, method);
    return true;
}

void cMixerParameterDecoder::HandleRawGainMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    if (!CheckParameterPayloadLength(mMixer, message, 2))
        return;
    mMixer.SetRawGain(method.mInput, method.mIndex, UWORDToGain(message.GetDataBufferUWORD(0)));
    mMixer.InformOtherObjects(message);
}

bool cMixerParameterDecoder::ReadSwitch(const cKVNetMessage& message, eMixerFamily family, UBYTE& received,
                                        bool& on) const
{
    if (!ReadMixerByteMessage(mMixer, message, received))
        return false;
    on = mMixer.SwitchOnFromByte(family, received);
    return true;
}

void cMixerParameterDecoder::HandleMainGainMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const UBYTE input = method.mInput;
    sMixerGainMessage gain;
    if (!ReadMixerGainMessage(mMixer, message, gain))
        return;
    mMixer.SetMainGain(input, gain.mGain, gain.mFrames);
    mMixer.MainGainMessageApplied(input, gain);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleSwitchMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const eMixerFamily family = method.mFamily;
    const UBYTE input = method.mInput;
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

void cMixerParameterDecoder::HandleMuteMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const UBYTE input = method.mInput;
    UBYTE received = 0;
    bool mute = false;
    if (!ReadSwitch(message, MF_MUTE, received, mute))
        return;
    const bool before = mMixer.GetInputMute(input);
    mMixer.SetMainMute(input, mute);
    mMixer.MuteMessageApplied(input, received, mute, mMixer.GetInputMute(input) != before);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleImageControlMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const eMixerFamily family = method.mFamily;
    const UBYTE input = method.mInput;
    sMixerPanMessage pan;
    if (!ReadMixerPanMessage(mMixer, message, pan))
        return;
    mMixer.ApplyImageControl(family, input, pan.mPosition, pan.mFrames);
    mMixer.ImageControlMessageApplied(family, input, pan);
    mMixer.InformOtherObjects(message);
}

// The mode byte is taken as it comes: a mode the image laws do not know pans as LR.
void cMixerParameterDecoder::HandleLCRModeMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const UBYTE input = method.mInput;
    UBYTE mode = 0;
    if (!ReadMixerByteMessage(mMixer, message, mode))
        return;
    mMixer.SetLCRMode(mMixer.mInputAttributes, input, eLCRMode(mode));
    mMixer.SetThisInputsGains(input);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleDivergenceMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const UBYTE input = method.mInput;
    sMixerPanMessage pan;
    if (!ReadMixerPanIndexMessage(mMixer, message, pan))
        return;
    mMixer.SetMainDivergence(mMixer.mInputAttributes, input, pan.mPosition, true);
    mMixer.SetThisInputsGains(input);
    mMixer.DivergenceMessageApplied(input, pan);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleLevelMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const eMixerFamily family = method.mFamily;
    const UBYTE input = method.mInput;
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

void cMixerParameterDecoder::HandlePAFLStateMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, MF_PAFL_STATE, received, on))
        return;
    mMixer.SetPAFLState(method.mInput, method.mIndex, on);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::HandleBusSwitchMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const eMixerFamily family = method.mFamily;
    const UBYTE input = method.mInput;
    const UBYTE bus = method.mIndex;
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

void cMixerParameterDecoder::HandleSendGainMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const eMixerFamily family = method.mFamily;
    const UBYTE input = method.mInput;
    const UBYTE bus = method.mIndex;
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
void cMixerParameterDecoder::HandleSendPanMessage(cKVNetMessage& message, const sMixerMethod& method)
{
    const eMixerFamily family = method.mFamily;
    const UBYTE input = method.mInput;
    const UBYTE bus = method.mIndex;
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

void cMixerParameterDecoder::SetDCAGroupSwitch(cKVNetMessage& message, const sMixerMethod& method)
{
    UBYTE received = 0;
    bool assigned = false;
    if (!ReadSwitch(message, MF_IN_DCA_GROUP, received, assigned))
        return;
    mMixer.SetDCAGroupAssign(method.mIndex, method.mInput, assigned);
    mMixer.DCAAssignMessageApplied(method.mInput, method.mIndex, received, assigned);
    mMixer.InformOtherObjects(message);
}

void cMixerParameterDecoder::SetAllGroupOnSwitch(cKVNetMessage& message, const sMixerMethod& method)
{
    SetAllInputsSwitch(message, method, &sInputAttributes::mGroupOn, &cMixer::SetGroupSwitch, MF_GROUP_ON);
}

void cMixerParameterDecoder::SetAllAuxOnSwitch(cKVNetMessage& message, const sMixerMethod& method)
{
    SetAllInputsSwitch(message, method, &sInputAttributes::mAuxOn, &cMixer::SetAuxOnSwitch, MF_AUX_ON);
}

void cMixerParameterDecoder::SetAllAuxPreSwitch(cKVNetMessage& message, const sMixerMethod& method)
{
    SetAllInputsSwitch(message, method, &sInputAttributes::mAuxPre, &cMixer::SetAuxPreSwitch, MF_AUX_PRE);
}

void cMixerParameterDecoder::SetAllInputsSwitch(cKVNetMessage& message, const sMixerMethod& method, tBusFlags flags,
                                                tSwitchSetter setter, eMixerFamily perInputFamily)
{
    const UBYTE bus = method.mIndex;
    UBYTE received = 0;
    bool on = false;
    if (!ReadSwitch(message, method.mFamily, received, on))
        return;
    const UBYTE report = mMixer.SwitchByteToForward(received, on);
    for (UBYTE input = 0; input < mMixer.mNumberOfInputs; ++input) {
        if ((mMixer.mInputAttributes[input].*flags)[bus] == on)
            continue;
        (mMixer.*setter)(input, bus, on);
        mMixer.SendParameterUBYTE(mMixer.mMethodBases.Method(perInputFamily, input, bus), report);
    }
    mMixer.InformOtherObjects(message);
}
