#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidgetChannelContainer.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

cMultiChannelWidgetChannelContainer::cMultiChannelWidgetChannelContainer(QObject* parent)
    : QObject(parent)
{
}

void cMultiChannelWidgetChannelContainer::SetChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    // The point connected is the one remembered, not the old channel's source now: a re-patch
    // may have given the channel another point since.
    if (mSource != nullptr)
        disconnect(mSource, &cAudioSendPoint::DescriptionChanged, this,
                   &cMultiChannelWidgetChannelContainer::sourceDescriptionChanged);
    mSource = nullptr;
    mChannel = channel;
    if (channel != nullptr && channel->HasChannelTypeGotPreamp()) {
        mSource = channel->GetInputSource();
        if (mSource != nullptr)
            connect(mSource, &cAudioSendPoint::DescriptionChanged, this,
                    &cMultiChannelWidgetChannelContainer::sourceDescriptionChanged);
    }
    Q_EMIT channelChanged();
}

#include "moc_MultiChannelWidgetChannelContainer.cpp"
