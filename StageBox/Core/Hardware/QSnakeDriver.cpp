#include "StageBox/Core/Hardware/QSnakeDriver.h"

cQSnakeDriver::cQSnakeDriver(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager&,
                             uint64_t macBaseAddress, UBYTE usbAddress, bool, bool)
    : cQSnakeDriverBase(usbManager, name)
    , mMacBaseAddress(macBaseAddress)
    , mUSBAddress(usbAddress)
{
}

cQSnakeDriver::~cQSnakeDriver() = default;
