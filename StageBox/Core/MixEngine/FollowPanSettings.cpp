#include "StageBox/Core/MixEngine/FollowPanSettings.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/MixEngine/FollowPanSettingsListener.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UWORD kFollowPanSettingsNumberOfParameters = 2;

// The kinds of mix a channel's send pan can follow, in list order, with their counts.
struct sFollowPanSettingsKind
{
    eChannelStripType mType;
    UBYTE mCount;
};

} // namespace

cFollowPanSettings::cFollowPanSettings(cNonVolatileStorageManager& storage,
                                       const sMixerConfigurationSettings& mixerConfiguration)
    : cFollowPanSettingsBase("Follow Pan Settings", kFollowPanSettingsNumberOfParameters, false, false)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSlots = storage.AllocateBBSRAM(kNumberOfStoredSettings * sizeof(sStoredSetting));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        SyncFromNV();
    } else {
        std::memset(mSlots, 0, kNumberOfStoredSettings * sizeof(sStoredSetting));
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    RepopulateUsingMixerConfig(mixerConfiguration);
}

cFollowPanSettings::~cFollowPanSettings()
{
    Unregister();
}

// Slots are copied byte-wise: the storage does not promise 4-byte alignment.
cFollowPanSettings::sStoredSetting cFollowPanSettings::ReadSlot(int slot) const
{
    sStoredSetting stored;
    std::memcpy(&stored, mSlots + slot * sizeof(sStoredSetting), sizeof(stored));
    return stored;
}

void cFollowPanSettings::WriteSlot(int slot, const sStoredSetting& stored)
{
    std::memcpy(mSlots + slot * sizeof(sStoredSetting), &stored, sizeof(stored));
}

void cFollowPanSettings::SyncFromNV()
{
    mSettings.clear();
    for (int slot = 0; slot < kNumberOfStoredSettings; ++slot) {
        const sStoredSetting stored = ReadSlot(slot);
        if (stored.mStripType == CST_NONE)
            continue;
        if (stored.mStripType >= NUMBER_OF_CHANNEL_STRIP_TYPES) {
            DebugErrTrace(TRACE_HERE, "Invalid channel type");
            continue;
        }
        sFollowPanSetting setting;
        setting.mChannelStripKey.mChannelStripType = eChannelStripType(stored.mStripType);
        setting.mChannelStripKey.mChannelStripTypeNumber = stored.mNumber;
        setting.mFollow = stored.mFollow != 0;
        setting.mInvert = stored.mInvert != 0;
        mSettings.push_back(setting);
    }
}

void cFollowPanSettings::SyncToNV()
{
    if (mSettings.size() > size_t(kNumberOfStoredSettings)) {
        DebugErrTrace(TRACE_HERE, "Too many settings, not syncing to nv");
        return;
    }
    for (int slot = 0; slot < kNumberOfStoredSettings; ++slot) {
        sStoredSetting stored;
        std::memset(&stored, 0, sizeof(stored));
        if (size_t(slot) < mSettings.size()) {
            const sFollowPanSetting& setting = mSettings[slot];
            stored.mStripType = setting.mChannelStripKey.mChannelStripType;
            stored.mNumber = setting.mChannelStripKey.mChannelStripTypeNumber;
            stored.mFollow = setting.mFollow ? 1 : 0;
            stored.mInvert = setting.mInvert ? 1 : 0;
        }
        WriteSlot(slot, stored);
    }
}

void cFollowPanSettings::RepopulateUsingMixerConfig(const sMixerConfigurationSettings& mixerConfiguration)
{
    const containerType old = mSettings;
    mSettings.clear();
    const sFollowPanSettingsKind kinds[] = {
        {CST_STEREO_AUX, mixerConfiguration.mNumberOfStereoAuxes},
        {CST_STEREO_FX_SEND, mixerConfiguration.mNumberOfStereoFXSends},
        {CST_STEREO_MATRIX, mixerConfiguration.mNumberOfStereoMatrices},
    };
    size_t next = 0;
    for (const sFollowPanSettingsKind& kind : kinds) {
        for (UBYTE i = 0; i < kind.mCount; ++i) {
            if (next < old.size() && old[next].mChannelStripKey.mChannelStripType == kind.mType) {
                mSettings.push_back(old[next]);
                ++next;
                continue;
            }
            sFollowPanSetting setting;
            setting.mChannelStripKey.mChannelStripType = kind.mType;
            setting.mChannelStripKey.mChannelStripTypeNumber = i;
            mSettings.push_back(setting);
        }
        while (next < old.size() && old[next].mChannelStripKey.mChannelStripType == kind.mType)
            ++next;
    }
    SyncToNV();
}

void cFollowPanSettings::RegisterListener(cFollowPanSettingsListener* listener)
{
    if (listener == nullptr) {
        DebugErrTrace(TRACE_HERE, "Listener should not be null");
        return;
    }
    mListeners.push_back(listener);
}

void cFollowPanSettings::UnregisterListener(cFollowPanSettingsListener* listener)
{
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void cFollowPanSettings::InformListeners()
{
    for (cFollowPanSettingsListener* listener : mListeners)
        listener->SyncFollowPans(0);
}

void cFollowPanSettings::NewMixerConfiguration()
{
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity to take the mixer configuration from");
        return;
    }
    const sMixerConfigurationSettings mixerConfiguration = gRKIdentification->GetMixerConfiguration();
    RepopulateUsingMixerConfig(mixerConfiguration);
    const cKVNetMessage cause;
    InformOtherObjectsOfSettingsChange(false, cause);
}

bool cFollowPanSettings::SetFromKVNetMessage(const cKVNetMessage& message)
{
    if (!UnpackKVNetMessage(mSettings, message))
        return false;
    SyncToNV();
    InformListeners();
    return true;
}

void cFollowPanSettings::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSettingsMethod || message.mMethod == kSettingsCopyMethod) {
        SetFromKVNetMessage(message);
        InformOtherObjectsOfSettingsChange(true, message);
        return;
    }
    cFollowPanSettingsBase::EntrypointMessage(message);
}

void cFollowPanSettings::InformOtherObjectsOfSettingsChange(bool both, const cKVNetMessage& cause)
{
    if (cause.mSource != 0 && cause.mMethod != kSettingsMethod && cause.mMethod != kSettingsCopyMethod) {
        DebugErrTrace(TRACE_HERE, "Unexpected message type");
        return;
    }
    // A copy of the cause keeps its sender and connection, so the sender is not sent its own list.
    cKVNetMessage message(cause);
    PackKVNetMessage(message, mSettings);
    message.mMethod = kSettingsMethod;
    InformOtherObjects(message);
    if (both) {
        message.mMethod = kSettingsCopyMethod;
        InformOtherObjects(message);
    }
}

void cFollowPanSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSettingsMethod && sourceMethod != kSettingsCopyMethod) {
        cFollowPanSettingsBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    PackKVNetMessage(mMessage, mSettings);
    SyscallSendMessage(mMessage);
}
