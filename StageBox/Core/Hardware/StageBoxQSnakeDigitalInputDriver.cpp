#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"

cStageBoxQSnakeDigitalInputDriver::cStageBoxQSnakeDigitalInputDriver(cQSnakeDriverBase& linkDriver,
                                                                     cNonVolatileStorageManager&,
                                                                     const char* nameFormat, UWORD numberOfInputs, bool)
    : cDigitalInputDriverBase(nameFormat, numberOfInputs)
    , mLinkDriver(linkDriver)
{
}

cStageBoxQSnakeDigitalInputDriver::~cStageBoxQSnakeDigitalInputDriver() = default;
