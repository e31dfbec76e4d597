#include "QRVCommon/TouchScreen/Channels/ChannelSocketContext.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

namespace {

template <typename tOwner, typename tParent>
tOwner* OwnerOf(tParent* parent, eAudioPointParent kind)
{
    return parent != nullptr && parent->GetParentType() == kind ? dynamic_cast<tOwner*>(parent) : nullptr;
}

} // namespace

cChannel* cChannelSocketContext::ChannelOf(cAudioReceivePointParent* parent) const
{
    return OwnerOf<cChannel>(parent, AUDIO_POINT_PARENT_CHANNEL);
}

cChannel* cChannelSocketContext::ChannelOf(cAudioSendPointParent* parent) const
{
    return OwnerOf<cChannel>(parent, AUDIO_POINT_PARENT_CHANNEL);
}

QString cChannelSocketContext::ChannelTypeName(cChannel* channel) const
{
    return channel != nullptr ? channel->GetChannelTypeName() : QString();
}

QString cChannelSocketContext::ChannelNumberString(cChannel* channel) const
{
    return channel != nullptr ? channel->GetChannelNumberString() : QString();
}

bool cChannelSocketContext::IsChannelStereo(cChannel* channel) const
{
    return channel != nullptr && channel->IsStereo();
}

QString cChannelSocketContext::ChannelInputSourceDescription(cChannel* channel) const
{
    const cAudioSendPoint* source = channel != nullptr ? channel->GetInputSource() : nullptr;
    return source != nullptr ? source->GetDescription() : QString();
}

#include "moc_ChannelSocketContext.cpp"
