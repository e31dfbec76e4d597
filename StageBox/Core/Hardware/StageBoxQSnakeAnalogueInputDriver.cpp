#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"

cStageBoxQSnakeAnalogueInputDriver::cStageBoxQSnakeAnalogueInputDriver(cQSnakeDriverBase& linkDriver,
                                                                       cNonVolatileStorageManager&, cChannelMapper*,
                                                                       const char* nameFormat, UWORD numberOfInputs,
                                                                       bool, UBYTE slot)
    : cAnalogueInputDriverBase(nameFormat, numberOfInputs)
    , mLinkDriver(linkDriver)
    , mSlot(slot)
{
}

cStageBoxQSnakeAnalogueInputDriver::~cStageBoxQSnakeAnalogueInputDriver() = default;
