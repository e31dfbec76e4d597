#include "Surface/Core/BankSwitching/SurfaceFollowPanSettings.h"

cSurfaceFollowPanSettings::cSurfaceFollowPanSettings()
    : cFollowPanSettingsBase(kObjectName, 2, false, false)
{
}

cSurfaceFollowPanSettings::~cSurfaceFollowPanSettings()
{
    Unregister();
    mSettings.clear();
}

void cSurfaceFollowPanSettings::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == PARAMETER_BASE) {
        UnpackKVNetMessage(mSettings, message);
        return;
    }
    cFollowPanSettingsBase::EntrypointMessage(message);
}
