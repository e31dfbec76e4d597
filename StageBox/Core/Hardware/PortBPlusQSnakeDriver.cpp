#include "StageBox/Core/Hardware/PortBPlusQSnakeDriver.h"

cPortBPlusQSnakeDriver::cPortBPlusQSnakeDriver(cUSBManager& usbManager, const char* name,
                                               cNonVolatileStorageManager&, UBYTE usbAddress, UBYTE slot,
                                               UWORD firstBase, UWORD secondBase, bool cardFlag)
    : cQSnakeDriverBase(usbManager, name)
    , mUSBAddress(usbAddress)
    , mSlot(slot)
    , mFirstBase(firstBase)
    , mSecondBase(secondBase)
    , mCardFlag(cardFlag)
{
}

cPortBPlusQSnakeDriver::~cPortBPlusQSnakeDriver() = default;
