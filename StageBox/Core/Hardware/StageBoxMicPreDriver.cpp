#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"

cStageBoxMicPreDriver::cStageBoxMicPreDriver(cUSBManager&, cNonVolatileStorageManager&, cChannelMapper*)
    : cAnalogueInputDriverBase(kNameFormat, kNumberOfInputs)
{
}

cStageBoxMicPreDriver::~cStageBoxMicPreDriver() = default;
