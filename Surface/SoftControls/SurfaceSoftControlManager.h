#pragma once

#include "IPController/SoftControls/SoftControl.h"
#include "IPController/SoftSettings/SoftSetting.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <array>
#include <deque>
#include <memory>
#include <utility>

class cNonVolatileStorageManager;
class cSoftControlAssignmentHelpers;
class cSurfaceRoleSource;
class cSurfaceSceneSafesOrRecallFilter;
class cSurfaceSoftControlFactory;
class cSurfaceSoftSettingFactory;

// "Surface Soft Controls": the surface's user keys. For each key it holds a switch setting and an
// LED setting (slots k and 26 + k), keeps them in 35-byte slots of the unit's storage and in
// scenes, and builds a soft control from each, rebuilding it whenever its setting, the role or a
// configuration it depends on changes. Presses come from the surface's switch objects, colours go
// to its LED objects, and the touch screens read and write the settings through parameters.
//
// Settings from the screens and store requests wait for the tick and are taken one of each per
// tick, only while the system builder is idle, so that a rebuilt control's links queue behind
// those of the one before.
class cSurfaceSoftControlManager : public cNetObject, public cSoftLEDCallback
{
public:
    static constexpr const char* kObjectName = "Surface Soft Controls";
    static constexpr const char* kControlPrefix = "Surface";
    static constexpr UBYTE kMaximumSoftKeys = 26;
    static constexpr UBYTE kNumberOfSlots = 2 * kMaximumSoftKeys;
    static constexpr UWORD kNumberOfParameters = 104;
    static constexpr size_t kStoredBlockSize = kNumberOfSlots * cSoftSetting::kSlotSize;
    static constexpr UWORD kStartSentinel = 0x5C0F;
    static constexpr UWORD kEndSentinel = 0xC0F5;
    static constexpr UBYTE kStatusVersion = 2;
    // The status record's header: version, the numbers of switch and of LED settings.
    static constexpr UWORD kStatusHeaderLength = 5;

    enum eParameters : UWORD {
        P_KEY = 0x1000,
        P_LED_COLOUR = 0x101A,
        P_SWITCH_SETTING = 0x1034,
        P_LED_SETTING = 0x104E,
    };

    // The number of keys is the surface's (19 on the compact surfaces, 26 on the others), at most
    // 26; the rack's prefix and configurations are those of the rack discovery object at this
    // time. The scene filter's soft key entries name the keys a scene update keeps when changes
    // are not tracked. Scene keys recall in the current role of the role source, which outlives
    // the manager.
    cSurfaceSoftControlManager(cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter& sceneFilter,
                               UBYTE numberOfSoftKeys, const cSurfaceRoleSource& roles);
    ~cSurfaceSoftControlManager() override;

    // The rack discovery object holds a new configuration. During a show recall the mixer
    // configuration waits for the input configuration that follows it.
    void MixerConfigurationChanged(bool showRecall);
    void InputConfigurationChanged();
    // Every control is built again: scene keys take the new role.
    void RoleChanged();
    // The keys whose settings a recall leaves alone.
    void SetRecallSafe(UBYTE key, bool safe);
    void SetLEDState(UWORD keyIndex, eRGBLEDColours colour) override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    static bool IsLEDType(UBYTE slot) { return slot >= kMaximumSoftKeys; }
    static UBYTE GetTypeIndex(UBYTE slot) { return IsLEDType(slot) ? UBYTE(slot - kMaximumSoftKeys) : slot; }

    UBYTE GetNumberOfSoftKeys() const { return mNumberOfSoftKeys; }
    const cSoftSetting& GetSetting(UBYTE slot) const { return *mSettings[slot]; }
    cSoftControl* GetControl(UBYTE slot) const { return mControls[slot].get(); }
    cSoftControlAssignmentHelpers& GetHelpers() const { return *mHelpers; }
    bool IsDirty(UBYTE key) const { return mDirty[key]; }
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mTrackingChanges; }
    // How many settings and store requests wait for the tick.
    size_t GetNumberOfQueuedRequests() const
    {
        return mStoreQueue.size() + mSwitchSettingQueue.size() + mLEDSettingQueue.size();
    }

private:
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, kNumberOfSlots>;

    void CreateInboundAssignments();
    void CreateOutboundAssignments();
    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);
    void WriteSlot(UBYTE slot);
    // Both build the slot's control afresh from its setting: the first where the role or a
    // configuration changed under an unchanged setting, the second where the setting changed.
    void RefreshSoftControl(UBYTE slot);
    void UpdateControlToSetting(UBYTE slot) { RefreshSoftControl(slot); }
    void RebuildDependentControls(bool mixer);

    // The store protocol's record of the settings given, sent to the requester.
    void GetStatus(const tSettings& settings, const cKVNetMessage& request);
    // Lays a record over the settings given; false, and nothing changed, for a record it refuses.
    bool SetStatus(tSettings& settings, const cKVNetMessage& message, bool ignoreSafes);
    void UpdateCurrentStore(const cKVNetMessage& request);
    bool UpdateSoftSettingIfDifferent(tSettings& settings, const cSoftSetting& setting, UBYTE slot);
    void SwitchSettingMessage(UBYTE key, const cKVNetMessage& message);
    void LEDSettingMessage(UBYTE key, const cKVNetMessage& message);
    void ApplySettingMessage(UBYTE slot, const cKVNetMessage& message);
    bool IsProtected(UBYTE key) const;
    void InformOtherObjectsOfNewSoftSetting(UBYTE slot);
    void SetTrackingChanges(const cKVNetMessage& message);
    void ResetDirtyFlags();

    const cSurfaceSceneSafesOrRecallFilter& mSceneFilter;
    UBYTE mNumberOfSoftKeys;
    tSettings mSettings;
    std::array<std::unique_ptr<cSoftControl>, kNumberOfSlots> mControls;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mStoredBlock = nullptr;
    UWORD* mEndSentinel = nullptr;
    std::deque<std::pair<cKVNetMessage, bool>> mStoreQueue;
    std::deque<std::pair<UBYTE, cKVNetMessage>> mSwitchSettingQueue;
    std::deque<std::pair<UBYTE, cKVNetMessage>> mLEDSettingQueue;
    std::array<bool, kMaximumSoftKeys> mRecallSafes{};
    std::array<bool, kMaximumSoftKeys> mDirty{};
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cSurfaceSoftControlFactory> mControlFactory;
    std::unique_ptr<cSurfaceSoftSettingFactory> mSettingFactory;
    bool mMixerChangePending = false;
    bool mMixerConfigurationChanged = false;
    bool mInputConfigurationChanged = false;
    bool mTrackingChanges = false;
    bool mUpdating = false;
};
