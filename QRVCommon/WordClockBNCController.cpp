#include "QRVCommon/WordClockBNCController.h"

cWordClockBNCController::cWordClockBNCController(cUSBManager&, const char* name, UBYTE slot,
                                                 cNonVolatileStorageManager&)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mSlot(slot)
{
}

cWordClockBNCController::~cWordClockBNCController()
{
    Unregister();
}
