#pragma once

#include "IPController/Common/IPCtlrManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

class cIPCtlrSoftControlFactory;
class cIPCtlrStageBoxSoftSettingFactory;
class cSoftControlAssignmentHelpers;

// The manager of one GPIO unit: its switches and LEDs, and the safes its ports keep at a recall
// and at a scene update.
class cGPIOUnitManager : public cIPCtlrManager
{
public:
    cGPIOUnitManager(const char* name, const char* unitName, eIPControllerManagerType type, UWORD index,
                     cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                     cSoftControlAssignmentHelpers& helper, cIPCtlrSoftControlFactory& softControlFactory,
                     cIPCtlrStageBoxSoftSettingFactory& softSettingFactory,
                     const sGPIOControllerSceneSafeRecallFilter& recallFilter,
                     const sGPIOControllerSceneSafeRecallFilter& updateFilter);
    ~cGPIOUnitManager() override;

    const sGPIOControllerSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    const sGPIOControllerSceneSafeRecallFilter& GetUpdateFilter() const { return mUpdateFilter; }

private:
    const sGPIOControllerSceneSafeRecallFilter& mRecallFilter;
    const sGPIOControllerSceneSafeRecallFilter& mUpdateFilter;
};
