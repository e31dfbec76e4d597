#include "Surface/Core/Strips/ChannelStripControl.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr SWORD kGateActiveBelow = -256;

const char* StripTypeWord(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return "Grp";
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        return "Aux";
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return "FX";
    case CST_MAIN:
        return "Main";
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return "Mtx";
    case CST_FX_RETURN:
        return "FXRet";
    case CST_DCA:
        return "DCA";
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return "PAFL";
    case CST_MIDI_STRIP:
        return "MIDI";
    default:
        return "";
    }
}

} // namespace

cChannelStripControl::cChannelStripControl(const char* name, UWORD numberOfParameters, bool tickScan,
                                           const sStripConfig& config, cBankSwitcherManager* manager,
                                           const cStageBoxDiscoveryObjectBase* rackDiscovery)
    : cNetObject(name, std::max(numberOfParameters, kBaseNumberOfParameters), tickScan, false)
    , mBankSwitcherManager(manager)
    , mStageBoxDiscovery(rackDiscovery)
    , mStripConfig(config)
{
}

cChannelStripControl::~cChannelStripControl()
{
    if (mPeaking && mBankSwitcherManager != nullptr)
        mBankSwitcherManager->StripPeakingChanged(false);
    const std::vector<cChannelListener*> listeners = mListeners;
    mListeners.clear();
    for (cChannelListener* listener : listeners)
        listener->ChannelDisconnected(this);
    Unregister();
}

UBYTE cChannelStripControl::MainMixMode() const
{
    return mStageBoxDiscovery != nullptr ? UBYTE(mStageBoxDiscovery->GetMixerConfiguration().mMainMixMode) : 0;
}

// --- Messages --------------------------------------------------------------------------------

void cChannelStripControl::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MAIN_LEVEL || method > P_COMPRESSOR_TYPE || method == P_PREAMP_GAIN || method == P_PREAMP_PAD ||
        method == P_COMPRESSOR_THRESHOLD) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    UWORD length = 1;
    switch (method) {
    case P_MAIN_LEVEL:
    case P_IMAGE_CONTROL_1:
    case P_IMAGE_CONTROL_2:
    case P_DIVERGENCE:
    case P_LFE_SEND:
    case P_NON_LFE_LEVEL:
    case P_GATE_REDUCTION:
    case P_COMPRESSOR_REDUCTION:
        length = 2;
        break;
    case P_METER_MONO_LEFT:
    case P_METER_RIGHT:
        length = 4;
        break;
    default:
        break;
    }
    if (!CheckParameterPayloadLength(*this, message, length))
        return;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (method) {
    case P_MAIN_LEVEL:
        StageBoxNewMainGain(message);
        return;
    case P_MAIN_ASSIGN:
        StageBoxNewMainOn(message);
        return;
    case P_MAIN_MONO_ASSIGN:
        StageBoxNewMainMonoOn(message);
        return;
    case P_MUTE:
        StageBoxNewMainMute(message);
        return;
    case P_IMAGE_CONTROL_1:
        StageBoxNewImageControl1(message);
        return;
    case P_IMAGE_CONTROL_2:
        StageBoxNewImageControl2(message);
        return;
    case P_LCR_MODE:
        StageBoxNewMainLCRMode(message);
        return;
    case P_DIVERGENCE:
        StageBoxNewMainDivergence(message);
        return;
    case P_LFE_SEND:
        StageBoxNewMainLFESend(message);
        return;
    case P_NON_LFE_LEVEL:
        StageBoxNewMainNonLFELevel(message);
        return;
    case P_METER_MONO_LEFT:
        StageBoxNewMeterValueMonoLeft(message);
        return;
    case P_METER_RIGHT:
        StageBoxNewMeterValueRight(message);
        return;
    case P_GATE_REDUCTION:
        StageBoxNewGateGRMeterValue(message);
        return;
    case P_GATE_IN:
        StageBoxNewGateEnabled(message);
        return;
    case P_COMPRESSOR_REDUCTION:
        StageBoxNewCompGRMeterValue(message);
        return;
    case P_COMPRESSOR_IN:
        StageBoxNewCompressorEnabled(message);
        return;
    case P_PEAK_LEFT:
        StageBoxNewPeakMeterValueMonoLeft(message);
        return;
    case P_PEAK_RIGHT:
        StageBoxNewPeakMeterValueRight(message);
        return;
    case P_PAFL:
        StageBoxNewPAFL(message);
        return;
    case P_MUTED_BY_DCA:
        StageBoxNewDCAMuted(message);
        return;
    case P_MAIN_SCENE_SAFE:
        StageBoxNewMainSceneSafe(UBYTEToBool(byte));
        return;
    case P_WEDGE_ASSIGN:
        StageBoxNewWedgeOnSwitch(byte != 0);
        return;
    case P_IEM_ASSIGN:
        StageBoxNewIEMOnSwitch(byte != 0);
        return;
    case P_NAME:
        StageBoxNewName(message);
        return;
    case P_COLOUR:
        StageBoxNewColour(message);
        return;
    case P_PREAMP_SCENE_SAFE:
        StageBoxNewPreAmpSceneSafe(UBYTEToBool(byte));
        return;
    case P_COMPRESSOR_TYPE:
        StageBoxNewCompressorType(message);
        return;
    default:
        StageBoxNewDCAGroupOn(UBYTEToBool(byte), UBYTE(method - P_DCA_ASSIGN));
        return;
    }
}

void cChannelStripControl::StageBoxNewMainGain(const cKVNetMessage& message)
{
    mMainGain = message.GetDataBufferUWORD(0);
    if (mFaderShowsMainLevel)
        UpdateListenersFader(nullptr, mMainGain);
    CustomRotariesFollowLevel(mMainGain);
}

void cChannelStripControl::StageBoxNewMainOn(const cKVNetMessage& message)
{
    mMainOn = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdateMainOn();
}

void cChannelStripControl::StageBoxNewMainMonoOn(const cKVNetMessage& message)
{
    mMainMonoOn = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdateMainOn();
}

void cChannelStripControl::StageBoxNewMainMute(const cKVNetMessage& message)
{
    mMute = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdateListenersMute(nullptr, mMute);
}

void cChannelStripControl::StageBoxNewImageControl2(const cKVNetMessage& message)
{
    mImageControl2 = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::StageBoxNewMainLCRMode(const cKVNetMessage& message)
{
    mMainLCRMode = message.GetDataBufferUBYTE(0);
}

void cChannelStripControl::StageBoxNewMainDivergence(const cKVNetMessage& message)
{
    mMainDivergence = UBYTE(message.GetDataBufferUWORD(0) & 0xFF);
}

void cChannelStripControl::StageBoxNewMainLFESend(const cKVNetMessage& message)
{
    mMainLFESend = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::StageBoxNewMainNonLFELevel(const cKVNetMessage& message)
{
    mMainNonLFELevel = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::StageBoxNewGateGRMeterValue(const cKVNetMessage& message)
{
    mGateActive = message.GetDataBufferSWORD(0) < kGateActiveBelow;
    UpdateListenersGateActive(mGateActive && mGateEnabled);
}

void cChannelStripControl::StageBoxNewGateEnabled(const cKVNetMessage& message)
{
    mGateEnabled = UBYTEToBool(message.GetDataBufferUBYTE(0));
}

void cChannelStripControl::StageBoxNewCompGRMeterValue(const cKVNetMessage& message)
{
    mCompGR = message.GetDataBufferSWORD(0);
    UpdateListenersGRMeter(mCompEnabled ? mCompGR : SWORD(0));
}

void cChannelStripControl::StageBoxNewCompressorEnabled(const cKVNetMessage& message)
{
    mCompEnabled = UBYTEToBool(message.GetDataBufferUBYTE(0));
}

void cChannelStripControl::StageBoxNewPeakMeterValueMonoLeft(const cKVNetMessage& message)
{
    mPeakLeft = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdatePeaking();
}

void cChannelStripControl::StageBoxNewPeakMeterValueRight(const cKVNetMessage& message)
{
    mPeakRight = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdatePeaking();
}

void cChannelStripControl::UpdatePeaking()
{
    const bool peaking = mPeakLeft || mPeakRight;
    if (peaking != mPeaking && mBankSwitcherManager != nullptr)
        mBankSwitcherManager->StripPeakingChanged(peaking);
    mPeaking = peaking;
    UpdateListenersPeaking(mPeaking);
}

void cChannelStripControl::StageBoxNewPAFL(const cKVNetMessage& message)
{
    mPAFL = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdateListenersPAFL(nullptr, mPAFL);
}

void cChannelStripControl::StageBoxNewDCAMuted(const cKVNetMessage& message)
{
    mMutedByDCA = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UpdateListenersMutedByDCA(mMutedByDCA);
}

void cChannelStripControl::StageBoxNewMainSceneSafe(bool on)
{
    mMainSceneSafe = on;
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::StageBoxNewWedgeOnSwitch(bool on)
{
    mWedgeAssign = on;
    if (mCurrentMixChannelType == CST_MONO_WEDGE)
        UpdateListenersOnIcon(mWedgeAssign);
}

void cChannelStripControl::StageBoxNewIEMOnSwitch(bool on)
{
    mIEMAssign = on;
    if (mCurrentMixChannelType == CST_STEREO_IEM)
        UpdateListenersOnIcon(mIEMAssign);
}

void cChannelStripControl::StageBoxNewColour(const cKVNetMessage& message)
{
    mColour = eLCDBacklightColours(message.GetDataBufferUBYTE(0));
    UpdateListenersColour();
}

void cChannelStripControl::StageBoxNewPreAmpSceneSafe(bool on)
{
    mPreAmpSceneSafe = on;
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::StageBoxNewCompressorType(const cKVNetMessage& message)
{
    mCompressorType = message.GetDataBufferUBYTE(0);
    RotaryFunctionChange();
}

void cChannelStripControl::CustomRotariesFollowLevel(UWORD level)
{
    if (mBankSwitcherManager == nullptr)
        return;
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const eCustomRotaryId rotary = eCustomRotaryId(r);
        if (mBankSwitcherManager->GetCustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_CHANNEL_LEVEL)
            continue;
        for (cChannelListener* listener : mListeners)
            listener->SetCustomRotaryValue(rotary, level);
        if (mBankSwitcherManager->IsCustomRotarySelected(rotary))
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(level));
    }
}

void cChannelStripControl::StageBoxNewImageControl1(const cKVNetMessage& message)
{
    mMainPan = message.GetDataBufferUWORD(0);
    if (!IsMainPan())
        return;
    for (cChannelListener* listener : mListeners)
        listener->SetPanRotary(mMainPan);
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetRotaryFunction() == ROTARY_FUNCTION_PAN)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, StripPanSegments(mMainPan));
}

void cChannelStripControl::StageBoxNewMeterValueMonoLeft(const cKVNetMessage& message)
{
    const SWORD first = message.GetDataBufferSWORD(0);
    const SWORD second = message.GetDataBufferSWORD(2);
    if (mStereo) {
        // Shown when the right side arrives.
        mMeterLeft[0] = first;
        mMeterLeft[1] = second;
        return;
    }
    mMeter[0] = first;
    mMeter[1] = second;
    UpdateListenersMeter(mMeter[0], mMeter[1]);
}

void cChannelStripControl::StageBoxNewMeterValueRight(const cKVNetMessage& message)
{
    mMeter[0] = std::max(message.GetDataBufferSWORD(0), mMeterLeft[0]);
    mMeter[1] = std::max(message.GetDataBufferSWORD(2), mMeterLeft[1]);
    UpdateListenersMeter(mMeter[0], mMeter[1]);
}

void cChannelStripControl::StageBoxNewDCAGroupOn(bool on, UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAAssign[dca] = on;
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->InformDCAAssign(dca);
    if (mCurrentMixChannelType == CST_DCA && mCurrentMixChannelIndex == dca)
        UpdateListenersOnIcon(on);
    UpdateMemberOfDCAGroup();
}

void cChannelStripControl::StageBoxNewName(const cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    size_t length = 0;
    while (length < kNameSize - 1 && length < message.GetLength() && bytes[length] != 0)
        ++length;
    std::memcpy(mName, bytes, length);
    mName[length] = '\0';
    for (cChannelListener* listener : mListeners)
        listener->SetText(GetCurrentTextDisplay());
}

// --- Listeners -------------------------------------------------------------------------------

void cChannelStripControl::ListenerConnected(cChannelListener* listener)
{
    if (listener != nullptr && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void cChannelStripControl::ListenerDisconnected(cChannelListener* listener)
{
    const auto found = std::find(mListeners.begin(), mListeners.end(), listener);
    if (found != mListeners.end())
        mListeners.erase(found);
}

bool cChannelStripControl::MixKeyState() const
{
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetSceneSafeAssignMode())
        return mMainSceneSafe && mPreAmpSceneSafe;
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetTalkbackAssignMode())
        return mTalkbackAssign;
    return mMixSelected;
}

void cChannelStripControl::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    listener->ChannelConnected(this);
    ListenerConnected(listener);
    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMute);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(mStereo);
    SetChannelStripTypeText(listener);
    listener->SetInDCAGroup(mInDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    listener->SetSafeIcon(mMainSceneSafe && mPreAmpSceneSafe);
    listener->SetGateActive(mGateEnabled && mGateActive);
    listener->SetGRMeter(mCompEnabled ? mCompGR : SWORD(0));
    listener->SetMix(MixKeyState());
    listener->SetMeter(mMeter[0], mMeter[1]);
    listener->SetPeaking(mPeaking);
    if (mHasMicPreAmpGain)
        listener->SetGainRotaryRange(STRIP_MIC_GAIN_LOWER, STRIP_MIC_GAIN_UPPER);
    else
        listener->SetGainRotaryRange(STRIP_TRIM_LOWER, STRIP_TRIM_UPPER);
    listener->SetGainRotary(mPreAmpGain);
    listener->SetPanRotaryRange(STRIP_PAN_LOWER, STRIP_PAN_UPPER);
    if (mBankSwitcherManager == nullptr)
        return;
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const eCustomRotaryId rotary = eCustomRotaryId(r);
        if (mBankSwitcherManager->GetCustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_CHANNEL_LEVEL)
            continue;
        listener->SetCustomRotaryRange(rotary, STRIP_LEVEL_LOWER, STRIP_LEVEL_UPPER, true);
        listener->SetCustomRotaryValue(rotary, mMainGain);
    }
}

void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    mCurrentMixChannelType = type;
    mCurrentMixChannelNumber = number;
    mCurrentMixChannelIndex = index;
    const bool main = GetType() == CST_MAIN;
    if (type == CST_MAIN && MainMixMode() == MAIN_MIX_MODE_LR_M)
        mMixSelected = main && ((number <= 1 && GetNumber() <= 1) || (number == 2 && GetNumber() == 2));
    else if (type == CST_MAIN)
        mMixSelected = main;
    else
        mMixSelected = GetType() == type && GetNumber() == number;
    for (cChannelListener* listener : mListeners)
        listener->SetMix(mMixSelected);
}

// --- Surface events --------------------------------------------------------------------------

void cChannelStripControl::SurfaceFader(UWORD value, cChannelListener* source)
{
    if (mFaderShowsMainLevel) {
        SetMainGain(value);
        CustomRotariesFollowLevel(value);
    }
    if (GetType() != CST_NONE) {
        UpdateListenersFader(source, value);
        DisplayGainValueText(source, value);
    }
}

void cChannelStripControl::SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    UpdateListenersCustomRotaryValue(rotary, source, value);
    PerformCustomRotaryFunction(rotary, source, value);
}

void cChannelStripControl::PerformCustomRotaryFunction(eCustomRotaryId rotary, cChannelListener* listener, UWORD value)
{
    if (mBankSwitcherManager == nullptr ||
        mBankSwitcherManager->GetCustomRotaryMode(rotary) != CUSTOM_ROTARY_MODE_CHANNEL_LEVEL)
        return;
    SetMainGain(value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripLevelSegments(value));
    DisplayGainValueText(listener, value);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const eCustomRotaryId other = eCustomRotaryId(r);
        if (other == rotary || mBankSwitcherManager->GetCustomRotaryMode(other) != CUSTOM_ROTARY_MODE_CHANNEL_LEVEL)
            continue;
        for (cChannelListener* each : mListeners)
            each->SetCustomRotaryValue(other, value);
    }
    if (mFaderShowsMainLevel)
        UpdateListenersFader(nullptr, mMainGain);
}

void cChannelStripControl::SurfaceMute(bool on, cChannelListener* source)
{
    mMute = on;
    SendFlag(P_MUTE, on);
    UpdateListenersMute(source, on);
}

void cChannelStripControl::SurfacePAFL(bool on, cChannelListener* source)
{
    mPAFL = on;
    SendFlag(P_PAFL, on);
    UpdateListenersPAFL(source, on);
}

void cChannelStripControl::SurfaceMix(bool on, cChannelListener* source)
{
    UpdateListenersMix(source, on);
}

void cChannelStripControl::SurfaceSceneSafe(bool on, cChannelListener* source)
{
    mMainSceneSafe = on;
    SendFlag(P_MAIN_SCENE_SAFE, on);
    if (mHasPreAmp) {
        mPreAmpSceneSafe = on;
        SendFlag(P_PREAMP_SCENE_SAFE, on);
    }
    UpdateListenersSafeIcon(mMainSceneSafe);
    UpdateListenersMix(nullptr, mMainSceneSafe);
}

void cChannelStripControl::SurfaceTalkback(bool on, cChannelListener* source)
{
    if (source != nullptr)
        source->SetMix(false);
}

const char* cChannelStripControl::GetCurrentTextDisplay()
{
    const eStripViewMode mode =
        mBankSwitcherManager != nullptr ? mBankSwitcherManager->GetStripViewMode() : STRIP_VIEW_NAME;
    switch (mode) {
    case STRIP_VIEW_LEVEL:
        if (!mListeners.empty())
            StripFaderText(mListeners.front()->GetCurrentFaderValue(), mFaderText, sizeof(mFaderText));
        return mFaderText;
    case STRIP_VIEW_SOCKET:
        return mSocketText;
    case STRIP_VIEW_NUMBER:
        return mChannelNumberText;
    default:
        return mName;
    }
}

void cChannelStripControl::ViewChanged()
{
    for (cChannelListener* listener : mListeners)
        listener->SetText(GetCurrentTextDisplay());
}

// --- Parameter setters -----------------------------------------------------------------------

void cChannelStripControl::SendFlag(UWORD parameter, bool on)
{
    SendByte(parameter, BoolToUBYTE(on));
}

bool cChannelStripControl::ChangeFlag(bool& stored, UWORD parameter, bool on)
{
    if (on == stored)
        return false;
    stored = on;
    SendFlag(parameter, on);
    return true;
}

void cChannelStripControl::SendByte(UWORD parameter, UBYTE value)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cChannelStripControl::SendWord(UWORD parameter, UWORD value)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cChannelStripControl::SetMainGain(UWORD gain)
{
    mMainGain = gain;
    SendWord(P_MAIN_LEVEL, gain);
}

void cChannelStripControl::SetMainAssign(bool on)
{
    ChangeFlag(mMainOn, P_MAIN_ASSIGN, on);
}

void cChannelStripControl::SetMainMonoAssign(bool on)
{
    ChangeFlag(mMainMonoOn, P_MAIN_MONO_ASSIGN, on);
}

void cChannelStripControl::SetMainPan(UWORD pan)
{
    mMainPan = pan;
    SendWord(P_IMAGE_CONTROL_1, pan);
}

void cChannelStripControl::SetImageControl2(UWORD value)
{
    mImageControl2 = value;
    SendWord(P_IMAGE_CONTROL_2, value);
}

void cChannelStripControl::SetMainLCRMode(UBYTE mode)
{
    mMainLCRMode = mode;
    SendByte(P_LCR_MODE, mode);
}

void cChannelStripControl::SetMainDivergence(UWORD divergence)
{
    mMainDivergence = UBYTE(divergence & 0xFF);
    SendWord(P_DIVERGENCE, divergence);
}

void cChannelStripControl::SetMainLFESend(UWORD level)
{
    mMainLFESend = level;
    SendWord(P_LFE_SEND, level);
}

void cChannelStripControl::SetMainNonLFELevel(UWORD level)
{
    mMainNonLFELevel = level;
    SendWord(P_NON_LFE_LEVEL, level);
}

void cChannelStripControl::SetDCAAssign(bool on, UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS) {
        DebugErrTrace(TRACE_HERE, "%s - DCA %d out of range", cNetObject::GetName(), int(dca));
        return;
    }
    if (!ChangeFlag(mDCAAssign[dca], UWORD(P_DCA_ASSIGN + dca), on))
        return;
    UpdateMemberOfDCAGroup();
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->InformDCAAssign(dca);
}

void cChannelStripControl::SetWedgeAssign(bool on)
{
    ChangeFlag(mWedgeAssign, P_WEDGE_ASSIGN, on);
}

void cChannelStripControl::SetIEMAssign(bool on)
{
    ChangeFlag(mIEMAssign, P_IEM_ASSIGN, on);
}

void cChannelStripControl::SetPreAmp(UWORD gain)
{
    mPreAmpGain = gain;
    SendWord(P_PREAMP_GAIN, gain);
}

bool cChannelStripControl::GetDCAAssign(UBYTE dca) const
{
    return dca < NUMBER_OF_DCAS && mDCAAssign[dca];
}

void cChannelStripControl::UpdateMemberOfDCAGroup()
{
    mInDCAGroup = std::any_of(std::begin(mDCAAssign), std::end(mDCAAssign), [](bool on) { return on; });
    UpdateListenersInDCAGroup(mInDCAGroup);
}

bool cChannelStripControl::UsingMainMonoAssign(UBYTE mainNumber) const
{
    return mainNumber == 2 && MainMixMode() == MAIN_MIX_MODE_LR_M;
}

void cChannelStripControl::ToggleMainOn(cChannelListener* source)
{
    bool on = false;
    if (UsingMainMonoAssign(mCurrentMixChannelNumber)) {
        ChangeFlag(mMainMonoOn, P_MAIN_MONO_ASSIGN, !mMainMonoOn);
        on = mMainMonoOn;
    } else {
        ChangeFlag(mMainOn, P_MAIN_ASSIGN, !mMainOn);
        on = mMainOn;
    }
    UpdateListenersOnIcon(on);
}

void cChannelStripControl::ToggleDCAOn()
{
    const UBYTE dca = mCurrentMixChannelIndex;
    if (dca >= NUMBER_OF_DCAS) {
        DebugErrTrace(TRACE_HERE, "%s - DCA %d out of range", cNetObject::GetName(), int(dca));
        return;
    }
    SetDCAAssign(!mDCAAssign[dca], dca);
    UpdateListenersOnIcon(mDCAAssign[dca]);
}

void cChannelStripControl::ToggleWedgeOn()
{
    ChangeFlag(mWedgeAssign, P_WEDGE_ASSIGN, !mWedgeAssign);
    UpdateListenersOnIcon(mWedgeAssign);
}

void cChannelStripControl::ToggleIEMOn()
{
    ChangeFlag(mIEMAssign, P_IEM_ASSIGN, !mIEMAssign);
    UpdateListenersOnIcon(mIEMAssign);
}

eChannelStripType cChannelStripControl::GetMixType(UBYTE mixNumber) const
{
    if (mStageBoxDiscovery == nullptr)
        return CST_NONE;
    return mStageBoxDiscovery->GetMixerConfiguration().GetChannelStripTypeFromMixNumber(mixNumber);
}

eChannelStripType cChannelStripControl::GetAuxType(UBYTE mixNumber) const
{
    if (mStageBoxDiscovery == nullptr)
        return CST_NONE;
    const sMixerConfigurationSettings& mixer = mStageBoxDiscovery->GetMixerConfiguration();
    int rest = int(mixNumber) - mixer.mNumberOfMonoGroups - 2 * mixer.mNumberOfStereoGroups;
    if (rest < mixer.mNumberOfMonoFXSends)
        return CST_MONO_FX_SEND;
    rest -= mixer.mNumberOfMonoFXSends;
    if (rest < mixer.mNumberOfMonoAuxes)
        return CST_MONO_AUX;
    rest -= mixer.mNumberOfMonoAuxes;
    if (rest < 2 * mixer.mNumberOfStereoFXSends)
        return CST_STEREO_FX_SEND;
    return CST_STEREO_AUX;
}

void cChannelStripControl::SetDSPChannelString()
{
    if (GetType() == CST_INPUT && mStereo)
        std::snprintf(mChannelNumberText, sizeof(mChannelNumberText), "%d/", mRackChannel + 1);
    else
        std::snprintf(mChannelNumberText, sizeof(mChannelNumberText), "%d", GetNumber() + 1);
    ViewChanged();
}

void cChannelStripControl::SetChannelStripTypeText(cChannelListener* listener)
{
    if (listener != nullptr && GetType() != CST_INPUT)
        listener->SetTop1Text(StripTypeWord(GetType()));
}

void cChannelStripControl::UpdateMixOnAndSafeIcon()
{
    const bool safe = mMainSceneSafe && mPreAmpSceneSafe;
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetSceneSafeAssignMode()) {
        UpdateListenersSafeIcon(safe);
        UpdateListenersMix(nullptr, safe);
    } else if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetTalkbackAssignMode()) {
        UpdateListenersMix(nullptr, mTalkbackAssign);
    } else {
        UpdateListenersSafeIcon(safe);
        UpdateListenersMix(nullptr, mMixSelected);
    }
}

void cChannelStripControl::SetRotaryTypeNameColour(eChannelRotaryType type, eCustomRotaryId rotary)
{
    const bool followsCustomRotary = type == ROTARY_TYPE_COMPRESSOR_THRESHOLD || type == ROTARY_TYPE_HPF_FREQUENCY ||
                                     type == ROTARY_TYPE_DIRECT_OUT || type == ROTARY_TYPE_CHANNEL_LEVEL ||
                                     type == ROTARY_TYPE_AMM_PRIORITY;
    eRGBLEDColours colour = mRotaryColour;
    if (followsCustomRotary) {
        if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
            DebugErrTrace(TRACE_HERE, "Custom rotary id not provided");
        else if (mBankSwitcherManager != nullptr)
            colour = mBankSwitcherManager->GetCustomRotaryColour(rotary);
    }
    const char* name = nullptr;
    switch (type) {
    case ROTARY_TYPE_NONE:
        name = "";
        colour = RGB_LED_OFF;
        break;
    case ROTARY_TYPE_GAIN:
        name = "Gain dB";
        colour = RGB_LED_RED;
        break;
    case ROTARY_TYPE_TRIM:
        name = "Trim dB";
        colour = RGB_LED_YELLOW;
        break;
    case ROTARY_TYPE_BALANCE:
        name = "Balance";
        colour = RGB_LED_YELLOW;
        break;
    case ROTARY_TYPE_PAN:
        name = "Pan";
        colour = RGB_LED_YELLOW;
        break;
    case ROTARY_TYPE_COMPRESSOR_THRESHOLD:
        name = "Thrs dB";
        break;
    case ROTARY_TYPE_HPF_FREQUENCY:
        name = "Freq Hz";
        break;
    case ROTARY_TYPE_DIRECT_OUT:
        name = "DirO dB";
        break;
    case ROTARY_TYPE_CHANNEL_LEVEL:
        name = "Lev dB";
        break;
    case ROTARY_TYPE_AMM_PRIORITY:
        name = "AMM dB";
        break;
    case ROTARY_TYPE_SEND:
        DebugErrTrace(TRACE_HERE, "This function should not be called for ROTARY_TYPE_SEND");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Rotary type out of range");
        break;
    }
    mRotaryType = type;
    if (name != nullptr) {
        std::snprintf(mRotaryFunctionName, sizeof(mRotaryFunctionName), "%s", name);
        mRotaryColour = colour;
    }
    UpdateListenersRotaryType();
}

void cChannelStripControl::SetRotarySendTypeNameColour(const sChannelStripKey& key)
{
    mRotaryType = ROTARY_TYPE_SEND;
    if (mBankSwitcherManager != nullptr)
        mRotaryColour = eRGBLEDColours(
            mBankSwitcherManager->GetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber));
    std::snprintf(mRotaryFunctionName, sizeof(mRotaryFunctionName), "Send dB");
    UpdateListenersRotaryType();
}

void cChannelStripControl::LinkIOCardSceneSafe(const char* prefix, const char* objectName, UWORD parameterBase,
                                               UBYTE index, UBYTE remove)
{
    mPreAmpSceneSafe = true;
    UpdateMixOnAndSafeIcon();
    char preamp[sParameterLinkingCommand::kPathSize];
    std::snprintf(preamp, sizeof(preamp), "%s%s", prefix != nullptr ? prefix : "", objectName);
    CreateAssignmentsUtility(preamp, UWORD(parameterBase + index), cNetObject::GetName(), P_PREAMP_SCENE_SAFE, true,
                             remove, 1);
    UBYTE partner = UBYTE(index + 1);
    if (!mStereo) {
        if (mHasMicPreAmpGain)
            return;
        if (index % 2 == 1)
            partner = UBYTE(index - 1);
    }
    CreateAssignmentsUtility(cNetObject::GetName(), P_PREAMP_SCENE_SAFE, preamp, UWORD(parameterBase + partner), false,
                             remove, 0);
}

// --- Value texts -----------------------------------------------------------------------------

void cChannelStripControl::DisplayGainValueText(cChannelListener* listener, UWORD gain)
{
    if (listener == nullptr || mBankSwitcherManager == nullptr || !mBankSwitcherManager->GetDisplayParameterValues())
        return;
    char text[STRIP_TEXT_SIZE];
    StripGainValueText(gain, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayPanValueText(cChannelListener* listener, UWORD pan)
{
    if (listener == nullptr || mBankSwitcherManager == nullptr || !mBankSwitcherManager->GetDisplayParameterValues())
        return;
    char text[STRIP_TEXT_SIZE];
    StripPanValueText(pan, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayFrequencyValueText(cChannelListener* listener, UWORD frequency)
{
    if (listener == nullptr || mBankSwitcherManager == nullptr || !mBankSwitcherManager->GetDisplayParameterValues())
        return;
    char text[STRIP_TEXT_SIZE];
    StripFrequencyValueText(frequency, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}
