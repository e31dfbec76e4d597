#include "QtGUIComponents/QMLControls/QMLControlsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitControlsResourcesOnce()
{
    Q_INIT_RESOURCE(QMLControls);
    Q_INIT_RESOURCE(AESResources);
}

void InitQMLControlsResources()
{
    static const bool initialised = [] {
        InitControlsResourcesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
