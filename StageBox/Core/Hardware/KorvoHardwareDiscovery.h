#pragma once

#include "QRVCommon/USBDriverBase.h"

class cUSBManager;

// Reads the rack's hardware id once at start-up. Without a device the id stays 0.
class cKorvoHardwareDiscovery : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 32;

    explicit cKorvoHardwareDiscovery(cUSBManager& manager);
    ~cKorvoHardwareDiscovery() override;

    bool USBSetup() override { return false; }
    void USBReturn() override { mDone = true; }

    UBYTE GetHardwareId() const { return mHardwareId; }
    // Hardware ids 3 and 17 carry the smaller high-capacity link FPGA.
    bool GetHasLX9Velox() const { return mHardwareId == 3 || mHardwareId == 17; }
    bool IsDone() const { return mDone; }

private:
    UBYTE mHardwareId = 0;
    bool mDone = false;
};
