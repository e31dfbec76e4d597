#include "QRVCommon/TouchScreen/FXUnits/internal/FXImageResources.h"

#include <QtGlobal>

// The bundles live in a static library, so they are registered by hand before the first load.
static void RegisterBundles()
{
    Q_INIT_RESOURCE(FXImages);
    Q_INIT_RESOURCE(FXIDigitalDelay);
    Q_INIT_RESOURCE(FXIModulator);
    Q_INIT_RESOURCE(FXISDRAMTest);
    Q_INIT_RESOURCE(FXIMBCompDynEQ);
    Q_INIT_RESOURCE(FXIDistTrans);
    Q_INIT_RESOURCE(FXIEchoAndDelay);
    Q_INIT_RESOURCE(FXIDimension);
}

void RegisterFXImageResources()
{
    static const bool sRegistered = (RegisterBundles(), true);
    (void)sRegistered;
}
