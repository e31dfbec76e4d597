#include "StageBox/Core/Hardware/PortBPlusQSnakeDriver.h"

#include "KVNet/Core/DebugTrace.h"

cPortBPlusQSnakeDriver::cPortBPlusQSnakeDriver(cUSBManager& usbManager, const char* name,
                                               cNonVolatileStorageManager& storage, UBYTE usbAddress, UBYTE slot,
                                               UWORD setupWord1, UWORD setupWord2, bool startInMessageState)
    : cQSnakeDriverBase(usbManager, name, storage, usbAddress, setupWord1, setupWord2, startInMessageState)
    , mSlot(slot)
{
    SetTransferState(startInMessageState ? 1 : 4, 0);
}

cPortBPlusQSnakeDriver::~cPortBPlusQSnakeDriver() = default;

// The card's own transaction rules and the Velox card's link state belong to the card drivers;
// until the port B manager gives access to them the link stays idle.
bool cPortBPlusQSnakeDriver::IsTransactionAllowed() const
{
    return false;
}

bool cPortBPlusQSnakeDriver::IsVeloxLinkUp(UBYTE link) const
{
    if (link > 1) {
        DebugErrTrace(TRACE_HERE, "Invalid LinkNumber %d", int(link));
        return false;
    }
    if (!StartsInMessageState() || mPortBManager == nullptr)
        return false;
    return false;
}
