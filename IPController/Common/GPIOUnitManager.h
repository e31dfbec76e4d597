#pragma once

#include "IPController/Common/IPCtlrManagerBase.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/SoftControl.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SoftSetting.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

#include <array>
#include <memory>
#include <string>

class cIPCtlrSoftControlFactory;
class cSoftControlAssignmentHelpers;
class cSoftSettingFactoryBase;

// The manager of one remote GPIO unit: eight switch inputs and eight LED outputs, each with a soft
// setting kept in the unit's storage and in scenes, and a soft control built from it. Presses come
// from the unit's switch objects, colours go to its LED objects, and screens read and write the
// settings through parameters.
//
// A control whose channel the configuration hides is built as an unused control until the
// channel returns; its setting stays as it was. Rebuilds wait for the tick, and for the system
// builder to finish linking, so that links are not torn down in the middle of a linking run.
//
// Settings come from peers and scenes: a status record is read whole before anything changes and
// is refused whole, with its trace, when a setting in it cannot be read or its length is not that
// of its sixteen settings.
class cGPIOUnitManager : public cIPCtlrManagerBase, public cSCAHShortFXListener, public cSoftLEDCallback
{
public:
    static constexpr UBYTE kNumberOfPorts = 8;
    static constexpr UBYTE kNumberOfSlots = 2 * kNumberOfPorts;
    static constexpr UWORD kStartSentinel = 0xAA43;
    static constexpr UWORD kEndSentinel = 0x13CB;
    static constexpr size_t kStoredAreaSize = kNumberOfPorts * cSoftSetting::kSlotSize;
    // Start sentinel, layer count, default mix type and number, brightness, end sentinel.
    static constexpr size_t kEarlierRemoteControllerBlockSize = sizeof(UWORD) + 3 + sizeof(UWORD) + sizeof(UWORD);
    static constexpr UBYTE kStatusVersion = 1;

    enum eParameters : UWORD {
        P_SWITCH_STATE = 0x1005,
        P_LED_COLOUR = 0x100D,
        P_SWITCH_SETTING = 0x1015,
        P_LED_SETTING = 0x101D,
        P_END = 0x1025,
    };

    // The prefix word ("Stagebox", "Surface") starts the controls' names. Without a soft setting
    // factory the stored settings and those of messages are not read.
    cGPIOUnitManager(const char* name, const char* unitName, eIPControllerManagerType type, UWORD index,
                     cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                     cSoftControlAssignmentHelpers& helper, cIPCtlrSoftControlFactory& softControlFactory,
                     const cSoftSettingFactoryBase* softSettingFactory,
                     const sGPIOControllerSceneSafeRecallFilter& recallFilter,
                     const sGPIOControllerSceneSafeRecallFilter& updateFilter);
    cGPIOUnitManager(const char* name, const char* unitName, eIPControllerManagerType type, UWORD index,
                     cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                     cSoftControlAssignmentHelpers& helper, cIPCtlrSoftControlFactory& softControlFactory,
                     const cSoftSettingFactoryBase& softSettingFactory,
                     const sGPIOControllerSceneSafeRecallFilter& recallFilter,
                     const sGPIOControllerSceneSafeRecallFilter& updateFilter)
        : cGPIOUnitManager(name, unitName, type, index, storage, numberOfParameters, helper, softControlFactory,
                           &softSettingFactory, recallFilter, updateFilter)
    {
    }
    ~cGPIOUnitManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links the unit's switch objects to this manager's switch states and its LED colours to the
    // unit's LED objects (remove 0), or removes those links (255). The unit's objects are reached
    // on the connection's target host; with no host they are looked for in this process.
    void CreateAssignments(UBYTE remove) override;
    // Informs LED output n's colour to the unit; n above 7 is ignored.
    void SetLEDState(UWORD output, eRGBLEDColours colour) override;

    // A local change of one setting: stored and its control rebuilt at a tick; nothing informed.
    void NewSoftSwitchSetting(const cSoftSetting& setting, UBYTE input);
    void NewSoftLEDSetting(const cSoftSetting& setting, UBYTE output);

    // The scene safes (false) or, for a scene update, the tracking record while changes are
    // tracked, else the scene update record.
    const sGPIOControllerSceneSafeRecallFilter& GetGPIOControllerSceneSafeRecallFilter(bool forUpdate) const;

    // The holder calls every manager's Changing, then updates the helpers, then every Changed.
    void MixerConfigurationChanging() override;
    void MixerConfigurationChanged() override;
    void InputConfigurationChanging() override;
    void InputConfigurationChanged() override;
    void ShortFXSendChanged() override;
    void ShortFXReturnChanged() override;

    // "<prefix word> GPIO - <unit number + 1>", the start of the controls' names.
    const char* GetControlNamePrefix() const { return mControlNamePrefix.c_str(); }

    // Whether a setting's channels exist and show under the helpers' configurations.
    bool SoftSettingChannelsAreValid(const cSoftSetting& setting) const;

    const cSoftSetting& GetSwitchSetting(UBYTE input) const { return *mSettings[input]; }
    const cSoftSetting& GetLEDSetting(UBYTE output) const { return *mSettings[kNumberOfPorts + output]; }
    const cSoftControl* GetSwitchControl(UBYTE input) const { return mControls[input].get(); }
    const cSoftControl* GetLEDControl(UBYTE output) const { return mControls[kNumberOfPorts + output].get(); }
    bool IsPending() const { return mPending; }
    bool IsTrackingChanges() const { return mTrackingChanges; }
    const sGPIOControllerSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    const sGPIOControllerSceneSafeRecallFilter& GetUpdateFilter() const { return mUpdateFilter; }

private:
    // Switches are slots 0 to 7, LEDs 8 to 15, in settings, controls, flags and the filters.
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, kNumberOfSlots>;

    static bool IsLEDSlot(UBYTE slot) { return slot >= kNumberOfPorts; }
    static UBYTE PortOf(UBYTE slot) { return UBYTE(slot % kNumberOfPorts); }
    static bool FilterEntry(const sGPIOControllerSceneSafeRecallFilter& filter, UBYTE slot);
    static void SetFilterEntry(sGPIOControllerSceneSafeRecallFilter& filter, UBYTE slot);

    static constexpr size_t kPathSize = 160;
    void UnitObjectPath(char (&path)[kPathSize], const char* format, int port) const;
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);
    void WriteSlot(UBYTE slot);
    void BuildControl(UBYTE slot);
    // Each control carries its own rebuild flag, set here and cleared by building it anew.
    void MarkForRebuild(UBYTE slot);
    bool NeedsRebuild(UBYTE slot) const;
    void UpdateDirtyControls();
    // A control to rebuild on the next tick: the manager rests from the ticks in between.
    void MarkPending();
    void CheckControlsValidity();
    void MarkDependentControls(bool mixer);
    void NewSoftSetting(const cSoftSetting& setting, UBYTE slot);
    void SettingFromMessage(UBYTE slot, cKVNetMessage& message);
    void InformSetting(UBYTE slot);

    // The store protocol's record of the settings given, sent to the requester.
    void GetStatus(const cKVNetMessage& request, const tSettings& settings);
    // Lays a record over the manager's own settings or, into copies, over the settings given.
    void SetStatus(const cKVNetMessage& message, tSettings& settings, bool intoCopies, bool ignoreFilter);
    void UpdateCurrentStore(const cKVNetMessage& request);
    void SetTrackingChanges(const cKVNetMessage& message);

    std::string mControlNamePrefix;
    cSoftControlAssignmentHelpers& mHelper;
    cIPCtlrSoftControlFactory& mControlFactory;
    const cSoftSettingFactoryBase* mSettingFactory;
    const sGPIOControllerSceneSafeRecallFilter& mRecallFilter;
    const sGPIOControllerSceneSafeRecallFilter& mUpdateFilter;
    tSettings mSettings;
    const cUnusedSoftSetting mSpareSetting;
    std::array<std::unique_ptr<cSoftControl>, kNumberOfSlots> mControls;
    std::array<bool, kNumberOfSlots> mValid{};
    bool mPending = false;
    sGPIOControllerSceneSafeRecallFilter mTracking;
    bool mTrackingChanges = false;
    bool mDestroying = false;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mSwitchArea = nullptr;
    UBYTE* mLEDArea = nullptr;
    UWORD* mEndSentinel = nullptr;
};
