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

// The safes models of the touch screen's holder, fed by the rack's mixer configuration, the
// holder's channel and socket proxies and the surface's hardware; a neutral configuration and
// surface until the units are found, and the stand-in proxies until the holder has made its own.
std::shared_ptr<QObject> MakeSafesModelManager(cUIManagerHolder* holder)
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
    auto manager = std::make_shared<cSafesModelManager>(std::move(sources));
    QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged, manager.get(),
                     &cSafesModelManager::MixerConfigChanged);
    QObject::connect(holder, &cUIManagerHolder::InputConfigurationChanged, manager.get(),
                     &cSafesModelManager::InputConfigChanged);
    return manager;
}

} // namespace

void cSafesModelManager::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetSafesModelManagerMaker(&MakeSafesModelManager);
}
