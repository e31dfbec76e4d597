#pragma once

#include "StageBox/Core/Hardware/QSnakeDriverBase.h"

#include <cstdint>

class cNonVolatileStorageManager;

// The rack's own expander link. Its devices are numbered from the rack's MAC base address.
class cQSnakeDriver : public cQSnakeDriverBase
{
public:
    cQSnakeDriver(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                  uint64_t macBaseAddress, UBYTE usbAddress, bool portB, bool boardRevision17);
    ~cQSnakeDriver() override;

    uint64_t GetMacBaseAddress() const { return mMacBaseAddress; }
    UBYTE GetUSBAddress() const { return mUSBAddress; }

private:
    uint64_t mMacBaseAddress;
    UBYTE mUSBAddress;
};
