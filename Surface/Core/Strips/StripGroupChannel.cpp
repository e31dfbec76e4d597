#include "Surface/Core/Strips/StripGroupChannel.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripMixNumbers.h"
#include "Surface/Core/Strips/StripTexts.h"

namespace {


bool IsAuxKind(eChannelStripType type)
{
    return type >= CST_MONO_AUX && type <= CST_STEREO_FX_SEND;
}

} // namespace

cStripGroupChannel::cStripGroupChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                                       const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                       const cChannelMapperDiscovery* channelMapper,
                                       const cQSnakeStatusManager* surfaceStatus,
                                       const cQSnakeStatusManager* rackStatus,
                                       const cQSnakeStatusManager* const surfacePortStatus[2],
                                       const cQSnakeStatusManager* const rackPortStatus[3])
    : cMixStrip(name, kNumberOfParameters, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                surfacePortStatus, rackPortStatus)
{
    mStereo = GetType() == CST_STEREO_GROUP;
    mRackChannel = UBYTE(mStereo ? Mixer().mNumberOfMonoGroups + 2 * GetNumber() : GetNumber());
    mRackChannel2 = mRackChannel;
    SetSocketIDString();
    SetDSPChannelString();
    CreateAssignments();
}

cStripGroupChannel::~cStripGroupChannel()
{
    Unregister();
}

void cStripGroupChannel::CreateAssignments()
{
    const UBYTE g = mRackChannel;
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    const UWORD routing[] = {P_MAIN_ASSIGN, P_MAIN_MONO_ASSIGN, P_IMAGE_CONTROL_1, P_IMAGE_CONTROL_2,
                             P_LCR_MODE,    P_DIVERGENCE,       P_LFE_SEND,        P_NON_LFE_LEVEL};
    for (UWORD i = 0; i < 8; ++i)
        LinkFromRack(STRIP_MIX_MIXER, UWORD(0x2080 + 0x40 * i + g), routing[i], true);
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        LinkFromRack("Input Mixer", UWORD(0x3A00 + 64 * i + g), UWORD(P_INPUT_ASSIGN + i), true);
    for (UBYTE r = 0; r < NUMBER_OF_FX_RETURN_LEGS; r = UBYTE(r + 2))
        LinkFromRack("FX Return Mixer", UWORD(0x1A80 + 64 * r + g), UWORD(P_FX_RETURN_ASSIGN + r), true);
    const sStripMixNumbers sends = StripSendMixNumbers(Mixer());
    for (const std::vector<UBYTE>* list : {&sends.mMono, &sends.mStereo}) {
        for (UBYTE x : *list) {
            LinkFromRack(STRIP_MIX_MIXER, UWORD(0x4280 + 64 * g + x), UWORD(P_AUX_SEND_LEVEL + x), true);
            LinkFromRack(STRIP_MIX_MIXER, UWORD(0x2280 + 64 * g + x), UWORD(P_AUX_SEND_ON + x), true);
            LinkFromRack(STRIP_MIX_MIXER, UWORD(0x3280 + 64 * g + x), UWORD(P_AUX_SEND_PRE + x), true);
            if (list == &sends.mStereo)
                LinkFromRack(STRIP_MIX_MIXER, UWORD(0x5280 + 64 * g + x), UWORD(P_AUX_SEND_PAN + x), true);
        }
    }
    const char* names = mStereo ? "Stereo Group Channel Name Colour Manager" : "Mono Group Channel Name Colour Manager";
    LinkFromRack(names, UWORD(0x1000 + GetNumber()), P_NAME, false);
    LinkFromRack(names, UWORD((mStereo ? 0x1020 : 0x1040) + GetNumber()), P_COLOUR, false);
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0xAF38 + g), P_OUTPUT_BALANCE, true);
}

// --- Messages from the rack ------------------------------------------------------------------

void cStripGroupChannel::EntrypointMessage(cKVNetMessage& message)
{
    if (!HandleGroupMessage(message))
        cMixStrip::EntrypointMessage(message);
}

bool cStripGroupChannel::HandleGroupMessage(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_INPUT_ASSIGN || method >= P_AUX_SEND_PAN + NUMBER_OF_MIX_NUMBERS)
        return false;
    const bool word = method >= P_AUX_SEND_LEVEL;
    if (!CheckParameterPayloadLength(*this, message, word ? 2 : 1))
        return true;
    const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UWORD value = word ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE index = mCurrentMixChannelIndex;
    if (method < P_FX_RETURN_ASSIGN) {
        const UBYTE i = UBYTE(method - P_INPUT_ASSIGN);
        mInputAssign[i] = flag;
        if (mCurrentMixChannelType == CST_INPUT && index == i)
            UpdateListenersOnIcon(flag);
        return true;
    }
    if (method < P_AUX_SEND_ON) {
        const UBYTE r = UBYTE(method - P_FX_RETURN_ASSIGN);
        mFXReturnAssign[r] = flag;
        if (mCurrentMixChannelType == CST_FX_RETURN && index == r)
            UpdateListenersOnIcon(flag);
        return true;
    }
    const UBYTE x = UBYTE((method - P_AUX_SEND_ON) % NUMBER_OF_MIX_NUMBERS);
    const bool shown = IsAuxKind(mCurrentMixChannelType) && GetAuxType(x) == mCurrentMixChannelType && x == index;
    if (method < P_AUX_SEND_PRE) {
        mAuxSendOn[x] = flag;
        if (shown)
            UpdateListenersOnIcon(flag);
    } else if (method < P_AUX_SEND_LEVEL) {
        mAuxSendPre[x] = flag;
        if (shown)
            UpdateListenersPreIcon(flag);
    } else if (method < P_AUX_SEND_PAN) {
        mAuxSendGain[x] = value;
        if (shown)
            UpdateFrontEndAuxGain(value);
        UpdateSendLevelRotaries(x, value);
    } else {
        mAuxSendPan[x] = value;
        if (shown) {
            UpdateListenersPanRotary(nullptr, value);
            if (RotaryFunction() == ROTARY_FUNCTION_PAN)
                UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripPanSegments(value));
        }
    }
    return true;
}

// --- Sends -----------------------------------------------------------------------------------

bool cStripGroupChannel::IsAuxSelected() const
{
    return IsAuxKind(mCurrentMixChannelType) && mCurrentMixChannelIndex < NUMBER_OF_MIX_NUMBERS;
}

void cStripGroupChannel::SendOf(UBYTE mix, sSend& send)
{
    send.mLevel = &mAuxSendGain[mix];
    send.mOn = &mAuxSendOn[mix];
    send.mPre = &mAuxSendPre[mix];
    send.mPan = &mAuxSendPan[mix];
    send.mLevelParameter = UWORD(P_AUX_SEND_LEVEL + mix);
    send.mOnParameter = UWORD(P_AUX_SEND_ON + mix);
    send.mPreParameter = UWORD(P_AUX_SEND_PRE + mix);
    send.mPanParameter = UWORD(P_AUX_SEND_PAN + mix);
    send.mBus = mix;
}

bool cStripGroupChannel::SelectedSend(sSend& send)
{
    if (!IsAuxSelected())
        return cMixStrip::SelectedSend(send);
    SendOf(mCurrentMixChannelIndex, send);
    return true;
}

bool cStripGroupChannel::CustomRotarySendOf(eCustomRotaryId rotary, sSend& send, sChannelStripKey& key)
{
    UBYTE bus = 0;
    if (!CustomRotarySend(rotary, key, bus) || !IsAuxKind(key.mChannelStripType))
        return cMixStrip::CustomRotarySendOf(rotary, send, key);
    SendOf(bus, send);
    return true;
}

void cStripGroupChannel::SetAuxGain(UWORD gain, UBYTE mix)
{
    SetIndexedWord(mAuxSendGain, NUMBER_OF_MIX_NUMBERS, mix, P_AUX_SEND_LEVEL, gain);
}

bool cStripGroupChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    return SetSendPan(mAuxSendPan, mix, P_AUX_SEND_PAN, pan);
}

bool cStripGroupChannel::SetMatrixPan(UWORD pan, UBYTE matrix)
{
    return SetSendPan(mMatrixSendPan, matrix, P_MATRIX_SEND_PAN, pan);
}

void cStripGroupChannel::SetInputAssign(bool on, UBYTE input)
{
    SetIndexedFlag(mInputAssign, NUMBER_OF_INPUT_CHANNELS, input, P_INPUT_ASSIGN, on);
}

void cStripGroupChannel::SetFXReturnAssign(bool on, UBYTE leg)
{
    SetIndexedFlag(mFXReturnAssign, NUMBER_OF_FX_RETURN_LEGS, leg, P_FX_RETURN_ASSIGN, on);
}

void cStripGroupChannel::SetGlobalAssign(bool on)
{
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        SetInputAssign(on, i);
    for (UBYTE r = 0; r < NUMBER_OF_FX_RETURN_LEGS; ++r)
        SetFXReturnAssign(on, r);
}

// --- Pan, keys and selection -----------------------------------------------------------------

bool cStripGroupChannel::IsMainPan()
{
    switch (mCurrentMixChannelType) {
    case CST_NONE:
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MAIN:
    case CST_FX_RETURN:
        return true;
    default:
        return false;
    }
}

bool cStripGroupChannel::IsAuxPan() const
{
    return mCurrentMixChannelType == CST_STEREO_AUX || mCurrentMixChannelType == CST_STEREO_FX_SEND;
}

bool cStripGroupChannel::GetPanValue(UWORD& pan) const
{
    const eChannelStripType type = mCurrentMixChannelType;
    const UBYTE index = mCurrentMixChannelIndex;
    if (const_cast<cStripGroupChannel*>(this)->IsMainPan()) {
        pan = mMainPan;
        return true;
    }
    if (IsAuxPan() && index < NUMBER_OF_MIX_NUMBERS) {
        pan = mAuxSendPan[index];
        return true;
    }
    if (type == CST_STEREO_MATRIX && index < NUMBER_OF_MIX_NUMBERS) {
        pan = mMatrixSendPan[index];
        return true;
    }
    return false;
}

void cStripGroupChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersPanRotary(source, value);
    const eChannelStripType type = mCurrentMixChannelType;
    if (IsMainPan()) {
        SetImageControl1(value);
        SetOutputBalance(value);
    } else if (IsAuxPan()) {
        if (!SetAuxPan(value, mCurrentMixChannelIndex))
            return;
    } else if (type == CST_STEREO_MATRIX) {
        if (!SetMatrixPan(value, mCurrentMixChannelIndex))
            return;
    } else {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, value, false));
    DisplayPanValueText(source, value);
}

void cStripGroupChannel::UpdateMainOn()
{
    if (mCurrentMixChannelType == CST_NONE)
        UpdateListenersOnIcon(mMainOn);
    else if (mCurrentMixChannelType == CST_MAIN)
        UpdateListenersOnIcon(UsingMainMonoAssign(mCurrentMixChannelNumber) ? mMainMonoOn : mMainOn);
}

void cStripGroupChannel::ToggleOn(cChannelListener* source)
{
    const eChannelStripType type = mCurrentMixChannelType;
    if (type == CST_NONE || type == CST_UNUSED || type > CST_STEREO_IEM)
        return;
    if (!Permitted(type == CST_DCA ? STRIP_PERMISSION_ASSIGNMENTS : STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    const UBYTE index = mCurrentMixChannelIndex;
    switch (type) {
    case CST_INPUT:
        if (index < NUMBER_OF_INPUT_CHANNELS) {
            mInputAssign[index] = !mInputAssign[index];
            SendFlag(UWORD(P_INPUT_ASSIGN + index), mInputAssign[index]);
            UpdateListenersOnIcon(mInputAssign[index]);
        }
        return;
    case CST_FX_RETURN:
        if (index < NUMBER_OF_FX_RETURN_LEGS) {
            mFXReturnAssign[index] = !mFXReturnAssign[index];
            SendFlag(UWORD(P_FX_RETURN_ASSIGN + index), mFXReturnAssign[index]);
            UpdateListenersOnIcon(mFXReturnAssign[index]);
        }
        return;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        if (IsSelectedSelf()) {
            SetGlobalAssign(mNextGlobalAssign);
            mNextGlobalAssign = !mNextGlobalAssign;
        }
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        if (index < NUMBER_OF_MIX_NUMBERS) {
            mAuxSendOn[index] = !mAuxSendOn[index];
            SendFlag(UWORD(P_AUX_SEND_ON + index), mAuxSendOn[index]);
            UpdateListenersOnIcon(mAuxSendOn[index]);
        }
        return;
    case CST_MAIN:
        ToggleMainOn(source);
        return;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        ToggleMatrixOn();
        return;
    default:
        ToggleMembershipOn();
        return;
    }
}

void cStripGroupChannel::TogglePre()
{
    const eChannelStripType type = mCurrentMixChannelType;
    const bool matrix = type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
    if ((!IsAuxSelected() && !matrix) || !Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    if (matrix) {
        ToggleMatrixPre();
        return;
    }
    const UBYTE index = mCurrentMixChannelIndex;
    mAuxSendPre[index] = !mAuxSendPre[index];
    SendFlag(UWORD(P_AUX_SEND_PRE + index), mAuxSendPre[index]);
    UpdateListenersPreIcon(mAuxSendPre[index]);
}

void cStripGroupChannel::ShowKeys(cChannelListener* listener)
{
    const UBYTE index = mCurrentMixChannelIndex;
    sSend send;
    switch (mCurrentMixChannelType) {
    case CST_NONE:
        ShowKeysWithoutSend(listener, CST_MAIN, false, SHIFT_MODE_NONE, SHIFT_MODE_NONE);
        return;
    case CST_INPUT:
        ShowKeysWithoutSend(listener, CST_INPUT, index < NUMBER_OF_INPUT_CHANNELS && mInputAssign[index],
                            SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        ShowKeysWithoutSend(listener, CST_MAIN, false, IsSelectedSelf() ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_NONE,
                            SHIFT_MODE_NONE);
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND: {
        if (SelectedSend(send))
            ShowSendKeys(listener, send);
        return;
    }
    case CST_MAIN:
        ShowKeysWithoutSend(listener, CST_MAIN, UsingMainMonoAssign(mCurrentMixChannelNumber) ? mMainMonoOn : mMainOn,
                            SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_FX_RETURN:
        ShowKeysWithoutSend(listener, CST_FX_RETURN, index < NUMBER_OF_FX_RETURN_LEGS && mFXReturnAssign[index],
                            SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    default:
        cMixStrip::ShowKeys(listener);
        return;
    }
}
