#include "StageBox/Core/Scenes/SceneSafeManager.h"

#include "StageBox/Core/Hardware/RKIdentification.h"

cSceneSafeManager::cSceneSafeManager(const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cSceneSafeManager::~cSceneSafeManager()
{
    Unregister();
}

void cSceneSafeManager::NewMixerConfiguration()
{
    if (gRKIdentification != nullptr)
        mSceneSafes.mMixerConfiguration = gRKIdentification->GetMixerConfiguration();
}
