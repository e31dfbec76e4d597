#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManagerInterface.h"
#include "Surface/Core/BankSwitching/SpillManager.h"
#include "Surface/Core/BankSwitching/StoredValue.h"
#include "Surface/Core/BankSwitching/SurfaceChannelColours.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class cBankSwitcher;
class cChannelStripControl;
class cDisplayADriver;
class cNonVolatileStorageManager;
class cQSnakeStatusManager;
class cStageBoxDiscoveryObjectBase;
class cSurfaceChannels;
class cSurfaceFollowPanSettings;
class cSurfaceSceneSafesOrRecallFilter;
class cSwitchLEDUSBDriver;
class cVexaChannelMapperDiscovery;

// "Bank Switcher Manager": the owner of the surface's strip model. It creates the surface
// channels, the three bank switchers, the spill and the surface's follow-pan settings; holds the
// surface-wide settings the strips and banks read (custom rotaries, rotary function, view mode,
// PAFL bus and the PAFL links, layer links, spills, value texts, sends on faders); knows the
// selected channel and mix; moves linked banks' layers together; and keeps the settings in
// non-volatile storage and in the surface scene record. The touch screen and the surface's mode
// keys reach it through its parameters. Runs on the syscall thread.
class cBankSwitcherManager : public cNetObject,
                             public cBankSwitcherManagerInterface
{
public:
    static constexpr const char* kObjectName = "Bank Switcher Manager";
    static constexpr UWORD kNumberOfParameters = 33;
    static constexpr UWORD kStartSentinel = 0xA21F;
    static constexpr UWORD kEndSentinel = 0xF8AD;
    static constexpr UBYTE kSceneRecordVersion = 3;
    static constexpr UBYTE kNumberOfLayers = 6;

    enum eParameter : UWORD {
        P_PASS_THROUGH = 0x1000,
        P_LINK_PAFL_TO_SEL = 0x1001,
        P_LINK_INPUT_PAFL_TO_MIX = 0x1002,
        P_LINK_MIX_PAFL_TO_MIX = 0x1003,
        P_GEQ_FADER_FLIP = 0x1004,
        P_SELECTED_CHANNEL = 0x1005,
        P_SELECTED_MIX = 0x1006,
        P_RESET_FREEZE_IN_LAYERS = 0x1007,
        P_SHOW_PEAK_BAND = 0x1008,
        P_STRIP_VIEW_MODE = 0x100A,
        P_IGNORED = 0x100B,
        P_ROTARY_FUNCTION = 0x100C,
        P_CUSTOM_ROTARY = 0x100D, // + rotary 0 to 3
        P_DISPLAY_PARAMETER_VALUES = 0x1011,
        P_LAYER_LINKS = 0x1012,
        P_NO_SENDS_ON_FADERS = 0x1013,
        P_STRIP_SELECTED = 0x1014,
        P_PAFL_NUMBER = 0x1015,
        P_HOME = 0x1016,
        P_HEADPHONE_SOURCE = 0x1017,
        P_SPILL_MODE = 0x1018,
        P_SPILL_ORDER = 0x1019,
        P_SPILL_LAYOUT = 0x101A,
        P_SPILL_BANK = 0x101B, // + bank 0 to 2
        P_SPILL_CHANNEL = 0x101E,
        P_SHOW_NOTIFICATION = 0x101F,
        P_HIDE_NOTIFICATION = 0x1020,
    };

    // The codes of the notifications the touch screen shows.
    enum eNotification : UWORD {
        NOTIFICATION_RESET_FREEZE = 0,
        NOTIFICATION_FREEZE_STRIP = 1,
        NOTIFICATION_SCENE_SAFE = 2,
        NOTIFICATION_FOLLOW_PAN = 3,
    };

    // The expander status managers may be null; they are handed to the surface channels.
    cBankSwitcherManager(const cStageBoxDiscoveryObjectBase& rackDiscovery, cSwitchLEDUSBDriver* switchLEDDriver,
                         const std::vector<cDisplayADriver*>& displays, const cSurfaceHardwareDiscoveryBase& hardware,
                         const cQSnakeStatusManager* surfaceStatus, const cQSnakeStatusManager* rackStatus,
                         const cQSnakeStatusManager* const surfacePortStatus[2],
                         const cQSnakeStatusManager* const rackPortStatus[3], cNonVolatileStorageManager& storage);
    ~cBankSwitcherManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // --- Life and configuration ---------------------------------------------------------------
    // The rack is known: the colours, the strips, the banks and the first selections.
    void InitialEnquiryComplete(cVexaChannelMapperDiscovery* channelMapper);
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRecalling);
    void AssignDefaultMixChannel();
    // A show recall that keeps the mixer layout: no channel stays selected.
    void ShowRecalling();

    // --- Selection ----------------------------------------------------------------------------
    void SelectChannel(cChannelStripControl* strip);
    void InformOthersOfSelectedChannel();
    void ClearChannelSelect();
    void StripSelected(UBYTE strip, eBank bank, UBYTE layer);
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index, eBank bank, UBYTE layer, UBYTE strip);
    cChannelStripControl* GetSelectedChannel() const { return mSelectedChannel; }
    void HomeKeyPresssed();

    // --- cBankSwitcherManagerInterface --------------------------------------------------------
    void SelectDefaultMixChannel() override;
    eChannelStripType GetCurrentMixChannelType() const override { return mSelectedMix.mType; }
    void SendSpillChannelMessage() override;
    void PackSpillChannelMessage(cKVNetMessage& message) const;

    // --- What the strips read and tell ---------------------------------------------------------
    // "Display Parameter Values On LCD": value texts are shown for a moment while they change.
    bool GetDisplayParameterValues() const { return mDisplayParameterValues.Get() != 0; }
    eStripViewMode GetStripViewMode() const { return eStripViewMode(mStripViewMode.Get()); }
    eChannelRotaryFunction GetRotaryFunction() const { return eChannelRotaryFunction(mRotaryFunction.Get()); }
    // Out of range: traced, and mode 0, the empty key, colour 0.
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId rotary) const;
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId rotary) const;
    eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId rotary) const;
    // The current rotary function is that custom rotary's.
    bool IsCustomRotarySelected(eCustomRotaryId rotary) const;
    bool GetSceneSafeAssignMode() const { return mSceneSafeAssignMode; }
    bool GetTalkbackAssignMode() const { return mTalkbackAssignMode; }
    eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const;
    // A strip joined or left DCA dca (0 to 23).
    void InformDCAAssign(UBYTE dca);
    // A strip object's peak flag went on or off. While no strip peaks no layer of any bank does,
    // and the banks' tick need not look at their positions.
    void StripPeakingChanged(bool peaking);
    int GetPeakingStripCount() const { return mPeakingStrips; }

    // --- What the channel mapper mirror tells -------------------------------------------------
    cSurfaceChannels* GetSurfaceChannels() const { return mSurfaceChannels.get(); }
    void NewIPChannelPatch();
    void NewLocalOutputPatch() { NewOutputPatch(); }
    void NewVLXOutputPatch() { NewOutputPatch(); }
    void NewQSnake1OutputPatch() { NewOutputPatch(); }
    void NewQSnake2OutputPatch() { NewOutputPatch(); }
    void NewAuvoOutputPatch() { NewOutputPatch(); }
    void ChangeSurfaceHeadphoneSource();
    // remove 1 before and 0 after a change of the mix's external input.
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);

    // --- Settings -----------------------------------------------------------------------------
    static eChannelRotaryFunction GetRotaryFunctionFromCustomID(eCustomRotaryId rotary);
    static eCustomRotaryId GetCustomIDFromRotaryFunction(eChannelRotaryFunction function);
    void SendCustomRotaryModeMessage(cKVNetMessage& message, eCustomRotaryId rotary) const;
    void NewCustomRotaryModeMessage(const cKVNetMessage& message, eCustomRotaryId rotary);
    // The channel colours changed: the strips that show another channel's colour show it again.
    void UpdateChannelColours();
    // The pan of a send into that mix follows the main pan and may not be turned.
    bool IsMixNumberFollowPanOn(UBYTE mixNumber) const;
    // Tells the user that a pan change was refused because the mix follows the main pan.
    void NotifyFollowPanRefused() { ShowNotificationMessage(NOTIFICATION_FOLLOW_PAN); }
    bool GetShowPeakBand() const { return mShowPeakBand.Get() != 0; }
    // "No Sends On Faders": the faders keep the channel levels whatever mix is selected.
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders.Get() != 0; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber.Get(); }
    bool GetLayerLink(eBank bank) const { return bank < NUMBER_OF_BANKS && mLayerLinks[bank].Get() != 0; }
    bool GetLinkPAFLToSel() const { return mLinkPAFLToSel.Get() != 0; }
    bool GetLinkInputPAFLToMix() const { return mLinkInputPAFLToMix.Get() != 0; }
    bool GetLinkMixPAFLToMix() const { return mLinkMixPAFLToMix.Get() != 0; }
    const sSpillSettings& GetSpillSettings() const { return mSpillSettings; }

    // --- Forwarders ---------------------------------------------------------------------------
    void UpdateSurfaceToNewLayer();
    void ReloadAllStrips();
    void ResetFreezeInLayers();
    void ViewChanged();
    void NoSendsOnFadersChanged();
    void FreezeAssignOff();
    void SceneSafeAssignChanged(bool on);
    void TalkbackAssignChanged(bool on);
    void VisibleChannelStripSettingsUpdated(eBank bank);
    void LinkPAFLToSel(bool on);
    void LinkInputPAFLToMix(bool on);
    void LinkMixPAFLToMix(bool on);
    void UpdateBankSwitcherLinkPAFLToSel();
    void UpdateBankSwitcherLinkInputPAFLToMix();
    void UpdateBankSwitcherLinkMixPAFLToMix();
    void PAFLNumberChanged();
    void ShowNotificationMessage(eNotification code);
    void HideNotificationMessage();
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);

    // --- Layers -------------------------------------------------------------------------------
    bool LayerLinked(eBank bank, bool spill) const;
    void BankLayerChanged(eBank bank);
    void BankSwitcherLayerChanged(eBank bank) { BankLayerChanged(bank); }
    void UpdateLinkedLayers();
    void FlipFaderGEQ();
    void CancelFlipFaderGEQ();
    // The banks' GEQ bands follow the channel selector lite, once it exists.
    void CreateGEQAssignments();

    // --- What the banks ask -------------------------------------------------------------------
    cSpillManager& GetSpillManager() { return *mSpillManager; }
    const cStageBoxDiscoveryObjectBase* GetRackDiscovery() const { return &mStageBoxDiscovery; }
    std::string GetRackPrefix() const;
    // Whether the surface's switch and LED board has an element of that name. Links to an element
    // this surface model lacks are not asked for: each would stand aside unmade, with an error,
    // on every start.
    bool HasSurfaceElement(const char* name) const;
    cBankSwitcher* GetBankSwitcher(eBank bank) const;
    cSurfaceChannelColours* GetChannelColours() const { return mChannelColours.get(); }
    cSurfaceFollowPanSettings* GetFollowPanSettings() const { return mFollowPanSettings.get(); }

private:
    struct sSelectedMix
    {
        eChannelStripType mType = CST_NONE;
        UBYTE mNumber = 0;
        UBYTE mIndex = 0;
    };
    struct sCustomRotary
    {
        eCustomRotaryMode mMode;
        sChannelStripKey mKey;
        eRGBLEDColours mColour;
    };

    // --- Storage and settings (BankSwitcherManagerSettings.cpp) -------------------------------
    void AllocateSettings(cNonVolatileStorageManager& storage);
    void LoadDefaultSettings();
    sCustomRotary GetCustomRotary(UBYTE rotary) const;
    void SetCustomRotary(UBYTE rotary, const sCustomRotary& value);
    bool HandleSetting(const cKVNetMessage& message);
    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);
    void SetFlag(cStoredValue<UBYTE>& setting, bool on, UWORD parameter);
    void SetPAFLLink(UWORD parameter, bool on);
    void SetPAFLNumber(const cKVNetMessage& message);

    // --- Links and the rest (BankSwitcherManager.cpp) -----------------------------------------
    void CreateAssignments();
    void LinkPAFLMeters(UBYTE remove);
    void LinkPAFLActiveLED(UBYTE remove);
    void ComputeMixCounts();
    void NewOutputPatch();
    void CopyPAFLLinksToBanks();
    void SendByte(UWORD method, UBYTE value);
    void SendBytes(UWORD method, std::initializer_list<UBYTE> bytes);
    bool IsSpillModeActive() const { return mSpillSettings.mSpillModeActive.Get() != 0; }

    const cStageBoxDiscoveryObjectBase& mStageBoxDiscovery;
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    std::unordered_set<std::string> mSurfaceElements;
    cVexaChannelMapperDiscovery* mChannelMapper = nullptr;

    UWORD* mStartSentinel = nullptr;
    cStoredValue<UBYTE> mLinkPAFLToSel;
    cStoredValue<UBYTE> mLinkInputPAFLToMix;
    cStoredValue<UBYTE> mLinkMixPAFLToMix;
    cStoredValue<UBYTE> mPassThroughFlag;
    cStoredValue<UBYTE> mShowPeakBand;
    UBYTE* mCustomRotaries = nullptr;
    cStoredValue<UBYTE> mDisplayParameterValues;
    cStoredValue<ULONG> mRotaryFunction;
    cStoredValue<UBYTE> mLayerLinks[NUMBER_OF_BANKS];
    cStoredValue<UBYTE> mNoSendsOnFaders;
    cStoredValue<ULONG> mStripViewMode;
    cStoredValue<UBYTE> mPAFLNumber;
    // The strip index and bank of the last Sel press.
    struct sSelectedStripPosition
    {
        cStoredValue<UBYTE> mIndex;
        cStoredValue<ULONG> mBank;
    } mSelectedStripPosition;
    sSpillSettings mSpillSettings;
    UWORD* mEndSentinel = nullptr;

    std::unique_ptr<cSurfaceChannels> mSurfaceChannels;
    std::unique_ptr<cBankSwitcher> mBankSwitchers[NUMBER_OF_BANKS];
    std::unique_ptr<cSpillManager> mSpillManager;
    std::unique_ptr<cSurfaceFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cSurfaceChannelColours> mChannelColours;
    cChannelStripControl* mSelectedChannel = nullptr;
    UBYTE mSelectedLayer = 0;
    sSelectedMix mSelectedMix;
    sSelectedMix mDefaultMix;
    UBYTE mMixesBeforeMatrices = 0;
    UBYTE mPAFLBusCount = 0;
    bool mSceneSafeAssignMode = false;
    bool mTalkbackAssignMode = false;
    int mPeakingStrips = 0;
};
