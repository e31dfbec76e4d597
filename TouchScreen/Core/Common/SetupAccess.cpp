#include "TouchScreen/Core/Common/SetupAccess.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include <QVariant>

namespace {
const char kHeldModeProperty[] = "HeldSetupMode";
}

namespace SetupAccess {

int HeldMode(const cUISetupSwitchManager* manager)
{
    return manager != nullptr ? manager->property(kHeldModeProperty).toInt() : 0;
}

bool Request(cUISetupSwitchManager* manager, int mode)
{
    if (manager == nullptr)
        return true;
    if (HeldMode(manager) != 0)
        return false;
    manager->setProperty(kHeldModeProperty, mode);
    Q_EMIT manager->SetupSwitchState(false);
    return true;
}

void Cancel(cUISetupSwitchManager* manager, int mode)
{
    if (manager == nullptr)
        return;
    const int held = HeldMode(manager);
    if (held != mode) {
        DebugErrTrace(TRACE_HERE, "CancelSetupAccess called for SetupMode: %d, but current mode is %d", mode, held);
        return;
    }
    manager->setProperty(kHeldModeProperty, 0);
}

} // namespace SetupAccess
