#include "Surface/Core/Strips/StripAuxChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripMixNumbers.h"
#include "Surface/Core/Strips/StripSocketTexts.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr UWORD kInitialSendLevel = 0x8001;

} // namespace

cStripAuxChannel::cStripAuxChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                                   const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                   const cChannelMapperDiscovery* channelMapper, bool fxSend,
                                   const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                                   const cQSnakeStatusManager* const surfacePortStatus[2],
                                   const cQSnakeStatusManager* const rackPortStatus[3])
    : cMixStrip(name, kNumberOfParameters, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                surfacePortStatus, rackPortStatus)
    , mIsFXSend(fxSend)
    , mInputs{mInputAuxGain, mInputAuxPan, mInputAuxOn, mInputAuxPre, P_INPUT_ON, P_INPUT_PRE,
              P_INPUT_LEVEL, P_INPUT_PAN, NUMBER_OF_INPUT_CHANNELS, CST_INPUT}
    , mGroups{mGroupAuxGain, mGroupAuxPan, mGroupAuxOn, mGroupAuxPre, P_GROUP_ON, P_GROUP_PRE,
              P_GROUP_LEVEL, P_GROUP_PAN, NUMBER_OF_MIX_NUMBERS, CST_MONO_GROUP}
    , mFXReturns{mFXReturnAuxGain, mFXReturnAuxPan, mFXReturnAuxOn, mFXReturnAuxPre, P_FX_RETURN_ON, P_FX_RETURN_PRE,
                 P_FX_RETURN_LEVEL, P_FX_RETURN_PAN, NUMBER_OF_FX_RETURN_LEGS, CST_FX_RETURN}
{
    std::fill(std::begin(mInputAuxGain), std::end(mInputAuxGain), kInitialSendLevel);
    std::fill(std::begin(mGroupAuxGain), std::end(mGroupAuxGain), kInitialSendLevel);
    std::fill(std::begin(mFXReturnAuxGain), std::end(mFXReturnAuxGain), kInitialSendLevel);
    mRackChannel = Mixer().GetNumberOfMixChannel(config);
    mRackChannel2 = mRackChannel;
    mStereo = GetType() == CST_STEREO_AUX || GetType() == CST_STEREO_FX_SEND;
    SetSocketIDString();
    SetDSPChannelString();
    CreateAssignments();
}

cStripAuxChannel::~cStripAuxChannel()
{
    Unregister();
}

void cStripAuxChannel::CreateAssignments()
{
    const UBYTE a = mRackChannel;
    const UBYTE n = GetNumber();
    if (!mIsFXSend) {
        cMixStrip::CreateAssignments();
        CreateMatrixAssignments();
    }
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i) {
        const UWORD offset = UWORD(64 * i + a);
        LinkFromRack("Input Mixer", UWORD(0x5A00 + offset), UWORD(P_INPUT_ON + i), true);
        LinkFromRack("Input Mixer", UWORD(0x7A00 + offset), UWORD(P_INPUT_PRE + i), true);
        LinkFromRack("Input Mixer", UWORD(0x9A00 + offset), UWORD(P_INPUT_LEVEL + i), true);
        LinkFromRack("Input Mixer", UWORD(0xBA00 + offset), UWORD(P_INPUT_PAN + i), true);
    }
    for (UBYTE r = 0; r < NUMBER_OF_FX_RETURN_LEGS; r = UBYTE(r + 2)) {
        const UWORD offset = UWORD(64 * r + a);
        LinkFromRack("FX Return Mixer", UWORD(0x2280 + offset), UWORD(P_FX_RETURN_ON + r), true);
        LinkFromRack("FX Return Mixer", UWORD(0x2A80 + offset), UWORD(P_FX_RETURN_PRE + r), true);
        LinkFromRack("FX Return Mixer", UWORD(0x3280 + offset), UWORD(P_FX_RETURN_LEVEL + r), true);
        LinkFromRack("FX Return Mixer", UWORD(0x3A80 + offset), UWORD(P_FX_RETURN_PAN + r), true);
    }
    const sStripMixNumbers groups = StripGroupMixNumbers(Mixer());
    for (const std::vector<UBYTE>* list : {&groups.mMono, &groups.mStereo}) {
        for (UBYTE g : *list) {
            const UWORD offset = UWORD(64 * g + a);
            LinkFromRack("Mix Mixer", UWORD(0x2280 + offset), UWORD(P_GROUP_ON + g), true);
            LinkFromRack("Mix Mixer", UWORD(0x3280 + offset), UWORD(P_GROUP_PRE + g), true);
            LinkFromRack("Mix Mixer", UWORD(0x4280 + offset), UWORD(P_GROUP_LEVEL + g), true);
            LinkFromRack("Mix Mixer", UWORD(0x5280 + offset), UWORD(P_GROUP_PAN + g), true);
        }
    }
    if (mIsFXSend) {
        mFXNumber = UBYTE(GetType() == CST_STEREO_FX_SEND ? n + Mixer().mNumberOfMonoFXSends : n);
        const UBYTE f = mFXNumber;
        LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x1000 + f), P_MAIN_LEVEL, true);
        LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x1010 + f), P_MUTE, true);
        LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x12C0 + f), P_MUTED_BY_DCA, false);
        for (UBYTE d = 0; d < NUMBER_OF_DCAS; ++d)
            LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x10C0 + 16 * d + f), UWORD(P_DCA_ASSIGN + d), true);
        LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x12D0 + f), P_WEDGE_ASSIGN, true);
        LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x12E0 + f), P_IEM_ASSIGN, true);
        LinkFromRack("Scene safe manager", UWORD(0x10C8 + f), P_MAIN_SCENE_SAFE, true);
        const char* names =
            mStereo ? "Stereo FX Send Channel Name Colour Manager" : "Mono FX Send Channel Name Colour Manager";
        LinkFromRack(names, UWORD(0x1000 + n), P_NAME, false);
        LinkFromRack(names, UWORD(0x1010 + n), P_COLOUR, false);
        const UWORD meter = UWORD(0x1726 + 16 * (f / 2) + 3 * (f % 2));
        LinkFromLocal("Metering Repeater", meter, P_METER_MONO_LEFT, false, 0, 0);
        LinkFromLocal("Metering Repeater", UWORD(0x1D9C + f), P_PEAK_LEFT, false, 0, 1);
        if (mStereo)
            LinkFromLocal("Metering Repeater", UWORD(meter + 1), P_METER_RIGHT, false, 0, 0);
    } else {
        const char* names = mStereo ? "Stereo Aux Channel Name Colour Manager" : "Mono Aux Channel Name Colour Manager";
        LinkFromRack(names, UWORD(0x1000 + n), P_NAME, false);
        LinkFromRack(names, UWORD((mStereo ? 0x1020 : 0x1040) + n), P_COLOUR, false);
    }
    if (mStereo)
        LinkFromRack("Mix Mixer", UWORD(0xAF38 + a), P_OUTPUT_BALANCE, true);
}

void cStripAuxChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    if (!mIsFXSend) {
        cMixStrip::CreatePAFLAssignments(remove, paflNumber);
        return;
    }
    LinkFromRack(STRIP_FX_SEND_MIXER, UWORD(0x1020 + 10 * mFXNumber + paflNumber), P_PAFL, true, remove);
}

UBYTE cStripAuxChannel::GetFXChannelNumber() const
{
    if (!mIsFXSend) {
        DebugErrTrace(TRACE_HERE, "Aux channels do not have an FX number");
        return 0;
    }
    return mFXNumber;
}

// --- Sends into this mix ---------------------------------------------------------------------

const cStripAuxChannel::sSources* cStripAuxChannel::SelectedSources() const
{
    switch (mCurrentMixChannelType) {
    case CST_INPUT:
        return &mInputs;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return &mGroups;
    case CST_FX_RETURN:
        return &mFXReturns;
    default:
        return nullptr;
    }
}

bool cStripAuxChannel::IsSourceSelected(const sSources& sources, UBYTE index) const
{
    if (index != mCurrentMixChannelIndex)
        return false;
    if (&sources == &mGroups)
        return (mCurrentMixChannelType == CST_MONO_GROUP || mCurrentMixChannelType == CST_STEREO_GROUP) &&
               GetMixType(index) == mCurrentMixChannelType;
    return mCurrentMixChannelType == sources.mShownFor;
}

bool cStripAuxChannel::SelectedSend(sSend& send)
{
    const sSources* sources = SelectedSources();
    if (sources == nullptr)
        return cMixStrip::SelectedSend(send);
    const UBYTE i = mCurrentMixChannelIndex;
    if (i >= sources->mCount)
        return false;
    send.mLevel = &sources->mLevel[i];
    send.mOn = &sources->mOn[i];
    send.mPre = &sources->mPre[i];
    send.mPan = &sources->mPan[i];
    send.mLevelParameter = UWORD(sources->mLevelParameter + i);
    send.mOnParameter = UWORD(sources->mOnParameter + i);
    send.mPreParameter = UWORD(sources->mPreParameter + i);
    send.mPanParameter = UWORD(sources->mPanParameter + i);
    send.mBus = 0xFF;
    return true;
}

void cStripAuxChannel::EntrypointMessage(cKVNetMessage& message)
{
    if (!HandleSendMessage(message))
        cMixStrip::EntrypointMessage(message);
}

bool cStripAuxChannel::HandleSendMessage(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    for (const sSources* sources : {&mInputs, &mFXReturns, &mGroups}) {
        const UWORD bases[4] = {sources->mOnParameter, sources->mPreParameter, sources->mLevelParameter,
                                sources->mPanParameter};
        for (int kind = 0; kind < 4; ++kind) {
            if (method < bases[kind] || method >= bases[kind] + sources->mCount)
                continue;
            if (!CheckParameterPayloadLength(*this, message, kind >= 2 ? 2 : 1))
                return true;
            const UBYTE i = UBYTE(method - bases[kind]);
            const bool shown = IsSourceSelected(*sources, i);
            const UWORD value = kind >= 2 ? message.GetDataBufferUWORD(0) : 0;
            const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
            switch (kind) {
            case 0:
                sources->mOn[i] = flag;
                if (shown)
                    UpdateListenersOnIcon(flag);
                break;
            case 1:
                sources->mPre[i] = flag;
                if (shown)
                    UpdateListenersPreIcon(flag);
                break;
            case 2:
                sources->mLevel[i] = value;
                if (shown)
                    UpdateFrontEndAuxGain(value);
                break;
            default:
                sources->mPan[i] = value;
                if (shown) {
                    UpdateListenersPanRotary(nullptr, value);
                    if (RotaryFunction() == ROTARY_FUNCTION_PAN)
                        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripPanSegments(value));
                }
                break;
            }
            return true;
        }
    }
    return false;
}

// --- Keys and pan ----------------------------------------------------------------------------

void cStripAuxChannel::ShowKeys(cChannelListener* listener)
{
    const eChannelStripType type = mCurrentMixChannelType;
    const eChannelStripShiftMode ownMode = IsSelectedSelf() ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_NONE;
    sSend send;
    switch (type) {
    case CST_NONE:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_MAIN:
        ShowKeysWithoutSend(listener, CST_MAIN, false, ownMode, ownMode);
        return;
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_FX_RETURN: {
        if (SelectedSend(send))
            ShowSendKeys(listener, send);
        return;
    }
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        if (mIsFXSend)
            ShowKeysWithoutSend(listener, CST_MAIN, false, SHIFT_MODE_NONE, SHIFT_MODE_NONE);
        else
            cMixStrip::ShowKeys(listener);
        return;
    default:
        cMixStrip::ShowKeys(listener);
        return;
    }
}

void cStripAuxChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersPanRotary(source, value);
    sSend send;
    switch (mCurrentMixChannelType) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_FX_RETURN:
        if (!mStereo || !SelectedSend(send))
            return;
        *send.mPan = value;
        SendWord(send.mPanParameter, value);
        break;
    case CST_STEREO_MATRIX:
        if (mIsFXSend || !SetMatrixPan(value, mCurrentMixChannelIndex))
            return;
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_DCA:
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        if (!mStereo)
            return;
        SetOutputBalance(value);
        break;
    default:
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, value, false));
    DisplayPanValueText(source, value);
}

void cStripAuxChannel::ToggleOn(cChannelListener* source)
{
    const eChannelStripType type = mCurrentMixChannelType;
    if (type == CST_NONE || type == CST_MAIN || type == CST_UNUSED || type > CST_STEREO_IEM)
        return;
    if (!Permitted(type == CST_DCA ? STRIP_PERMISSION_ASSIGNMENTS : STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    sSend send;
    switch (type) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_FX_RETURN:
        if (!SelectedSend(send))
            return;
        *send.mOn = !*send.mOn;
        SendFlag(send.mOnParameter, *send.mOn);
        UpdateListenersOnIcon(*send.mOn);
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        if (IsSelectedSelf()) {
            SetGlobalAssign(mNextGlobalAssign);
            mNextGlobalAssign = !mNextGlobalAssign;
        }
        return;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        if (!mIsFXSend)
            ToggleMatrixOn();
        return;
    default:
        ToggleMembershipOn();
        return;
    }
}

void cStripAuxChannel::TogglePre()
{
    const eChannelStripType type = mCurrentMixChannelType;
    sSend send;
    switch (type) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_FX_RETURN:
        if (!Permitted(STRIP_PERMISSION_CHANNEL_ROUTING) || !SelectedSend(send))
            return;
        *send.mPre = !*send.mPre;
        SendFlag(send.mPreParameter, *send.mPre);
        UpdateListenersPreIcon(*send.mPre);
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        if (IsSelectedSelf() && Permitted(STRIP_PERMISSION_CHANNEL_ROUTING)) {
            SetGlobalPre(mNextGlobalPre);
            mNextGlobalPre = !mNextGlobalPre;
        }
        return;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        if (!mIsFXSend && Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleMatrixPre();
        return;
    default:
        return;
    }
}

void cStripAuxChannel::SetAll(bool on, bool pre)
{
    for (const sSources* sources : {&mInputs, &mFXReturns}) {
        for (UBYTE i = 0; i < sources->mCount; ++i) {
            if (pre)
                ChangeFlag(sources->mPre[i], UWORD(sources->mPreParameter + i), on);
            else
                ChangeFlag(sources->mOn[i], UWORD(sources->mOnParameter + i), on);
        }
    }
    const sStripMixNumbers groups = StripGroupMixNumbers(Mixer());
    for (const std::vector<UBYTE>* list : {&groups.mMono, &groups.mStereo}) {
        for (UBYTE g : *list) {
            if (pre)
                ChangeFlag(mGroupAuxPre[g], UWORD(P_GROUP_PRE + g), on);
            else
                ChangeFlag(mGroupAuxOn[g], UWORD(P_GROUP_ON + g), on);
        }
    }
}

void cStripAuxChannel::SetGlobalAssign(bool on)
{
    SetAll(on, false);
}

void cStripAuxChannel::SetGlobalPre(bool on)
{
    SetAll(on, true);
}

bool cStripAuxChannel::GetPanValue(UWORD& pan) const
{
    const eChannelStripType type = mCurrentMixChannelType;
    const sSources* sources = SelectedSources();
    if (mStereo && sources != nullptr) {
        if (mCurrentMixChannelIndex >= sources->mCount)
            return false;
        pan = sources->mPan[mCurrentMixChannelIndex];
        return true;
    }
    if (mIsFXSend)
        return false;
    if (type == CST_STEREO_MATRIX && mCurrentMixChannelIndex < NUMBER_OF_MIX_NUMBERS) {
        pan = mMatrixSendPan[mCurrentMixChannelIndex];
        return true;
    }
    if (mStereo && type != CST_MONO_GROUP && type != CST_MONO_MATRIX) {
        pan = mOutputBalance;
        return true;
    }
    return false;
}

bool cStripAuxChannel::IsBalance() const
{
    if (!mStereo)
        return false;
    switch (mCurrentMixChannelType) {
    case CST_INPUT:
        return mStageBoxDiscovery != nullptr && mCurrentMixChannelIndex < NUMBER_OF_INPUT_CHANNELS &&
               mStageBoxDiscovery->GetInputConfiguration().mIsStereo[mCurrentMixChannelIndex / 2] != 0;
    case CST_STEREO_GROUP:
    case CST_STEREO_MATRIX:
    case CST_FX_RETURN:
        return true;
    default:
        return !mIsFXSend && mCurrentMixChannelType != CST_MONO_GROUP && mCurrentMixChannelType != CST_MONO_MATRIX;
    }
}

// --- Setters ---------------------------------------------------------------------------------

void cStripAuxChannel::SetInputAuxAssign(bool on, UBYTE input)
{
    SetIndexedFlag(mInputAuxOn, NUMBER_OF_INPUT_CHANNELS, input, P_INPUT_ON, on);
}

void cStripAuxChannel::SetInputAuxGain(UWORD gain, UBYTE input)
{
    SetIndexedWord(mInputAuxGain, NUMBER_OF_INPUT_CHANNELS, input, P_INPUT_LEVEL, gain);
}

void cStripAuxChannel::SetInputAuxPan(UWORD pan, UBYTE input)
{
    SetIndexedWord(mInputAuxPan, NUMBER_OF_INPUT_CHANNELS, input, P_INPUT_PAN, pan);
}

void cStripAuxChannel::SetGroupAuxAssign(bool on, UBYTE group)
{
    SetIndexedFlag(mGroupAuxOn, NUMBER_OF_MIX_NUMBERS, group, P_GROUP_ON, on);
}

void cStripAuxChannel::SetGroupAuxGain(UWORD gain, UBYTE group)
{
    SetIndexedWord(mGroupAuxGain, NUMBER_OF_MIX_NUMBERS, group, P_GROUP_LEVEL, gain);
}

void cStripAuxChannel::SetGroupAuxPan(UWORD pan, UBYTE group)
{
    SetIndexedWord(mGroupAuxPan, NUMBER_OF_MIX_NUMBERS, group, P_GROUP_PAN, pan);
}

void cStripAuxChannel::SetFXReturnAuxAssign(bool on, UBYTE leg)
{
    SetIndexedFlag(mFXReturnAuxOn, NUMBER_OF_FX_RETURN_LEGS, leg, P_FX_RETURN_ON, on);
}

void cStripAuxChannel::SetFXReturnAuxGain(UWORD gain, UBYTE leg)
{
    SetIndexedWord(mFXReturnAuxGain, NUMBER_OF_FX_RETURN_LEGS, leg, P_FX_RETURN_LEVEL, gain);
}

void cStripAuxChannel::SetFXReturnAuxPan(UWORD pan, UBYTE leg)
{
    SetIndexedWord(mFXReturnAuxPan, NUMBER_OF_FX_RETURN_LEGS, leg, P_FX_RETURN_PAN, pan);
}
