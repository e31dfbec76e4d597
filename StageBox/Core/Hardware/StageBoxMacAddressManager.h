#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/USBDriverBase.h"

#include <cstdint>
#include <string>

class cUSBManager;

// The rack's MAC addresses: the high-capacity link's, read from the device at start-up, and the
// base the expander link numbers its devices from, one above it. A driver of the unit's USB
// manager for its device only: it reads once, in its constructor, and is not in the manager's
// driver table.
class cStageBoxMacAddressManager : public cUSBDriverBase
{
public:
    static constexpr int kAnswerLength = 6;
    static constexpr UBYTE kRequest[3] = {0x00, 0x03, 0x14};

    // Reads the address when the manager has a device; otherwise both stay 0.
    explicit cStageBoxMacAddressManager(cUSBManager& manager);
    // Nothing in the program builds this one: tests and benchmarks give a rack without a device
    // a known expander base.
    cStageBoxMacAddressManager(cUSBManager& manager, uint64_t baseAddress);

    // Never in the driver table: no transfer of its own.
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // The device's answer, least significant byte first; shorter than 6 bytes is refused and
    // the addresses stay as they were.
    bool TakeAnswer(const UBYTE* answer, int count);

    uint64_t GetVeloxMacAddress() const { return mVeloxMacAddress; }
    // The expander link's base address.
    uint64_t GetBaseAddress() const { return mBaseAddress; }
    // Only the 48 bits of a MAC address are kept.
    void SetBaseAddress(uint64_t baseAddress) { mBaseAddress = baseAddress & kAddressMask; }

    // "05:04:03:02:01:FF", most significant byte first.
    static std::string FormatMacAddress(uint64_t address);

private:
    static constexpr uint64_t kAddressMask = 0xFFFFFFFFFFFFull;

    uint64_t mVeloxMacAddress = 0;
    uint64_t mBaseAddress;
};
