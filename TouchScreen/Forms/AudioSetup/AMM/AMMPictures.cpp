#include "TouchScreen/Forms/AudioSetup/AMM/AMMPictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitAMMPicturesOnce()
{
    Q_INIT_RESOURCE(AMMImages);
}

void InitAMMPictures()
{
    static const bool initialised = [] {
        InitAMMPicturesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
