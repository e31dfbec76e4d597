#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"

#include "IPController/Common/GPIOUnitManager.h"
#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace {

struct sControllerKind
{
    const char* mNameFormat;
    eIPControllerManagerType mType;
    UWORD mParameters;
};

const sControllerKind kRackControllerKinds[] = {
    {"StageBox Remta Manager %02d", IP_CONTROLLER_REMTA, 397},
    {"StageBox Remvo Manager %02d", IP_CONTROLLER_REMVO, 405},
    {"StageBox Remko Manager %02d", IP_CONTROLLER_REMKO, 21},
};
constexpr const char* kGPIOManagerNameFormat = "StageBox IP GPIO Manager %02d";
constexpr UWORD kGPIOManagerParameters = 37;

// Without a rack identity (a holder built on its own) the helper starts from the defaults.
sMixerConfigurationSettings IdentityMixerConfiguration()
{
    return gRKIdentification != nullptr ? gRKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sIPStereoConfigurationData IdentityInputConfiguration()
{
    return gRKIdentification != nullptr ? gRKIdentification->GetInputStereoConfiguration()
                                        : sIPStereoConfigurationData();
}

} // namespace

cIPCtlrStageBoxManagerHolder::cIPCtlrStageBoxManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                                           const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                                           const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cIPCtlrManagerHolder(name)
{
    auto settingFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
    cIPCtlrStageBoxSoftSettingFactory& softSettingFactory = *settingFactory;
    SetShared(std::make_unique<cSoftControlAssignmentHelpers>(
                  "StageBox IP Controller Soft Assignement Helper", "", "StageBox Metering Repeater", "MIDI Manager",
                  "StageBox Scene Manager", IdentityMixerConfiguration(), IdentityInputConfiguration()),
              std::make_unique<cIPCtlrSoftControlFactory>(), std::move(settingFactory));
    char managerName[64];
    for (const sControllerKind& kind : kRackControllerKinds) {
        for (int index = 0; index < kControllersPerType; ++index) {
            std::snprintf(managerName, sizeof(managerName), kind.mNameFormat, index + 1);
            auto manager = std::make_unique<cIPCtlrStageBoxManager>(managerName, kind.mType, UWORD(index), storage,
                                                                    kind.mParameters, Helper(), SoftControlFactory(),
                                                                    softSettingFactory);
            AddManager(std::move(manager), true);
        }
    }
    for (int unit = 0; unit < kGPIOUnits; ++unit) {
        std::snprintf(managerName, sizeof(managerName), kGPIOManagerNameFormat, unit + 1);
        AddManager(std::make_unique<cGPIOUnitManager>(
            managerName, cIPCtlrStageBoxManager::kUnitName, IP_CONTROLLER_GPIO_UNIT, UWORD(unit), storage,
            kGPIOManagerParameters, Helper(), SoftControlFactory(), SoftSettingFactory(),
            recallFilter.mGPIOController[unit], updateFilter.mGPIOController[unit]),
                   false);
    }
}

cIPCtlrStageBoxManagerHolder::~cIPCtlrStageBoxManagerHolder()
{
    Unregister();
}


void cIPCtlrStageBoxManagerHolder::UpdateSoftControlAssignmentHelpersToNewConfig()
{
    Helper().MixerConfigurationChanged(IdentityMixerConfiguration());
}

void cIPCtlrStageBoxManagerHolder::UpdateSoftControlAssignmentHelpersToNewInputConfig()
{
    Helper().InputConfigurationChanged(IdentityInputConfiguration());
}
