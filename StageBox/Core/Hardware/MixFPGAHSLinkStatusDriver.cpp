#include "StageBox/Core/Hardware/MixFPGAHSLinkStatusDriver.h"

cMixFPGAHSLinkStatusDriver::cMixFPGAHSLinkStatusDriver(cUSBManager& usbManager)
    : mUSBManager(usbManager)
{
}

cMixFPGAHSLinkStatusDriver::~cMixFPGAHSLinkStatusDriver() = default;
