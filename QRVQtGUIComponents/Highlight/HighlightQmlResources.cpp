#include "QRVQtGUIComponents/Highlight/HighlightQmlResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitHighlightResourcesOnce()
{
    Q_INIT_RESOURCE(HighlightQml);
}

void InitHighlightQmlResources()
{
    static const bool initialised = [] {
        InitHighlightResourcesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
