#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/USBDriverBase.h"

#include <memory>

class cPSUStatusMonitorDriver;
class cUSBManager;

// "Korvo PSU Status": one flag per power supply, set only by messages.
class cPSUStatusMonitor : public cNetObject
{
public:
    static constexpr UWORD kNumberOfSupplies = 2;

    explicit cPSUStatusMonitor(cPSUStatusMonitorDriver& driver);
    ~cPSUStatusMonitor() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    // 0 or 1; 0 for a supply beyond the last.
    UBYTE GetStatus(UWORD supply) const { return supply < kNumberOfSupplies ? mStatus[supply] : 0; }

private:
    UBYTE mStatus[kNumberOfSupplies] = {};
};

class cPSUStatusMonitorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 21;
    static constexpr UBYTE kKickPeriod = 25;

    explicit cPSUStatusMonitorDriver(cUSBManager& manager);
    ~cPSUStatusMonitorDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override {}

    cPSUStatusMonitor& GetMonitor() const { return *mMonitor; }

private:
    std::unique_ptr<cPSUStatusMonitor> mMonitor;
};
