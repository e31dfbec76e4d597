#include "Surface/Core/BankSwitching/BankSwitcher.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitchingConstants.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"

#include <algorithm>
#include <cstring>

namespace {

using BankSwitching::kNumberOfFXUnits;

constexpr size_t kEntrySize = 8;
constexpr UBYTE kStripsPerDisplay = 4;
constexpr UBYTE kNumberOfInputs = 128;
constexpr UWORD kNoFaderPosition = 0xFFFF;

} // namespace

cBankSwitcher::cBankSwitcher(const char* name, cBankSwitcherManager& manager, cSwitchLEDUSBDriver* switchLEDDriver,
                             eBank bank, const std::vector<cDisplayADriver*>& displays,
                             cNonVolatileStorageManager& storage, UBYTE numberOfStrips, UBYTE firstStrip,
                             UBYTE numberOfLayers, cSurfaceChannels& channels)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mBankSwitcherManager(manager)
    , mSwitchLEDDriver(switchLEDDriver)
    , mDisplayDrivers(displays)
    , mBank(bank)
    , mNumberOfLayers(std::min(numberOfLayers, kMaximumLayers))
    , mNumberOfStrips(std::min(numberOfStrips, kMaximumStrips))
    , mFirstStrip(firstStrip)
    , mSurfaceChannels(channels)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAssignments = storage.AllocateBBSRAM(NumberOfEntries() * kEntrySize);
    mFreezeLayers = storage.AllocateBBSRAM(mNumberOfStrips);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, name))
        InitialiseChannelStripSettings();

    mLayerStrips.assign(NumberOfEntries(), nullptr);
    mShownStrips.assign(mNumberOfStrips, nullptr);
    mFaderPositions.assign(mNumberOfStrips, kNoFaderPosition);
    mSelectLEDs.assign(mNumberOfStrips, false);
    std::fill(std::begin(mGEQGains), std::end(mGEQGains), cFaderGEQLayout::kFlatGain);
    mLayerPeakSent.fill(kNoPeakSent);
    for (UBYTE index = 0; index < mNumberOfStrips; ++index) {
        const UBYTE surfaceStrip = UBYTE(mFirstStrip + index);
        const size_t board = surfaceStrip / kStripsPerDisplay;
        cDisplayADriver* display = board < mDisplayDrivers.size() ? mDisplayDrivers[board] : nullptr;
        mChannelListeners.push_back(std::make_unique<cChannelListener>(
            *this, index, surfaceStrip, display, UBYTE(surfaceStrip % kStripsPerDisplay), switchLEDDriver));
    }
}

cBankSwitcher::~cBankSwitcher()
{
    Unregister();
    mChannelListeners.clear();
}

// --- Storage ---------------------------------------------------------------------------------

void cBankSwitcher::SetAssignment(size_t entry, const sStripConfig& config)
{
    if (entry >= NumberOfEntries())
        return;
    UBYTE* bytes = mAssignments + entry * kEntrySize;
    const ULONG type = config.mChannelStripType;
    std::memcpy(bytes, &type, sizeof(type));
    bytes[4] = config.mChannelStripTypeNumber;
    bytes[5] = bytes[6] = bytes[7] = 0;
}

sStripConfig cBankSwitcher::GetAssignmentEntry(size_t entry) const
{
    sStripConfig config;
    if (entry >= NumberOfEntries())
        return config;
    const UBYTE* bytes = mAssignments + entry * kEntrySize;
    ULONG type = 0;
    std::memcpy(&type, bytes, sizeof(type));
    // A damaged block can hold anything: an unknown type stands for nothing.
    config.mChannelStripType = type < NUMBER_OF_CHANNEL_STRIP_TYPES ? eChannelStripType(type) : CST_NONE;
    config.mChannelStripTypeNumber = bytes[4];
    return config;
}

sStripConfig cBankSwitcher::GetAssignment(UBYTE layer, UBYTE strip) const
{
    if (layer >= mNumberOfLayers || strip >= mNumberOfStrips)
        return sStripConfig();
    return GetAssignmentEntry(size_t(layer) * mNumberOfStrips + strip);
}

UBYTE cBankSwitcher::GetFreezeLayer(UBYTE strip) const
{
    if (strip >= mNumberOfStrips)
        return kNotFrozen;
    const UBYTE layer = mFreezeLayers[strip];
    return layer < mNumberOfLayers ? layer : kNotFrozen;
}

void cBankSwitcher::SetFreezeLayer(UBYTE strip, UBYTE layer)
{
    if (strip < mNumberOfStrips)
        mFreezeLayers[strip] = layer;
}

std::vector<sStripConfig> cBankSwitcher::GetStripConfigs() const
{
    std::vector<sStripConfig> configs;
    configs.reserve(NumberOfEntries());
    for (size_t entry = 0; entry < NumberOfEntries(); ++entry)
        configs.push_back(GetAssignmentEntry(entry));
    return configs;
}

void cBankSwitcher::InitialiseChannelStripSettings()
{
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
        SetFreezeLayer(strip, kNotFrozen);
    for (size_t entry = 0; entry < NumberOfEntries(); ++entry)
        SetAssignment(entry, sStripConfig());
}

void cBankSwitcher::ResetChannelStripSettings()
{
    InitialiseChannelStripSettings();
    const cStageBoxDiscoveryObjectBase* rack = mBankSwitcherManager.GetRackDiscovery();
    if (mBank == BANK_LEFT) {
        UWORD input = 0;
        for (size_t entry = 0; entry < NumberOfEntries() && input < kNumberOfInputs; ++entry) {
            sStripConfig config;
            config.mChannelStripType = CST_INPUT;
            config.mChannelStripTypeNumber = UBYTE(input);
            SetAssignment(entry, config);
            const bool stereo = rack != nullptr && rack->GetInputConfiguration().mIsStereo[input / 2] != 0;
            input = UWORD(input + (stereo ? 2 : 1));
        }
        return;
    }
    struct sFactory
    {
        UBYTE mFirst;
        UBYTE mCount;
        eChannelStripType mType;
        UBYTE mNumber;
    };
    const sFactory factory[] = {
        {0, 6, CST_MAIN, 0},          {6, 6, CST_MONO_AUX, 0},       {12, 3, CST_STEREO_AUX, 0},
        {15, 1, CST_STEREO_GROUP, 0}, {16, 4, CST_MONO_FX_SEND, 0},  {20, 4, CST_FX_RETURN, 0},
        {24, 1, CST_INPUT, 46},       {28, 1, CST_STEREO_MATRIX, 0}, {30, 1, CST_MONO_WEDGE, 0},
        {31, 1, CST_STEREO_IEM, 0},
    };
    for (const sFactory& run : factory) {
        for (UBYTE n = 0; n < run.mCount; ++n) {
            sStripConfig config;
            config.mChannelStripType = run.mType;
            config.mChannelStripTypeNumber = UBYTE(run.mNumber + n);
            SetAssignment(size_t(run.mFirst) + n, config);
        }
    }
}

// --- Life ------------------------------------------------------------------------------------

void cBankSwitcher::InitialEnquiryComplete()
{
    if (*mStartSentinel != kStartSentinel || *mEndSentinel != kEndSentinel) {
        ResetChannelStripSettings();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    CreateAssignments();
    ReloadStrips();
    InformOtherObjectsOfChannelStripSettings();
    // The selector these link to is made right after the banks; the builder finds it by then.
    CreateGEQAssignments();
}

cChannelStripControl* cBankSwitcher::UnusedStrip() const
{
    return mSurfaceChannels.GetUnusedStrip();
}

cChannelStripControl* cBankSwitcher::LayerStrip(UBYTE layer, UBYTE strip) const
{
    if (layer >= mNumberOfLayers || strip >= mNumberOfStrips)
        return nullptr;
    return mLayerStrips[size_t(layer) * mNumberOfStrips + strip];
}

void cBankSwitcher::ReloadStrips()
{
    const bool spill = IsSpillShown();
    for (size_t entry = 0; entry < NumberOfEntries(); ++entry) {
        const sStripConfig config = spill && entry < mSpillConfig.size() ? mSpillConfig[entry] : GetAssignmentEntry(entry);
        cChannelStripControl* strip = nullptr;
        if (config.mChannelStripType != CST_UNUSED && config.mChannelStripType < NUMBER_OF_CHANNEL_STRIP_TYPES)
            strip = mSurfaceChannels.GetChannel(config);
        mLayerStrips[entry] = strip != nullptr ? strip : UnusedStrip();
    }
    if (mSelectedStrip == nullptr)
        mSelectedStrip = UnusedStrip();
    if (!IsGEQOnFaders())
        UpdateSurfaceToNewLayer();
}

void cBankSwitcher::ClearChannels()
{
    std::fill(mLayerStrips.begin(), mLayerStrips.end(), nullptr);
    std::fill(mShownStrips.begin(), mShownStrips.end(), nullptr);
    mSelectedStrip = nullptr;
}

void cBankSwitcher::NewMixerConfiguration()
{
    ReloadStrips();
    if (IsGEQOnFaders())
        CancelFaderGEQ();
}

// --- Layers ----------------------------------------------------------------------------------

UBYTE cBankSwitcher::GetCurrentLayer() const
{
    return IsSpillShown() ? mSpillLayer : mCurrentLayer;
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer)
{
    SetCurrentLayer(layer, IsSpillShown());
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer, bool spill)
{
    if (layer >= mNumberOfLayers) {
        DebugErrTrace(TRACE_HERE, "%s - layer %d refused", cNetObject::GetName(), int(layer));
        return;
    }
    (spill ? mSpillLayer : mCurrentLayer) = layer;
    if (IsGEQOnFaders())
        return;
    UpdateSurfaceToNewLayer();
    SendLayer();
}

void cBankSwitcher::CurrentLayerChanged(UBYTE layer)
{
    CurrentLayerChanged(layer, IsSpillShown());
}

// Unlike SetCurrentLayer, the surface is refreshed and the layer sent even with the GEQ on the
// faders.
void cBankSwitcher::CurrentLayerChanged(UBYTE layer, bool spill)
{
    if (layer >= mNumberOfLayers) {
        DebugErrTrace(TRACE_HERE, "%s - layer %d refused", cNetObject::GetName(), int(layer));
        return;
    }
    (spill ? mSpillLayer : mCurrentLayer) = layer;
    UpdateSurfaceToNewLayer();
    SendLayer();
}

void cBankSwitcher::SendLayer()
{
    SendByte(P_LAYER, GetCurrentLayer());
}

void cBankSwitcher::UpdateSurfaceToNewLayer()
{
    const bool spill = IsSpillShown();
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        const UBYTE frozen = GetFreezeLayer(strip);
        if (spill || frozen == kNotFrozen) {
            ShowStrip(LayerStrip(GetCurrentLayer(), strip), strip);
            if (mFreezeAssignMode && !spill)
                SendStripFlag(P_MIX, strip, false);
        } else {
            ShowStrip(LayerStrip(frozen, strip), strip);
            if (mFreezeAssignMode)
                SendStripFlag(P_MIX, strip, true);
        }
    }
}

// --- Positions -------------------------------------------------------------------------------

cChannelListener* cBankSwitcher::GetListener(UBYTE index) const
{
    return index < mChannelListeners.size() ? mChannelListeners[index].get() : nullptr;
}

cChannelStripControl* cBankSwitcher::GetShownStrip(UBYTE index) const
{
    return index < mShownStrips.size() ? mShownStrips[index] : nullptr;
}

bool cBankSwitcher::IsLongFXStrip(const cChannelStripControl* strip) const
{
    return IsStripLongFXReturn(strip) || IsStripLongFXSend(strip);
}

bool cBankSwitcher::IsStripLongFXReturn(const cChannelStripControl* strip) const
{
    if (strip == nullptr || strip->GetType() != CST_FX_RETURN)
        return false;
    return strip->GetNumber() >= kNumberOfFXUnits || !mFXReturnShort[strip->GetNumber()];
}

bool cBankSwitcher::IsStripLongFXSend(const cChannelStripControl* strip) const
{
    if (strip == nullptr)
        return false;
    size_t fx = strip->GetNumber();
    if (strip->GetType() == CST_STEREO_FX_SEND) {
        const cStageBoxDiscoveryObjectBase* rack = mBankSwitcherManager.GetRackDiscovery();
        fx += rack != nullptr ? rack->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    } else if (strip->GetType() != CST_MONO_FX_SEND) {
        return false;
    }
    return fx >= kNumberOfFXUnits || !mFXSendShort[fx];
}

void cBankSwitcher::ShowStrip(cChannelStripControl* strip, UBYTE index)
{
    cChannelListener* listener = GetListener(index);
    if (listener == nullptr)
        return;
    listener->Disconnect();
    if (IsLongFXStrip(strip)) {
        if (strip == mSelectedStrip)
            mBankSwitcherManager.SelectChannel(UnusedStrip());
        strip = UnusedStrip();
    }
    mShownStrips[index] = strip;
    if (strip != nullptr)
        strip->Connect(listener);
    else
        listener->HideAll();
    UpdateSelectButton(index);
    if (mFreezeAssignMode && !IsSpillShown())
        SendStripFlag(P_MIX, index, IsFrozen(index));
}

void cBankSwitcher::UpdateSelectButton(UBYTE index)
{
    if (mPrePostMode || index >= mNumberOfStrips)
        return;
    const cChannelStripControl* shown = mShownStrips[index];
    const bool on = shown != nullptr && shown == mSelectedStrip && shown->GetType() != CST_NONE;
    if (on != mSelectLEDs[index])
        SetSelectButtonState(index, on);
}

void cBankSwitcher::UpdateSelectButtons()
{
    for (UBYTE index = 0; index < mNumberOfStrips; ++index)
        UpdateSelectButton(index);
}

void cBankSwitcher::HideSelectButtons()
{
    for (UBYTE index = 0; index < mNumberOfStrips; ++index)
        SetSelectButtonState(index, false);
}

void cBankSwitcher::SetSelectButtonState(UBYTE index, bool on)
{
    if (index >= mNumberOfStrips)
        return;
    mSelectLEDs[index] = on;
    SendStripFlag(P_SELECT, index, on);
}

void cBankSwitcher::OnSelectedChannel(cChannelStripControl* strip)
{
    mSelectedStrip = strip;
    if (IsGEQOnFaders()) {
        GEQSelectedChannelChanged();
        return;
    }
    UpdateSelectButtons();
}

void cBankSwitcher::HideAllStrips()
{
    for (UBYTE index = 0; index < mNumberOfStrips; ++index) {
        mChannelListeners[index]->Disconnect();
        mChannelListeners[index]->HideAll();
        mShownStrips[index] = nullptr;
    }
}

void cBankSwitcher::PrepostButton()
{
    if (IsGEQOnFaders())
        return;
    if (mPrePostMode)
        HideSelectButtons();
    else
        UpdateSelectButtons();
}

// --- Freeze in layers ------------------------------------------------------------------------

void cBankSwitcher::SetFreezeStrip(UBYTE index, bool on)
{
    if (index >= mNumberOfStrips) {
        DebugErrTrace(TRACE_HERE, "%s - strip %d refused", cNetObject::GetName(), int(index));
        return;
    }
    if (on) {
        SetFreezeLayer(index, GetCurrentLayer());
    } else {
        SetFreezeLayer(index, kNotFrozen);
        ShowStrip(LayerStrip(GetCurrentLayer(), index), index);
    }
    SendStripFlag(P_MIX, index, on);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::UnfreezeStrip(UBYTE index)
{
    if (index >= mNumberOfStrips)
        return;
    SetFreezeLayer(index, kNotFrozen);
    ShowStrip(LayerStrip(GetCurrentLayer(), index), index);
}

void cBankSwitcher::ResetFreezeAssign()
{
    for (UBYTE index = 0; index < mNumberOfStrips; ++index)
        UnfreezeStrip(index);
    if (mFreezeAssignMode) {
        for (UBYTE index = 0; index < mNumberOfStrips; ++index)
            SendStripFlag(P_MIX, index, false);
    }
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::ResetFreezeInLayers()
{
    for (UBYTE index = 0; index < mNumberOfStrips; ++index)
        SetFreezeLayer(index, kNotFrozen);
    ReloadStrips();
}

void cBankSwitcher::FreezeAssignChanged()
{
    if (!mFreezeAssignMode) {
        if (mBank == BANK_LEFT) {
            mBankSwitcherManager.HideNotificationMessage();
            mBankSwitcherManager.FreezeAssignOff();
        }
        return;
    }
    if (mResetMode && !IsSpillShown())
        ResetFreezeAssign();
    if (mBank == BANK_LEFT)
        mBankSwitcherManager.ShowNotificationMessage(mResetMode ? cBankSwitcherManager::NOTIFICATION_RESET_FREEZE
                                                                : cBankSwitcherManager::NOTIFICATION_FREEZE_STRIP);
    for (UBYTE index = 0; index < mNumberOfStrips; ++index)
        SendStripFlag(P_MIX, index, IsFrozen(index) && !IsSpillShown());
}

// --- FX strips -------------------------------------------------------------------------------

void cBankSwitcher::OnFXShortReturn(UBYTE fx, bool isShort)
{
    if (fx >= kNumberOfFXUnits)
        return;
    mFXReturnShort[fx] = isShort;
    UpdateFXStripVisibleState(CST_FX_RETURN, fx);
}

void cBankSwitcher::OnFXShortSend(UBYTE fx, bool isShort)
{
    if (fx >= kNumberOfFXUnits)
        return;
    mFXSendShort[fx] = isShort;
    const cStageBoxDiscoveryObjectBase* rack = mBankSwitcherManager.GetRackDiscovery();
    const UBYTE mono = rack != nullptr ? rack->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    if (fx < mono)
        UpdateFXStripVisibleState(CST_MONO_FX_SEND, fx);
    else
        UpdateFXStripVisibleState(CST_STEREO_FX_SEND, UBYTE(fx - mono));
}

void cBankSwitcher::UpdateFXStripVisibleState(eChannelStripType type, UBYTE number)
{
    if (!IsGEQOnFaders()) {
        for (UBYTE index = 0; index < mNumberOfStrips; ++index) {
            const UBYTE frozen = GetFreezeLayer(index);
            const UBYTE layer = frozen != kNotFrozen && !IsSpillShown() ? frozen : GetCurrentLayer();
            cChannelStripControl* strip = LayerStrip(layer, index);
            if (strip != nullptr && strip->GetType() == type && strip->GetNumber() == number)
                ShowStrip(strip, index);
        }
    }
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// --- Spills ----------------------------------------------------------------------------------

void cBankSwitcher::UseSpillConfig(const std::vector<sStripConfig>& config)
{
    if (config == mSpillConfig)
        return;
    const bool wasShown = IsSpillShown();
    const UBYTE layerBefore = GetCurrentLayer();
    if (!wasShown)
        mSpillLayer = 0;
    mSpillConfig = config;
    if (!mSpillConfig.empty() && mSpillConfig.size() != NumberOfEntries()) {
        DebugErrTrace(TRACE_HERE, "%s - spill of %d entries resized", cNetObject::GetName(), int(mSpillConfig.size()));
        mSpillConfig.resize(NumberOfEntries());
    }
    if (GetCurrentLayer() != layerBefore && !IsGEQOnFaders()) {
        UpdateSurfaceToNewLayer();
        SendLayer();
    }
    ReloadStrips();
    SendByte(P_SPILL_SHOWN, BoolToUBYTE(IsSpillShown()));
    PackChannelStripSpillSettings(mMessage);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::RemoveSpillConfig()
{
    UseSpillConfig(std::vector<sStripConfig>());
}

void cBankSwitcher::PackChannelStripSpillSettings(cKVNetMessage& message) const
{
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = P_SPILL_CONFIGURATION;
    message.SetLength(UWORD(mSpillConfig.size() * 2));
    for (size_t entry = 0; entry < mSpillConfig.size(); ++entry) {
        message.SetDataBufferUBYTE(UBYTE(mSpillConfig[entry].mChannelStripType), int(2 * entry));
        message.SetDataBufferUBYTE(mSpillConfig[entry].mChannelStripTypeNumber, int(2 * entry + 1));
    }
}

// --- Assignment tables -----------------------------------------------------------------------

void cBankSwitcher::PackAssignments(cKVNetMessage& message) const
{
    message.SetLength(UWORD(NumberOfEntries() * 2));
    for (size_t entry = 0; entry < NumberOfEntries(); ++entry) {
        const sStripConfig config = GetAssignmentEntry(entry);
        message.SetDataBufferUBYTE(UBYTE(config.mChannelStripType), int(2 * entry));
        message.SetDataBufferUBYTE(config.mChannelStripTypeNumber, int(2 * entry + 1));
    }
}

void cBankSwitcher::InformOtherObjectsOfChannelStripSettings()
{
    PrepareOwnParameterMessage(P_ASSIGNMENTS, 0);
    PackAssignments(mMessage);
    InformOtherObjects(mMessage);
}

size_t cBankSwitcher::VisibleEntry(UBYTE layer, UBYTE strip) const
{
    const UBYTE frozen = GetFreezeLayer(strip);
    return size_t(frozen != kNotFrozen ? frozen : layer) * mNumberOfStrips + strip;
}

void cBankSwitcher::PackVisibleChannelStripSettingsMessage(cKVNetMessage& message) const
{
    message.SetLength(UWORD(NumberOfEntries() * 2));
    for (UBYTE layer = 0; layer < mNumberOfLayers; ++layer) {
        for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
            const size_t visible = VisibleEntry(layer, strip);
            sStripConfig config = GetAssignmentEntry(visible);
            if (IsLongFXStrip(mLayerStrips[visible]))
                config = sStripConfig();
            const int offset = 2 * (layer * mNumberOfStrips + strip);
            message.SetDataBufferUBYTE(UBYTE(config.mChannelStripType), offset);
            message.SetDataBufferUBYTE(config.mChannelStripTypeNumber, offset + 1);
        }
    }
}

void cBankSwitcher::InformOtherObjectsOfVisibleChannelStripSettings()
{
    PrepareOwnParameterMessage(P_VISIBLE_ASSIGNMENTS, 0);
    PackVisibleChannelStripSettingsMessage(mMessage);
    InformOtherObjects(mMessage);
    mBankSwitcherManager.VisibleChannelStripSettingsUpdated(mBank);
}

// --- Tick ------------------------------------------------------------------------------------

void cBankSwitcher::ActionTick()
{
    // While no strip of the surface peaks, no layer does: the positions are not walked.
    const bool somePeaking = mBankSwitcherManager.GetPeakingStripCount() > 0;
    for (UBYTE layer = 0; layer < mNumberOfLayers; ++layer)
        SendLayerPeak(layer, somePeaking && IsLayerPeaking(layer));
    for (const std::unique_ptr<cChannelListener>& listener : mChannelListeners)
        listener->ActionTick();
}

bool cBankSwitcher::IsLayerPeaking(UBYTE layer) const
{
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
        const cChannelStripControl* shown = LayerStrip(layer, strip);
        if (shown != nullptr && shown->IsPeaking() && !IsLongFXStrip(shown))
            return true;
    }
    return false;
}

// The flag went out on every tick, changed or not; a peer can tell no difference but the repeats,
// which woke every peak LED and its drivers 50 times a second at rest.
void cBankSwitcher::SendLayerPeak(UBYTE layer, bool peaking)
{
    const UBYTE flag = BoolToUBYTE(peaking);
    if (flag == mLayerPeakSent[layer])
        return;
    mLayerPeakSent[layer] = flag;
    SendByte(UWORD(P_LAYER_PEAK + layer), flag);
}

// --- Sending ---------------------------------------------------------------------------------

void cBankSwitcher::SendByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::SendWord(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::SendStripByte(UWORD base, UBYTE strip, UBYTE value)
{
    if (strip < mNumberOfStrips)
        SendByte(UWORD(base + strip), value);
}

void cBankSwitcher::SendStripFlag(UWORD base, UBYTE strip, bool on)
{
    SendStripByte(base, strip, BoolToUBYTE(on));
}

void cBankSwitcher::SendStripWord(UWORD base, UBYTE strip, UWORD value)
{
    if (strip >= mNumberOfStrips)
        return;
    PrepareOwnParameterMessage(UWORD(base + strip), 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::SendStripRange(UWORD method, UWORD lower, UWORD upper, UBYTE levelType)
{
    PrepareOwnParameterMessage(method, 5);
    mMessage.SetDataBufferUWORD(lower, 0);
    mMessage.SetDataBufferUWORD(upper, 2);
    mMessage.SetDataBufferUBYTE(levelType, 4);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::SendStripText(UWORD base, UBYTE strip, const char* text)
{
    if (strip >= mNumberOfStrips)
        return;
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    PrepareOwnParameterMessage(UWORD(base + strip), UWORD(length + 1));
    mMessage.SetDataBufferString(text != nullptr ? text : "", 0);
    InformOtherObjects(mMessage);
}

UWORD cBankSwitcher::GetCurrentFaderValue(UBYTE strip) const
{
    if (strip >= mNumberOfStrips)
        return 0;
    return GetFaderLawTable()[mFaderPositions[strip] & 0xFF];
}

void cBankSwitcher::UpdateMainFader(UBYTE strip, UWORD gain)
{
    UpdateMainFaderRaw(strip, cFaderLookup(FADER_LAW_LAST_POSITION).GetIndex(gain));
}

void cBankSwitcher::UpdateMainFaderRaw(UBYTE strip, UWORD position)
{
    if (strip >= mNumberOfStrips || position == mFaderPositions[strip])
        return;
    mFaderPositions[strip] = position;
    SendStripWord(P_FADER, strip, position);
}

void cBankSwitcher::UpdateGainRotaryRange(UBYTE strip, UWORD lower, UWORD upper)
{
    if (strip < mNumberOfStrips)
        SendStripRange(UWORD(P_GAIN_ROTARY_RANGE + strip), lower, upper, 0);
}

void cBankSwitcher::UpdatePanRotaryRange(UBYTE strip, UWORD lower, UWORD upper)
{
    if (strip < mNumberOfStrips)
        SendStripRange(UWORD(P_PAN_ROTARY_RANGE + strip), lower, upper, 0);
}

void cBankSwitcher::UpdateCustomRotaryValue(eCustomRotaryId rotary, UBYTE strip, UWORD value)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID: %d", int(rotary));
        return;
    }
    SendStripWord(UWORD(P_CUSTOM_ROTARY + kMaximumStrips * rotary), strip, value);
}

void cBankSwitcher::UpdateCustomRotaryRange(eCustomRotaryId rotary, UBYTE strip, UWORD lower, UWORD upper,
                                            bool levelType)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID: %d", int(rotary));
        return;
    }
    if (strip < mNumberOfStrips)
        SendStripRange(UWORD(P_CUSTOM_ROTARY_RANGE + kMaximumStrips * rotary + strip), lower, upper,
                       BoolToUBYTE(levelType));
}

void cBankSwitcher::UpdateMeter(UBYTE strip, SWORD first, SWORD second)
{
    if (strip >= mNumberOfStrips)
        return;
    PrepareOwnParameterMessage(UWORD(P_METER + strip), 4);
    mMessage.SetDataBufferSWORD(first, 0);
    mMessage.SetDataBufferSWORD(second, 2);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::UpdateGRMeter(UBYTE strip, SWORD reduction)
{
    if (strip >= mNumberOfStrips)
        return;
    PrepareOwnParameterMessage(UWORD(P_GR_METER + strip), 3);
    mMessage.SetDataBufferSWORD(reduction, 0);
    mMessage.SetDataBufferUBYTE(0, 2);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::UpdatePrePostMode(UBYTE strip, eChannelStripShiftMode mode)
{
    SendStripByte(P_PRE_POST_MODE, strip, UBYTE(mode));
}

void cBankSwitcher::UpdateMixAssignMode(UBYTE strip, eChannelStripShiftMode mode)
{
    SendStripByte(P_MIX_ASSIGN_MODE, strip, UBYTE(mode));
}

void cBankSwitcher::UpdateLowerDisplayType(UBYTE strip, eLowerDisplayType type)
{
    SendStripByte(P_LOWER_DISPLAY, strip, UBYTE(type));
}

void cBankSwitcher::UpdateColour(UBYTE strip, eLCDBacklightColours colour)
{
    SendStripByte(P_COLOUR, strip, UBYTE(colour));
}

void cBankSwitcher::UpdateRotaryColour(UBYTE strip, eRGBLEDColours colour)
{
    SendStripByte(P_ROTARY_COLOUR, strip, UBYTE(colour));
}

void cBankSwitcher::UpdateRotaryType(UBYTE strip, eChannelRotaryType type)
{
    // The rotary types have slots for the first twelve strips only.
    if (strip < mNumberOfStrips && strip < P_SPILL_SHOWN - P_ROTARY_TYPE)
        SendByte(UWORD(P_ROTARY_TYPE + strip), UBYTE(type));
}
