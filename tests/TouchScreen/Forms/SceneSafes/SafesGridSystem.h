#pragma once

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelSocketContext.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

// The safes models on what the UI manager holder makes before them, for one configuration held by
// a rack in this process: the channels with their patch points, the sockets and both kinds of
// proxies. Its log (mSystem.Log()) records the errors while it stands.
class cSafesGridSystem
{
public:
    cSafesGridSystem(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
        : mMixer(mixer)
    {
        qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
        cChannel::SetNameSource(&mNames);
        cDiscovery::Instance()->Connect("", nullptr, false);
        StoreConfigurationOnTheRack(mixer, inputs);
        mContext.SetPointManager(&mPoints);
        cSocketContext::Install(&mContext);
        mSockets = std::make_unique<cSocketManager>();
        mChannels = std::make_unique<cChannelManager>(&mPoints, mixer, inputs);
        mSocketProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), VELOX_CONNECTION_NONE, mChannels.get());
        mChannelProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mixer);
        mSafes = std::make_unique<cSafesModelManager>(sSafesModelSources{
            [this]() -> const sMixerConfigurationSettings& { return mMixer; },
            [this]() -> const cChannelProxyManager& { return *mChannelProxies; },
            [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
            [this]() -> const cSocketProxyManager& { return *mSocketProxies; }});
        Settle();
    }
    ~cSafesGridSystem()
    {
        // The nodes' queued recalculations are delivered first: a node deleted with one still
        // queued has Qt search the whole posted-event queue for it, which for the grids' thousands
        // of cells was most of a build's time.
        Settle();
        mSafes.reset();
        mChannelProxies.reset();
        mSocketProxies.reset();
        mChannels.reset();
        mSockets.reset();
        cSocketContext::Install(nullptr);
        cChannel::SetNameSource(nullptr);
        cDiscovery::DeleteInstance();
    }
    cSafesGridSystem(const cSafesGridSystem&) = delete;
    cSafesGridSystem& operator=(const cSafesGridSystem&) = delete;

    static void Settle()
    {
        for (int round = 0; round < 8; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // The rack pairs inputs; the channels, the proxies and then the grids follow.
    void PairInputs(const sInputConfigurationSettings& inputs)
    {
        StoreConfigurationOnTheRack(mMixer, inputs);
        mChannels->NewInputConfiguration(inputs);
        mSafes->InputConfigChanged();
        Settle();
    }

    cKVNetTestSystem mSystem;
    cFakeNameSource mNames;
    const sMixerConfigurationSettings mMixer;
    cSurfaceHardwareDiscoveryBase mHardware;
    cAudioSendReceivePointManager mPoints;
    cChannelSocketContext mContext;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketProxyManager> mSocketProxies;
    std::unique_ptr<cChannelProxyManager> mChannelProxies;
    std::unique_ptr<cSafesModelManager> mSafes;
};
