#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"

#include <memory>

namespace {

// The touch screen's current sources: the rack's mixer configuration, the holder's channel and
// socket proxies and the surface's hardware; a neutral configuration and surface until the units
// are found, and the stand-in proxies until the holder has made its own.
sSafesModelSources HolderSources(const cUIManagerHolder* holder)
{
    auto noHardware = std::make_shared<cSurfaceHardwareDiscoveryBase>();
    auto noMixer = std::make_shared<sMixerConfigurationSettings>();
    sSafesModelSources sources;
    sources.mMixerConfiguration = [noMixer]() -> const sMixerConfigurationSettings& {
        const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (rack != nullptr)
            return rack->GetMixerConfiguration();
        return *noMixer;
    };
    sources.mChannelProxies = [holder]() -> const cChannelProxyManager& {
        const cChannelProxyManager* proxies = holder->GetChannelProxyManager();
        return proxies != nullptr ? *proxies : NoChannelModelProxies();
    };
    sources.mHardwareDiscovery = [noHardware]() -> const cSurfaceHardwareDiscoveryBase& {
        const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface != nullptr)
            return surface->GetSurfaceHardware();
        return *noHardware;
    };
    sources.mSocketProxies = [holder]() -> const cSocketProxyManager& {
        const cSocketProxyManager* proxies = holder->GetSocketProxyManager();
        return proxies != nullptr ? *proxies : NoSocketProxies();
    };
    return sources;
}

} // namespace

cSafesModelManager::cSafesModelManager(QObject* parent)
    : cSafesModelManager(HolderSources(cUIManagerHolder::Instance()), parent)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSafesModelManager::MixerConfigChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSafesModelManager::InputConfigChanged);
}

void cSafesModelManager::InstallInUIManagerHolder()
{
    // The holder gives its managers no parent.
    cUIManagerHolder::SetSafesModelManagerMaker(
        [](cUIManagerHolder*) -> std::shared_ptr<QObject> { return std::make_shared<cSafesModelManager>(); });
}
