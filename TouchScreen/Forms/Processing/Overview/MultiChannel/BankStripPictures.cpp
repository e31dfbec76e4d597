#include "TouchScreen/Forms/Processing/Overview/MultiChannel/BankStripPictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitBankStripPicturesOnce()
{
    Q_INIT_RESOURCE(BankStripPictures);
}

void InitBankStripPictures()
{
    static const bool initialised = [] {
        InitBankStripPicturesOnce();
        return true;
    }();
    Q_UNUSED(initialised);
}
