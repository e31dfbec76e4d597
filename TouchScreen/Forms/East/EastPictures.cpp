#include "TouchScreen/Forms/East/EastPictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitEastPicturesOnce()
{
    Q_INIT_RESOURCE(EastPictures);
}

void InitEastPictures()
{
    static const bool initialised = [] {
        InitEastPicturesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
