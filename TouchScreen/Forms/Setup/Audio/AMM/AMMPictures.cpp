#include "TouchScreen/Forms/Setup/Audio/AMM/AMMPictures.h"

#include <QtGlobal>

// Made by rcc for the bundle AMMImages (what Q_INIT_RESOURCE(AMMImages) calls); a function of the
// global namespace.
int qInitResources_AMMImages();

void InitAMMPictures()
{
    static const bool initialised = [] {
        qInitResources_AMMImages();
        return true;
    }();
    Q_UNUSED(initialised);
}
