#include "StageBox/Core/Hardware/USBDriverFDSP.h"

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager& usbManager)
    : mUSBManager(usbManager)
{
}

cUSBDriverFDSP::~cUSBDriverFDSP() = default;
