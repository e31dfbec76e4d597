#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherSpillInterface.h"
#include "Surface/Core/BankSwitching/FaderGEQLayout.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <array>
#include <memory>
#include <vector>

class cBankSwitcherManager;
class cChannelListener;
class cChannelStripControl;
class cDisplayADriver;
class cNonVolatileStorageManager;
class cSurfaceChannels;
class cSwitchLEDUSBDriver;

// One fader bank of the surface: it decides which strip object each strip position of the bank
// shows and carries every event and display value between the surface's hardware objects and
// those strips. A position shows, in this order of precedence: the spill configuration of the
// spill layer while a spill is shown; the assignment of the layer it is frozen on; the
// assignment of the current layer; and the unused strip in place of an FX send or return whose
// FX is not short. Six layers of assignments (strip type and number per layer and position) are
// kept in non-volatile storage, sent to the touch screen and stored in surface scenes.
//
// Its parameters are blocks of 36 methods, one per possible strip of a bank (base + strip). The
// implementation is split by job: BankSwitcher.cpp (layers, assignments, freeze, spills, FX
// strips, what positions send), BankSwitcherControls.cpp (the links to the surface's objects and
// the handling of each control) and BankSwitcherRecords.cpp (scene records and late links).
// Runs on the syscall thread.
class cBankSwitcher : public cNetObject, public cBankSwitcherSpillInterface
{
public:
    static constexpr UWORD kNumberOfParameters = 1507;
    static constexpr UBYTE kMaximumStrips = 36;
    static constexpr UBYTE kMaximumLayers = 6;
    static constexpr UBYTE kNotFrozen = 255;
    static constexpr UBYTE kSceneRecordVersion = 1;
    static constexpr UWORD kStartSentinel = 0xC0ED;
    static constexpr UWORD kEndSentinel = 0xBABF;

    enum eParameter : UWORD {
        P_COPY_PASTE_SELECT = 0x1000,
        P_ASSIGNMENTS = 0x1001,
        P_IGNORED = 0x1002,
        P_COPY_PASTE_MIX = 0x1003,
        P_LAYER = 0x1004,
        P_GEQ_ON_FADERS = 0x1005,
        P_LAYER_KEY_PRESSED = 0x1006,
        P_LEFT_ASSIGN = 0x1007,
        P_MIDDLE_ASSIGN = 0x1008,
        P_LEFT_PRE_POST = 0x1009,
        P_MIDDLE_PRE_POST = 0x100A,
        P_TALK_ASSIGN = 0x100B,
        P_COPY = 0x100C,
        P_PASTE = 0x100D,
        P_RESET = 0x100E,
        P_FREEZE_IN_LAYERS = 0x100F,
        P_SAFES = 0x1010,
        P_FADER = 0x1011,
        P_MUTE = 0x1035,
        P_GAIN_ROTARY = 0x1059,
        P_GAIN_ROTARY_RANGE = 0x107D,
        P_PAN_ROTARY = 0x10A1,
        P_PAN_ROTARY_RANGE = 0x10C5,
        P_CUSTOM_ROTARY = 0x10E9,       // + 36 × rotary + strip
        P_SOR_ROTARY = 0x1179,
        P_CUSTOM_ROTARY_RANGE = 0x119D, // + 36 × rotary + strip
        P_SOR_ROTARY_RANGE = 0x122D,
        P_METER = 0x1251,
        P_GATE_ACTIVE = 0x1275,
        P_GR_METER = 0x1299,
        P_PAFL = 0x12BD,
        P_SELECT = 0x12E1,
        P_MIX = 0x1305,
        P_PRE_TOGGLE = 0x1329,
        P_PRE_ICON = 0x134D,
        P_PRE_POST_MODE = 0x1371,
        P_ON_TOGGLE = 0x1395,
        P_ON_ICON = 0x13B9,
        P_MIX_ASSIGN_MODE = 0x13DD,
        P_GEQ_BAND = 0x1401, // + band 0 to 27
        P_TALKBACK_RESET = 0x141F,
        P_FX_RETURN_SHORT = 0x1421, // + FX 0 to 15
        P_FX_SEND_SHORT = 0x1431,   // + FX 0 to 15
        P_RTA = 0x1441,
        P_DCA_MUTE = 0x1442,
        P_IN_DCA = 0x1466,
        P_SCENE_SAFE = 0x148A,
        P_FROZEN = 0x14AE,
        P_TEXT = 0x14D2,
        P_TOP_TEXT = 0x14F6,
        P_COLOUR = 0x151A,
        P_ROTARY_COLOUR = 0x153E,
        P_LAYER_PEAK = 0x1562, // + layer 0 to 5
        P_PEAKING = 0x1568,
        P_LOWER_DISPLAY = 0x158C,
        P_VISIBLE_ASSIGNMENTS = 0x15B0,
        P_ROTARY_TYPE = 0x15B1, // + strip, 12 slots
        P_SPILL_SHOWN = 0x15BD,
        P_SPILL_CONFIGURATION = 0x15BE,
        P_MIX_LED = 0x15BF,
    };

    // The display drivers in surface order, one per four strips; their count may be short.
    cBankSwitcher(const char* name, cBankSwitcherManager& manager, cSwitchLEDUSBDriver* switchLEDDriver, eBank bank,
                  const std::vector<cDisplayADriver*>& displays, cNonVolatileStorageManager& storage,
                  UBYTE numberOfStrips, UBYTE firstStrip, UBYTE numberOfLayers, cSurfaceChannels& channels);
    ~cBankSwitcher() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // --- Life and assignments -----------------------------------------------------------------
    // The rack is known: factory assignments when the storage was new, links, first showing.
    void InitialEnquiryComplete();
    void ResetChannelStripSettings();
    void InitialiseChannelStripSettings();
    // Resolves every entry to a strip object and shows the layer in effect.
    void ReloadStrips();
    // The strip objects are about to be rebuilt: every resolved entry is forgotten.
    void ClearChannels();
    void NewInputConfiguration() { ReloadStrips(); }
    void NewMixerConfiguration();
    void InformOtherObjectsOfChannelStripSettings();
    void InformOtherObjectsOfVisibleChannelStripSettings();
    void PackVisibleChannelStripSettingsMessage(cKVNetMessage& message) const;
    void PackChannelStripSpillSettings(cKVNetMessage& message) const;

    // --- cBankSwitcherSpillInterface ----------------------------------------------------------
    UBYTE GetNumberOfStrips() const override { return mNumberOfStrips; }
    std::vector<sStripConfig> GetStripConfigs() const override;
    void RemoveSpillConfig() override;
    void UseSpillConfig(const std::vector<sStripConfig>& config) override;
    void SetCurrentLayer(UBYTE layer) override;
    void SetCurrentLayer(UBYTE layer, bool spill);

    // --- Layers -------------------------------------------------------------------------------
    UBYTE GetCurrentLayer() const;
    bool IsSpillShown() const { return !mSpillConfig.empty(); }
    void CurrentLayerChanged(UBYTE layer);
    void CurrentLayerChanged(UBYTE layer, bool spill);
    void UpdateSurfaceToNewLayer();

    // --- Positions ----------------------------------------------------------------------------
    void ShowStrip(cChannelStripControl* strip, UBYTE index);
    void UpdateSelectButton(UBYTE index);
    void UpdateSelectButtons();
    void HideSelectButtons();
    void SetSelectButtonState(UBYTE index, bool on);
    void OnSelectedChannel(cChannelStripControl* strip);
    void HideAllStrips();
    void SetFreezeStrip(UBYTE index, bool on);
    void UnfreezeStrip(UBYTE index);
    void ResetFreezeAssign();
    void ResetFreezeInLayers();
    void FreezeAssignChanged();
    void OnFXShortReturn(UBYTE fx, bool isShort);
    void OnFXShortSend(UBYTE fx, bool isShort);
    void UpdateFXStripVisibleState(eChannelStripType type, UBYTE number);
    bool IsStripLongFXReturn(const cChannelStripControl* strip) const;
    bool IsStripLongFXSend(const cChannelStripControl* strip) const;
    // The fader law gain of the position's last fader position.
    UWORD GetCurrentFaderValue(UBYTE strip) const;
    void ViewChanged();
    void PrepostButton();
    // Nothing calls these and they do nothing: the channels are reset through the copy, paste
    // and reset manager, not from the bank switcher.
    void ResetButtonPressed() {}
    void ResetVexaSurfaceChannelstoStageBox() {}
    void SceneSafeAssignChanged();
    void ResetTalkBackAssign();
    // --- The selected channel's graphic EQ on the faders (BankSwitcherGEQ.cpp) ---------------
    // The surface model decides how the bands spread over the banks.
    void SetGEQSurface(eUnitType surface) { mGEQLayout = cFaderGEQLayout(surface, mBank); }
    bool IsGEQOnFaders() const { return mGEQPage != 0; }
    UBYTE GetGEQPage() const { return mGEQPage; }
    // The band the strip shows on the current page, 255 for none.
    UBYTE GetGEQIndex(UBYTE strip) const { return mGEQLayout.GetBand(mGEQPage, strip); }
    UWORD GetGEQGain(UBYTE band) const { return band < cFaderGEQLayout::kNumberOfBands ? mGEQGains[band] : 0; }
    void CreateGEQAssignments();
    // The next page, or back to the layer after the last; only with a bus selected and no
    // assign mode held.
    void FlipFaderGEQ();
    void FlipFaderGEQ2();
    void CancelFaderGEQ();
    void ShowNewGEQ();

    // --- What positions send ---------------------------------------------------------------------
    // Every value of a position goes out on the bank's parameter of that position (the strip
    // index within the bank), which the surface's hardware objects and the on-screen surface are
    // linked to.
    void UpdateMainFader(UBYTE strip, UWORD gain);
    void UpdateMainFaderRaw(UBYTE strip, UWORD position);
    void UpdateMainMute(UBYTE strip, bool on) { SendStripFlag(P_MUTE, strip, on); }
    void UpdateDCAMute(UBYTE strip, bool on) { SendStripFlag(P_DCA_MUTE, strip, on); }
    void UpdateDCAInGroup(UBYTE strip, bool on) { SendStripFlag(P_IN_DCA, strip, on); }
    void UpdateSafe(UBYTE strip, bool on) { SendStripFlag(P_SCENE_SAFE, strip, on); }
    void UpdateGateActiveLED(UBYTE strip, bool on) { SendStripFlag(P_GATE_ACTIVE, strip, on); }
    void UpdatePAFL(UBYTE strip, bool on) { SendStripFlag(P_PAFL, strip, on); }
    void UpdateMixSwitch(UBYTE strip, bool on) { SendStripFlag(P_MIX, strip, on); }
    void UpdateMixLED(UBYTE strip, bool on) { SendStripFlag(P_MIX_LED, strip, on); }
    void UpatePreIcon(UBYTE strip, bool on) { SendStripFlag(P_PRE_ICON, strip, on); }
    void UpdateMixAssignIcon(UBYTE strip, bool on) { SendStripFlag(P_ON_ICON, strip, on); }
    void UpdateStripPeaking(UBYTE strip, bool on) { SendStripFlag(P_PEAKING, strip, on); }
    void UpdateGainRotaryRange(UBYTE strip, UWORD lower, UWORD upper);
    void UpdatePanRotaryRange(UBYTE strip, UWORD lower, UWORD upper);
    void UpdateGainRotary(UBYTE strip, UWORD value) { SendStripWord(P_GAIN_ROTARY, strip, value); }
    void UpdatePanRotary(UBYTE strip, UWORD value) { SendStripWord(P_PAN_ROTARY, strip, value); }
    void UpdateSORRotary(UBYTE strip, UWORD value) { SendStripWord(P_SOR_ROTARY, strip, value); }
    void UpdateCustomRotaryValue(eCustomRotaryId rotary, UBYTE strip, UWORD value);
    void UpdateCustomRotaryRange(eCustomRotaryId rotary, UBYTE strip, UWORD lower, UWORD upper,
                                 bool levelType);
    void UpdateMeter(UBYTE strip, SWORD first, SWORD second);
    void UpdateGRMeter(UBYTE strip, SWORD reduction);
    void UpdatePrePostMode(UBYTE strip, eChannelStripShiftMode mode);
    void UpdateMixAssignMode(UBYTE strip, eChannelStripShiftMode mode);
    void UpdateStripText(UBYTE strip, const char* text) { SendStripText(P_TEXT, strip, text); }
    void UpdateStripTop1Text(UBYTE strip, const char* text) { SendStripText(P_TOP_TEXT, strip, text); }
    void UpdateLowerDisplayType(UBYTE strip, eLowerDisplayType type);
    void UpdateColour(UBYTE strip, eLCDBacklightColours colour);
    void UpdateRotaryColour(UBYTE strip, eRGBLEDColours colour);
    void UpdateRotaryType(UBYTE strip, eChannelRotaryType type);

    // --- Copies of the manager's settings and modes -------------------------------------------
    void SetPAFLToSel(bool on) { mPAFLToSel = on; }
    void SetInputPAFLToMix(bool on) { mInputPAFLToMix = on; }
    void SetMixPAFLToMix(bool on) { mMixPAFLToMix = on; }
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }

    eBank GetBank() const { return mBank; }
    UBYTE GetFirstStrip() const { return mFirstStrip; }
    cChannelListener* GetListener(UBYTE index) const;
    cChannelStripControl* GetShownStrip(UBYTE index) const;
    sStripConfig GetAssignment(UBYTE layer, UBYTE strip) const;
    UBYTE GetFreezeLayer(UBYTE strip) const;
    bool IsFrozen(UBYTE strip) const { return GetFreezeLayer(strip) != kNotFrozen; }
    UWORD GetFaderPosition(UBYTE strip) const { return strip < mNumberOfStrips ? mFaderPositions[strip] : 0; }
    bool GetSelectLED(UBYTE strip) const { return strip < mNumberOfStrips && mSelectLEDs[strip]; }
    bool IsFreezeAssignMode() const { return mFreezeAssignMode; }
    bool IsSceneSafeAssignMode() const { return mSceneSafeAssignMode; }
    bool IsTalkbackAssignMode() const { return mTalkbackAssignMode; }
    bool IsResetMode() const { return mResetMode; }

private:
    // --- Controls (BankSwitcherControls.cpp) --------------------------------------------------
    void CreateAssignments();
    // Queues a link to one of the surface's own objects, unless the surface lacks it.
    void LinkSurfaceObject(UWORD ownParameter, const char* object, UWORD objectParameter, bool fromObject, bool sync,
                           bool bothWays);
    bool HandleControl(const cKVNetMessage& message);
    bool HandleModeKey(UWORD method, bool on);
    void SurfaceFader(UBYTE strip, UWORD position);
    void SurfaceSelect(UBYTE strip, const cKVNetMessage& message);
    void SurfaceMix(UBYTE strip, const cKVNetMessage& message);
    void SurfacePAFL(UBYTE strip, bool on);
    // A strip's pre/post and on keys of the mix (0x1329 and 0x1395 + strip): a press toggles
    // the strip's send to the mix, given the routing permission.
    void PrepostSelectButton(UBYTE strip, bool pressed);
    void MixAssignButton(UBYTE strip, bool pressed);
    static bool MayChangeRouting();
    void TalkbackAssign(bool on);
    void FreezeAssignKey(bool on);
    void SafesKey(bool on);
    // Without the permission: reported, and the key's inverse sent back; false.
    bool CheckKeyPermission(UBYTE permission, UWORD method, UBYTE received);
    bool InCopyPasteResetMode() const { return mCopyMode || mPasteMode || mResetMode; }
    void SendStripKey(UWORD method, const cChannelStripControl* strip);

    // --- The graphic EQ (BankSwitcherGEQ.cpp) -------------------------------------------------
    void StartGEQFaders();
    void UpdateGEQFaders();
    void UpdateGEQFaderDisplay(UBYTE strip);
    bool IsGEQMasterPosition(UBYTE strip) const;
    void ShowGEQMaster();
    // A fader or Sel event of a band position; false for the master position.
    bool GEQSurfaceFader(UBYTE strip, UWORD position);
    bool GEQSurfaceSelect(UBYTE strip);
    void ShowGEQGainText(UBYTE strip, UBYTE band);
    void SetGEQSelectLED(UBYTE strip, bool on);
    void StageBoxGEQFader(const cKVNetMessage& message);
    void SetRTAMeters(const cKVNetMessage& message);
    // The GEQ follows the selected channel, or ends when it is no bus.
    void GEQSelectedChannelChanged();

    // --- Records (BankSwitcherRecords.cpp) ----------------------------------------------------
    void GetStatus(const cKVNetMessage& request);
    void PackStatus(cKVNetMessage& message) const;
    void SetStatus(const cKVNetMessage& message);
    void SetTrackingChanges(const cKVNetMessage& message);
    void UpdateCurrentStore(const cKVNetMessage& request);
    void SetChannelStripSettings(const cKVNetMessage& message);
    void RefreshAfterAssignmentChange();

    // --- Sending ------------------------------------------------------------------------------
    void SendByte(UWORD method, UBYTE value);
    void SendWord(UWORD method, UWORD value);
    // Strips beyond the bank are left out.
    void SendStripByte(UWORD base, UBYTE strip, UBYTE value);
    void SendStripFlag(UWORD base, UBYTE strip, bool on);
    void SendStripWord(UWORD base, UBYTE strip, UWORD value);
    void SendStripRange(UWORD method, UWORD lower, UWORD upper, UBYTE levelType);
    void SendStripText(UWORD base, UBYTE strip, const char* text);
    void SendLayer();
    void PackAssignments(cKVNetMessage& message) const;
    // Some position of the layer holds a strip, not a long FX strip, whose peak is on.
    bool IsLayerPeaking(UBYTE layer) const;
    // The layer's peak flag goes out only when it differs from the last one sent: its peers hear
    // every change, and one linked later hears the flag as it links (AnswerNewPeakLink).
    void SendLayerPeak(UBYTE layer, bool peaking);
    // A link to a layer's peak, synchronised or not, gets the last flag sent: sent on every tick,
    // the flag reached a peer linked at any time within a tick.
    void AnswerNewPeakLink(const cKVNetMessage& request, SLONG linksBefore);
    void SendLayerPeakTo(UWORD connectionId, UWORD handle, UWORD destinationMethod, UBYTE layer);

    // --- Storage ------------------------------------------------------------------------------
    void SetAssignment(size_t entry, const sStripConfig& config);
    sStripConfig GetAssignmentEntry(size_t entry) const;
    void SetFreezeLayer(UBYTE strip, UBYTE layer);
    size_t NumberOfEntries() const { return size_t(mNumberOfLayers) * mNumberOfStrips; }
    // The entry a position shows in layer l: that of its frozen layer when frozen.
    size_t VisibleEntry(UBYTE layer, UBYTE strip) const;
    cChannelStripControl* LayerStrip(UBYTE layer, UBYTE strip) const;
    cChannelStripControl* UnusedStrip() const;
    bool IsLongFXStrip(const cChannelStripControl* strip) const;

    cBankSwitcherManager& mBankSwitcherManager;
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    // The strip LCD drivers, one for four consecutive surface strips.
    const std::vector<cDisplayADriver*> mDisplayDrivers;
    eBank mBank;
    UBYTE mNumberOfLayers;
    UBYTE mNumberOfStrips;
    UBYTE mFirstStrip;
    cSurfaceChannels& mSurfaceChannels;
    UWORD* mStartSentinel;
    UBYTE* mAssignments;
    UBYTE* mFreezeLayers;
    UWORD* mEndSentinel;
    UBYTE mCurrentLayer = 0;
    UBYTE mSpillLayer = 0;
    std::vector<sStripConfig> mSpillConfig;
    std::vector<cChannelStripControl*> mLayerStrips;
    std::vector<std::unique_ptr<cChannelListener>> mChannelListeners;
    std::vector<cChannelStripControl*> mShownStrips;
    std::vector<UWORD> mFaderPositions;
    std::vector<bool> mSelectLEDs;
    cChannelStripControl* mSelectedStrip = nullptr;
    bool mLeftAssign = false;
    bool mMiddleAssign = false;
    bool mAssignMode = false;
    bool mLeftPrePost = false;
    bool mMiddlePrePost = false;
    bool mPrePostMode = false;
    bool mCopyMode = false;
    bool mPasteMode = false;
    bool mResetMode = false;
    bool mFreezeAssignMode = false;
    bool mSceneSafeAssignMode = false;
    bool mTalkbackAssignMode = false;
    bool mPAFLToSel = false;
    bool mInputPAFLToMix = false;
    bool mMixPAFLToMix = false;
    bool mFXReturnShort[16] = {};
    bool mFXSendShort[16] = {};
    bool mRecallSafe = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
    cFaderGEQLayout mGEQLayout{UNIT_TYPE_NONE, BANK_LEFT};
    UBYTE mGEQPage = 0;
    UWORD mGEQGains[cFaderGEQLayout::kNumberOfBands];
    static constexpr UBYTE kNoPeakSent = 0xFF;
    std::array<UBYTE, kMaximumLayers> mLayerPeakSent;
};
