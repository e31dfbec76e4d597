#include "StageBox/Core/ExternalDevices/ExternalDeviceController.h"

cExternalDeviceController::cExternalDeviceController(cExternalDeviceManager& manager)
    : mManager(manager)
{
}

cExternalDeviceController::~cExternalDeviceController() = default;
