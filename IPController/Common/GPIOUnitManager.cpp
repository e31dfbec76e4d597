#include "IPController/Common/GPIOUnitManager.h"

cGPIOUnitManager::cGPIOUnitManager(const char* name, const char* unitName, eIPControllerManagerType type,
                                   UWORD index, cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                                   cSoftControlAssignmentHelpers&, cIPCtlrSoftControlFactory&,
                                   cIPCtlrStageBoxSoftSettingFactory&,
                                   const sGPIOControllerSceneSafeRecallFilter& recallFilter,
                                   const sGPIOControllerSceneSafeRecallFilter& updateFilter)
    : cIPCtlrManager(name, unitName, "", type, index, storage, numberOfParameters)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
{
    SetupLayers(storage);
    InitSoftControls();
}

cGPIOUnitManager::~cGPIOUnitManager()
{
    DeleteControls();
    Unregister();
}
