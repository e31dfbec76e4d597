#include "TouchScreen/Forms/South/SouthResources.h"

#include "QtGUIComponents/QMLControls/QMLControlsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitSouthResourcesOnce()
{
    Q_INIT_RESOURCE(SouthQml);
}

void InitSouthResources()
{
    static const bool initialised = [] {
        InitQMLControlsResources();
        InitSouthResourcesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
