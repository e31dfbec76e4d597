#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"

const cChannelProxyManager& NoChannelModelProxies()
{
    static const cChannelProxyManager none(nullptr, sMixerConfigurationSettings{});
    return none;
}
