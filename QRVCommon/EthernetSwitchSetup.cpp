#include "QRVCommon/EthernetSwitchSetup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

cEthernetSwitchSetup::cEthernetSwitchSetup(cUSBManager& manager, ULONG unitType)
    : cUSBDriverBase(manager)
    , mUnitType(unitType)
{
    WriteRegister(kSetUpRegister, UBYTE(kSetUpValue >> 8), UBYTE(kSetUpValue));
}

int cEthernetSwitchSetup::MapPort(ULONG unitType, UBYTE port)
{
    switch (unitType) {
    case 1: // the three racks and the small rack: all three slots, on switch ports 2 to 4
    case 2:
    case 3:
    case 7:
        return port <= 2 ? port + 2 : -1;
    case 4: // the expander racks: one slot, on switch port 4
    case 5:
    case 6:
        return port == 0 ? 4 : -1;
    case 9: // the large surfaces: two, on switch ports 3 and 4
    case 10:
    case 11:
        return port <= 1 ? port + 3 : -1;
    case 12: // the compact surfaces: one, on switch port 3
    case 13:
    case 14:
        return port == 0 ? 3 : -1;
    default:
        return -1;
    }
}

void cEthernetSwitchSetup::SetPortEnabledState(UBYTE port, bool enabled)
{
    const int mapped = MapPort(mUnitType, port);
    if (mapped < 0)
        return;
    if (WriteRegister(UBYTE(kFirstPortRegister + mapped), 0x00, enabled ? kPortEnabled : kPortDisabled) &&
        port < kNumberOfPorts)
        mEnabled[port] = enabled;
}

bool cEthernetSwitchSetup::WriteRegister(UBYTE reg, UBYTE high, UBYTE low)
{
    if (!GetUSBManager().IsDeviceOpen())
        return false;
    if (!WriteFrame({0x00, 0x08, kManagementClass, 0x00, 0x01, reg, high, low}) ||
        !WriteFrame({0x00, 0x06, kManagementClass, 0x01, 0x01, reg}))
        return false;
    UBYTE answer[kAnswerLength];
    GetUSBManager().ReadAnswer(answer, kAnswerLength);
    return true;
}

bool cEthernetSwitchSetup::WriteFrame(const std::vector<UBYTE>& frame)
{
    if (!GetUSBManager().WriteFrame(frame.data(), int(frame.size()))) {
        DebugErrTrace(TRACE_HERE, "Error Tx File");
        return false;
    }
    if (!GetUSBManager().Flush()) {
        DebugErrTrace(TRACE_HERE, "Flush failed");
        return false;
    }
    return true;
}
