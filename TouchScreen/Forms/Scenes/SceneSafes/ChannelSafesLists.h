#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

class cSocketProxyManager;

// The channel proxies the grids build from while the UI has no channel model yet: a manager
// over no channel model, on which every grid shows its fixed columns and numbered rows.
const cChannelProxyManager& NoChannelModelProxies();
// The socket proxies likewise while the UI has none: a manager over no sockets, which pairs no
// preamp and leaves the channels' socket lookup alone.
const cSocketProxyManager& NoSocketProxies();

// The proxies of a strip type for the channel grids' builders; an empty list while the UI has no
// channel model yet, so that a grid then shows its fixed columns only.
inline const cChannelProxyList& SafesProxies(const cChannelProxyManager& channelProxies, eChannelStripType type)
{
    static const cChannelProxyList none(CST_UNUSED, 0, nullptr, sMixerConfigurationSettings{});
    return channelProxies.HasChannelModel() ? channelProxies.GetProxies(type) : none;
}

// A group of no children would be a leaf of type 0 and index 0 in the grid's index: the
// builders leave such a group out instead.
template <typename tMakeGroup>
void AppendGroupIfAny(NodeList& nodes, const NodeList& children, tMakeGroup makeGroup)
{
    if (!children.isEmpty())
        nodes.append(makeGroup(children));
}
