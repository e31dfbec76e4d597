#include "StageBox/Core/Hardware/PSUStatusMonitor.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

cPSUStatusMonitor::cPSUStatusMonitor(cPSUStatusMonitorDriver& driver)
    : cNetObject("Korvo PSU Status", kNumberOfSupplies, false, false)
{
}

cPSUStatusMonitor::~cPSUStatusMonitor()
{
    Unregister();
}

void cPSUStatusMonitor::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Korvo PSU Status - empty status");
        return;
    }
    const UWORD supply = UWORD(message.mMethod - PARAMETER_BASE);
    mStatus[supply] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
    // The links get the message as it came; only a newly linked object is answered with the
    // stored flag.
    InformOtherObjects(message);
}

void cPSUStatusMonitor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mStatus[sourceMethod - PARAMETER_BASE], 0);
    SyscallSendMessage(mMessage);
}

cPSUStatusMonitorDriver::cPSUStatusMonitorDriver(cUSBManager& manager)
    : cUSBDriverBase(manager)
    , mMonitor(std::make_unique<cPSUStatusMonitor>(*this))
{
    AddDriver(kUSBId, kKickPeriod);
}

cPSUStatusMonitorDriver::~cPSUStatusMonitorDriver()
{
    RemoveDriver();
    mMonitor.reset();
}
