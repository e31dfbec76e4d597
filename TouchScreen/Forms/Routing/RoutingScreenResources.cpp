#include "TouchScreen/Forms/Routing/RoutingScreenResources.h"

#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "TouchScreen/Forms/FormResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitRoutingQmlOnce()
{
    Q_INIT_RESOURCE(RoutingScreenQml);
}

static void CleanupRoutingQml()
{
    Q_CLEANUP_RESOURCE(RoutingScreenQml);
}

void InitRoutingScreenResources()
{
    static const bool initialised = [] {
        InitRoutingQmlOnce();
        InitQMLControlsResources();
        InitFormResources();
        return true;
    }();
    Q_UNUSED(initialised);
}

void RemoveRoutingScreenQml()
{
    CleanupRoutingQml();
}
