#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <map>
#include <memory>
#include <utility>

// The touch screen's channels under the rack's current input and mixer configuration: one
// channel per strip key that the configuration has. GUI thread.
class cChannelManager
{
public:
    // Every channel made before is dropped: a changed configuration may have other strips.
    void SetConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs);

    // Null for a strip the configuration does not have.
    cChannel* GetChannel(const sChannelStripKey& key);

private:
    bool Exists(const sChannelStripKey& key) const;
    bool IsStereo(const sChannelStripKey& key) const;

    sMixerConfigurationSettings mMixer{};
    sInputConfigurationSettings mInputs;
    std::map<std::pair<ULONG, UBYTE>, std::unique_ptr<cChannel>> mChannels;
};
