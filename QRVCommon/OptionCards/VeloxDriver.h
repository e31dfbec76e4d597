#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/USBDriverBase.h"

#include <cstdint>

// The status driver of a unit's built-in Velox port ("Korvo Velox Status" on the rack).
class cVeloxDriver : public cUSBDriverBase, public cVeloxBase
{
public:
    static constexpr UBYTE kOrder = 16;
    static constexpr UBYTE kPeriod = 25;

    cVeloxDriver(cUSBManager& manager, UBYTE usbAddress, uint64_t macAddress, const char* statusName);
    ~cVeloxDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override {}

    UBYTE GetUSBAddress() const { return mUSBAddress; }
    uint64_t GetMacAddress() const { return mMacAddress; }

private:
    UBYTE mUSBAddress;
    uint64_t mMacAddress;
};
