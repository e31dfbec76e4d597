#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"

cExternalDeviceManager::cExternalDeviceManager(cNonVolatileStorageManager& storage)
    : mStorage(storage)
{
}

cExternalDeviceManager::~cExternalDeviceManager() = default;
