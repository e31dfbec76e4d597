#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxy.h"

#include <QVector>

#include <array>

class cChannelManager;

// The proxies of one strip type, one per strip the configuration has, in number order. A proxy
// lives from the configuration's first having its strip until its no longer having it; the
// fixed-size lists (inputs, FX returns, DCAs, MIDI strips) never make or delete one after
// construction.
class cChannelProxyList
{
public:
    cChannelProxyList(eChannelStripType type, int capacity, cChannelManager* channels,
                      const sMixerConfigurationSettings& mixer);
    ~cChannelProxyList();
    cChannelProxyList(const cChannelProxyList&) = delete;
    cChannelProxyList& operator=(const cChannelProxyList&) = delete;

    // Re-targets the proxies, then makes or deletes proxies to the configuration's count.
    void MixerConfigChanged(const sMixerConfigurationSettings& mixer);

    eChannelStripType GetType() const { return mType; }
    cChannelManager* GetChannelManager() const { return mChannels; }
    int Count() const { return mCount; }
    cChannelProxy* At(int number) const { return number < mCount ? mProxies[number] : nullptr; }
    QVector<cChannelProxy*>::const_iterator constBegin() const { return mProxies.constBegin(); }
    QVector<cChannelProxy*>::const_iterator constEnd() const { return mProxies.constBegin() + mCount; }

private:
    int WantedCount(const sMixerConfigurationSettings& mixer) const;

    const eChannelStripType mType;
    const int mCapacity;
    cChannelManager* const mChannels;
    int mCount = 0;
    QVector<cChannelProxy*> mProxies;
};

// One proxy list per strip type that views list by key. Made once after the channel manager;
// the holder tells it of every new mixer configuration after the channels have taken it.
class cChannelProxyManager
{
public:
    cChannelProxyManager(cChannelManager* channels, const sMixerConfigurationSettings& mixer);

    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer);
    // The list of that strip type; an always empty one for types without proxies.
    const cChannelProxyList& GetProxies(eChannelStripType type) const;
    // False for a manager made over no channel model: its proxies never get a channel.
    bool HasChannelModel() const { return mInputs.GetChannelManager() != nullptr; }

private:
    static constexpr int kLists = 14;
    cChannelProxyList mInputs;
    cChannelProxyList mFXReturns;
    cChannelProxyList mMonoGroups;
    cChannelProxyList mStereoGroups;
    cChannelProxyList mMonoAuxes;
    cChannelProxyList mStereoAuxes;
    cChannelProxyList mMonoFXSends;
    cChannelProxyList mStereoFXSends;
    cChannelProxyList mMains;
    cChannelProxyList mMonoMatrices;
    cChannelProxyList mStereoMatrices;
    cChannelProxyList mDCAs;
    cChannelProxyList mMIDIStrips;
    cChannelProxyList mNone;
    const std::array<cChannelProxyList*, kLists> mLists;
};
