#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/FollowPanSettingsBase.h"

#include <vector>

class cFollowPanSettingsListener;
class cNonVolatileStorageManager;

// The rack's "Follow Pan Settings": for every stereo aux, stereo FX send and stereo matrix of the
// mixer configuration, whether a channel's send pan to it follows the channel's own pan, and
// whether inverted. Parameters 0x1000 and 0x1001 both carry the whole list; a received list is
// stored, applied by the listeners (the channel mixers) at once and sent back out on both.
// The list is kept in non-volatile storage (up to 32 entries) and rebuilt from the mixer
// configuration.
class cFollowPanSettings : public cFollowPanSettingsBase
{
public:
    static constexpr UWORD kStartSentinel = 44026;
    static constexpr UWORD kEndSentinel = 14286;
    static constexpr int kNumberOfStoredSettings = 32;
    static constexpr UWORD kSettingsMethod = 0x1000;
    static constexpr UWORD kSettingsCopyMethod = 0x1001;

    cFollowPanSettings(cNonVolatileStorageManager& storage, const sMixerConfigurationSettings& mixerConfiguration);
    ~cFollowPanSettings() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Listeners are not owned and are called in registration order.
    void RegisterListener(cFollowPanSettingsListener* listener);
    // For a listener that goes away before this object.
    void UnregisterListener(cFollowPanSettingsListener* listener);

    // After the rack's mixer configuration changed: the list is rebuilt from it and sent on
    // 0x1000 only; the listeners are not called.
    void NewMixerConfiguration();

    // Kinds in the order stereo auxes, stereo FX sends, stereo matrices; within a kind the old
    // entries are kept position by position and new ones start with both flags clear.
    void RepopulateUsingMixerConfig(const sMixerConfigurationSettings& mixerConfiguration);

    // The cause's sender is not sent to. A cause from another object that is not one of the two
    // list parameters is refused.
    void InformOtherObjectsOfSettingsChange(bool both, const cKVNetMessage& cause);

    void SyncFromNV();
    void SyncToNV();
    void InformListeners();

    const containerType& GetSettings() const { return mSettings; }

    // Set while the editor mirrors a live system: the mixers then leave follow pans and ramps to
    // the live rack.
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool SuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    // One stored entry as the storage keeps it: the strip type as 32 bits, the number, three
    // zero bytes, follow, invert and two unused bytes.
    struct sStoredSetting
    {
        ULONG mStripType;
        UBYTE mNumber;
        UBYTE mZero[3];
        UBYTE mFollow;
        UBYTE mInvert;
        UBYTE mUnused[2];
    };
    static_assert(sizeof(sStoredSetting) == 12, "a stored follow-pan entry is 12 bytes");

    bool SetFromKVNetMessage(const cKVNetMessage& message);
    sStoredSetting ReadSlot(int slot) const;
    void WriteSlot(int slot, const sStoredSetting& stored);

    containerType mSettings;
    std::vector<cFollowPanSettingsListener*> mListeners;
    bool mSuppressEditorLocalDependencies = false;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mSlots = nullptr;
    UWORD* mEndSentinel = nullptr;
};
