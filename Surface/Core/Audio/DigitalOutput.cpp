#include "Surface/Core/Audio/DigitalOutput.h"

cDigitalOutput::cDigitalOutput(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    AddDriver(kOrderKey, 0);
    USBStart();
}

cDigitalOutput::~cDigitalOutput()
{
    RemoveDriver();
}

bool cDigitalOutput::USBSetup()
{
    if (mSetUp)
        return false;
    mSetUp = true;
    return true;
}
