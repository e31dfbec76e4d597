#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

cChannelProxyList::cChannelProxyList(eChannelStripType type, int capacity, cChannelManager* channels,
                                     const sMixerConfigurationSettings& mixer)
    : mType(type)
    , mCapacity(capacity)
    , mChannels(channels)
    , mProxies(capacity, nullptr)
{
    MixerConfigChanged(mixer);
}

cChannelProxyList::~cChannelProxyList()
{
    for (int i = 0; i < mCount; ++i)
        delete mProxies[i];
}

int cChannelProxyList::WantedCount(const sMixerConfigurationSettings& mixer) const
{
    switch (mType) {
    case CST_INPUT:
        return 128;
    case CST_FX_RETURN:
        return 16;
    case CST_DCA:
        return 24;
    case CST_MIDI_STRIP:
        return 32;
    case CST_UNUSED:
        return 0;
    default:
        return mixer.GetNumberOfChannels(mType);
    }
}

void cChannelProxyList::MixerConfigChanged(const sMixerConfigurationSettings& mixer)
{
    if (mType == CST_UNUSED)
        return;
    int wanted = WantedCount(mixer);
    if (wanted > mCapacity) {
        // A configuration record from outside may ask for more strips than a list can hold.
        DebugErrTrace(TRACE_HERE, "%d proxies of channel type %d asked, %d kept", wanted, int(mType), mCapacity);
        wanted = mCapacity;
    }
    const int kept = std::min(wanted, mCount);
    for (int i = 0; i < kept; ++i)
        mProxies[i]->MixerConfigChanged(mixer);
    QThread* mainThread = QCoreApplication::instance() != nullptr ? QCoreApplication::instance()->thread() : nullptr;
    for (int i = mCount; i < wanted; ++i) {
        auto* proxy = new cChannelProxy({mType, UBYTE(i)}, mChannels, mixer);
        if (mainThread != nullptr)
            proxy->moveToThread(mainThread);
        mProxies[i] = proxy;
    }
    for (int i = wanted; i < mCount; ++i) {
        delete mProxies[i];
        mProxies[i] = nullptr;
    }
    mCount = wanted;
}

cChannelProxyManager::cChannelProxyManager(cChannelManager* channels, const sMixerConfigurationSettings& mixer)
    : mInputs(CST_INPUT, 128, channels, mixer)
    , mFXReturns(CST_FX_RETURN, 32, channels, mixer)
    , mMonoGroups(CST_MONO_GROUP, 64, channels, mixer)
    , mStereoGroups(CST_STEREO_GROUP, 64, channels, mixer)
    , mMonoAuxes(CST_MONO_AUX, 64, channels, mixer)
    , mStereoAuxes(CST_STEREO_AUX, 64, channels, mixer)
    , mMonoFXSends(CST_MONO_FX_SEND, 16, channels, mixer)
    , mStereoFXSends(CST_STEREO_FX_SEND, 32, channels, mixer)
    , mMains(CST_MAIN, 6, channels, mixer)
    , mMonoMatrices(CST_MONO_MATRIX, 64, channels, mixer)
    , mStereoMatrices(CST_STEREO_MATRIX, 64, channels, mixer)
    , mDCAs(CST_DCA, 24, channels, mixer)
    , mMIDIStrips(CST_MIDI_STRIP, 32, channels, mixer)
    , mNone(CST_UNUSED, 0, channels, mixer)
    , mLists{&mInputs,      &mFXReturns,    &mMonoGroups,     &mStereoGroups, &mMonoAuxes,
             &mStereoAuxes, &mMonoFXSends,  &mStereoFXSends,  &mMains,        &mMonoMatrices,
             &mStereoMatrices, &mDCAs,      &mMIDIStrips,     &mNone}
{
}

void cChannelProxyManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    for (cChannelProxyList* list : mLists) {
        if (list != &mNone)
            list->MixerConfigChanged(mixer);
    }
}

const cChannelProxyList& cChannelProxyManager::GetProxies(eChannelStripType type) const
{
    for (const cChannelProxyList* list : mLists) {
        if (list->GetType() == type)
            return *list;
    }
    return mNone;
}
