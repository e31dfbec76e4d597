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
    mHelper = std::make_unique<cSoftControlAssignmentHelpers>(
        "StageBox IP Controller Soft Assignement Helper", "", "StageBox Metering Repeater", "MIDI Manager",
        "StageBox Scene Manager", IdentityMixerConfiguration(), IdentityInputConfiguration());
    mSoftControlFactory = std::make_unique<cIPCtlrSoftControlFactory>();
    mSoftSettingFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
    char managerName[64];
    for (const sControllerKind& kind : kRackControllerKinds) {
        for (int index = 0; index < kControllersPerType; ++index) {
            std::snprintf(managerName, sizeof(managerName), kind.mNameFormat, index + 1);
            auto manager = std::make_unique<cIPCtlrStageBoxManager>(managerName, kind.mType, UWORD(index), storage,
                                                                    kind.mParameters, *mHelper, *mSoftControlFactory,
                                                                    *mSoftSettingFactory);
            AddManager(std::move(manager), true);
        }
    }
    for (int unit = 0; unit < kGPIOUnits; ++unit) {
        std::snprintf(managerName, sizeof(managerName), kGPIOManagerNameFormat, unit + 1);
        AddManager(std::make_unique<cGPIOUnitManager>(
            managerName, cIPCtlrStageBoxManager::kUnitName, IP_CONTROLLER_GPIO_UNIT, UWORD(unit), storage,
            kGPIOManagerParameters, *mHelper, *mSoftControlFactory, *mSoftSettingFactory,
            recallFilter.mGPIOController[unit], updateFilter.mGPIOController[unit]),
                   false);
    }
}

// The managers leave the helper's listeners as they go, so they go before the helper.
cIPCtlrStageBoxManagerHolder::~cIPCtlrStageBoxManagerHolder()
{
    Unregister();
    DeleteManagers();
    mSoftSettingFactory.reset();
    mSoftControlFactory.reset();
    mHelper.reset();
}


void cIPCtlrStageBoxManagerHolder::UpdateSoftControlAssignmentHelpersToNewConfig()
{
    mHelper->MixerConfigurationChanged(IdentityMixerConfiguration());
}

void cIPCtlrStageBoxManagerHolder::UpdateSoftControlAssignmentHelpersToNewInputConfig()
{
    mHelper->InputConfigurationChanged(IdentityInputConfiguration());
}
