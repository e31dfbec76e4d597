#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelNameSource.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelTestConfigurations.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QMap>

#include <memory>

#include <gtest/gtest.h>

// Names and colours by key, as the name and colour client would hold them.
class cFakeNameSource : public cChannelNameSource
{
public:
    QString GetName(const sChannelStripKey& key) const override
    {
        return mNames.value(Id(key), QStringLiteral("Default %1").arg(Id(key)));
    }
    eLCDBacklightColours GetLCDBacklightColour(const sChannelStripKey& key) const override
    {
        return mColours.value(Id(key), LCD_BACKLIGHT_UNLIT);
    }
    QColor GetQColor(const sChannelStripKey& key) const override { return DisplayColour(GetLCDBacklightColour(key)); }
    QColor DisplayColour(eLCDBacklightColours colour) const override { return QColor(int(colour) * 10, 0, 0); }
    void SetName(const sChannelStripKey& key, const QString& name) override { mNames[Id(key)] = name; }
    void ResetName(const sChannelStripKey& key) override { mNames.remove(Id(key)); }
    void SetColour(const sChannelStripKey& key, eLCDBacklightColours colour) override { mColours[Id(key)] = colour; }
    void ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override
    {
        mListening.insert(Id(key), listener);
    }
    void StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override
    {
        mListening.remove(Id(key), listener);
    }
    void ListenToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key) override
    {
        mColourListening.insert(Id(key), listener);
    }
    void StopListeningToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key) override
    {
        mColourListening.remove(Id(key), listener);
    }
    // To both the name and the colour of the key.
    bool Listens(const sChannelStripKey& key, cChannel* channel) const
    {
        return mListening.contains(Id(key), channel) && mColourListening.contains(Id(key), channel);
    }

    static int Id(const sChannelStripKey& key)
    {
        return int(key.mChannelStripType) * 256 + key.mChannelStripTypeNumber;
    }

    QMap<int, QString> mNames;
    QMap<int, eLCDBacklightColours> mColours;
    QMultiMap<int, cNameChangeListener*> mListening;
    QMultiMap<int, cColourChangeListener*> mColourListening;
};

// The configuration held by the rack of this process's discovery, as the channels read it.
inline void StoreConfigurationOnTheRack(const sMixerConfigurationSettings& mixer,
                                        const sInputConfigurationSettings& inputs)
{
    cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // The record and the show-recall flag behind it.
    cKVNetMessage mixerMessage(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
    mixer.PackKVNetMessage(mixerMessage, 0);
    rack.StoreMixerConfiguration(mixerMessage);
    cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
    inputs.PackKVNetMessage(inputMessage, 0);
    rack.StoreInputStereoConfiguration(inputMessage);
}

// A rack in this process holding the test's configuration and the channel pool made from it.
class cChannelModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
        cChannel::SetNameSource(&mNames);
        cDiscovery::Instance()->Connect("", nullptr, false);
    }
    void TearDown() override
    {
        mManager.reset();
        cChannel::SetNameSource(nullptr);
        cDiscovery::DeleteInstance();
    }
    // The rack holds the configuration, and the channels are made from it.
    static void StoreRackConfiguration(const sMixerConfigurationSettings& mixer,
                                       const sInputConfigurationSettings& inputs)
    {
        StoreConfigurationOnTheRack(mixer, inputs);
    }
    cChannelManager& Manager(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
    {
        StoreRackConfiguration(mixer, inputs);
        mManager = std::make_unique<cChannelManager>(nullptr, mixer, inputs);
        return *mManager;
    }

    cKVNetTestSystem mSystem;
    cRecordingEventLogger mLog;
    cFakeNameSource mNames;
    std::unique_ptr<cChannelManager> mManager;
};
