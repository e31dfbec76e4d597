#include "QRVCommon/TouchScreen/UIManagers/ChannelManager.h"

#include "QRVCommon/TouchScreen/UIManagers/Channel.h"

cChannelManager::cChannelManager(QObject* parent)
    : QObject(parent)
{
}

void cChannelManager::AddChannel(cChannel* channel)
{
    if (channel == nullptr || mChannels.contains(channel))
        return;
    mChannels.append(channel);
    connect(channel, &QObject::destroyed, this, [this, channel] { mChannels.removeAll(channel); });
}

cChannel* cChannelManager::GetChannel(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_NONE)
        return nullptr;
    for (cChannel* channel : mChannels) {
        if (channel->GetChannelStripKey() == key)
            return channel;
    }
    return nullptr;
}
