#include "Surface/Core/Strips/MixStrip.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripMixNumbers.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <cstdio>

cMixStrip::cMixStrip(const char* name, UWORD numberOfParameters, const sStripConfig& config,
                     cBankSwitcherManager* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                     const cChannelMapperDiscovery* channelMapper, const cQSnakeStatusManager* surfaceStatus,
                     const cQSnakeStatusManager* rackStatus, const cQSnakeStatusManager* const surfacePortStatus[2],
                     const cQSnakeStatusManager* const rackPortStatus[3])
    : cChannelStripControl(name, numberOfParameters, false, config, manager, rackDiscovery)
    , mChannelMapperDiscovery(channelMapper)
    , mSurfaceQSnakeStatus(surfaceStatus)
    , mStageBoxQSnakeStatus(rackStatus)
{
    for (int port = 0; port < 2 && surfacePortStatus != nullptr; ++port)
        mSurfacePortQSnakeStatus[port] = surfacePortStatus[port];
    for (int port = 0; port < 3 && rackPortStatus != nullptr; ++port)
        mStageBoxPortQSnakeStatus[port] = rackPortStatus[port];
    mTalkbackAssign = false;
}

cMixStrip::~cMixStrip() = default;

bool cMixStrip::ChannelHasMatrixSend() const
{
    switch (GetType()) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_FX_RETURN:
        return true;
    default:
        return false;
    }
}

bool cMixStrip::ChannelHasAuxSend() const
{
    const eChannelStripType type = GetType();
    return type == CST_INPUT || type == CST_MONO_GROUP || type == CST_STEREO_GROUP || type == CST_FX_RETURN;
}

// --- Links -----------------------------------------------------------------------------------

void cMixStrip::CreateAssignments()
{
    const UBYTE m = mRackChannel2;
    LinkFromRack("Global Metering Sources", 0x1001, P_MIX_METER_SOURCE, false);
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0x2000 + m), P_MAIN_LEVEL, true);
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0x2040 + m), P_MUTE, true);
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0xAD78 + m), P_MUTED_BY_DCA, false);
    for (UBYTE d = 0; d < NUMBER_OF_DCAS; ++d)
        LinkFromRack(STRIP_MIX_MIXER, UWORD(0xA500 + 64 * d + m), UWORD(P_DCA_ASSIGN + d), true);
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0xADB8 + m), P_WEDGE_ASSIGN, true);
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0xADF8 + m), P_IEM_ASSIGN, true);
    CreateChannelMeterAssignments(0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(0x1686 + m), P_COMPRESSOR_REDUCTION, false, 0, 0);
    LinkFromRack("Scene safe manager", UWORD(0x1088 + m), P_MAIN_SCENE_SAFE, true);
    LinkFromRack("Channel Mapper", UWORD(0x10A2 + m), P_TALKBACK_ASSIGN, true);
    CreatePreAmpAssignments(0, mChannelMapperDiscovery != nullptr ? mChannelMapperDiscovery->GetFarEnd()
                                                                  : VELOX_CONNECTION_NONE);
    if (IsFXSend())
        return;
    char compressor[64];
    std::snprintf(compressor, sizeof(compressor), "Compressor, Mix Channel %02d - Intermediate", mRackChannel2 + 1);
    LinkFromRack(compressor, 0x1000, P_COMPRESSOR_THRESHOLD, true);
    LinkFromRack(compressor, 0x1007, P_COMPRESSOR_IN, false);
    LinkFromRack(compressor, 0x1008, P_COMPRESSOR_TYPE, false);
}

void cMixStrip::CreateChannelMeterAssignments(UBYTE remove)
{
    const UBYTE m = mRackChannel2;
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(mMeterBase + m), P_METER_MONO_LEFT, false, remove, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(0x1D56 + m), P_PEAK_LEFT, false, remove, 1);
    if (!mStereo)
        return;
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(mMeterBase + m + 1), P_METER_RIGHT, false, remove, 0);
    LinkFromLocal(STRIP_METERING_REPEATER, UWORD(0x1D57 + m), P_PEAK_RIGHT, false, remove, 1);
}

void cMixStrip::CreateMatrixAssignments()
{
    const UBYTE m = mRackChannel2;
    const sStripMixNumbers matrices = StripMatrixMixNumbers(Mixer());
    for (const std::vector<UBYTE>* list : {&matrices.mMono, &matrices.mStereo}) {
        for (UBYTE x : *list) {
            LinkFromRack(STRIP_MIX_MIXER, UWORD(0x8280 + 64 * m + x), UWORD(P_MATRIX_SEND_LEVEL + x), true);
            LinkFromRack(STRIP_MIX_MIXER, UWORD(0x6280 + 64 * m + x), UWORD(P_MATRIX_SEND_ON + x), true);
            LinkFromRack(STRIP_MIX_MIXER, UWORD(0x7280 + 64 * m + x), UWORD(P_MATRIX_SEND_PRE + x), true);
            if (list == &matrices.mStereo)
                LinkFromRack(STRIP_MIX_MIXER, UWORD(0x9280 + 64 * m + x), UWORD(P_MATRIX_SEND_PAN + x), true);
        }
    }
}

void cMixStrip::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkFromRack(STRIP_MIX_MIXER, UWORD(0xA280 + 10 * mRackChannel2 + paflNumber), P_PAFL, true, remove);
}

void cMixStrip::NewMixMeterSource(UBYTE source)
{
    if (source < 10 || source == 11 || source > 16) {
        DebugErrTrace(TRACE_HERE, "Invalid meter type %d", int(source));
        return;
    }
    const UWORD base = UWORD(0x1486 + 64 * (source - 10));
    if (base == mMeterBase)
        return;
    CreateChannelMeterAssignments(1);
    mMeterBase = base;
    CreateChannelMeterAssignments(0);
}

// --- Messages from the rack ------------------------------------------------------------------

void cMixStrip::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod) || !HandleMixMessage(message))
        cChannelStripControl::EntrypointMessage(message);
}

bool cMixStrip::HandleMixMessage(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool word = method == P_PREAMP_GAIN || method == P_COMPRESSOR_THRESHOLD || method == P_OUTPUT_BALANCE ||
                      (method >= P_MATRIX_SEND_LEVEL && method < P_TALKBACK_ASSIGN);
    const bool known = word || method == P_PREAMP_PAD || method == P_TALKBACK_ASSIGN ||
                       method == P_MIX_METER_SOURCE || (method >= P_MATRIX_SEND_ON && method < P_MATRIX_SEND_LEVEL);
    if (!known)
        return false;
    if (!CheckParameterPayloadLength(*this, message, word ? 2 : 1))
        return true;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const UWORD value = word ? message.GetDataBufferUWORD(0) : 0;
    switch (method) {
    case P_PREAMP_GAIN:
        NewPreAmpGain(value);
        return true;
    case P_PREAMP_PAD:
        mPreAmpPad = UBYTEToBool(byte);
        return true;
    case P_COMPRESSOR_THRESHOLD:
        mCompressorThreshold = value;
        if (!CompressorHasThreshold(mCompressorType))
            return true;
        for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
            const eCustomRotaryId rotary = eCustomRotaryId(r);
            if (CustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD)
                continue;
            UpdateListenersCustomRotaryValue(rotary, nullptr, value);
            if (IsCustomRotarySelected(rotary))
                UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(0x5200, 0x9200, value, false));
        }
        return true;
    case P_TALKBACK_ASSIGN:
        mTalkbackAssign = UBYTEToBool(byte);
        if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetTalkbackAssignMode())
            UpdateListenersMix(nullptr, mTalkbackAssign);
        return true;
    case P_OUTPUT_BALANCE:
        mOutputBalance = value;
        if (mCurrentMixChannelType == CST_STEREO_MATRIX)
            return true;
        UpdateListenersPanRotary(nullptr, value);
        if (RotaryFunction() == ROTARY_FUNCTION_PAN)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripPanSegments(value));
        return true;
    case P_MIX_METER_SOURCE:
        NewMixMeterSource(byte);
        return true;
    default:
        break;
    }
    const UBYTE m = UBYTE((method - P_MATRIX_SEND_ON) % NUMBER_OF_MIX_NUMBERS);
    const bool selected = GetMixType(m) == mCurrentMixChannelType && m == mCurrentMixChannelIndex &&
                          (mCurrentMixChannelType == CST_MONO_MATRIX || mCurrentMixChannelType == CST_STEREO_MATRIX);
    if (method < P_MATRIX_SEND_PRE) {
        mMatrixSendOn[m] = UBYTEToBool(byte);
        if (selected)
            UpdateListenersOnIcon(mMatrixSendOn[m]);
    } else if (method < P_MATRIX_SEND_LEVEL) {
        mMatrixSendPre[m] = UBYTEToBool(byte);
        if (selected)
            UpdateListenersPreIcon(mMatrixSendPre[m]);
    } else if (method < P_MATRIX_SEND_PAN) {
        mMatrixSendGain[m] = value;
        if (selected)
            UpdateFrontEndAuxGain(value);
        UpdateSendLevelRotaries(m, value);
    } else {
        mMatrixSendPan[m] = value;
        if (selected) {
            UpdateListenersPanRotary(nullptr, value);
            if (RotaryFunction() == ROTARY_FUNCTION_PAN)
                UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripPanSegments(value));
        }
    }
    return true;
}

void cMixStrip::UpdateFrontEndAuxGain(UWORD level)
{
    const bool sends = RotaryFunction() == ROTARY_FUNCTION_SENDS;
    if (!NoSendsOnFaders() && !sends)
        UpdateListenersFader(nullptr, level);
    UpdateListenersSORRotary(nullptr, level);
    if (sends)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(level));
}

// --- Sends -----------------------------------------------------------------------------------

bool cMixStrip::SelectedSend(sSend& send)
{
    const UBYTE x = mCurrentMixChannelIndex;
    if ((mCurrentMixChannelType != CST_MONO_MATRIX && mCurrentMixChannelType != CST_STEREO_MATRIX) ||
        !ChannelHasMatrixSend() || x >= NUMBER_OF_MIX_NUMBERS)
        return false;
    send.mLevel = &mMatrixSendGain[x];
    send.mOn = &mMatrixSendOn[x];
    send.mPre = &mMatrixSendPre[x];
    send.mPan = &mMatrixSendPan[x];
    send.mLevelParameter = UWORD(P_MATRIX_SEND_LEVEL + x);
    send.mOnParameter = UWORD(P_MATRIX_SEND_ON + x);
    send.mPreParameter = UWORD(P_MATRIX_SEND_PRE + x);
    send.mPanParameter = UWORD(P_MATRIX_SEND_PAN + x);
    send.mBus = x;
    return true;
}

bool cMixStrip::CustomRotarySendOf(eCustomRotaryId rotary, sSend& send, sChannelStripKey& key)
{
    UBYTE bus = 0;
    if (!CustomRotarySend(rotary, key, bus) || !ChannelHasMatrixSend() ||
        (key.mChannelStripType != CST_MONO_MATRIX && key.mChannelStripType != CST_STEREO_MATRIX))
        return false;
    send.mLevel = &mMatrixSendGain[bus];
    send.mLevelParameter = UWORD(P_MATRIX_SEND_LEVEL + bus);
    send.mBus = bus;
    return true;
}

void cMixStrip::SetSendLevel(const sSend& send, UWORD level)
{
    *send.mLevel = level;
    SendWord(send.mLevelParameter, level);
}

void cMixStrip::SetMatrixAssign(bool on, UBYTE matrix)
{
    SetIndexedFlag(mMatrixSendOn, NUMBER_OF_MIX_NUMBERS, matrix, P_MATRIX_SEND_ON, on);
}

void cMixStrip::SetMatrixGain(UWORD gain, UBYTE matrix)
{
    SetIndexedWord(mMatrixSendGain, NUMBER_OF_MIX_NUMBERS, matrix, P_MATRIX_SEND_LEVEL, gain);
}

bool cMixStrip::SetMatrixPan(UWORD pan, UBYTE matrix)
{
    return SetIndexedWord(mMatrixSendPan, NUMBER_OF_MIX_NUMBERS, matrix, P_MATRIX_SEND_PAN, pan);
}

void cMixStrip::SetCompressorThreshold(UWORD threshold)
{
    mCompressorThreshold = threshold;
    SendWord(P_COMPRESSOR_THRESHOLD, threshold);
}

void cMixStrip::SetOutputBalance(UWORD balance)
{
    mOutputBalance = balance;
    SendWord(P_OUTPUT_BALANCE, balance);
}

void cMixStrip::ToggleMatrixOn()
{
    const UBYTE x = mCurrentMixChannelIndex;
    if (x >= NUMBER_OF_MIX_NUMBERS)
        return;
    mMatrixSendOn[x] = !mMatrixSendOn[x];
    SendFlag(UWORD(P_MATRIX_SEND_ON + x), mMatrixSendOn[x]);
    UpdateListenersOnIcon(mMatrixSendOn[x]);
}

void cMixStrip::ToggleMatrixPre()
{
    const UBYTE x = mCurrentMixChannelIndex;
    if (x >= NUMBER_OF_MIX_NUMBERS)
        return;
    mMatrixSendPre[x] = !mMatrixSendPre[x];
    SendFlag(UWORD(P_MATRIX_SEND_PRE + x), mMatrixSendPre[x]);
    UpdateListenersPreIcon(mMatrixSendPre[x]);
}

// --- Keys, fader and selection ---------------------------------------------------------------

void cMixStrip::ShowMatrixKeys(cChannelListener* listener, bool ownSelection)
{
    const UBYTE x = mCurrentMixChannelIndex < NUMBER_OF_MIX_NUMBERS ? mCurrentMixChannelIndex : 0;
    sSend send;
    const bool hasSend = SelectedSend(send);
    const bool onFader = hasSend && !NoSendsOnFaders() && RotaryFunction() != ROTARY_FUNCTION_SENDS;
    listener->SetMixChannelIcon(mCurrentMixChannelType);
    listener->SetOnIcon(mMatrixSendOn[x]);
    ShowOnFaders(!onFader, mMatrixSendGain[x], listener);
    listener->SetSORRotary(mMatrixSendGain[x]);
    listener->SetPreIcon(mMatrixSendPre[x]);
    const eChannelStripShiftMode mode = ownSelection ? SHIFT_MODE_SELECTED_MIX : SHIFT_MODE_SEND;
    listener->SetMixAssignMode(mode);
    listener->SetPrePostMode(mode);
}

void cMixStrip::ShowSendKeys(cChannelListener* listener, const sSend& send)
{
    const bool mainLevel = NoSendsOnFaders() || RotaryFunction() == ROTARY_FUNCTION_SENDS;
    listener->SetMixChannelIcon(mCurrentMixChannelType);
    listener->SetOnIcon(*send.mOn);
    listener->SetMixAssignMode(SHIFT_MODE_SEND);
    ShowOnFaders(mainLevel, *send.mLevel, listener);
    listener->SetSORRotary(*send.mLevel);
    listener->SetPreIcon(*send.mPre);
    listener->SetPrePostMode(SHIFT_MODE_SEND);
}

void cMixStrip::ShowKeys(cChannelListener* listener)
{
    switch (mCurrentMixChannelType) {
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        ShowMatrixKeys(listener, IsSelectedSelf());
        return;
    case CST_DCA:
        ShowKeysWithoutSend(listener, CST_DCA, GetDCAAssign(mCurrentMixChannelIndex), SHIFT_MODE_SEND,
                            SHIFT_MODE_NONE);
        return;
    case CST_MONO_WEDGE:
        ShowKeysWithoutSend(listener, CST_MONO_WEDGE, mWedgeAssign, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    case CST_STEREO_IEM:
        ShowKeysWithoutSend(listener, CST_STEREO_IEM, mIEMAssign, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    default:
        return;
    }
}

void cMixStrip::SetFaderSource()
{
    sSend send;
    if (RotaryFunction() == ROTARY_FUNCTION_SENDS)
        ShowOnFaders(true, 0);
    else if (!NoSendsOnFaders() && SelectedSend(send))
        ShowOnFaders(false, *send.mLevel);
}

void cMixStrip::NoSendsOnFadersChanged()
{
    sSend send;
    if (NoSendsOnFaders())
        ShowOnFaders(true, 0);
    else if (RotaryFunction() != ROTARY_FUNCTION_SENDS && SelectedSend(send))
        ShowOnFaders(false, *send.mLevel);
}

void cMixStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    const eChannelRotaryFunction function = RotaryFunction();
    if (function == ROTARY_FUNCTION_SENDS || function == ROTARY_FUNCTION_PAN)
        ShowRotaryFunction(nullptr);
    if (mCurrentMixChannelType == CST_UNUSED || mCurrentMixChannelType > CST_STEREO_IEM) {
        // A group reports such a type only when it connects a position.
        if (GetType() != CST_MONO_GROUP && GetType() != CST_STEREO_GROUP)
            DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
        return;
    }
    for (cChannelListener* listener : mListeners)
        ShowKeys(listener);
}

void cMixStrip::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotaryFunction(listener);
    listener->SetGainRotary(mPreAmpGain);
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
        ShowCustomRotaryRange(eCustomRotaryId(r), listener);
    if (mCurrentMixChannelType == CST_UNUSED || mCurrentMixChannelType > CST_STEREO_IEM)
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
    else
        ShowKeys(listener);
    listener->SetText(GetCurrentTextDisplay());
}

// --- Surface events --------------------------------------------------------------------------

void cMixStrip::SurfaceFader(UWORD value, cChannelListener* source)
{
    cChannelStripControl::SurfaceFader(value, source);
    sSend send;
    if (mFaderShowsMainLevel || !SelectedSend(send))
        return;
    SetSendLevel(send, value);
    // A channel's send into this mix moves on the fader alone: no rotary shows it here.
    if (send.mBus == 0xFF)
        return;
    UpdateSendLevelRotaries(send.mBus, value);
    UpdateListenersSORRotary(nullptr, value);
    if (RotaryFunction() == ROTARY_FUNCTION_SENDS)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
}

void cMixStrip::SurfaceSORRotary(UWORD value, cChannelListener* source)
{
    UpdateListenersSORRotary(source, value);
    sSend send;
    if (!SelectedSend(send))
        return;
    SetSendLevel(send, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
    DisplayGainValueText(source, value);
    if (send.mBus != 0xFF)
        UpdateSendLevelRotaries(send.mBus, value);
}

void cMixStrip::SurfaceTalkback(bool, cChannelListener* source)
{
    if (!cChannelStripControl::Permitted(STRIP_PERMISSION_AUDIO_SETTINGS)) {
        if (source != nullptr)
            source->SetMix(mTalkbackAssign);
        return;
    }
    if (IsFXSend()) {
        if (source != nullptr)
            source->SetMix(false);
        return;
    }
    mTalkbackAssign = !mTalkbackAssign;
    SendFlag(P_TALKBACK_ASSIGN, mTalkbackAssign);
    for (cChannelListener* listener : mListeners)
        listener->SetMix(mTalkbackAssign);
}
