#include "Surface/Core/Strips/StripInputChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripManagerInterface.h"
#include "Surface/Core/Strips/StripMixNumbers.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <cstdio>

namespace {

constexpr const char* kInputMixer = "Input Mixer";
constexpr const char* kInputToMatrixProxy = "Input to Matrix Proxy";
constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr const char* kGlobalMeteringSources = "Global Metering Sources";
constexpr UWORD kPeakLeft = 0x1CD6;
constexpr UWORD kPeakRight = 0x1CD7;

bool InRange(UWORD method, UWORD base, UWORD count)
{
    return method >= base && method < base + count;
}

} // namespace

cStripInputChannel::cStripInputChannel(const char* name, const sStripConfig& config, cStripManagerInterface* manager,
                                       const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                       const cChannelMapperDiscovery* channelMapper,
                                       const cQSnakeStatusManager* surfaceStatus,
                                       const cQSnakeStatusManager* rackStatus,
                                       const cQSnakeStatusManager* const surfacePortStatus[2],
                                       const cQSnakeStatusManager* const rackPortStatus[3])
    : cChannelStripControl(name, kNumberOfParameters, false, config, manager, rackDiscovery)
    , mChannelMapperDiscovery(channelMapper)
    , mSurfaceQSnakeStatus(surfaceStatus)
    , mStageBoxQSnakeStatus(rackStatus)
{
    for (int port = 0; port < 2 && surfacePortStatus != nullptr; ++port)
        mSurfacePortQSnakeStatus[port] = surfacePortStatus[port];
    for (int port = 0; port < 3 && rackPortStatus != nullptr; ++port)
        mStageBoxPortQSnakeStatus[port] = rackPortStatus[port];
    mRackChannel = config.mChannelStripTypeNumber;
    mRackChannel2 = config.mChannelStripTypeNumber;
    mStereo = rackDiscovery != nullptr && mRackChannel < NUMBER_OF_INPUT_CHANNELS &&
              rackDiscovery->GetInputConfiguration().mIsStereo[mRackChannel / 2] != 0;
    if (mChannelMapperDiscovery != nullptr)
        mVirtualSoundCheckActive = mChannelMapperDiscovery->VirtualInputActive(mRackChannel);
    SetDSPChannelString();
    SetSocketIDString();
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel()
{
    Unregister();
}

// --- Links -----------------------------------------------------------------------------------

void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    const UBYTE ch = mRackChannel;
    const sMixerConfigurationSettings& mixer = Mixer();
    LinkFromRack(kGlobalMeteringSources, 0x1000, P_METER_SOURCE, false, remove);
    LinkFromRack(kGlobalMeteringSources, 0x1002, P_AMM_METER_SOURCE, false, remove);
    LinkFromRack(kInputMixer, UWORD(0x3000 + ch), P_MAIN_LEVEL, true, remove);
    LinkFromRack(kInputMixer, UWORD(0x3080 + ch), P_MAIN_ASSIGN, true, remove);
    LinkFromRack(kInputMixer, UWORD(0x3100 + ch), P_MAIN_MONO_ASSIGN, true, remove);
    LinkFromRack(kInputMixer, UWORD(0x3180 + ch), P_MUTE, true, remove);
    LinkFromRack(kInputMixer, UWORD(0xEA00 + ch), P_MUTED_BY_DCA, false, remove);
    for (UWORD i = 0; i < 6; ++i)
        LinkFromRack(kInputMixer, UWORD(0x3200 + 0x80 * i + ch), UWORD(P_IMAGE_CONTROL_1 + i), true, remove);
    const sStripMixNumbers groups = StripGroupMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&groups.mMono, &groups.mStereo}) {
        for (UBYTE m : *list)
            LinkFromRack(kInputMixer, UWORD(0x3A00 + 64 * ch + m), UWORD(P_GROUP_ASSIGN + m), true, remove);
    }
    const sStripMixNumbers sends = StripSendMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&sends.mMono, &sends.mStereo}) {
        for (UBYTE m : *list) {
            LinkFromRack(kInputMixer, UWORD(0x9A00 + 64 * ch + m), UWORD(P_AUX_LEVEL + m), true, remove);
            LinkFromRack(kInputMixer, UWORD(0x5A00 + 64 * ch + m), UWORD(P_AUX_ON + m), true, remove);
            LinkFromRack(kInputMixer, UWORD(0x7A00 + 64 * ch + m), UWORD(P_AUX_PRE + m), true, remove);
            if (list == &sends.mStereo)
                LinkFromRack(kInputMixer, UWORD(0xBA00 + 64 * ch + m), UWORD(P_AUX_PAN + m), true, remove);
        }
    }
    for (UBYTE d = 0; d < NUMBER_OF_DCAS; ++d)
        LinkFromRack(kInputMixer, UWORD(0xDA00 + 32 * ch + d), UWORD(P_DCA_ASSIGN + d), true, remove);
    LinkFromRack(kInputMixer, UWORD(0xEA80 + ch), P_WEDGE_ASSIGN, true, remove);
    LinkFromRack(kInputMixer, UWORD(0xEB00 + ch), P_IEM_ASSIGN, true, remove);
    LinkFromRack("Scene safe manager", UWORD(0x1008 + ch), P_MAIN_SCENE_SAFE, true, remove);
    LinkFromRack("Input Channel Name Colour Manager", UWORD(0x1000 + ch), P_NAME, false, remove);
    LinkFromRack("Input Channel Name Colour Manager", UWORD(0x1080 + ch), P_COLOUR, false, remove);
    char object[64];
    std::snprintf(object, sizeof(object), "Compressor, Input Channel %02d - Intermediate", ch + 1);
    LinkFromRack(object, 0x1000, P_COMPRESSOR_THRESHOLD, true, remove);
    LinkFromRack(object, 0x1007, P_COMPRESSOR_IN, false, remove);
    LinkFromRack(object, 0x1008, P_COMPRESSOR_TYPE, false, remove);
    std::snprintf(object, sizeof(object), "Gate, Input Channel %02d - Intermediate", ch + 1);
    LinkFromRack(object, 0x1006, P_GATE_IN, false, remove);
    std::snprintf(object, sizeof(object), "Highpass Filter Input Channel %02d - Intermediate", ch + 1);
    LinkFromRack(object, 0x1002, P_HPF_FREQUENCY, true, remove);
    LinkFromRack("AutoMicMixer", UWORD(0x1086 + ch), P_AMM_PRIORITY, true, remove);
    LinkFromRack("AutoMicMixer", 0x1106, P_AMM_MODE, false, remove);
    LinkFromRack("AutoMicMixer", UWORD(0x1001 + ch), P_AMM_ACTIVE_INPUT, false, remove);
    std::snprintf(object, sizeof(object), "Direct Output, Input Channel %02d", ch + 1);
    LinkFromRack(object, 0x1001, P_DIRECT_OUT, true, remove);
    if (mStereo) {
        // The right channel's direct output follows the left one.
        char path[sParameterLinkingCommand::kPathSize];
        std::snprintf(path, sizeof(path), "%sDirect Output, Input Channel %02d", RackPrefix(), ch + 2);
        CreateAssignmentsUtility(cNetObject::GetName(), P_DIRECT_OUT, path, 0x1001, false, remove, 0);
    }
    CreateChannelMeterAssignments(remove);
    LinkFromLocal(kMeteringRepeater, UWORD(0x1386 + ch), P_GATE_REDUCTION, false, remove, 0);
    LinkFromLocal(kMeteringRepeater, UWORD(0x1406 + ch), P_COMPRESSOR_REDUCTION, false, remove, 0);
    LinkFromRack("PreAmp Option Manager", UWORD(0x1000 + ch), P_PREAMP_TRIM_ON_SURFACE, false, remove);
    const sStripMixNumbers matrices = StripMatrixMixNumbers(mixer);
    for (const std::vector<UBYTE>* list : {&matrices.mMono, &matrices.mStereo}) {
        for (UBYTE m : *list) {
            LinkFromRack(kInputToMatrixProxy, UWORD(0x5000 + 64 * ch + m), UWORD(P_MATRIX_LEVEL + m), true, remove);
            LinkFromRack(kInputToMatrixProxy, UWORD(0x1000 + 64 * ch + m), UWORD(P_MATRIX_ON + m), true, remove);
            LinkFromRack(kInputToMatrixProxy, UWORD(0x3000 + 64 * ch + m), UWORD(P_MATRIX_PRE + m), true, remove);
            if (list == &matrices.mStereo)
                LinkFromRack(kInputToMatrixProxy, UWORD(0x7000 + 64 * ch + m), UWORD(P_MATRIX_PAN + m), true,
                             remove);
        }
    }
    CreatePreAmpAssignments(remove, CurrentConnection());
}

void cStripInputChannel::CreateChannelMeterAssignments(UBYTE remove)
{
    const UBYTE ch = mRackChannel;
    const UWORD base = mAMMActiveInput ? mAMMMeterSourceBase : mMeterSourceBase;
    LinkFromLocal(kMeteringRepeater, UWORD(base + ch), P_METER_MONO_LEFT, false, remove, 0);
    LinkFromLocal(kMeteringRepeater, UWORD(kPeakLeft + ch), P_PEAK_LEFT, false, remove, 1);
    if (mStereo) {
        LinkFromLocal(kMeteringRepeater, UWORD(base + ch + 1), P_METER_RIGHT, false, remove, 0);
        LinkFromLocal(kMeteringRepeater, UWORD(kPeakRight + ch), P_PEAK_RIGHT, false, remove, 1);
    }
}

void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    LinkFromRack(kInputMixer, UWORD(0x3500 + 10 * mRackChannel + paflNumber), P_PAFL, true, remove);
}

void cStripInputChannel::NewMeterSource(const cKVNetMessage& message, bool automaticMicMixer)
{
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type < 2 || type > 5) {
        DebugErrTrace(TRACE_HERE, "Invalid meter type %d", int(type));
        return;
    }
    UWORD base = UWORD(type * 128 + 0xF86);
    if (automaticMicMixer && type == 2)
        base = 0x1006;
    UWORD& stored = automaticMicMixer ? mAMMMeterSourceBase : mMeterSourceBase;
    if (stored == base)
        return;
    CreateChannelMeterAssignments(1);
    stored = base;
    CreateChannelMeterAssignments(0);
}

void cStripInputChannel::NewAMMActiveInput(bool on)
{
    if (on != mAMMActiveInput) {
        CreateChannelMeterAssignments(1);
        mAMMActiveInput = on;
        CreateChannelMeterAssignments(0);
    }
    RotaryFunctionChange();
    UpdateListenersTop1Text(mAMMActiveInput ? "AmmIp" : "Ip");
}

// --- Messages from the rack ------------------------------------------------------------------

void cStripInputChannel::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    if (HandleSendMessage(message) || HandleProcessingMessage(message))
        return;
    cChannelStripControl::EntrypointMessage(message);
}

bool cStripInputChannel::HandleSendMessage(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    struct sRange
    {
        UWORD mBase;
        bool mWord;
    };
    static const sRange kRanges[] = {{P_GROUP_ASSIGN, false}, {P_AUX_ON, false},    {P_AUX_PRE, false},
                                     {P_AUX_LEVEL, true},     {P_AUX_PAN, true},    {P_MATRIX_ON, false},
                                     {P_MATRIX_PRE, false},   {P_MATRIX_LEVEL, true}, {P_MATRIX_PAN, true}};
    const sRange* range = nullptr;
    for (const sRange& each : kRanges) {
        if (InRange(method, each.mBase, NUMBER_OF_MIX_NUMBERS))
            range = &each;
    }
    if (range == nullptr)
        return false;
    if (!CheckParameterPayloadLength(*this, message, range->mWord ? 2 : 1))
        return true;
    const UBYTE m = UBYTE(method - range->mBase);
    const bool flag = message.GetDataBufferUBYTE(0) != 0;
    const UWORD word = range->mWord ? message.GetDataBufferUWORD(0) : 0;
    switch (range->mBase) {
    case P_GROUP_ASSIGN:
        mGroupAssign[m] = flag;
        if (GetMixType(m) == mCurrentMixChannelType && (mCurrentMixChannelType == CST_MONO_GROUP ||
                                                        mCurrentMixChannelType == CST_STEREO_GROUP) &&
            m == mCurrentMixChannelIndex)
            UpdateListenersOnIcon(flag);
        break;
    case P_AUX_ON:
        mAuxOn[m] = flag;
        if (IsSelectedSend(SEND_AUX, m))
            UpdateListenersOnIcon(flag);
        break;
    case P_AUX_PRE:
        mAuxPre[m] = flag;
        if (IsSelectedSend(SEND_AUX, m))
            UpdateListenersPreIcon(flag);
        break;
    case P_AUX_LEVEL:
        SendLevelFromRack(SEND_AUX, m, word);
        break;
    case P_AUX_PAN:
        SendPanFromRack(SEND_AUX, m, word);
        break;
    case P_MATRIX_ON:
        mMatrixOn[m] = flag;
        if (IsSelectedSend(SEND_MATRIX, m))
            UpdateListenersOnIcon(flag);
        break;
    case P_MATRIX_PRE:
        mMatrixPre[m] = flag;
        if (IsSelectedSend(SEND_MATRIX, m))
            UpdateListenersPreIcon(flag);
        break;
    case P_MATRIX_LEVEL:
        SendLevelFromRack(SEND_MATRIX, m, word);
        break;
    default:
        SendPanFromRack(SEND_MATRIX, m, word);
        break;
    }
    return true;
}

bool cStripInputChannel::HandleProcessingMessage(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    UWORD length = 0;
    switch (method) {
    case P_PREAMP_GAIN:
    case P_COMPRESSOR_THRESHOLD:
    case P_DIRECT_OUT:
    case P_HPF_FREQUENCY:
    case P_AMM_PRIORITY:
        length = 2;
        break;
    case P_PREAMP_PAD:
    case P_PREAMP_TRIM_ON_SURFACE:
    case P_METER_SOURCE:
    case P_AMM_MODE:
    case P_AMM_ACTIVE_INPUT:
    case P_AMM_METER_SOURCE:
        length = 1;
        break;
    default:
        return false;
    }
    if (!CheckParameterPayloadLength(*this, message, length))
        return true;
    const UWORD word = length == 2 ? message.GetDataBufferUWORD(0) : 0;
    const bool flag = message.GetDataBufferUBYTE(0) != 0;
    switch (method) {
    case P_PREAMP_GAIN:
        NewPreAmpTrimLevel(word);
        break;
    case P_PREAMP_PAD:
        mPreAmpPad = flag;
        break;
    case P_COMPRESSOR_THRESHOLD:
        mCompressorThreshold = word;
        for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES && CompressorHasThreshold(mCompressorType); ++r) {
            const eCustomRotaryId rotary = eCustomRotaryId(r);
            if (CustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD)
                continue;
            UpdateListenersCustomRotaryValue(rotary, nullptr, word);
            if (IsCustomRotarySelected(rotary))
                UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(0x5200, 0x9200, word, false));
        }
        break;
    case P_DIRECT_OUT:
    case P_HPF_FREQUENCY:
    case P_AMM_PRIORITY: {
        const eCustomRotaryMode mode = method == P_DIRECT_OUT     ? CUSTOM_ROTARY_MODE_DIRECT_OUT
                                       : method == P_HPF_FREQUENCY ? CUSTOM_ROTARY_MODE_HPF_FREQUENCY
                                                                   : CUSTOM_ROTARY_MODE_AMM_PRIORITY;
        (method == P_DIRECT_OUT ? mDirectOutLevel : method == P_HPF_FREQUENCY ? mHPFFrequency : mAMMPriority) = word;
        for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
            const eCustomRotaryId rotary = eCustomRotaryId(r);
            if (CustomRotaryMode(rotary) != mode)
                continue;
            UpdateListenersCustomRotaryValue(rotary, nullptr, word);
            if (!IsCustomRotarySelected(rotary))
                continue;
            if (mode == CUSTOM_ROTARY_MODE_DIRECT_OUT)
                UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(word));
            else if (mode == CUSTOM_ROTARY_MODE_HPF_FREQUENCY)
                UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(10699, 41314, word, false));
            else if (IsAMMPriorityUsable())
                UpdateListenersLowerDisplay(LOWER_DISPLAY_AMM, CCValueToSegmentCount(0x7100, 0x8F00, word, false));
        }
        break;
    }
    case P_PREAMP_TRIM_ON_SURFACE:
        RelinkPreAmp(mPreAmpTrimOnSurface, flag);
        break;
    case P_METER_SOURCE:
    case P_AMM_METER_SOURCE:
        NewMeterSource(message, method == P_AMM_METER_SOURCE);
        break;
    case P_AMM_MODE:
        mAMMMode = flag;
        RotaryFunctionChange();
        break;
    default:
        NewAMMActiveInput(flag);
        break;
    }
    return true;
}

void cStripInputChannel::SendLevelFromRack(eSendKind kind, UBYTE mix, UWORD level)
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
    UpdateSendLevelRotaries(mix, level);
}

void cStripInputChannel::SendPanFromRack(eSendKind kind, UBYTE mix, UWORD pan)
{
    (kind == SEND_AUX ? mAuxPan : mMatrixPan)[mix] = pan;
    if (!IsSelectedSend(kind, mix))
        return;
    UpdateListenersPanRotary(nullptr, pan);
    if (RotaryFunction() == ROTARY_FUNCTION_PAN)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, 74, pan, false));
}

// --- The selected mix ------------------------------------------------------------------------

cStripInputChannel::eSendKind cStripInputChannel::SelectedSendKind() const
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

bool cStripInputChannel::IsSelectedSend(eSendKind kind, UBYTE mix) const
{
    if (kind != SelectedSendKind() || mix != mCurrentMixChannelIndex)
        return false;
    return (kind == SEND_AUX ? GetAuxType(mix) : GetMixType(mix)) == mCurrentMixChannelType;
}

UWORD cStripInputChannel::SelectedSendLevel() const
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

bool cStripInputChannel::IsMainPan()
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

bool cStripInputChannel::IsAuxPan() const
{
    return mCurrentMixChannelType == CST_STEREO_AUX || mCurrentMixChannelType == CST_STEREO_FX_SEND;
}

bool cStripInputChannel::IsMatrixPan() const
{
    return mCurrentMixChannelType == CST_STEREO_MATRIX;
}

bool cStripInputChannel::GetPanValue(UWORD& pan) const
{
    if (const_cast<cStripInputChannel*>(this)->IsMainPan()) {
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

void cStripInputChannel::ShowKeys(cChannelListener* listener)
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
    default:
        ShowKeysWithoutSend(listener, CST_MAIN, MainMixMode() != 0 && mMainOn, SHIFT_MODE_SEND, SHIFT_MODE_NONE);
        return;
    }
}

void cStripInputChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    cChannelStripControl::SelectMixChannel(type, number, index);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    ShowSendOrPanRotary(nullptr);
    for (cChannelListener* listener : mListeners)
        ShowKeys(listener);
}

void cStripInputChannel::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    listener->SetTop1Text(mAMMActiveInput ? "AmmIp" : "Ip");
    ShowRotaryFunction(listener);
    listener->SetGainRotary(mPreAmpGain);
    UWORD pan = 0;
    if (GetPanValue(pan))
        listener->SetPanRotary(pan);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
        ShowCustomRotaryRange(eCustomRotaryId(r), listener);
    if (mCurrentMixChannelType <= CST_STEREO_IEM && mCurrentMixChannelType != CST_UNUSED)
        ShowKeys(listener);
    else
        DebugErrTrace(TRACE_HERE, "Unknown mCurrentMixChannelType");
    listener->SetText(GetCurrentTextDisplay());
}

void cStripInputChannel::UpdateMainOn()
{
    if (mCurrentMixChannelType == CST_MAIN && UsingMainMonoAssign(mCurrentMixChannelNumber))
        UpdateListenersOnIcon(mMainMonoOn);
    else if (mCurrentMixChannelType == CST_MAIN || mCurrentMixChannelType == CST_INPUT ||
             mCurrentMixChannelType == CST_FX_RETURN)
        UpdateListenersOnIcon(mMainOn);
}

void cStripInputChannel::SetFaderSource()
{
    if (RotaryFunction() == ROTARY_FUNCTION_SENDS) {
        ShowOnFaders(true, 0);
        return;
    }
    if (!NoSendsOnFaders() && SelectedSendKind() != SEND_NONE)
        ShowOnFaders(false, SelectedSendLevel());
}

void cStripInputChannel::NoSendsOnFadersChanged()
{
    if (NoSendsOnFaders())
        ShowOnFaders(true, 0);
    else if (RotaryFunction() != ROTARY_FUNCTION_SENDS && SelectedSendKind() != SEND_NONE)
        ShowOnFaders(false, SelectedSendLevel());
}

void cStripInputChannel::ChannelColoursChanged()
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

// --- Faders and keys -------------------------------------------------------------------------

void cStripInputChannel::StoreSendLevel(eSendKind kind, UBYTE mix, UWORD value)
{
    if (kind == SEND_AUX)
        SetAuxGain(value, mix);
    else if (kind == SEND_MATRIX)
        SetMatrixGain(value, mix);
}

void cStripInputChannel::SurfaceFader(UWORD value, cChannelListener* source)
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

void cStripInputChannel::SurfaceSORRotary(UWORD value, cChannelListener* source)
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

void cStripInputChannel::ToggleOn(cChannelListener* source)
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
            SendFlag(UWORD(P_MATRIX_ON + n), mMatrixOn[n]);
            UpdateListenersOnIcon(mMatrixOn[n]);
        }
        return;
    case CST_DCA:
        if (Permitted(STRIP_PERMISSION_ASSIGNMENTS))
            ToggleDCAOn();
        return;
    case CST_MONO_WEDGE:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleWedgeOn();
        return;
    case CST_STEREO_IEM:
        if (Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
            ToggleIEMOn();
        return;
    default:
        return;
    }
}

void cStripInputChannel::TogglePre()
{
    const eSendKind kind = SelectedSendKind();
    if (kind == SEND_NONE || !Permitted(STRIP_PERMISSION_CHANNEL_ROUTING))
        return;
    const UBYTE n = mCurrentMixChannelIndex;
    bool& pre = (kind == SEND_AUX ? mAuxPre : mMatrixPre)[n];
    pre = !pre;
    SendFlag(UWORD((kind == SEND_AUX ? P_AUX_PRE : P_MATRIX_PRE) + n), pre);
    UpdateListenersPreIcon(pre);
}

// --- Setters ---------------------------------------------------------------------------------

void cStripInputChannel::SetGroupAssign(bool on, UBYTE mix)
{
    if (mix < NUMBER_OF_MIX_NUMBERS)
        ChangeFlag(mGroupAssign[mix], UWORD(P_GROUP_ASSIGN + mix), on);
}

void cStripInputChannel::SetAuxAssign(bool on, UBYTE mix)
{
    if (mix < NUMBER_OF_MIX_NUMBERS)
        ChangeFlag(mAuxOn[mix], UWORD(P_AUX_ON + mix), on);
}

void cStripInputChannel::SetAuxGain(UWORD gain, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIX_NUMBERS)
        return;
    mAuxGain[mix] = gain;
    SendWord(UWORD(P_AUX_LEVEL + mix), gain);
}

bool cStripInputChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIX_NUMBERS)
        return false;
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->IsMixNumberFollowPanOn(mix)) {
        mBankSwitcherManager->NotifyFollowPanRefused();
        SendWord(UWORD(P_AUX_PAN + mix), mAuxPan[mix]);
        return false;
    }
    mAuxPan[mix] = pan;
    SendWord(UWORD(P_AUX_PAN + mix), pan);
    return true;
}

void cStripInputChannel::SetMatrixAssign(bool on, UBYTE mix)
{
    if (mix < NUMBER_OF_MIX_NUMBERS)
        ChangeFlag(mMatrixOn[mix], UWORD(P_MATRIX_ON + mix), on);
}

void cStripInputChannel::SetMatrixGain(UWORD gain, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIX_NUMBERS)
        return;
    mMatrixGain[mix] = gain;
    SendWord(UWORD(P_MATRIX_LEVEL + mix), gain);
}

bool cStripInputChannel::SetMatrixPan(UWORD pan, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIX_NUMBERS)
        return false;
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->IsMixNumberFollowPanOn(mix)) {
        mBankSwitcherManager->NotifyFollowPanRefused();
        SendWord(UWORD(P_MATRIX_PAN + mix), mMatrixPan[mix]);
        return false;
    }
    mMatrixPan[mix] = pan;
    SendWord(UWORD(P_MATRIX_PAN + mix), pan);
    return true;
}

void cStripInputChannel::SetDirectOut(UWORD level)
{
    mDirectOutLevel = level;
    SendWord(P_DIRECT_OUT, level);
}

void cStripInputChannel::SetCompressorThreshold(UWORD threshold)
{
    mCompressorThreshold = threshold;
    SendWord(P_COMPRESSOR_THRESHOLD, threshold);
}

void cStripInputChannel::SetHPFFrequency(UWORD frequency)
{
    mHPFFrequency = frequency;
    SendWord(P_HPF_FREQUENCY, frequency);
}

void cStripInputChannel::SetAMMPriorityGain(UWORD priority)
{
    mAMMPriority = priority;
    SendWord(P_AMM_PRIORITY, priority);
}
