#include "StageBox/Core/Hardware/IPCtlrStageBoxManager.h"

#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"

cIPCtlrStageBoxManager::cIPCtlrStageBoxManager(const char* name, eIPControllerManagerType type, UWORD index,
                                               cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                                               cSoftControlAssignmentHelpers& helper,
                                               cIPCtlrSoftControlFactory& softControlFactory,
                                               cIPCtlrStageBoxSoftSettingFactory& softSettingFactory)
    : cIPCtlrManager(name, kUnitName, "", type, index, storage, numberOfParameters)
    , mHelper(helper)
    , mSoftControlFactory(softControlFactory)
    , mSoftSettingFactory(softSettingFactory)
{
    mHelper.AddShortFXListener(this);
    SetAssignmentHelpers(&mHelper);
    SetSoftSettingFactory(&mSoftSettingFactory);
    SetupLayers(storage);
    InitSoftControls();
    InitSoftContinuousControllers();
}

cIPCtlrStageBoxManager::~cIPCtlrStageBoxManager()
{
    mHelper.RemoveShortFXListener(this);
    DeleteControls();
    Unregister();
}

std::unique_ptr<cSoftControl> cIPCtlrStageBoxManager::MakeSoftControl(const cSoftSetting& setting, UWORD index,
                                                                      bool isLED)
{
    return mSoftControlFactory.FromSoftSetting(&setting, index, isLED, isLED ? this : nullptr, GetControlNamePrefix(), &mHelper,
                                               GetName());
}
