#include "StageBox/Core/Hardware/USBManager.h"

void cUSBManager::USBSetPortPin(UBYTE pin, bool on)
{
    mPortPins[pin] = on;
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    mHardwareOffline = offline;
}

std::optional<bool> cUSBManager::GetPortPin(UBYTE pin) const
{
    const auto found = mPortPins.find(pin);
    if (found == mPortPins.end())
        return std::nullopt;
    return found->second;
}
