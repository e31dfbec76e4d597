#include "QRVCommon/OptionCards/VelaOptionCardDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/OptionCards/VelaOptionCardStatus.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr const char* kVelaTxError = "Error Tx File ";
constexpr std::chrono::milliseconds kVelaEEPROMWriteTime(10);
constexpr int kMACReplyLength = 12;
constexpr int kStatusReplyLength = 18;

enum eVelaStep : UBYTE
{
    VELA_READ_MAC = 2,
    VELA_FIRST_WRITE_ENABLE = 3,
    VELA_SECOND_WRITE_ENABLE = 4,
    VELA_WRITE_DISABLE = 5,
    VELA_CLEAR_WRITE_PROTECTION = 6,
    VELA_WRITE_MAC = 7,
    VELA_WRITE_CONFIGURATION = 8,
    VELA_READ_STATUS = 9,
};

ULONG BigEndian(const UBYTE* bytes, int count)
{
    ULONG value = 0;
    for (int n = 0; n < count; ++n)
        value = value << 8 | bytes[n];
    return value;
}

} // namespace

cVelaOptionCardDriver::cVelaOptionCardDriver(cUSBManager& manager, UBYTE usbAddress)
    : cOptionCardDriverBase(manager, usbAddress)
{
    AddDriver(kCardDriverOrder, 1);
    USBStart();
}

cVelaOptionCardDriver::~cVelaOptionCardDriver()
{
    mStatusObject.reset();
    RemoveDriver();
}

void cVelaOptionCardDriver::SelectStep(UBYTE step)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mStep = step;
    mTransferPending = true;
}

void cVelaOptionCardDriver::SetConfigurationBits(UBYTE mask, UBYTE bits)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mConfiguration = UBYTE((mConfiguration & ~mask) | (bits & mask));
    SelectStep(VELA_WRITE_CONFIGURATION);
}

void cVelaOptionCardDriver::SetVelaTXConnectionType(UBYTE type)
{
    SetConfigurationBits(0x03, type);
}

void cVelaOptionCardDriver::SetInterfaceMode(UBYTE mode)
{
    SetConfigurationBits(0x0C, UBYTE(mode << 2));
}

void cVelaOptionCardDriver::SetDefaultRXPort(bool port)
{
    SetConfigurationBits(0x10, port ? 0x10 : 0);
}

void cVelaOptionCardDriver::SetPLLEnabled(bool enabled)
{
    SetConfigurationBits(0x20, enabled ? 0x20 : 0);
}

void cVelaOptionCardDriver::SetBridgeEnabled(bool enabled)
{
    SetConfigurationBits(0x40, enabled ? 0x40 : 0);
}

void cVelaOptionCardDriver::SetEnableRedundant(bool enabled)
{
    SetConfigurationBits(0x80, enabled ? 0x80 : 0);
}

void cVelaOptionCardDriver::SetInputRouting(UBYTE routing)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mInputRouting = routing;
    SelectStep(VELA_WRITE_CONFIGURATION);
}

void cVelaOptionCardDriver::SetMAC(const sVelaMAC& mac)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mMAC = mac;
        SelectStep(VELA_FIRST_WRITE_ENABLE);
    }
    if (mStatusObject)
        mStatusObject->DistributeNewMAC(mac);
}

sVelaMAC cVelaOptionCardDriver::GetMAC() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mMAC;
}

sVelaStatus cVelaOptionCardDriver::GetVelaStatus()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    SelectStep(VELA_READ_STATUS);
    return mStatus;
}

UBYTE cVelaOptionCardDriver::GetConfiguration() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mConfiguration;
}

UBYTE cVelaOptionCardDriver::GetInputRouting() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mInputRouting;
}

UBYTE cVelaOptionCardDriver::GetStep() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mStep;
}

bool cVelaOptionCardDriver::IsTransferPending() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mTransferPending;
}

bool cVelaOptionCardDriver::IsTransferStarted() const
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mTransferStarted;
}

void cVelaOptionCardDriver::WriteStepFrame(UBYTE step)
{
    const UBYTE address = GetUSBAddress();
    switch (step) {
    case VELA_READ_MAC: {
        const UBYTE payload[12] = {0x00, 0x04, 0x00, 0x03};
        WriteBusFrame(address, kReadBackTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    case VELA_FIRST_WRITE_ENABLE:
    case VELA_SECOND_WRITE_ENABLE: {
        const UBYTE payload[4] = {0x00, 0x04, 0x00, 0x06};
        WriteBusFrame(address, kWriteOnlyTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    case VELA_WRITE_DISABLE: {
        const UBYTE payload[4] = {0x00, 0x04, 0x00, 0x04};
        WriteBusFrame(address, kWriteOnlyTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    case VELA_CLEAR_WRITE_PROTECTION: {
        const UBYTE payload[5] = {0x00, 0x04, 0x00, 0x01, 0x00};
        WriteBusFrame(address, kWriteOnlyTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    case VELA_WRITE_MAC: {
        UBYTE payload[12] = {0x00, 0x04, 0x00, 0x02, 0x00, 0x00};
        for (size_t n = 0; n < 6; ++n)
            payload[6 + n] = mMAC.mBytes[n];
        WriteBusFrame(address, kWriteOnlyTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    case VELA_WRITE_CONFIGURATION: {
        const UBYTE payload[8] = {0x00, 0x01, 0x00, mConfiguration, mInputRouting,
                                  mMAC.mBytes[3], mMAC.mBytes[4], mMAC.mBytes[5]};
        WriteBusFrame(address, kWriteOnlyTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    case VELA_READ_STATUS: {
        const UBYTE payload[18] = {};
        WriteBusFrame(address, kReadBackTransfer, payload, int(sizeof(payload)), kVelaTxError);
        return;
    }
    default:
        return;
    }
}

bool cVelaOptionCardDriver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mTransferPending)
        return false;
    mTransferPending = false;
    mTransferStarted = true;
    WriteStepFrame(mStep);
    return true;
}

void cVelaOptionCardDriver::USBReturn()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mTransferStarted = false;
    switch (mStep) {
    case VELA_READ_MAC: {
        UBYTE reply[kMACReplyLength] = {};
        if (ReadReply(reply, kMACReplyLength)) {
            for (size_t n = 0; n < 6; ++n)
                mMAC.mBytes[n] = reply[6 + n];
            if (mMAC.mBytes[3] == 0xFF && mMAC.mBytes[4] == 0xFF && mMAC.mBytes[5] == 0xFF)
                DebugErrTrace(TRACE_HERE, "Vela MAC address not set");
        }
        SelectStep(VELA_WRITE_CONFIGURATION);
        return;
    }
    case VELA_FIRST_WRITE_ENABLE:
        SelectStep(VELA_CLEAR_WRITE_PROTECTION);
        return;
    case VELA_SECOND_WRITE_ENABLE:
        SelectStep(VELA_WRITE_MAC);
        return;
    case VELA_WRITE_DISABLE:
        SelectStep(VELA_READ_MAC);
        return;
    case VELA_CLEAR_WRITE_PROTECTION:
        std::this_thread::sleep_for(kVelaEEPROMWriteTime);
        SelectStep(VELA_SECOND_WRITE_ENABLE);
        return;
    case VELA_WRITE_MAC:
        std::this_thread::sleep_for(kVelaEEPROMWriteTime);
        SelectStep(VELA_WRITE_DISABLE);
        return;
    case VELA_WRITE_CONFIGURATION:
        if (!mStatusReceived)
            SelectStep(VELA_READ_STATUS);
        return;
    case VELA_READ_STATUS: {
        UBYTE reply[kStatusReplyLength] = {};
        // A short reply is dropped whole: the status stays as last read.
        if (!ReadReply(reply, kStatusReplyLength))
            return;
        mStatus.mS0 = reply[4];
        mStatus.mS1 = reply[5];
        mStatus.mS2 = reply[6];
        mStatus.mS3 = reply[7];
        mStatus.mV1 = BigEndian(reply + 8, 3);
        mStatus.mV2 = UWORD(BigEndian(reply + 11, 2));
        mStatus.mV3 = BigEndian(reply + 13, 3);
        SetFirmwareVersion(reply[17], reply[16]);
        mStatusReceived = true;
        return;
    }
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled state, mSetupState = %d", int(mStep));
        return;
    }
}

void cVelaOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portIndex)
{
    if (mStatusObject)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), kStatusNameFormat, PortNumber(portIndex));
    mStatusObject = std::make_unique<cVelaOptionCardStatus>(name, storage, *this);
}

cNetObject* cVelaOptionCardDriver::GetNetObject()
{
    return mStatusObject.get();
}

void cVelaOptionCardDriver::SetRecallFilter(bool safe)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(safe);
}
