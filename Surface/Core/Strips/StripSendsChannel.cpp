// The sends of a channel to every mix, as the input and FX return strips show them: the selected
// mix's send on the fader, the rotaries, the on and pre keys.

#include "Surface/Core/Strips/StripSendsChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripMixNumbers.h"
#include "Surface/Core/Strips/StripTexts.h"

cStripSendsChannel::cStripSendsChannel(const char* name, UWORD numberOfParameters, const sStripConfig& config,
                                       cBankSwitcherManager* manager,
                                       const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                       const sMatrixParameters& matrix)
    : cChannelStripControl(name, numberOfParameters, false, config, manager, rackDiscovery)
    , mMatrix(matrix)
{
}

cStripSendsChannel::~cStripSendsChannel() = default;

void cStripSendsChannel::EntrypointMessage(cKVNetMessage& message)
{
    if (!HandleSendMessage(message))
        cChannelStripControl::EntrypointMessage(message);
}

void cStripSendsChannel::RotaryFunctionChange()
{
    ShowRotaryFunction(nullptr);
    SetFaderSource();
}

bool cStripSendsChannel::HandleSendMessage(const cKVNetMessage& message)
{
    using tHandler = void (cStripSendsChannel::*)(const cKVNetMessage&);
    const struct
    {
        UWORD mBase;
        bool mWord;
        tHandler mHandler;
    } ranges[] = {
        {P_GROUP_ASSIGN, false, &cStripSendsChannel::StageBoxNewGroupSwitch},
        {P_AUX_ON, false, &cStripSendsChannel::StageBoxNewAuxOnSwitch},
        {P_AUX_PRE, false, &cStripSendsChannel::StageBoxNewAuxPreSwitch},
        {P_AUX_LEVEL, true, &cStripSendsChannel::StageBoxNewAuxGain},
        {P_AUX_PAN, true, &cStripSendsChannel::StageBoxNewAuxPan},
        {mMatrix.mOn, false, &cStripSendsChannel::StageBoxNewMatrixOnSwitch},
        {mMatrix.mPre, false, &cStripSendsChannel::StageBoxNewMatrixPreSwitch},
        {mMatrix.mLevel, true, &cStripSendsChannel::StageBoxNewMatrixGain},
        {mMatrix.mPan, true, &cStripSendsChannel::StageBoxNewMatrixPan},
    };
    const UWORD method = message.mMethod;
    for (const auto& range : ranges) {
        if (method < range.mBase || method >= range.mBase + NUMBER_OF_MIX_NUMBERS)
            continue;
        if (CheckParameterPayloadLength(*this, message, range.mWord ? 2 : 1))
            (this->*range.mHandler)(message);
        return true;
    }
    return false;
}

void cStripSendsChannel::StageBoxNewGroupSwitch(const cKVNetMessage& message)
{
    const UBYTE m = UBYTE(message.mMethod - P_GROUP_ASSIGN);
    const bool flag = message.GetDataBufferUBYTE(0) != 0;
    mGroupAssign[m] = flag;
    if ((mCurrentMixChannelType == CST_MONO_GROUP || mCurrentMixChannelType == CST_STEREO_GROUP) &&
        GetMixType(m) == mCurrentMixChannelType && m == mCurrentMixChannelIndex)
        UpdateListenersOnIcon(flag);
}

void cStripSendsChannel::StageBoxNewAuxOnSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_AUX, false, UBYTE(message.mMethod - P_AUX_ON), message.GetDataBufferUBYTE(0) != 0);
}

void cStripSendsChannel::StageBoxNewAuxPreSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_AUX, true, UBYTE(message.mMethod - P_AUX_PRE), message.GetDataBufferUBYTE(0) != 0);
}

void cStripSendsChannel::StageBoxNewAuxGain(const cKVNetMessage& message)
{
    SendLevelFromRack(SEND_AUX, UBYTE(message.mMethod - P_AUX_LEVEL), message.GetDataBufferUWORD(0));
}

void cStripSendsChannel::StageBoxNewAuxPan(const cKVNetMessage& message)
{
    SendPanFromRack(SEND_AUX, UBYTE(message.mMethod - P_AUX_PAN), message.GetDataBufferUWORD(0));
}

void cStripSendsChannel::StageBoxNewMatrixOnSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_MATRIX, false, UBYTE(message.mMethod - mMatrix.mOn), message.GetDataBufferUBYTE(0) != 0);
}

void cStripSendsChannel::StageBoxNewMatrixPreSwitch(const cKVNetMessage& message)
{
    SendSwitchFromRack(SEND_MATRIX, true, UBYTE(message.mMethod - mMatrix.mPre), message.GetDataBufferUBYTE(0) != 0);
}

void cStripSendsChannel::StageBoxNewMatrixGain(const cKVNetMessage& message)
{
    SendLevelFromRack(SEND_MATRIX, UBYTE(message.mMethod - mMatrix.mLevel), message.GetDataBufferUWORD(0));
}

void cStripSendsChannel::StageBoxNewMatrixPan(const cKVNetMessage& message)
{
    SendPanFromRack(SEND_MATRIX, UBYTE(message.mMethod - mMatrix.mPan), message.GetDataBufferUWORD(0));
}

void cStripSendsChannel::SendSwitchFromRack(eSendKind kind, bool pre, UBYTE mix, bool flag)
{
    bool* flags = kind == SEND_AUX ? (pre ? mAuxPre : mAuxOn) : (pre ? mMatrixPre : mMatrixOn);
    flags[mix] = flag;
    if (!IsSelectedSend(kind, mix))
        return;
    if (pre)
        UpdateListenersPreIcon(flag);
    else
        UpdateListenersOnIcon(flag);
}

void cStripSendsChannel::SendLevelFromRack(eSendKind kind, UBYTE mix, UWORD level)
{
    (kind == SEND_AUX ? mAuxGain : mMatrixGain)[mix] = level;
    if (IsSelectedSend(kind, mix)) {
        const bool sends = RotaryFunction() == ROTARY_FUNCTION_SENDS;
        if (!NoSendsOnFaders() && !sends)
            UpdateListenersFader(nullptr, level);
        UpdateListenersSORRotary(nullptr, level);
        if (sends)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(level));
    }
    UpdateSendLevelRotaries(mix, level, SendRotaryBarLevelType());
}

void cStripSendsChannel::SendPanFromRack(eSendKind kind, UBYTE mix, UWORD pan)
{
    (kind == SEND_AUX ? mAuxPan : mMatrixPan)[mix] = pan;
    if (!IsSelectedSend(kind, mix))
        return;
    UpdateListenersPanRotary(nullptr, pan);
    if (RotaryFunction() == ROTARY_FUNCTION_PAN)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, pan, false));
}

cStripSendsChannel::eSendKind cStripSendsChannel::SelectedSendKind() const
{
    if (mCurrentMixChannelIndex >= NUMBER_OF_MIX_NUMBERS)
        return SEND_NONE;
    switch (mCurrentMixChannelType) {
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return SEND_AUX;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return SEND_MATRIX;
    default:
        return SEND_NONE;
    }
}

bool cStripSendsChannel::IsSelectedSend(eSendKind kind, UBYTE mix) const
{
    if (kind != SelectedSendKind() || mix != mCurrentMixChannelIndex)
        return false;
    return (kind == SEND_AUX ? GetAuxType(mix) : GetMixType(mix)) == mCurrentMixChannelType;
}

UWORD cStripSendsChannel::SelectedSendLevel() const
{
    switch (SelectedSendKind()) {
    case SEND_AUX:
        return mAuxGain[mCurrentMixChannelIndex];
    case SEND_MATRIX:
        return mMatrixGain[mCurrentMixChannelIndex];
    default:
        return mMainGain;
    }
}

bool cStripSendsChannel::IsMainPan()
{
    switch (mCurrentMixChannelType) {
    case CST_NONE:
    case CST_INPUT:
    case CST_STEREO_GROUP:
    case CST_MAIN:
    case CST_FX_RETURN:
        return true;
    default:
        return false;
    }
}

bool cStripSendsChannel::IsAuxPan() const
{
    return mCurrentMixChannelType == CST_STEREO_AUX || mCurrentMixChannelType == CST_STEREO_FX_SEND;
}

bool cStripSendsChannel::IsMatrixPan() const
{
    return mCurrentMixChannelType == CST_STEREO_MATRIX;
}

bool cStripSendsChannel::GetPanValue(UWORD& pan) const
{
    if (const_cast<cStripSendsChannel*>(this)->IsMainPan()) {
        pan = mMainPan;
        return true;
    }
    if (mCurrentMixChannelIndex >= NUMBER_OF_MIX_NUMBERS)
        return false;
    if (IsAuxPan()) {
        pan = mAuxPan[mCurrentMixChannelIndex];
        return true;
    }
    if (IsMatrixPan()) {
        pan = mMatrixPan[mCurrentMixChannelIndex];
        return true;
    }
    return false;
}

void cStripSendsChannel::ShowKeys(cChannelListener* listener, bool connecting)
{
    const UBYTE n = mCurrentMixChannelIndex;
    const bool sendIndex = n < NUMBER_OF_MIX_NUMBERS;
    switch (mCurrentMixChannelType) {
    case CST_NONE:
        ShowKeysWithoutSend(listener, CST_MAIN, false, SHIFT_MODE_NONE, SHIFT_MODE_NONE);
        return;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        ShowKeysWithoutSend(listener, mCurrentMixChannelType, sendIndex && mGroupAssign[n], SHIFT_MODE_SEND,
                            SHIFT_MODE_NONE);
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: {
        if (!sendIndex)
            return;
        const bool aux = SelectedSendKind() == SEND_AUX;
        const bool mainLevel = NoSendsOnFaders() || RotaryFunction() == ROTARY_FUNCTION_SENDS;
        listener->SetSORRotary(SelectedSendLevel());
        listener->SetMixChannelIcon(mCurrentMixChannelType);
        listener->SetOnIcon(aux ? mAuxOn[n] : mMatrixOn[n]);
        listener->SetMixAssignMode(SHIFT_MODE_SEND);
        ShowOnFaders(mainLevel, SelectedSendLevel(), listener);
        listener->SetPreIcon(aux ? mAuxPre[n] : mMatrixPre[n]);
        listener->SetPrePostMode(SHIFT_MODE_SEND);
        return;
    }
    case CST_MAIN:
        ShowKeysWithoutSend(listener, CST_MAIN, UsingMainMonoAssign(mCurrentMixChannelNumber) ? mMainMonoOn : mMainOn,
                            SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_DCA:
        ShowKeysWithoutSend(listener, CST_DCA, GetDCAAssign(n), SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_MONO_WEDGE:
        ShowKeysWithoutSend(listener, CST_MONO_WEDGE, mWedgeAssign, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_STEREO_IEM:
        ShowKeysWithoutSend(listener, CST_STEREO_IEM, mIEMAssign, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    default: {
        const bool sendsSelected = mCurrentMixChannelType == CST_INPUT || mCurrentMixChannelType == CST_FX_RETURN;
        const bool mainOn =
            (GetType() == CST_FX_RETURN || MainMixMode() != 0 || (connecting && sendsSelected)) && mMainOn;
        ShowKeysWithoutSend(listener, CST_MAIN, mainOn, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    }
    }
}

void cStripSendsChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    ShowSendOrPanRotary(nullptr);
    for (cChannelListener* listener : mListeners)
        ShowKeys(listener);
}

void cStripSendsChannel::UpdateMainOn()
{
    if (mCurrentMixChannelType == CST_MAIN && UsingMainMonoAssign(mCurrentMixChannelNumber))
        UpdateListenersOnIcon(mMainMonoOn);
    else if (mCurrentMixChannelType == CST_MAIN || mCurrentMixChannelType == CST_INPUT ||
             mCurrentMixChannelType == CST_FX_RETURN)
        UpdateListenersOnIcon(mMainOn);
}

void cStripSendsChannel::SetFaderSource()
{
    if (RotaryFunction() == ROTARY_FUNCTION_SENDS) {
        ShowOnFaders(true, 0);
        return;
    }
    if (!NoSendsOnFaders() && SelectedSendKind() != SEND_NONE)
        ShowOnFaders(false, SelectedSendLevel());
}

void cStripSendsChannel::NoSendsOnFadersChanged()
{
    if (NoSendsOnFaders())
        ShowOnFaders(true, 0);
    else if (RotaryFunction() != ROTARY_FUNCTION_SENDS && SelectedSendKind() != SEND_NONE)
        ShowOnFaders(false, SelectedSendLevel());
}

void cStripSendsChannel::ChannelColoursChanged()
{
    const eCustomRotaryId rotary = SelectedCustomRotary();
    if (rotary != CUSTOM_ROTARY_NONE && CustomRotaryMode(rotary) == CUSTOM_ROTARY_MODE_SEND_LEVEL) {
        sChannelStripKey key;
        UBYTE bus = 0;
        if (CustomRotarySend(rotary, key, bus))
            SetRotarySendTypeNameColour(key);
        else
            SetRotaryTypeNameColour(ROTARY_TYPE_NONE, CUSTOM_ROTARY_NONE);
        UpdateListenersRotaryColour();
    } else if (RotaryFunction() == ROTARY_FUNCTION_SENDS && SelectedSendKind() != SEND_NONE) {
        SetRotarySendTypeNameColour(SelectedMixKey());
        UpdateListenersRotaryColour();
    }
}

void cStripSendsChannel::StoreSendLevel(eSendKind kind, UBYTE mix, UWORD value)
{
    if (kind == SEND_AUX)
        SetAuxGain(value, mix);
    else if (kind == SEND_MATRIX)
        SetMatrixGain(value, mix);
}

void cStripSendsChannel::SurfaceFader(UWORD value, cChannelListener* source)
{
    cChannelStripControl::SurfaceFader(value, source);
    const eSendKind kind = SelectedSendKind();
    if (mFaderShowsMainLevel || kind == SEND_NONE)
        return;
    const UBYTE n = mCurrentMixChannelIndex;
    StoreSendLevel(kind, n, value);
    UpdateSendLevelRotaries(n, value);
    UpdateListenersSORRotary(nullptr, value);
    if (RotaryFunction() == ROTARY_FUNCTION_SENDS)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
}

void cStripSendsChannel::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersSORRotary(source, value);
    const eSendKind kind = SelectedSendKind();
    if (kind == SEND_NONE)
        return;
    const UBYTE n = mCurrentMixChannelIndex;
    StoreSendLevel(kind, n, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
    DisplayGainValueText(source, value);
    UpdateSendLevelRotaries(n, value);
}

void cStripSendsChannel::ToggleOn(cChannelListener* source)
{
    const UBYTE n = mCurrentMixChannelIndex;
    const bool sendIndex = n < NUMBER_OF_MIX_NUMBERS;
    switch (mCurrentMixChannelType) {
    case CST_INPUT:
    case CST_MAIN:
    case CST_FX_RETURN:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleMainOn(source);
        return;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        if (sendIndex && Permitted(STRIP_PERMISSION_CHANNEL_ROUTING)) {
            mGroupAssign[n] = !mGroupAssign[n];
            SendFlag(UWORD(P_GROUP_ASSIGN + n), mGroupAssign[n]);
            UpdateListenersOnIcon(mGroupAssign[n]);
        }
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        if (sendIndex && Permitted(STRIP_PERMISSION_CHANNEL_ROUTING)) {
            mAuxOn[n] = !mAuxOn[n];
            SendFlag(UWORD(P_AUX_ON + n), mAuxOn[n]);
            UpdateListenersOnIcon(mAuxOn[n]);
        }
        return;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        if (sendIndex && Permitted(STRIP_PERMISSION_CHANNEL_ROUTING)) {
            mMatrixOn[n] = !mMatrixOn[n];
            SendFlag(UWORD(mMatrix.mOn + n), mMatrixOn[n]);
            UpdateListenersOnIcon(mMatrixOn[n]);
        }
        return;
    default:
        ToggleMembershipOn();
        return;
    }
}

void cStripSendsChannel::TogglePre()
{
    const eSendKind kind = SelectedSendKind();
    if (kind == SEND_NONE || !Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    const UBYTE n = mCurrentMixChannelIndex;
    bool& pre = (kind == SEND_AUX ? mAuxPre : mMatrixPre)[n];
    pre = !pre;
    SendFlag(UWORD((kind == SEND_AUX ? UWORD(P_AUX_PRE) : mMatrix.mPre) + n), pre);
    UpdateListenersPreIcon(pre);
}

void cStripSendsChannel::SetGroupAssign(bool on, UBYTE mix)
{
    SetIndexedFlag(mGroupAssign, NUMBER_OF_MIX_NUMBERS, mix, P_GROUP_ASSIGN, on);
}

void cStripSendsChannel::SetAuxAssign(bool on, UBYTE mix)
{
    SetIndexedFlag(mAuxOn, NUMBER_OF_MIX_NUMBERS, mix, P_AUX_ON, on);
}

void cStripSendsChannel::SetAuxGain(UWORD gain, UBYTE mix)
{
    SetIndexedWord(mAuxGain, NUMBER_OF_MIX_NUMBERS, mix, P_AUX_LEVEL, gain);
}

bool cStripSendsChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    return SetSendPan(mAuxPan, mix, P_AUX_PAN, pan);
}

void cStripSendsChannel::SetMatrixAssign(bool on, UBYTE mix)
{
    SetIndexedFlag(mMatrixOn, NUMBER_OF_MIX_NUMBERS, mix, mMatrix.mOn, on);
}

void cStripSendsChannel::SetMatrixGain(UWORD gain, UBYTE mix)
{
    SetIndexedWord(mMatrixGain, NUMBER_OF_MIX_NUMBERS, mix, mMatrix.mLevel, gain);
}

bool cStripSendsChannel::SetMatrixPan(UWORD pan, UBYTE mix)
{
    return SetSendPan(mMatrixPan, mix, mMatrix.mPan, pan);
}

void cStripSendsChannel::ShowSendOrPanRotary(cChannelListener* only)
{
    const eChannelRotaryFunction function = RotaryFunction();
    if (function == ROTARY_FUNCTION_SENDS) {
        if (SelectedSendKind() != SEND_NONE)
            ShowSendRotary(SelectedMixKey(), StripLevelSegments(SelectedSendLevel()), only);
        else
            ShowNoRotary(only);
    } else if (function == ROTARY_FUNCTION_PAN) {
        UWORD pan = 0;
        if (GetPanValue(pan))
            ShowRotary(mStereo ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, CUSTOM_ROTARY_NONE, LOWER_DISPLAY_PAN,
                       CCValueToSegmentCount(0, 75, pan, false), only);
        else
            ShowNoRotary(only);
    }
    PushRotaryColourAndName(only);
}

void cStripSendsChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersPanRotary(source, value);
    bool taken = true;
    if (IsMainPan())
        SetImageControl1(value);
    else if (IsAuxPan())
        taken = SetAuxPan(value, mCurrentMixChannelIndex);
    else if (IsMatrixPan())
        taken = SetMatrixPan(value, mCurrentMixChannelIndex);
    else
        return;
    if (!taken)
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, value, false));
    DisplayPanValueText(source, value);
}

void cStripSendsChannel::LinkSends(const sRackSends& rack, UBYTE channel, UBYTE remove)
{
    LinkGroupAndAuxSends(rack, channel, remove);
    LinkMatrixSends(rack, channel, remove);
}

void cStripSendsChannel::LinkGroupAndAuxSends(const sRackSends& rack, UBYTE channel, UBYTE remove)
{
    const sMixerConfigurationSettings& mixer = Mixer();
    const UWORD offset = UWORD(rack.mStride * channel);
    const sStripMixNumbers groups = StripGroupMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&groups.mMono, &groups.mStereo}) {
        for (UBYTE m : *list)
            LinkFromRack(rack.mObject, UWORD(rack.mGroupAssign + offset + m), UWORD(P_GROUP_ASSIGN + m), true, remove);
    }
    const sStripMixNumbers sends = StripSendMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&sends.mMono, &sends.mStereo}) {
        for (UBYTE m : *list) {
            LinkFromRack(rack.mObject, UWORD(rack.mAuxLevel + offset + m), UWORD(P_AUX_LEVEL + m), true, remove);
            LinkFromRack(rack.mObject, UWORD(rack.mAuxOn + offset + m), UWORD(P_AUX_ON + m), true, remove);
            LinkFromRack(rack.mObject, UWORD(rack.mAuxPre + offset + m), UWORD(P_AUX_PRE + m), true, remove);
            if (list == &sends.mStereo)
                LinkFromRack(rack.mObject, UWORD(rack.mAuxPan + offset + m), UWORD(P_AUX_PAN + m), true, remove);
        }
    }
}

void cStripSendsChannel::LinkMatrixSends(const sRackSends& rack, UBYTE channel, UBYTE remove)
{
    const sMixerConfigurationSettings& mixer = Mixer();
    const UWORD offset = UWORD(rack.mStride * channel);
    const sStripMixNumbers matrices = StripMatrixMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&matrices.mMono, &matrices.mStereo}) {
        for (UBYTE m : *list) {
            LinkFromRack(rack.mMatrixObject, UWORD(rack.mMatrixLevel + offset + m), UWORD(mMatrix.mLevel + m), true,
                         remove);
            LinkFromRack(rack.mMatrixObject, UWORD(rack.mMatrixOn + offset + m), UWORD(mMatrix.mOn + m), true, remove);
            LinkFromRack(rack.mMatrixObject, UWORD(rack.mMatrixPre + offset + m), UWORD(mMatrix.mPre + m), true,
                         remove);
            if (list == &matrices.mStereo)
                LinkFromRack(rack.mMatrixObject, UWORD(rack.mMatrixPan + offset + m), UWORD(mMatrix.mPan + m), true,
                             remove);
        }
    }
}

namespace {

bool IsMatrixKey(const sChannelStripKey& key)
{
    return key.mChannelStripType == CST_MONO_MATRIX || key.mChannelStripType == CST_STEREO_MATRIX;
}

} // namespace

bool cStripSendsChannel::CustomSendLevel(eCustomRotaryId rotary, UWORD& level) const
{
    sChannelStripKey key;
    UBYTE bus = 0;
    if (!CustomRotarySend(rotary, key, bus))
        return false;
    level = IsMatrixKey(key) ? mMatrixGain[bus] : mAuxGain[bus];
    return true;
}

bool cStripSendsChannel::ShowCustomSendRotary(eCustomRotaryId rotary, cChannelListener* only)
{
    sChannelStripKey key;
    UBYTE bus = 0;
    if (!CustomRotarySend(rotary, key, bus))
        return false;
    const UWORD level = IsMatrixKey(key) ? mMatrixGain[bus] : mAuxGain[bus];
    ShowSendRotary(key, CCValueToSegmentCount(STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, level, SendRotaryBarLevelType()),
                   only);
    return true;
}

void cStripSendsChannel::PerformSendCustomRotary(eCustomRotaryId rotary, cChannelListener* source, UWORD value)
{
    sChannelStripKey key;
    UBYTE bus = 0;
    if (!CustomRotarySend(rotary, key, bus))
        return;
    StoreSendLevel(IsMatrixKey(key) ? SEND_MATRIX : SEND_AUX, bus, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL,
                                CCValueToSegmentCount(STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, value, SendRotaryBarLevelType()));
    DisplayGainValueText(source, value);
    UpdateListenersOtherCustomRotaryValue(rotary, CUSTOM_ROTARY_MODE_SEND_LEVEL, value);
    if (key.mChannelStripType == mCurrentMixChannelType && bus == mCurrentMixChannelIndex) {
        UpdateListenersSORRotary(nullptr, value);
        if (!NoSendsOnFaders())
            UpdateListenersFader(nullptr, value);
    }
}
