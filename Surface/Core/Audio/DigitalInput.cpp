#include "Surface/Core/Audio/DigitalInput.h"

#include "KVNet/Core/DebugTrace.h"

cDigitalInput::cDigitalInput(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    AddDriver(kOrderKey, 0);
    USBStart();
}

cDigitalInput::~cDigitalInput()
{
    RemoveDriver();
}

bool cDigitalInput::USBSetup()
{
    if (mStep < kTurns) {
        ++mStep;
        return true;
    }
    // Set up already: no further turn is expected.
    DebugErrTrace(TRACE_HERE, "Unreachable state");
    return false;
}
