#include "StageBox/Core/Hardware/EthernetSwitchSetup.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

cEthernetSwitchSetup::cEthernetSwitchSetup(cUSBManager& manager)
    : mManager(manager)
{
}

void cEthernetSwitchSetup::SetPortEnabledState(UBYTE port, bool enabled)
{
    if (port >= kNumberOfPorts) {
        DebugErrTrace(TRACE_HERE, "Ethernet switch port %d out of range", int(port));
        return;
    }
    if (!mManager.IsDeviceOpen())
        return;
    const UBYTE frame[] = {0x00, 0x05, kPortCommand, port, UBYTE(enabled ? 1 : 0)};
    if (!mManager.WriteFrame(frame, int(sizeof(frame)))) {
        DebugErrTrace(TRACE_HERE, "Error Tx File");
        return;
    }
    mEnabled[port] = enabled;
}
