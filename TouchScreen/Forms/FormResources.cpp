#include "TouchScreen/Forms/FormResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitFormResourcesOnce()
{
    Q_INIT_RESOURCE(FormPictures);
}

void InitFormResources()
{
    static const bool initialised = [] {
        InitFormResourcesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
