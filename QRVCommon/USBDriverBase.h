#pragma once

#include "KVNet/Core/KVTypes.h"

class cUSBManager;

// A driver that talks to the rack's hardware through a USB manager. The manager polls it with
// USBSetup and, when that set up a transfer, hands the answer to USBReturn.
class cUSBDriverBase
{
public:
    explicit cUSBDriverBase(cUSBManager& manager);
    virtual ~cUSBDriverBase();

    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;

    // Stores the driver's own offline flag; a hardware-offline manager skips the drivers whose
    // flag is set.
    virtual void SetOffline(bool offline) { mOffline = offline; }
    // True when a transfer was set up.
    virtual bool USBSetup() = 0;
    virtual void USBReturn() = 0;

    void AddDriver(UBYTE orderKey, UBYTE kickPeriod);
    void RemoveDriver();
    void USBStart();

    bool IsOffline() const { return mOffline; }
    // For drivers that decide themselves when they may be skipped (once their queues drained).
    void SetOfflineFlag(bool offline) { mOffline = offline; }
    bool IsKicked() const { return mKick; }
    void SetKick(bool kick) { mKick = kick; }
    cUSBManager& GetUSBManager() const { return mManager; }

private:
    cUSBManager& mManager;
    bool mKick = false;
    bool mOffline = false;
};
