#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>

class cUSBManager;

// Sets up the rack's Ethernet switch, whose ports lead to the port B slots. It acts only on an
// open device; the rack root builds it only when there is one.
class cEthernetSwitchSetup
{
public:
    static constexpr UBYTE kNumberOfPorts = 3;
    static constexpr UBYTE kPortCommand = 0x2A;

    explicit cEthernetSwitchSetup(cUSBManager& manager);

    // A port beyond the last is refused with a trace.
    void SetPortEnabledState(UBYTE port, bool enabled);
    bool IsPortEnabled(UBYTE port) const { return port < kNumberOfPorts && mEnabled[port]; }

private:
    cUSBManager& mManager;
    std::array<bool, kNumberOfPorts> mEnabled = {};
};
