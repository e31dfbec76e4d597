#pragma once

#include "KVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cUSBManager;

// The net object of a unit's word clock BNC connector, on the connector's USB slot. It only
// holds its place among the unit's objects: the connector's settings and their transfers are
// not part of this system yet.
class cWordClockBNCController : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    cWordClockBNCController(cUSBManager& manager, const char* name, UBYTE slot, cNonVolatileStorageManager& storage);
    ~cWordClockBNCController() override;

    UBYTE GetSlot() const { return mSlot; }

private:
    const UBYTE mSlot;
};
