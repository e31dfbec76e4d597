#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"

cStageBoxQSnakeDigitalOutputDriver::cStageBoxQSnakeDigitalOutputDriver(cQSnakeDriverBase& linkDriver,
                                                                       cNonVolatileStorageManager&,
                                                                       const char* nameFormat, UWORD numberOfOutputs,
                                                                       bool)
    : cDigitalOutputDriverBase(nameFormat, numberOfOutputs)
    , mLinkDriver(linkDriver)
{
}

cStageBoxQSnakeDigitalOutputDriver::~cStageBoxQSnakeDigitalOutputDriver() = default;
