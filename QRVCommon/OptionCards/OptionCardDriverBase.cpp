#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr UBYTE kMacEEPROMRead = 0x03;
constexpr UBYTE kMacEEPROMWrite = 0x02;
constexpr UBYTE kMacEEPROMWriteEnable = 0x06;
constexpr UBYTE kMacEEPROMWriteDisable = 0x04;
// The read-back and the write carry the command, two address bytes and the six address bytes.
constexpr int kMacEEPROMFrameLength = 9;
constexpr int kMacEEPROMAddressOffset = 3;
// The EEPROM needs this long after a write enable and after a write.
constexpr std::chrono::milliseconds kMacEEPROMWriteTime(10);

} // namespace

cOptionCardDriverBase::cOptionCardDriverBase(cUSBManager& manager, UBYTE usbAddress)
    : cUSBDriverBase(manager)
    , mUSBAddress(usbAddress)
{
}

cOptionCardDriverBase::~cOptionCardDriverBase() = default;

void cOptionCardDriverBase::CreateNetObjects(cNonVolatileStorageManager&, UBYTE) {}

void cOptionCardDriverBase::SetRecallFilter(bool) {}

void cOptionCardDriverBase::WriteBusFrame(UBYTE target, UBYTE operation, const UBYTE* payload, int count,
                                          const char* errorText)
{
    const int length = kFrameHeaderLength + count;
    std::vector<UBYTE> frame(size_t(length), 0);
    frame[0] = UBYTE(length >> 8);
    frame[1] = UBYTE(length);
    frame[2] = 0x02;
    frame[3] = UBYTE(ULONG(count) >> 24);
    frame[4] = UBYTE(ULONG(count) >> 16);
    frame[5] = UBYTE(ULONG(count) >> 8);
    frame[6] = UBYTE(count);
    frame[7] = target;
    frame[8] = operation;
    for (int n = 0; n < count; ++n)
        frame[size_t(kFrameHeaderLength + n)] = payload[n];
    if (!GetUSBManager().WriteFrame(frame.data(), length))
        DebugErrTrace(TRACE_HERE, "%s", errorText);
}

bool cOptionCardDriverBase::ReadReply(UBYTE* reply, int count)
{
    return GetUSBManager().ReadAnswer(reply, count);
}

void cOptionCardDriverBase::WriteMacEEPROMTransfer(eMacEEPROMTransfer transfer, const sCardMacAddress& address,
                                                   const char* errorText)
{
    UBYTE payload[kMacEEPROMFrameLength] = {};
    switch (transfer) {
    case MAC_EEPROM_READ:
        payload[0] = kMacEEPROMRead;
        WriteBusFrame(GetUSBAddress(), kReadBackTransfer, payload, kMacEEPROMFrameLength, errorText);
        return;
    case MAC_EEPROM_WRITE:
        payload[0] = kMacEEPROMWrite;
        for (size_t n = 0; n < address.mCardBytes.size(); ++n)
            payload[kMacEEPROMAddressOffset + n] = address.mCardBytes[n];
        WriteBusFrame(GetUSBAddress(), kWriteOnlyTransfer, payload, kMacEEPROMFrameLength, errorText);
        return;
    case MAC_EEPROM_WRITE_ENABLE:
    case MAC_EEPROM_WRITE_DISABLE:
        payload[0] = transfer == MAC_EEPROM_WRITE_ENABLE ? kMacEEPROMWriteEnable : kMacEEPROMWriteDisable;
        WriteBusFrame(GetUSBAddress(), kWriteOnlyTransfer, payload, 1, errorText);
        return;
    }
}

bool cOptionCardDriverBase::ReadMacEEPROMAddress(sCardMacAddress& address, const char* unsetText)
{
    UBYTE reply[kMacEEPROMFrameLength] = {};
    if (!ReadReply(reply, kMacEEPROMFrameLength))
        return false;
    for (size_t n = 0; n < address.mCardBytes.size(); ++n)
        address.mCardBytes[n] = reply[kMacEEPROMAddressOffset + n];
    if (address.mCardBytes[3] == 0xFF && address.mCardBytes[4] == 0xFF && address.mCardBytes[5] == 0xFF)
        DebugErrTrace(TRACE_HERE, "%s", unsetText);
    return true;
}

void cOptionCardDriverBase::WaitForMacEEPROM()
{
    std::this_thread::sleep_for(kMacEEPROMWriteTime);
}
