#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/EventLogger.h"
#include "QRVCommon/USBManager.h"

#include <cstdio>

cStageBoxMacAddressManager::cStageBoxMacAddressManager(cUSBManager& manager)
    : cUSBDriverBase(manager)
    , mBaseAddress(0)
{
    // Only over an open device; the editor has none, so both addresses stay 0.
    if (!manager.IsDeviceOpen())
        return;
    if (!manager.WriteFrame(kRequest, int(sizeof(kRequest)))) {
        DebugErrTrace(TRACE_HERE, "Error Tx File ");
        return;
    }
    if (!manager.Flush()) {
        DebugErrTrace(TRACE_HERE, "Flush failed");
        return;
    }
    UBYTE answer[kAnswerLength] = {};
    if (manager.ReadAnswer(answer, kAnswerLength))
        TakeAnswer(answer, kAnswerLength);
}

cStageBoxMacAddressManager::cStageBoxMacAddressManager(cUSBManager& manager, uint64_t baseAddress)
    : cUSBDriverBase(manager)
    , mBaseAddress(baseAddress & kAddressMask)
{
}

bool cStageBoxMacAddressManager::TakeAnswer(const UBYTE* answer, int count)
{
    if (answer == nullptr || count < kAnswerLength) {
        DebugErrTrace(TRACE_HERE, "MAC address answer of %d bytes refused", count);
        return false;
    }
    uint64_t address = 0;
    for (int n = kAnswerLength - 1; n >= 0; --n)
        address = address << 8 | answer[n];
    mVeloxMacAddress = address;
    mBaseAddress = (address + 1) & kAddressMask;
    if (cEventLogger* logger = cEventLogger::Instance()) {
        char text[64];
        std::snprintf(text, sizeof(text), "Velox MAC Address: %s", FormatMacAddress(mVeloxMacAddress).c_str());
        logger->EventLoggerReportEvent(text);
        std::snprintf(text, sizeof(text), "Linx MAC Address Base: %s", FormatMacAddress(mBaseAddress).c_str());
        logger->EventLoggerReportEvent(text);
    }
    return true;
}

std::string cStageBoxMacAddressManager::FormatMacAddress(uint64_t address)
{
    char text[24];
    std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", unsigned(address >> 40 & 0xFF),
                  unsigned(address >> 32 & 0xFF), unsigned(address >> 24 & 0xFF), unsigned(address >> 16 & 0xFF),
                  unsigned(address >> 8 & 0xFF), unsigned(address & 0xFF));
    return text;
}
