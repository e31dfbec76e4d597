#include "StageBox/Core/FX/FXManagerDriver.h"

cFXManagerDriver::cFXManagerDriver(cDSPM5637x*, UBYTE fxUnit, cFXGlobalTapTempo*, cNonVolatileStorageManager&,
                                   cMonitorManager*)
    : mFXUnit(fxUnit)
{
}

cFXManagerDriver::~cFXManagerDriver() = default;
