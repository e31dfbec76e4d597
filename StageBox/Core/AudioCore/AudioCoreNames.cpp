#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "QRVCommon/NameColourManager.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"

#include <cstdio>

cNameColourManager* cAudioCoreDM::NameStoreOf(eChannelStripType type) const
{
    switch (type) {
    case CST_INPUT: return mNameColourManagers[NS_INPUT].get();
    case CST_MONO_GROUP: return mNameColourManagers[NS_MONO_GROUP].get();
    case CST_STEREO_GROUP: return mNameColourManagers[NS_STEREO_GROUP].get();
    case CST_MONO_AUX: return mNameColourManagers[NS_MONO_AUX].get();
    case CST_STEREO_AUX: return mNameColourManagers[NS_STEREO_AUX].get();
    case CST_MONO_FX_SEND: return mNameColourManagers[NS_MONO_FX_SEND].get();
    case CST_STEREO_FX_SEND: return mNameColourManagers[NS_STEREO_FX_SEND].get();
    case CST_MAIN: return mNameColourManagers[NS_MAIN].get();
    case CST_MONO_MATRIX: return mNameColourManagers[NS_MONO_MATRIX].get();
    case CST_STEREO_MATRIX: return mNameColourManagers[NS_STEREO_MATRIX].get();
    case CST_FX_RETURN: return mNameColourManagers[NS_FX_RETURN].get();
    case CST_DCA: return mNameColourManagers[NS_DCA].get();
    // The monitor names ("Wedge", "IEM") are not reached by strip.
    default: return nullptr;
    }
}

namespace {

// The store's channel count, from the table the stores were made from.
UBYTE ChannelsOf(const cNameColourManager* store, const std::array<std::unique_ptr<cNameColourManager>,
                                                              cAudioCoreDM::NUMBER_OF_NAME_STORES>& stores)
{
    for (size_t index = 0; index < stores.size(); ++index) {
        if (stores[index].get() == store)
            return kAudioCoreNameStores[index].mChannels;
    }
    return 0;
}

} // namespace

const char* cAudioCoreDM::GetChannelName(eChannelStripType type, UBYTE number) const
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers))
        return nullptr;
    // The right half of a stereo LR or surround main shows its left half's name.
    if (type == CST_MAIN && gRKIdentification != nullptr && CurrentMixerConfiguration().mMainLRStereo &&
        (number == 1 || number == 5))
        --number;
    return store->GetChannelName(number);
}

void cAudioCoreDM::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers) || name == nullptr)
        return;
    char shortName[cNameColourManager::kNameLength + 1] = {};
    std::snprintf(shortName, sizeof(shortName), "%s", name);
    store->SetChannelName(number, shortName);
}

eLCDBacklightColours cAudioCoreDM::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers))
        return LCD_BACKLIGHT_UNLIT;
    return store->GetChannelColour(number);
}

void cAudioCoreDM::SetChannelColour(eChannelStripType type, UBYTE number, eLCDBacklightColours colour)
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers))
        return;
    if (colour > LCD_BACKLIGHT_WHITE)
        return;
    store->SetChannelColour(number, colour);
}
