#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"

#include "IPController/Common/GPIOUnitManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManager.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct sControllerKind
{
    const char* mNameFormat;
    eIPControllerManagerType mType;
};

const sControllerKind kSurfaceControllerKinds[] = {
    {"Surface Remta Manager %02d", IP_CONTROLLER_REMTA},
    {"Surface Remvo Manager %02d", IP_CONTROLLER_REMVO},
    {"Surface Remko Manager %02d", IP_CONTROLLER_REMKO},
};
constexpr const char* kGPIOManagerNameFormat = "Surface IP GPIO Manager %02d";
constexpr UWORD kGPIOManagerParameters = 37;

const cStageBoxDiscoveryObject* RackDiscovery()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

// Without a rack discovery (a holder built on its own) the helpers start from the defaults.
sMixerConfigurationSettings RackMixerConfiguration()
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    return rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sIPStereoConfigurationData RackInputConfiguration()
{
    sIPStereoConfigurationData pairs;
    if (const cStageBoxDiscoveryObject* rack = RackDiscovery())
        std::memcpy(pairs.mIsStereo, rack->GetInputConfiguration().mIsStereo, sizeof(pairs.mIsStereo));
    return pairs;
}

const char* RackHostName()
{
    const cStageBoxDiscoveryObject* rack = RackDiscovery();
    return rack != nullptr ? rack->GetHostName() : "";
}

} // namespace

cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                                         const cSurfaceSceneSafesOrRecallFilter& recallFilter,
                                                         const cSurfaceSceneSafesOrRecallFilter& sceneManagerFilter,
                                                         const cSurfaceRoleSource* roles)
    : cIPCtlrManagerHolder(name)
{
    SetShared(std::make_unique<cSoftControlAssignmentHelpers>(
                  "Surface IP Controller Soft Assignement Helper", RackHostName(), "Metering Repeater",
                  "Surface MIDI Manager", "Surface Scene Manager", RackMixerConfiguration(), RackInputConfiguration()),
              std::make_unique<cSurfaceIPCtlrSoftControlFactory>(roles),
              std::make_unique<cIPCtlrSurfaceSoftSettingFactory>());
    char managerName[64];
    for (const sControllerKind& kind : kSurfaceControllerKinds) {
        const UWORD parameters = sIPCtlrManagerModel::Of(kind.mType).mParameters;
        for (int index = 0; index < kControllersPerType; ++index) {
            std::snprintf(managerName, sizeof(managerName), kind.mNameFormat, index + 1);
            auto manager = std::make_unique<cIPCtlrSurfaceManager>(managerName, kind.mType, UWORD(index), storage,
                                                                   parameters, Helper(), SoftControlFactory(),
                                                                   SoftSettingFactory(), RackHostName());
            AddManager(std::move(manager), true);
        }
    }
    for (int unit = 0; unit < kGPIOUnits; ++unit) {
        std::snprintf(managerName, sizeof(managerName), kGPIOManagerNameFormat, unit + 1);
        AddManager(std::make_unique<cGPIOUnitManager>(
            managerName, cIPCtlrSurfaceManager::kSideName, IP_CONTROLLER_GPIO_UNIT, UWORD(unit), storage,
            kGPIOManagerParameters, Helper(), SoftControlFactory(), SoftSettingFactory(),
            recallFilter.mGPIOController[unit], sceneManagerFilter.mGPIOController[unit]),
                   false);
    }
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder()
{
    Unregister();
}


void cIPCtlrSurfaceManagerHolder::UpdateSoftControlAssignmentHelpersToNewConfig()
{
    Helper().MixerConfigurationChanged(RackMixerConfiguration());
}

void cIPCtlrSurfaceManagerHolder::UpdateSoftControlAssignmentHelpersToNewInputConfig()
{
    Helper().InputConfigurationChanged(RackInputConfiguration());
}
