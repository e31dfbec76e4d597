#pragma once

#include "KVNet/Core/KVTypes.h"

class cPortBPlusManager;
class cQSnakeDriverBase;

// Tracks the devices on one expander link. No device is found in the editor.
class cQSnakeDeviceManager
{
public:
    cQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, bool portB, UBYTE slot, cPortBPlusManager* portBManager,
                         bool cardFlag);
    virtual ~cQSnakeDeviceManager();

    cQSnakeDeviceManager(const cQSnakeDeviceManager&) = delete;
    cQSnakeDeviceManager& operator=(const cQSnakeDeviceManager&) = delete;

    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }
    UBYTE GetSlot() const { return mSlot; }

private:
    cQSnakeDriverBase& mLinkDriver;
    UBYTE mSlot;
};
