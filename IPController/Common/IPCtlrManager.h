#pragma once

#include "IPController/Common/IPCtlrManagerBase.h"
#include "IPController/Common/IPCtlrManagerModel.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/SoftControl.h"
#include "QRVCommon/ChannelStripKey.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class cIPCtlrContinuousControllerSetting;
class cIPCtlrLayerData;
class cIPCtlrLCDScreenManager;
class cIPCtlrSoftCCSettingManager;
class cKorvoSceneHeaderGetter;
class cNonVolatileStorageManager;
class cSoftSettingFactoryBase;

// The manager of one remote controller slot: on top of the connection to its unit, up to six
// layers of key, LED and controller settings, one screen manager per strip, the controller's
// brightness, number of layers and default mix channel. Once the unit is connected it links its
// parameters to the unit's control objects; it takes part in scenes with one record of all its
// layers.
class cIPCtlrManager : public cIPCtlrManagerBase, public cSCAHShortFXListener, public cSoftLEDCallback
{
public:
    static constexpr int kNumberOfLayerObjects = 6;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusHeadLength = 6;
    static constexpr UWORD kHighestBrightness = 4;

    enum eParameter : UWORD
    {
        LCD_VIEW = 0x1005,
        BRIGHTNESS_SWITCH = 0x1006,
        BRIGHTNESS = 0x1007,
        NUMBER_OF_LAYERS = 0x1008,
        DEFAULT_MIX_CHANNEL = 0x1009,
        CURRENT_LAYER = 0x100A,
    };

    cIPCtlrManager(const char* name, const char* unitName, const char* prefix, eIPControllerManagerType type,
                   UWORD index, cNonVolatileStorageManager& storage, UWORD numberOfParameters);
    ~cIPCtlrManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Links (0) or unlinks (255) the keys, LEDs, Multi CC switches, latching controls,
    // controllers, screens and brightness objects of the unit.
    void CreateAssignments(UBYTE remove) override;

    // The six layers' settings, on the helpers and soft-setting factory given before; then
    // every soft switch and LED from its setting; then the continuous controllers' screens.
    void SetupLayers(cNonVolatileStorageManager& storage);
    void InitSoftControls();
    void InitSoftContinuousControllers();

    // A key naming a short FX send or return may have become valid or invalid.
    void ShortFXSendChanged() override { CheckControlsValidity(); }
    void ShortFXReturnChanged() override { CheckControlsValidity(); }

    // The metering repeater the controller's meters come from, named by the unit; the helpers'
    // where the unit names none.
    virtual const char* GetMeteringRepeaterName() const;
    // What the rack's objects are named under (the rack's host name on the surface side).
    const std::string& GetHostPrefix() const { return mPrefix; }
    // What the slot's soft controls are named under: the side, the model and the slot's number
    // ("Surface Remta - 1", "Surface GPIO - 1"); empty for a kind the manager does not know.
    const char* GetControlNamePrefix() const { return mControlNamePrefix.c_str(); }

    // What a controller's setting manager asks: the range the unit's controller moves over, a
    // position to move it to, and a screen shown afresh.
    void SetContinuousControllerRange(UWORD controller, UWORD minimum, UWORD maximum, bool taper);
    void SetContinuousControllerValue(UWORD controller, UWORD value);
    void RefreshView(int screen);
    const cIPCtlrSoftCCSettingManager* GetSoftCCSettingManager(UWORD controller) const;
    // Where the scene-browsing controllers find the scenes' names; none shows empty names.
    void SetSceneHeaderGetter(const cKorvoSceneHeaderGetter* getter);
    const cKorvoSceneHeaderGetter* GetSceneHeaderGetter() const { return mSceneHeaders; }

    // The LED callback of the soft LEDs: the colour goes to the unit's LED and the strip's screen.
    void SetLEDState(UWORD ledIndex, eRGBLEDColours colour) override;
    const cSoftControl* GetSoftSwitch(UWORD key) const;
    const cSoftControl* GetSoftLED(UWORD led) const;

    // A copy of the setting goes into the layer; the control is rebuilt on the next tick when the
    // layer is the current one.
    void NewSoftSwitchSetting(const cSoftSetting* setting, UBYTE layer, UWORD key);
    void NewSoftLEDSetting(const cSoftSetting* setting, UBYTE layer, UWORD led);
    void NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UBYTE layer,
                                        UWORD controller);
    // The layer's stored setting goes out on its parameter of the range by layer.
    void InformOtherObjectsOfNewSwitchSetting(UBYTE layer, UWORD key);
    void InformOtherObjectsOfNewLEDSetting(UBYTE layer, UWORD led);
    void InformOtherObjectsOfNewCCSetting(UBYTE layer, UWORD controller);

    void SetNumberOfLayers(UBYTE layers);
    void SetAndInformNumberOfLayers(UBYTE layers);
    void SetDefaultMixChannel(sChannelStripKey channel);
    void SetAndInformDefaultMixChannel(sChannelStripKey channel);
    void BrightnessSwitchPressed(bool pressed);
    // A configuration change in two phases around the helpers' update: the controls that depend
    // on it are rebuilt on the next tick, the others are told. After it the default mix channel
    // falls back to none when the configuration no longer has it, and every control whose setting
    // became valid or invalid is rebuilt.
    void MixerConfigurationChanging() override;
    void MixerConfigurationChanged() override;
    void InputConfigurationChanging() override;
    void InputConfigurationChanged() override;
    // Marks dirty every key, LED and controller whose setting's validity on the current layer
    // differs from the one it was built with.
    void CheckControlsValidity();
    // Every key, LED and controller is rebuilt on the next tick the system builder is idle.
    void SetAllControlsDirty();
    bool AreControlsDirty() const { return mControlsDirty; }
    bool IsSoftSwitchDirty(UWORD key) const { return key < mKeyDirty.size() && mKeyDirty[key]; }
    bool IsSoftLEDDirty(UWORD led) const { return led < mLEDDirty.size() && mLEDDirty[led]; }
    bool IsControllerDirty(UWORD controller) const
    {
        return controller < mControllerDirty.size() && mControllerDirty[controller];
    }

    // The rotaries' push switches (Multi CC switches) and their latching controls: the unit's
    // switch of a strip is turned on or off, its latching light set; a press on the unit reaches
    // the strip's screen.
    void SetCCSwitchState(UWORD controller, bool on);
    void SetContinuousControllerLatching(UWORD rotary, bool on);
    void MultiCCSwitchStateChanged(UWORD rotary, bool on);
    bool GetMultiCCSwitchState(UWORD rotary) const { return rotary < mMultiCCStates.size() && mMultiCCStates[rotary]; }
    // Whether the strip's shift controller browses (a source selector's sources or the scenes), so
    // the unit latches its push switch.
    bool IsRotaryLatching(UWORD rotary) const;
    UWORD GetControllerPosition(UWORD controller) const
    {
        return controller < mControllerPositions.size() ? mControllerPositions[controller] : 0;
    }

    static int NumberOfLCDScreens(eIPControllerManagerType type);
    static int NumberOfSoftContinuousControllers(eIPControllerManagerType type);

    eIPControllerManagerType GetType() const { return GetManagerType(); }
    UWORD GetIndex() const { return GetManagerIndex(); }
    // The console unit the manager belongs to ("Stagebox" on the rack side).
    const std::string& GetOwnerUnitName() const { return mOwnerUnitName; }
    const sIPCtlrManagerModel& GetModel() const { return mModel; }
    int GetNumberOfLCDScreens() const { return int(mLCDScreens.size()); }
    cIPCtlrLCDScreenManager* GetLCDScreen(int screen) const;
    const cIPCtlrLayerData* GetLayer(int layer) const;
    bool AreLayersSetUp() const { return mLayersSetUp; }
    bool AreSoftControlsInitialised() const { return mSoftControlsInitialised; }
    int GetNumberOfSoftContinuousControllers() const { return mSoftContinuousControllers; }
    UBYTE GetNumberOfLayers() const { return *mNumberOfLayers; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    UBYTE GetPendingLayer() const { return mPendingLayer; }
    UWORD GetBrightnessLevel() const { return *mBrightness; }
    sChannelStripKey GetDefaultMixChannel() const;
    bool AreSettingsChanged() const { return mSettingsChanged; }
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool IsRecallSafe() const { return mRecallSafe; }

    // The assignment object the screens and layers ask whether a channel exists.
    void SetAssignmentHelpers(const cSoftControlAssignmentHelpers* helpers);
    const cSoftControlAssignmentHelpers* GetAssignmentHelpers() const { return mHelpers; }
    void SetSoftSettingFactory(const cSoftSettingFactoryBase* factory) { mSoftSettingFactory = factory; }

protected:
    // Deletes the screens, soft controls and continuous controllers; subclasses call it in their
    // destructors before they unregister.
    void DeleteControls();
    // The side's control for a key's or LED's setting; none where the side makes no controls.
    virtual std::unique_ptr<cSoftControl> MakeSoftControl(const cSoftSetting& setting, UWORD index, bool isLED);

private:
    void SetStatus(const cKVNetMessage& message);
    void GetStatus(const cKVNetMessage& request);
    UWORD StatusLength() const;
    void LayerChanged(const cKVNetMessage& message);
    void LCDViewSwitchPressed(const cKVNetMessage& message);
    // Where a parameter of a range by layer (key, LED or controller settings) points.
    struct sSettingSlot
    {
        enum eKind { KEY, LED, CONTROLLER } mKind = KEY;
        UWORD mLayer = 0;
        UWORD mIndex = 0;
    };
    bool FindSettingSlot(UWORD method, sSettingSlot& slot) const;
    bool SettingFromMessage(const cKVNetMessage& message);
    // Each reads the setting at payload offset 0 of a message on its range by layer (offset
    // within the range) and stores it in that layer.
    void SwitchSettingFromMessage(UWORD offset, const cKVNetMessage& message);
    void LEDSettingFromMessage(UWORD offset, const cKVNetMessage& message);
    void ContinuousControllerSettingFromMessage(const cKVNetMessage& message);
    void SoftSettingFromMessage(bool key, UWORD offset, const cKVNetMessage& message);
    // The stored setting of the slot, packed; false when its layer holds none.
    bool PackStoredSetting(const sSettingSlot& slot, cKVNetMessage& message) const;
    // False, traced, for a slot outside the layers or the model's counts.
    bool IsStoredSettingSlot(const sSettingSlot& slot) const;
    UWORD SettingParameter(const sSettingSlot& slot) const;
    void StoreSetting(const sSettingSlot& slot, const cSoftSetting* soft,
                      const cIPCtlrContinuousControllerSetting* controller);
    void InformOtherObjectsOfNewSetting(const sSettingSlot& slot);
    void InformLayer(UBYTE layer);
    void InformCurrentLayer() { InformLayer(mCurrentLayer); }
    void UpdateSoftSwitchToSetting(UWORD key);
    void UpdateSoftLEDToSetting(UWORD led);
    void UpdateContinuousControllerToSetting(UWORD controller);
    // The controllers other than the moved one that work the same parameter.
    bool ControlsTheSameThing(UWORD moved, UWORD other) const;
    const cIPCtlrContinuousControllerSetting* CurrentControllerSetting(UWORD controller, bool* valid = nullptr) const;
    void UpdateDirtyControls();
    void MarkDirty(std::vector<bool>& dirty, UWORD index);
    // The keys and LEDs whose settings differ between the current and the pending layer lose
    // their links first; the layer changes once none has links left. False while waiting.
    bool SwitchLayer();
    void ConfigurationChanging(bool mixer);
    void ConfigurationChanged(bool mixer);
    void ContinuousControllerValueChanged(const cKVNetMessage& message);
    void ContinuousControllerEchoValueChanged(const cKVNetMessage& message);
    void TellValue(UWORD controller, const cIPCtlrContinuousControllerSetting& setting, UWORD value, bool fromUnit);
    // The range the unit's controller moves over, as its range parameter carries it.
    struct sControllerRange;
    sControllerRange CurrentControllerRange(UWORD controller) const;
    static void WriteControllerRange(const sControllerRange& range, cKVNetMessage& message);
    void SoftSwitchStateChanged(const cKVNetMessage& message);
    void InformNumberOfLayers();
    void InformDefaultMixChannel();
    void InformOtherObjectsOfBrightnessValue();
    void WriteBrightness(cKVNetMessage& message) const;
    void Link(UWORD sourceParameter, const char* sourcePath, UWORD destinationParameter, const char* destinationPath,
              UBYTE remove, bool sync, bool bothWays);
    void LinkToUnit(const char* objectName, int number, UWORD ownParameter, UWORD unitParameter, bool fromUnit,
                    bool bothWays, UBYTE remove, bool sync = true);

    std::string mOwnerUnitName;
    std::string mPrefix;
    std::string mControlNamePrefix;
    sIPCtlrManagerModel mModel;
    const cSoftControlAssignmentHelpers* mHelpers = nullptr;
    const cSoftSettingFactoryBase* mSoftSettingFactory = nullptr;
    std::vector<std::unique_ptr<cIPCtlrLCDScreenManager>> mLCDScreens;
    std::vector<std::unique_ptr<cSoftControl>> mSoftSwitches;
    std::vector<std::unique_ptr<cSoftControl>> mSoftLEDs;
    std::vector<std::unique_ptr<cIPCtlrLayerData>> mLayers;
    // The stored block, framed by the slot's sentinel pair.
    UWORD* mStartSentinel;
    UBYTE* mNumberOfLayers;
    UBYTE* mDefaultMixType;
    UBYTE* mDefaultMixNumber;
    UWORD* mBrightness;
    UWORD* mEndSentinel;
    // What each control was last built from, and whether it must be built again.
    std::vector<bool> mKeyDirty;
    std::vector<bool> mLEDDirty;
    std::vector<bool> mControllerDirty;
    std::vector<bool> mKeyValid;
    std::vector<bool> mLEDValid;
    std::vector<bool> mControllerValid;
    bool mControlsDirty = false;
    std::vector<bool> mMultiCCStates;
    // Each controller's position as last sent to or received from the unit.
    std::vector<UWORD> mControllerPositions;
    // A controller's range, as its range parameter carries it.
    struct sControllerRange
    {
        UWORD mMinimum = 0;
        UWORD mMaximum = 0;
        bool mTaper = false;
    };
    // One per controller: puts its current setting into effect.
    std::vector<std::unique_ptr<cIPCtlrSoftCCSettingManager>> mCCSettingManagers;
    // Controllers whose links hang on a configuration that changed, taken again on rebuild.
    std::vector<bool> mControllerRelink;
    const cKorvoSceneHeaderGetter* mSceneHeaders = nullptr;
    ULONG mLCDView = 0;
    UBYTE mCurrentLayer = 0;
    UBYTE mPendingLayer = 0;
    bool mLayersSetUp = false;
    bool mSoftControlsInitialised = false;
    int mSoftContinuousControllers = 0;
    bool mRecallSafe = false;
    bool mTrackingChanges = false;
    bool mSettingsChanged = false;
};
