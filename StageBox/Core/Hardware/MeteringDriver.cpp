#include "StageBox/Core/Hardware/MeteringDriver.h"

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager& usbManager)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mUSBManager(usbManager)
{
}

cMeteringDriver::~cMeteringDriver()
{
    Unregister();
}
