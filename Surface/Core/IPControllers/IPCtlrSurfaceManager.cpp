#include "Surface/Core/IPControllers/IPCtlrSurfaceManager.h"

#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"

cIPCtlrSurfaceManager::cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType type, UWORD index,
                                             cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                                             cSoftControlAssignmentHelpers& helpers,
                                             const cIPCtlrSoftControlFactory& softControlFactory,
                                             const cSoftSettingFactoryBase& softSettingFactory,
                                             const char* rackHostName)
    : cIPCtlrManager(name, kSideName, rackHostName, type, index, storage, numberOfParameters)
    , mHelpers(helpers)
    , mSoftControlFactory(softControlFactory)
{
    mHelpers.AddShortFXListener(this);
    SetAssignmentHelpers(&mHelpers);
    SetSoftSettingFactory(&softSettingFactory);
    SetupLayers(storage);
    InitSoftControls();
    InitSoftContinuousControllers();
}

cIPCtlrSurfaceManager::~cIPCtlrSurfaceManager()
{
    DeleteControls();
    mHelpers.RemoveShortFXListener(this);
    Unregister();
}

std::unique_ptr<cSoftControl> cIPCtlrSurfaceManager::MakeSoftControl(const cSoftSetting& setting, UWORD index,
                                                                     bool isLED)
{
    return mSoftControlFactory.FromSoftSetting(&setting, index, isLED, isLED ? this : nullptr, GetControlNamePrefix(), &mHelpers,
                                               GetName());
}
