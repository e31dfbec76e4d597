#include "Surface/Core/BankSwitching/BankSwitcherManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/BankSwitching/BankSwitchingConstants.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/SurfaceChannelColours.h"
#include "Surface/Core/BankSwitching/SurfaceFollowPanSettings.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"

#include <cstdio>

namespace {

using BankSwitching::kMeteringRepeater;

constexpr const char* kMainMeterLeft = "Control Surface Main Meter Left";
constexpr const char* kMainMeterRight = "Control Surface Main Meter Right";
constexpr const char* kPAFLLED = "Control Surface PAFL LED";
constexpr UWORD kMainMeterPair = 0x1001;
constexpr UWORD kPAFLMetersBeyondBuses = 0x1DBC;
constexpr UWORD kPAFL0MeterLeft = 0x16C6;
constexpr UWORD kPAFL1MeterLeft = 0x16D6;
constexpr UWORD kPAFLMixMeters = 0x15C6;
constexpr UWORD kPAFLActive = 0x118A;
constexpr UWORD kChannelSelectorPAFL = 0x1091;
constexpr UWORD kHeadphoneSource = 0x1148;

} // namespace

cBankSwitcherManager::cBankSwitcherManager(const cStageBoxDiscoveryObjectBase& rackDiscovery,
                                           cSwitchLEDUSBDriver* switchLEDDriver,
                                           const std::vector<cDisplayADriver*>& displays,
                                           const cSurfaceHardwareDiscoveryBase& hardware,
                                           const cQSnakeStatusManager* surfaceStatus,
                                           const cQSnakeStatusManager* rackStatus,
                                           const cQSnakeStatusManager* const surfacePortStatus[2],
                                           const cQSnakeStatusManager* const rackPortStatus[3],
                                           cNonVolatileStorageManager& storage)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mStageBoxDiscovery(rackDiscovery)
    , mSwitchLEDDriver(switchLEDDriver)
{
    if (mSwitchLEDDriver != nullptr) {
        const std::vector<std::string>& names = mSwitchLEDDriver->GetElementNames();
        mSurfaceElements.insert(names.begin(), names.end());
    }
    AllocateSettings(storage);
    mSurfaceChannels = std::make_unique<cSurfaceChannels>(this, &mStageBoxDiscovery, &storage, GetPAFLNumber(),
                                                          surfaceStatus, rackStatus, surfacePortStatus,
                                                          rackPortStatus);
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        const eBank bank = eBank(b);
        const char* name = hardware.GetBankSwitcherName(bank);
        mBankSwitchers[b] = std::make_unique<cBankSwitcher>(
            name, *this, mSwitchLEDDriver, bank, displays, storage, hardware.GetNumberOfStripsForBank(bank),
            hardware.GetStripOffsetForBank(bank), kNumberOfLayers, *mSurfaceChannels);
        mBankSwitchers[b]->SetGEQSurface(hardware.GetUnitType());
    }
    ComputeMixCounts();
    std::vector<cBankSwitcherSpillInterface*> banks;
    for (const std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        banks.push_back(bank.get());
    mSpillManager = std::make_unique<cSpillManager>(mSpillSettings, *this, banks, *mSurfaceChannels);
    mFollowPanSettings = std::make_unique<cSurfaceFollowPanSettings>();
    CopyPAFLLinksToBanks();
    CreateAssignments();
    LinkPAFLActiveLED(0);
    LinkPAFLMeters(0);
}

cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
    mSpillManager.reset();
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank.reset();
    mSurfaceChannels.reset();
    mChannelColours.reset();
    mFollowPanSettings.reset();
}

std::string cBankSwitcherManager::GetRackPrefix() const
{
    return mStageBoxDiscovery.GetUnitPrefix();
}

bool cBankSwitcherManager::HasSurfaceElement(const char* name) const
{
    return mSwitchLEDDriver == nullptr || mSurfaceElements.count(name) != 0;
}

cBankSwitcher* cBankSwitcherManager::GetBankSwitcher(eBank bank) const
{
    return bank < NUMBER_OF_BANKS ? mBankSwitchers[bank].get() : nullptr;
}

void cBankSwitcherManager::ComputeMixCounts()
{
    const sMixerConfigurationSettings& mixer = mStageBoxDiscovery.GetMixerConfiguration();
    mMixesBeforeMatrices = UBYTE(mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
                                 2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends +
                                      mixer.mNumberOfStereoAuxes) +
                                 mixer.GetNumberOfMainMixChannels());
    mPAFLBusCount = mixer.mNumberOfPAFLs;
}

// --- Links -----------------------------------------------------------------------------------

void cBankSwitcherManager::CreateAssignments()
{
    const auto fromSurface = [this](const char* element, UWORD parameter) {
        if (HasSurfaceElement(element))
            CreateAssignmentsUtility(element, PARAMETER_BASE, GetName(), parameter, false, 0, 0);
    };
    const auto bothWays = [this](UWORD parameter, const char* element) {
        if (HasSurfaceElement(element))
            CreateAssignmentsUtility(GetName(), parameter, element, PARAMETER_BASE, true, 0, 1);
    };
    fromSurface("Control Surface GEQ Fader Flip Switch", P_GEQ_FADER_FLIP);
    fromSurface("Control Surface Home Switch", P_HOME);
    bothWays(P_STRIP_VIEW_MODE, "Control Surface View Switch Manager");
    bothWays(P_ROTARY_FUNCTION, "Control Surface Encoder Function Switch Manager");
    const std::string prefix = GetRackPrefix();
    char selector[sParameterLinkingCommand::kPathSize];
    std::snprintf(selector, sizeof(selector), "%sControl Surface Channel Selector %02d", prefix.c_str(),
                  mStageBoxDiscovery.GetChannelSelectorInstanceNumber() + 1);
    CreateAssignmentsUtility(GetName(), P_PAFL_NUMBER, selector, kChannelSelectorPAFL, false, 0, 1);
    CreateAssignmentsUtility(GetName(), P_HEADPHONE_SOURCE, (prefix + "Channel Mapper").c_str(), kHeadphoneSource,
                             false, 0, 1);
    CreateAssignmentsUtility((prefix + "Follow Pan Settings").c_str(), PARAMETER_BASE,
                             cSurfaceFollowPanSettings::kObjectName, PARAMETER_BASE, false, 0, 1);
}

void cBankSwitcherManager::LinkPAFLActiveLED(UBYTE remove)
{
    if (!HasSurfaceElement(kPAFLLED))
        return;
    CreateAssignmentsUtility((GetRackPrefix() + "DCA Levels and Mutes").c_str(), UWORD(kPAFLActive + GetPAFLNumber()),
                             kPAFLLED, PARAMETER_BASE, false, remove, 1);
}

void cBankSwitcherManager::LinkPAFLMeters(UBYTE remove)
{
    const UBYTE pafl = GetPAFLNumber();
    UWORD left = 0;
    UWORD right = 0;
    if (pafl >= mPAFLBusCount) {
        left = right = kPAFLMetersBeyondBuses;
    } else if (pafl == 0) {
        left = kPAFL0MeterLeft;
        right = UWORD(left + 1);
    } else if (pafl == 1) {
        left = kPAFL1MeterLeft;
        right = UWORD(left + 1);
    } else {
        left = UWORD(kPAFLMixMeters + mMixesBeforeMatrices + 2 * pafl);
        right = UWORD(left + 1);
    }
    if (HasSurfaceElement(kMainMeterLeft))
        CreateAssignmentsUtility(kMeteringRepeater, left, kMainMeterLeft, kMainMeterPair, false, remove, 0);
    if (HasSurfaceElement(kMainMeterRight))
        CreateAssignmentsUtility(kMeteringRepeater, right, kMainMeterRight, kMainMeterPair, false, remove, 0);
}

void cBankSwitcherManager::SetPAFLNumber(const cKVNetMessage& message)
{
    LinkPAFLActiveLED(1);
    LinkPAFLMeters(1);
    mPAFLNumber.Set(message.GetDataBufferUBYTE(0));
    LinkPAFLActiveLED(0);
    LinkPAFLMeters(0);
    PAFLNumberChanged();
    InformOtherObjects(message);
}

void cBankSwitcherManager::PAFLNumberChanged()
{
    mSurfaceChannels->PAFLNumberChanged(GetPAFLNumber());
    ChangeSurfaceHeadphoneSource();
}

void cBankSwitcherManager::ChangeSurfaceHeadphoneSource()
{
    SendBytes(P_HEADPHONE_SOURCE, {0, GetPAFLNumber()});
}

// --- Life ------------------------------------------------------------------------------------

void cBankSwitcherManager::InitialEnquiryComplete(cVexaChannelMapperDiscovery* channelMapper)
{
    mChannelMapper = channelMapper;
    mChannelColours = std::make_unique<cSurfaceChannelColours>(*this, mStageBoxDiscovery);
    mSelectedChannel = mSurfaceChannels->GetUnusedStrip();
    mSurfaceChannels->InitialEnquiryComplete();
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->InitialEnquiryComplete();
    AssignDefaultMixChannel();
    SelectDefaultMixChannel();
    SelectChannel(mSurfaceChannels->GetUnusedStrip());
}

void cBankSwitcherManager::AssignDefaultMixChannel()
{
    const bool mains = mStageBoxDiscovery.GetMixerConfiguration().GetNumberOfMainMixChannels() != 0;
    mDefaultMix = sSelectedMix{mains ? CST_MAIN : CST_NONE, 0, 0};
}

void cBankSwitcherManager::NewInputConfiguration()
{
    mSpillManager->Unspill();
    mSurfaceChannels->NewInputConfiguration();
    // The old strip objects are gone: nothing may point at them any more.
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->ClearChannels();
    SelectDefaultMixChannel();
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->NewInputConfiguration();
    SelectChannel(mSurfaceChannels->GetUnusedStrip());
}

void cBankSwitcherManager::NewMixerConfiguration(bool showRecalling)
{
    mSpillManager->Unspill();
    mSurfaceChannels->NewMixerConfiguration(showRecalling);
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->ClearChannels();
    AssignDefaultMixChannel();
    SelectDefaultMixChannel();
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->NewMixerConfiguration();
    SelectChannel(mSurfaceChannels->GetUnusedStrip());
    LinkPAFLMeters(1);
    ComputeMixCounts();
    LinkPAFLMeters(0);
}

void cBankSwitcherManager::ShowRecalling()
{
    mSurfaceChannels->ShowRecalling();
    // A recall that keeps the layout keeps the strips, but every screen lets go of its selection
    // for it, as one that changes the layout does here: a channel kept selected would leave its
    // Sel key lit under "Sel: -", and the next press would only put it out.
    ClearChannelSelect();
}

// --- Selection -------------------------------------------------------------------------------

void cBankSwitcherManager::SelectChannel(cChannelStripControl* strip)
{
    if (strip == nullptr) {
        DebugErrTrace(TRACE_HERE, "Attempt to select non-existant channel");
        return;
    }
    mSelectedChannel = strip;
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->OnSelectedChannel(strip);
    InformOthersOfSelectedChannel();
}

void cBankSwitcherManager::InformOthersOfSelectedChannel()
{
    if (mSelectedChannel == nullptr)
        return;
    SendBytes(P_SELECTED_CHANNEL, {UBYTE(mSelectedChannel->GetType()), mSelectedChannel->GetNumber(),
                                   mSelectedChannel->GetRackChannel2()});
}

void cBankSwitcherManager::ClearChannelSelect()
{
    SelectChannel(mSurfaceChannels->GetUnusedStrip());
}

void cBankSwitcherManager::StripSelected(UBYTE strip, eBank bank, UBYTE layer)
{
    mSelectedStripPosition.mIndex.Set(strip);
    mSelectedStripPosition.mBank.Set(bank);
    mSelectedLayer = layer;
    SendBytes(P_STRIP_SELECTED, {strip, UBYTE(bank), layer});
}

void cBankSwitcherManager::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index, eBank bank,
                                            UBYTE layer, UBYTE strip)
{
    if (type == CST_DCA) {
        mSpillManager->SetPreviousSpillEligibleMixSource(bank, layer, strip, type, number);
        if (IsSpillModeActive()) {
            mSpillManager->ToggleSpill(bank, layer, strip, type, number);
            if (bank < NUMBER_OF_BANKS)
                mBankSwitchers[bank]->UpdateMixSwitch(strip, false);
            return;
        }
    }
    mSelectedMix = sSelectedMix{type, number, index};
    mSurfaceChannels->SelectMixChannel(type, number, index);
    SendBytes(P_SELECTED_MIX, {UBYTE(type), number, index});
}

void cBankSwitcherManager::SelectDefaultMixChannel()
{
    SelectMixChannel(mDefaultMix.mType, mDefaultMix.mNumber, mDefaultMix.mIndex, eBank(3), 0, 0);
}

void cBankSwitcherManager::HomeKeyPresssed()
{
    mSpillManager->Unspill();
    SelectDefaultMixChannel();
    SelectChannel(mSurfaceChannels->GetUnusedStrip());
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->SetCurrentLayer(0);
}

void cBankSwitcherManager::PackSpillChannelMessage(cKVNetMessage& message) const
{
    if (message.GetLength() != 2) {
        DebugErrTrace(TRACE_HERE, "Message length problem");
        return;
    }
    const cSpillManager::sSpillSource& source = mSpillManager->GetSpillSource();
    message.SetDataBufferUBYTE(UBYTE(source.mType), 0);
    message.SetDataBufferUBYTE(source.mNumber, 1);
}

void cBankSwitcherManager::SendSpillChannelMessage()
{
    PrepareOwnParameterMessage(P_SPILL_CHANNEL, 2);
    PackSpillChannelMessage(mMessage);
    InformOtherObjects(mMessage);
}

// --- What the strips read --------------------------------------------------------------------

eLCDBacklightColours cBankSwitcherManager::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    return mChannelColours != nullptr ? mChannelColours->GetChannelColour(type, number) : LCD_BACKLIGHT_UNLIT;
}

void cBankSwitcherManager::UpdateChannelColours()
{
    mSurfaceChannels->ChannelColoursChanged();
}

void cBankSwitcherManager::InformDCAAssign(UBYTE dca)
{
    if (mSpillManager != nullptr)
        mSpillManager->InformDCAAssign(dca);
}

void cBankSwitcherManager::StripPeakingChanged(bool peaking)
{
    if (!peaking && mPeakingStrips == 0) {
        DebugErrTrace(TRACE_HERE, "A strip's peak went off with none counted on");
        return;
    }
    mPeakingStrips += peaking ? 1 : -1;
}

bool cBankSwitcherManager::IsMixNumberFollowPanOn(UBYTE mixNumber) const
{
    const sMixerConfigurationSettings& mixer = mStageBoxDiscovery.GetMixerConfiguration();
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetSettings()) {
        if (mixer.GetNumberOfMixChannel(setting.mChannelStripKey) == mixNumber)
            return setting.mFollow;
    }
    return false;
}

// --- Forwarders ------------------------------------------------------------------------------

void cBankSwitcherManager::NewIPChannelPatch()
{
    mSurfaceChannels->NewIPChannelPatch();
    mSurfaceChannels->ViewChanged();
}

void cBankSwitcherManager::NewOutputPatch()
{
    mSurfaceChannels->NewOutputPatch();
    mSurfaceChannels->ViewChanged();
}

void cBankSwitcherManager::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    mSurfaceChannels->LinkExternalInput(mixNumber, remove);
}

void cBankSwitcherManager::UpdateSurfaceToNewLayer()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->UpdateSurfaceToNewLayer();
}

void cBankSwitcherManager::ReloadAllStrips()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->ReloadStrips();
}

void cBankSwitcherManager::ResetFreezeInLayers()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->ResetFreezeInLayers();
}

void cBankSwitcherManager::ViewChanged()
{
    mSurfaceChannels->ViewChanged();
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->ViewChanged();
}

void cBankSwitcherManager::NoSendsOnFadersChanged()
{
    mSurfaceChannels->NoSendsOnFadersChanged();
}

void cBankSwitcherManager::FreezeAssignOff()
{
    mSurfaceChannels->FreezeAssignOff();
}

void cBankSwitcherManager::SceneSafeAssignChanged(bool on)
{
    mSceneSafeAssignMode = on;
    mSurfaceChannels->SceneSafeAssignChanged();
}

void cBankSwitcherManager::TalkbackAssignChanged(bool on)
{
    mTalkbackAssignMode = on;
    mSurfaceChannels->TalkbackAssignChanged();
}

void cBankSwitcherManager::VisibleChannelStripSettingsUpdated(eBank bank)
{
    if (mSpillManager != nullptr)
        mSpillManager->VisibleChannelStripSettingsUpdated();
}

void cBankSwitcherManager::CopyPAFLLinksToBanks()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers) {
        bank->SetPAFLToSel(GetLinkPAFLToSel());
        bank->SetInputPAFLToMix(GetLinkInputPAFLToMix());
        bank->SetMixPAFLToMix(GetLinkMixPAFLToMix());
    }
}

void cBankSwitcherManager::LinkPAFLToSel(bool on)
{
    mLinkPAFLToSel.Set(BoolToUBYTE(on));
    CopyPAFLLinksToBanks();
}

void cBankSwitcherManager::LinkInputPAFLToMix(bool on)
{
    mLinkInputPAFLToMix.Set(BoolToUBYTE(on));
    CopyPAFLLinksToBanks();
}

void cBankSwitcherManager::LinkMixPAFLToMix(bool on)
{
    mLinkMixPAFLToMix.Set(BoolToUBYTE(on));
    CopyPAFLLinksToBanks();
}

void cBankSwitcherManager::UpdateBankSwitcherLinkPAFLToSel()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->SetPAFLToSel(GetLinkPAFLToSel());
}

void cBankSwitcherManager::UpdateBankSwitcherLinkInputPAFLToMix()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->SetInputPAFLToMix(GetLinkInputPAFLToMix());
}

void cBankSwitcherManager::UpdateBankSwitcherLinkMixPAFLToMix()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->SetMixPAFLToMix(GetLinkMixPAFLToMix());
}

void cBankSwitcherManager::ShowNotificationMessage(eNotification code)
{
    PrepareOwnParameterMessage(P_SHOW_NOTIFICATION, 2);
    mMessage.SetDataBufferUWORD(code, 0);
    InformOtherObjects(mMessage);
}

void cBankSwitcherManager::HideNotificationMessage()
{
    PrepareOwnParameterMessage(P_HIDE_NOTIFICATION, 0);
    InformOtherObjects(mMessage);
}

void cBankSwitcherManager::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b)
        mBankSwitchers[b]->SetRecallSafe(filter.mOther.mStripAssigns[b]);
    mSurfaceChannels->SetRecallFilters(filter);
}

// --- Layers ----------------------------------------------------------------------------------

bool cBankSwitcherManager::LayerLinked(eBank bank, bool spill) const
{
    if (bank >= NUMBER_OF_BANKS)
        return false;
    return spill ? mSpillManager->BankIsCurrentSpillBank(bank) : GetLayerLink(bank);
}

void cBankSwitcherManager::BankLayerChanged(eBank bank)
{
    if (bank >= NUMBER_OF_BANKS)
        return;
    const bool spill = mSpillManager->BankIsCurrentSpillBank(bank);
    if (!spill && !GetLayerLink(bank))
        return;
    const UBYTE layer = mBankSwitchers[bank]->GetCurrentLayer();
    for (UBYTE other = 0; other < NUMBER_OF_BANKS; ++other) {
        if (other != bank && LayerLinked(eBank(other), spill))
            mBankSwitchers[other]->SetCurrentLayer(layer, spill);
    }
}

void cBankSwitcherManager::UpdateLinkedLayers()
{
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        if (GetLayerLink(eBank(b)) && !mBankSwitchers[b]->IsSpillShown()) {
            BankLayerChanged(eBank(b));
            break;
        }
    }
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
        if (mSpillManager->BankIsCurrentSpillBank(eBank(b))) {
            BankLayerChanged(eBank(b));
            break;
        }
    }
}

void cBankSwitcherManager::FlipFaderGEQ()
{
    if (!cSurfaceUserAccess::HasPermission(cSurfaceUserAccess::PERMISSION_GEQ)) {
        cSurfaceUserAccess::Refused();
        return;
    }
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->FlipFaderGEQ();
    UpdateLinkedLayers();
}

void cBankSwitcherManager::CreateGEQAssignments()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->CreateGEQAssignments();
}

void cBankSwitcherManager::CancelFlipFaderGEQ()
{
    for (std::unique_ptr<cBankSwitcher>& bank : mBankSwitchers)
        bank->CancelFaderGEQ();
    UpdateLinkedLayers();
}

// --- Sending ---------------------------------------------------------------------------------

void cBankSwitcherManager::SendByte(UWORD method, UBYTE value)
{
    SendBytes(method, {value});
}

void cBankSwitcherManager::SendBytes(UWORD method, std::initializer_list<UBYTE> bytes)
{
    PrepareOwnParameterMessage(method, UWORD(bytes.size()));
    int offset = 0;
    for (UBYTE byte : bytes)
        mMessage.SetDataBufferUBYTE(byte, offset++);
    InformOtherObjects(mMessage);
}
