#include "StageBox/Core/FX/FXGlobalTapTempo.h"

cFXGlobalTapTempo::cFXGlobalTapTempo(cDSPM5637x*, const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, kNumberOfParameters, false, false)
{
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}
