#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <cstddef>
#include <vector>

class cChannelListener;
class cStageBoxDiscoveryObjectBase;
class cBankSwitcherManager;
struct sAudioSource;
struct sStripPreAmp;
struct sStripPreAmpContext;

// The surface's model of one channel as its strips show it, a net object. Its subclass links
// its parameters to the rack's objects of the channel; the strip keeps what the surface shows of
// the channel and drives every strip position (listener) that shows it. A rack value arrives on
// one of its parameters, is stored and pushed to every listener; a surface event comes from one
// listener, is stored, sent on the strip's own parameter (which reaches the rack through its
// links) and echoed to every other listener, never back to the one it came from.
//
// This base is the strip of no particular channel type: the unused strip, and the behaviour
// every strip type starts from. Everything runs on the syscall thread.
class cChannelStripControl : public cNetObject
{
    // The sends of the input and FX return strips work on their strip's state and services.
    friend class cStripSends;

public:
    // Parameters of the base range, 0x1000 to 0x1036.
    enum eParameter : UWORD {
        P_MAIN_LEVEL = 0x1000,
        P_MAIN_ASSIGN = 0x1001,
        P_MAIN_MONO_ASSIGN = 0x1002,
        P_MUTE = 0x1003,
        P_IMAGE_CONTROL_1 = 0x1004,
        P_IMAGE_CONTROL_2 = 0x1005,
        P_LCR_MODE = 0x1006,
        P_DIVERGENCE = 0x1007,
        P_LFE_SEND = 0x1008,
        P_NON_LFE_LEVEL = 0x1009,
        P_METER_MONO_LEFT = 0x100A,
        P_METER_RIGHT = 0x100B,
        P_GATE_REDUCTION = 0x100C,
        P_GATE_IN = 0x100D,
        P_COMPRESSOR_REDUCTION = 0x100E,
        P_COMPRESSOR_IN = 0x100F,
        P_PEAK_LEFT = 0x1010,
        P_PEAK_RIGHT = 0x1011,
        P_PAFL = 0x1012,
        P_MUTED_BY_DCA = 0x1013,
        P_MAIN_SCENE_SAFE = 0x1014,
        P_DCA_ASSIGN = 0x1015, // + DCA 0 to 23
        P_WEDGE_ASSIGN = 0x102D,
        P_IEM_ASSIGN = 0x102E,
        P_PREAMP_GAIN = 0x102F,
        P_PREAMP_PAD = 0x1030,
        P_NAME = 0x1031,
        P_COLOUR = 0x1032,
        P_PREAMP_SCENE_SAFE = 0x1033,
        P_COMPRESSOR_THRESHOLD = 0x1034,
        P_COMPRESSOR_TYPE = 0x1035,
        P_MIX_LED = 0x1036,
    };
    static constexpr UWORD kBaseNumberOfParameters = 0x37;
    static constexpr size_t kNameSize = 9;
    static constexpr size_t kTextSize = 10;

    // numberOfParameters covers at least the base range; tickScan only for strips that tick.
    cChannelStripControl(const char* name, UWORD numberOfParameters, bool tickScan, const sStripConfig& config,
                         cBankSwitcherManager* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery);
    // Every listener showing the strip is told it is gone.
    ~cChannelStripControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // --- The operations every strip type may fill in -----------------------------------------
    // Connects the listener and pushes the whole state to it.
    virtual void Connect(cChannelListener* listener);
    // Records the mix selected on the surface and lights this strip's mix key when it is it.
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index);
    virtual void RotaryFunctionChange() {}
    virtual void NewRotaryMode(eCustomRotaryId rotary) {}
    virtual void NoSendsOnFadersChanged() {}
    virtual void NewOutputPatch() {}
    virtual void ChannelColoursChanged() {}
    virtual void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) {}
    virtual void SurfaceGainRotary(UWORD value, cChannelListener* source) {}
    virtual void SurfacePanRotary(UWORD value, cChannelListener* source) {}
    virtual void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source);
    virtual void SurfaceSORRotary(UWORD value, cChannelListener* source) {}
    virtual void SurfaceFader(UWORD value, cChannelListener* source);
    virtual void SurfaceFaderRaw(UWORD position, cChannelListener* source) {}
    virtual void SurfaceMute(bool on, cChannelListener* source);
    virtual void SurfacePAFL(bool on, cChannelListener* source);
    virtual void SurfaceMix(bool on, cChannelListener* source);
    virtual void ToggleOn(cChannelListener* source) {}
    virtual void TogglePre() {}
    virtual void SurfaceSceneSafe(bool on, cChannelListener* source);
    // The calling listener's mix LED goes off.
    virtual void SurfaceTalkback(bool on, cChannelListener* source);
    virtual void UpdateMainOn() {}
    // The main display text by the surface's view mode.
    virtual const char* GetCurrentTextDisplay();
    virtual bool IsMainPan() { return true; }

    // --- Listener bookkeeping -----------------------------------------------------------------
    // Adds the listener once, without pushing anything.
    void ListenerConnected(cChannelListener* listener);
    void ListenerDisconnected(cChannelListener* listener);
    const std::vector<cChannelListener*>& GetListeners() const { return mListeners; }

    // --- Surface-wide changes -----------------------------------------------------------------
    void ViewChanged();
    void SceneSafeAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void TalkbackAssignChanged() { UpdateMixOnAndSafeIcon(); }
    void FreezeAssignOff() { UpdateMixOnAndSafeIcon(); }

    // --- State the banks, the spill and the subclasses read ----------------------------------
    const sStripConfig& GetStripConfig() const { return mStripConfig; }
    eChannelStripType GetType() const { return mStripConfig.mChannelStripType; }
    UBYTE GetNumber() const { return mStripConfig.mChannelStripTypeNumber; }
    UBYTE GetRackChannel() const { return mRackChannel; }
    UBYTE GetRackChannel2() const { return mRackChannel2; }
    bool GetDCAAssign(UBYTE dca) const;
    bool IsPeaking() const { return mPeaking; }
    bool GetMute() const { return mMute; }
    bool GetPAFL() const { return mPAFL; }
    bool GetMixSelected() const { return mMixSelected; }
    bool GetMutedByDCA() const { return mMutedByDCA; }
    bool GetInDCAGroup() const { return mInDCAGroup; }
    bool GetMainSceneSafe() const { return mMainSceneSafe; }
    bool GetStereo() const { return mStereo; }
    UWORD GetMainGain() const { return mMainGain; }
    UWORD GetMainPan() const { return mMainPan; }
    bool GetMainOn() const { return mMainOn; }
    bool GetMainMonoOn() const { return mMainMonoOn; }
    UWORD GetImageControl2() const { return mImageControl2; }
    UBYTE GetMainLCRMode() const { return mMainLCRMode; }
    UBYTE GetMainDivergence() const { return mMainDivergence; }
    UWORD GetMainLFESend() const { return mMainLFESend; }
    UWORD GetMainNonLFELevel() const { return mMainNonLFELevel; }
    bool GetWedgeAssign() const { return mWedgeAssign; }
    bool GetIEMAssign() const { return mIEMAssign; }
    eLCDBacklightColours GetColour() const { return mColour; }
    const char* GetChannelName() const { return mName; }
    eChannelRotaryType GetRotaryType() const { return mRotaryType; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    const char* GetRotaryFunctionName() const { return mRotaryFunctionName; }
    eChannelStripType GetCurrentMixChannelType() const { return mCurrentMixChannelType; }

    // --- Setters that store and send a parameter ----------------------------------------------
    void SetMainGain(UWORD gain);
    void SetMainAssign(bool on);
    void SetMainMonoAssign(bool on);
    void SetMainPan(UWORD pan);
    void SetImageControl1(UWORD value) { SetMainPan(value); }
    void SetImageControl2(UWORD value);
    void SetMainLCRMode(UBYTE mode);
    void SetMainDivergence(UWORD divergence);
    void SetMainLFESend(UWORD level);
    void SetMainNonLFELevel(UWORD level);
    // dca 0 to 23; sent only when it changed.
    void SetDCAAssign(bool on, UBYTE dca);
    void SetWedgeAssign(bool on);
    void SetIEMAssign(bool on);
    void SetPreAmp(UWORD gain);

    // --- Toggles of the on key ----------------------------------------------------------------
    void ToggleMainOn(cChannelListener* source);
    void ToggleDCAOn();
    void ToggleWedgeOn();
    void ToggleIEMOn();
    // The main with number 2 in the mode with a separate mono main takes the mono assign.
    bool UsingMainMonoAssign(UBYTE mainNumber) const;

protected:
    // The rack's handlers of the base parameters; subclasses handle their own first.
    void StageBoxNewMainGain(const cKVNetMessage& message);
    void StageBoxNewMainOn(const cKVNetMessage& message);
    void StageBoxNewMainMonoOn(const cKVNetMessage& message);
    void StageBoxNewMainMute(const cKVNetMessage& message);
    void StageBoxNewImageControl1(const cKVNetMessage& message);
    void StageBoxNewImageControl2(const cKVNetMessage& message);
    void StageBoxNewMainLCRMode(const cKVNetMessage& message);
    void StageBoxNewMainDivergence(const cKVNetMessage& message);
    void StageBoxNewMainLFESend(const cKVNetMessage& message);
    void StageBoxNewMainNonLFELevel(const cKVNetMessage& message);
    void StageBoxNewMeterValueMonoLeft(const cKVNetMessage& message);
    void StageBoxNewMeterValueRight(const cKVNetMessage& message);
    void StageBoxNewGateGRMeterValue(const cKVNetMessage& message);
    void StageBoxNewGateEnabled(const cKVNetMessage& message);
    void StageBoxNewCompGRMeterValue(const cKVNetMessage& message);
    void StageBoxNewCompressorEnabled(const cKVNetMessage& message);
    void StageBoxNewPeakMeterValueMonoLeft(const cKVNetMessage& message);
    void StageBoxNewPeakMeterValueRight(const cKVNetMessage& message);
    // Either side's peak: the listeners and the manager's count of peaking strips are told.
    void UpdatePeaking();
    void StageBoxNewPAFL(const cKVNetMessage& message);
    void StageBoxNewDCAMuted(const cKVNetMessage& message);
    void StageBoxNewMainSceneSafe(bool on);
    void StageBoxNewDCAGroupOn(bool on, UBYTE dca);
    void StageBoxNewWedgeOnSwitch(bool on);
    void StageBoxNewIEMOnSwitch(bool on);
    void StageBoxNewName(const cKVNetMessage& message);
    void StageBoxNewColour(const cKVNetMessage& message);
    void StageBoxNewPreAmpSceneSafe(bool on);
    void StageBoxNewCompressorType(const cKVNetMessage& message);

    // --- Fan-out to the listeners -------------------------------------------------------------
    void UpdateListenersFader(cChannelListener* source, UWORD gain);
    void UpdateListenersFaderRaw(cChannelListener* source, UWORD position);
    void UpdateListenersMix(cChannelListener* source, bool on);
    void UpdateListenersMute(cChannelListener* source, bool on);
    void UpdateListenersPAFL(cChannelListener* source, bool on);
    void UpdateListenersGainRotaryRange(cChannelListener* source, UWORD lower, UWORD upper);
    void UpdateListenersGainRotary(cChannelListener* source, UWORD value);
    void UpdateListenersPanRotary(cChannelListener* source, UWORD value);
    void UpdateListenersSORRotary(cChannelListener* source, UWORD value);
    void UpdateListenersCustomRotaryValue(eCustomRotaryId rotary, cChannelListener* source, UWORD value);
    void UpdateListenersCustomRotaryRange(eCustomRotaryId rotary, UWORD lower, UWORD upper, bool levelType);
    void UpdateListenersOtherCustomRotaryValue(eCustomRotaryId rotary, eCustomRotaryMode mode, UWORD value);
    void UpdateListenersText(const char* text);
    void UpdateListenersTop1Text(const char* text);
    void UpdateListenersOnIcon(bool on);
    void UpdateListenersPreIcon(bool on);
    void UpdateListenersMixAssignMode(eChannelStripShiftMode mode);
    void UpdateListenersPrePostMode(eChannelStripShiftMode mode);
    void UpdateListenersMixChannelIcon(eChannelStripType type);
    void UpdateListenersLowerDisplay(eLowerDisplayType type, UBYTE segments);
    void UpdateListenersStereo(bool on);
    void UpdateListenersInDCAGroup(bool on);
    void UpdateListenersMutedByDCA(bool on);
    void UpdateListenersSafeIcon(bool on);
    void UpdateListenersGateActive(bool on);
    void UpdateListenersPeaking(bool on);
    void UpdateListenersGRMeter(SWORD reduction);
    void UpdateListenersMeter(SWORD first, SWORD second);
    void UpdateListenersColour();
    void UpdateListenersRotaryColour();
    void UpdateListenersRotaryFunctionName();
    void UpdateListenersRotaryType();
    // Every listener's mix LED, and parameter 0x1036.
    void UpdateListenersOfMixFlash(bool on);
    void SendMixLEDMessage(bool on);

    // --- Texts shown for a moment, while "Display Parameter Values On LCD" is on ---------------
    void DisplayGainValueText(cChannelListener* listener, UWORD gain);
    void DisplayPanValueText(cChannelListener* listener, UWORD pan);
    void DisplayFrequencyValueText(cChannelListener* listener, UWORD frequency);

    // A custom rotary's own action; the base acts in channel level mode only.
    virtual void PerformCustomRotaryFunction(eCustomRotaryId rotary, cChannelListener* listener, UWORD value);

    void UpdateMemberOfDCAGroup();
    // The mix key and safe icon by the surface's assign modes.
    void UpdateMixOnAndSafeIcon();
    void SetDSPChannelString();
    void SetChannelStripTypeText(cChannelListener* listener);
    // Chooses what the rotary shows, its name and colour; listeners are told the type only.
    void SetRotaryTypeNameColour(eChannelRotaryType type, eCustomRotaryId rotary);
    void SetRotarySendTypeNameColour(const sChannelStripKey& key);
    // Links the strip's preamp safe to a preamp's safe parameter, and the partner socket's back.
    void LinkIOCardSceneSafe(const char* prefix, const char* objectName, UWORD parameterBase, UBYTE index, UBYTE remove);
    eChannelStripType GetMixType(UBYTE mixNumber) const;
    eChannelStripType GetAuxType(UBYTE mixNumber) const;
    // The rack's main mix mode, 0 without a rack.
    UBYTE MainMixMode() const;

    // --- Services of the strip types (ChannelStripControlServices.cpp) --------------------------
    // The rack's unit prefix, "" without a rack.
    const char* RackPrefix() const;
    // Queues a link from a rack object's parameter to one of this strip's.
    void LinkFromRack(const char* object, UWORD rackParameter, UWORD stripParameter, bool bothWays,
                      UBYTE remove = 0, UBYTE sync = 1);
    // The same from an object of the surface itself.
    void LinkFromLocal(const char* object, UWORD parameter, UWORD stripParameter, bool bothWays, UBYTE remove,
                       UBYTE sync);
    // The rack's mixer configuration; all zero without a rack.
    const sMixerConfigurationSettings& Mixer() const;
    bool NoSendsOnFaders() const;
    eChannelRotaryFunction RotaryFunction() const;
    eCustomRotaryMode CustomRotaryMode(eCustomRotaryId rotary) const;
    bool IsCustomRotarySelected(eCustomRotaryId rotary) const;
    // The custom rotary of the current rotary function, CUSTOM_ROTARY_NONE for another function.
    eCustomRotaryId SelectedCustomRotary() const;
    // A send-level custom rotary whose key names a mix of the configuration: its key and bus.
    bool CustomRotarySend(eCustomRotaryId rotary, sChannelStripKey& key, UBYTE& bus) const;
    // Every send-level custom rotary on that bus shows the value, the selected one its bar too.
    void UpdateSendLevelRotaries(UBYTE bus, UWORD value, bool barLevelType = true);
    // The selected mix as a strip key.
    sChannelStripKey SelectedMixKey() const;
    // Whether the current user holds the permission; a refusal is reported.
    static bool Permitted(UBYTE permission);
    // The rotary's type with the given custom rotary's colour and its bar, to one listener or all;
    // the colour and name follow only for all.
    void ShowRotary(eChannelRotaryType type, eCustomRotaryId rotary, eLowerDisplayType bar, UBYTE segments,
                    cChannelListener* only = nullptr);
    void ShowSendRotary(const sChannelStripKey& key, UBYTE segments, cChannelListener* only = nullptr);
    void ShowNoRotary(cChannelListener* only = nullptr);
    // The gain rotary function: the mic gain, the trim, or nothing without a preamp.
    void ShowPreAmpRotary(cChannelListener* only);
    void PushRotaryColourAndName(cChannelListener* only = nullptr);
    // The keys and fader of a strip whose on, mix and pre keys do nothing for the selection.
    void ShowKeysWithoutSend(cChannelListener* listener, eChannelStripType icon, bool onIcon,
                             eChannelStripShiftMode mixMode, eChannelStripShiftMode preMode);
    // The fader shows the level or a send; the flag follows.
    void ShowOnFaders(bool mainLevel, UWORD sendLevel, cChannelListener* only = nullptr);
    // A custom rotary's range and value, on one listener or all.
    void ShowCustomRotaryRangeValue(eCustomRotaryId rotary, UWORD lower, UWORD upper, bool levelType, UWORD value,
                                    cChannelListener* only);
    // One entry of a table of flags or values, each its own parameter from the base: stored and
    // sent (a flag only when it changed); an index beyond the table is ignored.
    void SetIndexedFlag(bool* flags, size_t count, UBYTE index, UWORD parameterBase, bool on);
    bool SetIndexedWord(UWORD* values, size_t count, UBYTE index, UWORD parameterBase, UWORD value);
    // The same for the pan of a send into mix number index, refused while that mix follows the
    // main pan: the user is told and the stored pan is sent again.
    bool SetSendPan(UWORD* pans, UBYTE index, UWORD parameterBase, UWORD pan);
    // The on key with a DCA or a monitor selected toggles that membership, within the user's
    // permissions; false for any other selection.
    bool ToggleMembershipOn();

    // Links the gain rotary to the preamp or to the trim at trimPath (the rack's prefix included),
    // the pad and the preamp's safe, or removes those links; takes the preamp's flags.
    void LinkPreAmp(const sStripPreAmp& preamp, const char* trimPath, UBYTE remove);
    // The same without the preamp's safe.
    void LinkPreAmpGain(const sStripPreAmp& preamp, const char* trimPath, UBYTE remove);
    // For a source that is one of the surface's own sockets: fills in the preamp's names, its
    // right leg and its safe, takes its flags, and makes or removes its safe link to the
    // surface's scene safe manager.
    void LinkSurfacePreAmps(sStripPreAmp& preamp, const sAudioSource& source, const sStripPreAmpContext& context,
                            UBYTE remove);

    void SendFlag(UWORD parameter, bool on);
    // Stores and sends a changed flag; false, nothing sent, when it had that value already.
    bool ChangeFlag(bool& stored, UWORD parameter, bool on);
    void SendWord(UWORD parameter, UWORD value);
    void SendByte(UWORD parameter, UBYTE value);

    std::vector<cChannelListener*> mListeners;
    cBankSwitcherManager* mBankSwitcherManager;
    const cStageBoxDiscoveryObjectBase* mStageBoxDiscovery;
    sStripConfig mStripConfig;
    UBYTE mRackChannel = 0;
    UBYTE mRackChannel2 = 0;
    eChannelStripType mCurrentMixChannelType = CST_NONE;
    UBYTE mCurrentMixChannelNumber = 0;
    UBYTE mCurrentMixChannelIndex = 0;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_UNLIT;
    bool mStereo = false;
    char mName[kNameSize] = {};
    char mChannelNumberText[kTextSize] = {};
    char mSocketText[kTextSize] = {};
    char mFaderText[kTextSize] = {};
    bool mFaderShowsMainLevel = true;
    UWORD mMainGain = 0;
    bool mMainOn = false;
    bool mMainMonoOn = false;
    bool mMute = false;
    bool mMixSelected = false;
    UWORD mMainPan = 0;
    UWORD mImageControl2 = 0;
    UBYTE mMainLCRMode = 0;
    UBYTE mMainDivergence = 0;
    UWORD mMainLFESend = 0;
    UWORD mMainNonLFELevel = 0;
    bool mMainSceneSafe = false;
    bool mPreAmpSceneSafe = true;
    bool mPAFL = false;
    bool mDCAAssign[NUMBER_OF_DCAS] = {};
    bool mInDCAGroup = false;
    bool mMutedByDCA = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mPreAmpGain = 0;
    bool mPreAmpPad = false;
    UWORD mDirectOutLevel = 0;
    bool mTalkbackAssign = false;
    bool mPeaking = false;
    bool mPeakLeft = false;
    bool mPeakRight = false;
    SWORD mMeter[2] = {STRIP_METER_FLOOR, STRIP_METER_FLOOR};
    SWORD mMeterLeft[2] = {STRIP_METER_FLOOR, STRIP_METER_FLOOR};
    bool mGateActive = false;
    bool mGateEnabled = false;
    SWORD mCompGR = 0;
    bool mCompEnabled = false;
    ULONG mCompressorType = 0;
    bool mHasMicPreAmpGain = false;
    bool mHasPreAmp = false;
    bool mNoPreAmp = true;
    eChannelRotaryType mRotaryType = ROTARY_TYPE_NONE;
    eRGBLEDColours mRotaryColour = RGB_LED_OFF;
    char mRotaryFunctionName[8] = {};

private:
    // The channel-level custom rotaries show the level; the selected one's bar too.
    void CustomRotariesFollowLevel(UWORD level);
    // The mix key state the assign modes choose.
    bool MixKeyState() const;
};
