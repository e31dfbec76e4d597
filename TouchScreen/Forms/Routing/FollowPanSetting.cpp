#include "TouchScreen/Forms/Routing/FollowPanSetting.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"

cFollowPanSetting::cFollowPanSetting(QObject* parent, cChannel* channel, bool follow, bool invert,
                                     const sChannelStripKey& listKey)
    : QObject(parent)
    , mFollow(follow)
    , mInvert(invert)
    , mKey(listKey)
{
    if (channel == nullptr)
        return;
    mChannelTypeName = channel->GetChannelTypeShortName() + QLatin1Char(' ') + channel->GetChannelNumberString();
    mChannelName = channel->GetName();
    mChannelColor = channel->GetQColour();
    mKey = channel->GetChannelStripKey();
    connect(channel, &cChannel::ChannelNameChanged, this, &cFollowPanSetting::ChannelNameChanged);
    connect(channel, qOverload<QColor>(&cChannel::ColourChanged), this, &cFollowPanSetting::ChannelColorChanged);
}

void cFollowPanSetting::setFollow(bool follow)
{
    if (mFollow == follow)
        return;
    mFollow = follow;
    Q_EMIT followChanged();
}

void cFollowPanSetting::setInvert(bool invert)
{
    if (mInvert == invert)
        return;
    mInvert = invert;
    Q_EMIT invertChanged();
}

void cFollowPanSetting::SetChannelName(const QString& name)
{
    if (mChannelName == name)
        return;
    mChannelName = name;
    Q_EMIT channelNameChanged();
}

void cFollowPanSetting::SetChannelColor(const QColor& colour)
{
    if (mChannelColor == colour)
        return;
    mChannelColor = colour;
    Q_EMIT channelColorChanged();
}

void cFollowPanSetting::SetChannelTypeName(const QString& name)
{
    if (mChannelTypeName == name)
        return;
    mChannelTypeName = name;
    Q_EMIT channelTypeNameChanged();
}

void cFollowPanSetting::ChannelNameChanged(QString NewName, cChannel*)
{
    SetChannelName(NewName);
}

void cFollowPanSetting::ChannelColorChanged(QColor Colour)
{
    SetChannelColor(Colour);
}

#include "moc_FollowPanSetting.cpp"
