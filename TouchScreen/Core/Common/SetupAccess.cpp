#include "TouchScreen/Core/Common/SetupAccess.h"

#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

namespace SetupAccess {

int HeldMode(const cUISetupSwitchManager* manager)
{
    return manager != nullptr ? int(manager->GetSetupMode()) : 0;
}

bool Request(cUISetupSwitchManager* manager, int mode)
{
    if (manager == nullptr)
        return true;
    return manager->RequestSetupAccess(cUISetupSwitchManager::eSetupMode(mode));
}

void Cancel(cUISetupSwitchManager* manager, int mode)
{
    if (manager != nullptr)
        manager->CancelSetupAccess(cUISetupSwitchManager::eSetupMode(mode));
}

} // namespace SetupAccess
