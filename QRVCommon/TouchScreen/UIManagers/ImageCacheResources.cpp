#include "QRVCommon/TouchScreen/UIManagers/internal/ImageCacheResources.h"

#include <QtGlobal>

// The bundle lives in a static library, so it is registered by hand before the first load.
static void RegisterBundle()
{
    Q_INIT_RESOURCE(Images);
}

void RegisterImageCacheResources()
{
    static const bool sRegistered = (RegisterBundle(), true);
    (void)sRegistered;
}
