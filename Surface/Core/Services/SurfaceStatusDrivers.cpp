#include "Surface/Core/Services/SurfaceStatusDrivers.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"

#include <cstdio>
#include <utility>

namespace {

// "%02X:..." from the most significant of the address's six bytes.
void LogMacAddress(const char* label, uint64_t address)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%s%02X:%02X:%02X:%02X:%02X:%02X", label, unsigned(address >> 40 & 0xFF),
                  unsigned(address >> 32 & 0xFF), unsigned(address >> 24 & 0xFF), unsigned(address >> 16 & 0xFF),
                  unsigned(address >> 8 & 0xFF), unsigned(address & 0xFF));
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent(text);
}

} // namespace

cSurfacePSUStatusMonitorNetObject::cSurfacePSUStatusMonitorNetObject(const cSurfacePSUStatusMonitor& monitor)
    : cNetObject(kObjectName, 2, false, false)
{
    mPowerGood[0] = monitor.GetPSU1PowerGood();
    mPowerGood[1] = monitor.GetPSU2PowerGood();
}

cSurfacePSUStatusMonitorNetObject::~cSurfacePSUStatusMonitorNetObject()
{
    Unregister();
}

void cSurfacePSUStatusMonitorNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kPSU1Parameter && message.mMethod != kPSU2Parameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mPowerGood[message.mMethod - kPSU1Parameter] = message.GetDataBufferUBYTE(0) != 0;
    InformOtherObjects(message);
}

void cSurfacePSUStatusMonitorNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                        UWORD sourceMethod)
{
    if (sourceMethod != kPSU1Parameter && sourceMethod != kPSU2Parameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mPowerGood[sourceMethod - kPSU1Parameter] ? 1 : 0, 0);
    SyscallSendMessage(mMessage);
}

cSurfacePSUStatusMonitor::cSurfacePSUStatusMonitor(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    mNetObject = std::make_unique<cSurfacePSUStatusMonitorNetObject>(*this);
    AddDriver(kOrderKey, kKickPeriod);
}

cSurfacePSUStatusMonitor::~cSurfacePSUStatusMonitor()
{
    RemoveDriver();
    mNetObject.reset();
}

bool cSurfacePSUStatusMonitor::USBSetup()
{
    SetKick(false);
    return false;
}

cSurfaceHSLinkStatusDriver::cSurfaceHSLinkStatusDriver(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    AddDriver(kOrderKey, kKickPeriod);
}

cSurfaceHSLinkStatusDriver::~cSurfaceHSLinkStatusDriver()
{
    RemoveDriver();
}

void cSurfaceHSLinkStatusDriver::SetMaskByte(UBYTE mask)
{
    mMask = UBYTE(mask | kAlwaysOnBits);
    mMaskChanged = true;
}

bool cSurfaceHSLinkStatusDriver::WriteRequest(const UBYTE* bytes, int count)
{
    if (!GetUSBManager().WriteFrame(bytes, count)) {
        DebugErrTrace(TRACE_HERE, "Error Tx File");
        return false;
    }
    return true;
}

bool cSurfaceHSLinkStatusDriver::SetLEDMask()
{
    const UBYTE request[12] = {0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, mMask};
    return WriteRequest(request, int(sizeof(request)));
}

bool cSurfaceHSLinkStatusDriver::ReadStatus()
{
    const UBYTE request[13] = {0x00, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x03, 0x22, 0x1C, 0x00, 0x11, 0x00, mMask};
    return WriteRequest(request, int(sizeof(request)));
}

bool cSurfaceHSLinkStatusDriver::USBSetup()
{
    SetKick(false);
    return false;
}

void cSurfaceHSLinkStatusDriver::USBReturn()
{
    if (mExchangeState == 0) {
        mExchangeState = 1;
        mMaskChanged = false;
    } else if (mMaskChanged) {
        mExchangeState = 0;
    }
}

cSurfaceMacAddressManager::cSurfaceMacAddressManager(cUSBManager& usbManager)
    : cUSBDriverBase(usbManager)
{
    LogMacAddress("Velox MAC Address: ", mVeloxMacAddress);
    LogMacAddress("Linx MAC Address Base: ", mLinxMacAddressBase);
}
