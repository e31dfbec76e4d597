#include "TouchScreen/Forms/Routing/RoutingType.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"

namespace {
// By strip type 0 to 15.
constexpr cRoutingType::eRoutingType kTypeOfStrip[] = {
    cRoutingType::None,   cRoutingType::Input,  cRoutingType::Group,  cRoutingType::Group,
    cRoutingType::Mix,    cRoutingType::Mix,    cRoutingType::Mix,    cRoutingType::Mix,
    cRoutingType::Main,   cRoutingType::None,   cRoutingType::Matrix, cRoutingType::Matrix,
    cRoutingType::Input,  cRoutingType::DCA,    cRoutingType::Monitor, cRoutingType::Monitor,
};

// By routing type 0 to 7.
constexpr sRoutingParams::eChannelType kClassOfType[] = {
    sRoutingParams::NONE, sRoutingParams::INPUT,  sRoutingParams::GROUP, sRoutingParams::MAIN,
    sRoutingParams::AUX,  sRoutingParams::MATRIX, sRoutingParams::DCA,   sRoutingParams::PAFL,
};
} // namespace

cRoutingType::eRoutingType cRoutingType::FromStripType(int stripType)
{
    if (stripType < 0 || stripType >= int(sizeof(kTypeOfStrip) / sizeof(kTypeOfStrip[0])))
        return None;
    return kTypeOfStrip[stripType];
}

cRoutingType::eRoutingType cRoutingType::RoutingTypeFromChannel(const cChannel* channel)
{
    if (channel == nullptr || channel->GetChannelType() == cChannel::CT_MIDI_STRIP)
        return None;
    return FromStripType(int(channel->GetChannelStripKey().mChannelStripType));
}

sRoutingParams::eChannelType cRoutingType::ChannelClass(int routingType)
{
    if (routingType < 0 || routingType >= kNumberOfTypes)
        return sRoutingParams::NONE;
    return kClassOfType[routingType];
}

#include "moc_RoutingType.cpp"
