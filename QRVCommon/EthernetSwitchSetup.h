#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/USBDriverBase.h"

#include <array>
#include <vector>

// Sets up the unit's Ethernet switch through its management frames: the switch's global set-up
// at construction, then the ports that lead to the port B slots, mapped to switch ports by the
// unit type. It writes only while the manager has a device; the rack root builds it only then.
// It is one of the USB manager's drivers that write directly, never entered in its driver table,
// so the manager's walk never sets it up.
class cEthernetSwitchSetup : public cUSBDriverBase
{
public:
    static constexpr UBYTE kNumberOfPorts = 3;
    static constexpr UBYTE kManagementClass = 0x11;
    static constexpr UBYTE kSetUpRegister = 0x16;
    static constexpr UWORD kSetUpValue = 0xC033;
    static constexpr UBYTE kFirstPortRegister = 0x10;
    static constexpr UBYTE kPortEnabled = 0x03;
    static constexpr UBYTE kPortDisabled = 0x10;
    static constexpr int kAnswerLength = 2;

    // The unit type is the unit's own (eUnitType's numbers), by which ports are mapped.
    cEthernetSwitchSetup(cUSBManager& manager, ULONG unitType);

    // A port this unit type has no switch port for changes nothing.
    void SetPortEnabledState(UBYTE port, bool enabled);
    bool IsPortEnabled(UBYTE port) const { return port < kNumberOfPorts && mEnabled[port]; }
    ULONG GetUnitType() const { return mUnitType; }

    // Its frames are written at once; the manager's walk has nothing to set up for it.
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // The switch port of a slot's port on that unit type; -1 when it has none.
    static int MapPort(ULONG unitType, UBYTE port);

private:
    // Writes a register, then reads it back (the answer is not used); false when a step failed.
    bool WriteRegister(UBYTE reg, UBYTE high, UBYTE low);
    bool WriteFrame(const std::vector<UBYTE>& frame);

    ULONG mUnitType;
    std::array<bool, kNumberOfPorts> mEnabled = {};
};
