#include "StageBox/Core/Hardware/QSnakeDeviceManager.h"

cQSnakeDeviceManager::cQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, bool, UBYTE slot, cPortBPlusManager*, bool)
    : mLinkDriver(linkDriver)
    , mSlot(slot)
{
}

cQSnakeDeviceManager::~cQSnakeDeviceManager() = default;
