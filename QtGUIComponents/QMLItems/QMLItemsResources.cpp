#include "QtGUIComponents/QMLItems/QMLItemsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(QMLItems);
}

void InitQMLItemsResources()
{
    static const bool initialised = [] {
        InitResourcesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
