#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsResources.h"

#include "TouchScreen/Forms/Routing/RoutingScreenResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitMuteGroupsQmlOnce()
{
    Q_INIT_RESOURCE(MuteGroupsQml);
}

void InitMuteGroupsResources()
{
    static const bool initialised = [] {
        InitMuteGroupsQmlOnce();
        InitRoutingScreenResources();
        return true;
    }();
    Q_UNUSED(initialised);
}
