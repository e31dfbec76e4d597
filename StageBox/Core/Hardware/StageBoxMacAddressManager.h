#pragma once

#include <cstdint>

// The rack's MAC base address; the expander link numbers its devices from it.
class cStageBoxMacAddressManager
{
public:
    explicit cStageBoxMacAddressManager(uint64_t baseAddress = 0)
        : mBaseAddress(baseAddress & kAddressMask)
    {
    }

    // Only the 48 bits of a MAC address are kept.
    void SetBaseAddress(uint64_t baseAddress) { mBaseAddress = baseAddress & kAddressMask; }
    uint64_t GetBaseAddress() const { return mBaseAddress; }

private:
    static constexpr uint64_t kAddressMask = 0xFFFFFFFFFFFFull;

    uint64_t mBaseAddress;
};
