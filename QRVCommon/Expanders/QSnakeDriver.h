#pragma once

#include "QRVCommon/Expanders/QSnakeDriverBase.h"

#include <cstdint>

class cNonVolatileStorageManager;

// The rack's or the surface's own expander link. Its link ports are numbered from the unit's MAC
// base address: one address per port, or every other port when the board is gapped.
class cQSnakeDriver : public cQSnakeDriverBase
{
public:
    static constexpr int kNumberOfAddresses = 5;
    static constexpr uint64_t kBroadcastAddress = 0xFFFFFFFFFFFFull;

    cQSnakeDriver(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                  uint64_t macBaseAddress, UBYTE usbAddress, bool twoAddresses, bool gapped);
    ~cQSnakeDriver() override;

    bool SetEthernetHeaders() override;

    uint64_t GetMacBaseAddress() const { return mMacBaseAddress; }
    uint64_t GetMacAddress(int port) const { return port >= 0 && port < kNumberOfAddresses ? mMacAddresses[port] : 0; }

private:
    uint64_t mMacBaseAddress;
    uint64_t mMacAddresses[kNumberOfAddresses] = {};
};
