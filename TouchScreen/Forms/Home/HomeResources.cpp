#include "TouchScreen/Forms/Home/HomeResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitHomeResourcesOnce()
{
    Q_INIT_RESOURCE(HomeQml);
}

void InitHomeResources()
{
    static const bool initialised = [] {
        InitHomeResourcesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
