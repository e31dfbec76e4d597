#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QList>
#include <QObject>

#include <map>
#include <memory>
#include <utility>

// The touch screen's channels, found by the strip that shows them. GUI thread. Two kinds of
// channel answer: those their owners hand in (an owner's channel deleted leaves the list by
// itself), and otherwise one channel per strip key that the rack's configuration has (an empty
// configuration until one is set), made on first asking.
class cChannelManager : public QObject
{
    Q_OBJECT

public:
    explicit cChannelManager(QObject* parent = nullptr);
    ~cChannelManager() override;

    void AddChannel(cChannel* channel);
    // Every channel made for the configuration before is dropped: a changed configuration may
    // have other strips.
    void SetConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs);

    // A channel handed in first, then the configuration's. None for strip type none or a strip
    // neither has.
    cChannel* GetChannel(const sChannelStripKey& key) const;

private:
    bool Exists(const sChannelStripKey& key) const;
    bool IsStereo(const sChannelStripKey& key) const;

    QList<cChannel*> mChannels;
    sMixerConfigurationSettings mMixer{};
    sInputConfigurationSettings mInputs;
    mutable std::map<std::pair<ULONG, UBYTE>, std::unique_ptr<cChannel>> mConfigurationChannels;
};
