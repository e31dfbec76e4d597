#pragma once

#include "KVNet/Core/KVTypes.h"

#include <map>
#include <mutex>
#include <optional>

class cUSBDriverBase;

// The USB manager the rack's drivers are built on. It keeps up to 64 drivers sorted by their
// order key and, while its device file is open, polls them in that order. The editor opens no
// device, so no poll runs and nothing reaches hardware; the manager only keeps what it was told.
class cUSBManager
{
public:
    static constexpr int kMaximumDrivers = 64;

    cUSBManager() = default;
    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    void USBSetPortPin(UBYTE pin, bool on);
    // Scene preview puts the hardware offline; drivers stop writing while it is. Every driver
    // is told.
    void SetHardwareOffline(bool offline);

    bool IsHardwareOffline() const { return mHardwareOffline; }
    // The last state set on the pin, none when it was never set.
    std::optional<bool> GetPortPin(UBYTE pin) const;

    // Beyond 64 drivers, or for a driver already registered, nothing is added (traced).
    void AddDriver(cUSBDriverBase* driver, UBYTE orderKey, UBYTE kickPeriod);
    void RemoveDriver(cUSBDriverBase* driver);
    // Walks the drivers while the device is open; without a device it does nothing.
    void USBStart();
    // Counts every driver's kick period down, flags the expired ones, then starts a walk.
    void KickerTick();

    int GetNumberOfDrivers() const { return mNumberOfDrivers; }
    // The driver in that place of the order, null beyond the last.
    cUSBDriverBase* GetDriver(int place) const;
    bool IsDeviceOpen() const { return mDeviceOpen; }

private:
    struct sDriverSlot
    {
        cUSBDriverBase* mDriver;
        UBYTE mOrderKey;
        UBYTE mKickPeriod;
        UBYTE mKickCounter;
    };

    bool mHardwareOffline = false;
    // The editor never opens the device.
    bool mDeviceOpen = false;
    std::map<UBYTE, bool> mPortPins;
    std::recursive_mutex mMutex;
    sDriverSlot mDrivers[kMaximumDrivers] = {};
    int mNumberOfDrivers = 0;
};
