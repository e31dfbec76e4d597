#pragma once

#include "KVNet/Core/KVTypes.h"

#include <map>
#include <optional>

// The USB manager the rack's drivers are built on. The editor opens no device, so nothing
// reaches hardware; the manager only keeps what it was told.
class cUSBManager
{
public:
    void USBSetPortPin(UBYTE pin, bool on);
    // Scene preview puts the hardware offline; drivers stop writing while it is.
    void SetHardwareOffline(bool offline);

    bool IsHardwareOffline() const { return mHardwareOffline; }
    // The last state set on the pin, none when it was never set.
    std::optional<bool> GetPortPin(UBYTE pin) const;

private:
    bool mHardwareOffline = false;
    std::map<UBYTE, bool> mPortPins;
};
