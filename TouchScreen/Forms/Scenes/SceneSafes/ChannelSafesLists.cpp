#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"

#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"

const cChannelProxyManager& NoChannelModelProxies()
{
    static const cChannelProxyManager none(nullptr, sMixerConfigurationSettings{});
    return none;
}

const cSocketProxyManager& NoSocketProxies()
{
    static const cSocketProxyManager none{cSocketProxyManager::sNoSockets{}};
    return none;
}
