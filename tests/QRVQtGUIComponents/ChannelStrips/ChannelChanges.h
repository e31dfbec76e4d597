#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"

#include <QString>

#include <map>

// What a case changes of a suite's shared channels, put back when it goes: the input configuration
// and the names it gave channels on the rack. For the strip suites that build one offline system
// for all their cases, where the next case must find the rack's mono inputs under their own names.
class cChannelChanges
{
public:
    explicit cChannelChanges(cChannelManager& channels)
        : mChannels(channels)
        , mInputs(channels.CurrentInputConfiguration())
    {
    }
    ~cChannelChanges()
    {
        for (const auto& [channel, name] : mNames)
            channel->SetName(name);
        if (mInputsChanged)
            mChannels.NewInputConfiguration(mInputs);
    }
    cChannelChanges(const cChannelChanges&) = delete;
    cChannelChanges& operator=(const cChannelChanges&) = delete;

    // One input pair stereo, as the channels take a new input configuration of the rack.
    void MakeInputPairStereo(int pair)
    {
        sInputConfigurationSettings inputs = mChannels.CurrentInputConfiguration();
        inputs.mIsStereo[pair] = 1;
        mChannels.NewInputConfiguration(inputs);
        mInputsChanged = true;
    }
    // A channel renamed on the rack; its first name comes back.
    void Rename(cChannel* channel, const QString& name)
    {
        mNames.emplace(channel, channel->GetName());
        channel->SetName(name);
    }

private:
    cChannelManager& mChannels;
    const sInputConfigurationSettings mInputs;
    bool mInputsChanged = false;
    std::map<cChannel*, QString> mNames;
};
