#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"

namespace {

// The strips of kinds the mixer configuration does not count.
int FixedCount(eChannelStripType type)
{
    switch (type) {
    case CST_INPUT:
        return 128;
    case CST_FX_RETURN:
        return 16;
    case CST_DCA:
        return 24;
    case CST_MIDI_STRIP:
        return 32;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return 1;
    default:
        return -1;
    }
}

} // namespace

void cChannelManager::SetConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
{
    mMixer = mixer;
    mInputs = inputs;
    mChannels.clear();
}

bool cChannelManager::Exists(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_NONE || key.mChannelStripType == CST_UNUSED
        || key.mChannelStripType >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        return false;
    if (key.mChannelStripType == CST_MAIN)
        return mMixer.IsMainChannelStripNumberValid(key.mChannelStripTypeNumber);
    const int fixed = FixedCount(key.mChannelStripType);
    if (fixed >= 0)
        return key.mChannelStripTypeNumber < fixed;
    return mMixer.DoesMixChannelExist(key.mChannelStripType, key.mChannelStripTypeNumber);
}

bool cChannelManager::IsStereo(const sChannelStripKey& key) const
{
    switch (key.mChannelStripType) {
    case CST_INPUT:
        return mInputs.mIsStereo[key.mChannelStripTypeNumber / 2] != 0;
    case CST_STEREO_GROUP:
    case CST_STEREO_AUX:
    case CST_STEREO_FX_SEND:
    case CST_STEREO_MATRIX:
    case CST_STEREO_IEM:
    case CST_FX_RETURN:
        return true;
    case CST_MAIN:
        return mMixer.IsMixChannelStereo(mMixer.GetNumberOfMixChannel(CST_MAIN, key.mChannelStripTypeNumber));
    default:
        return false;
    }
}

cChannel* cChannelManager::GetChannel(const sChannelStripKey& key)
{
    if (!Exists(key))
        return nullptr;
    auto& channel = mChannels[{key.mChannelStripType, key.mChannelStripTypeNumber}];
    if (!channel)
        channel = std::make_unique<cChannel>(key, IsStereo(key));
    return channel.get();
}
