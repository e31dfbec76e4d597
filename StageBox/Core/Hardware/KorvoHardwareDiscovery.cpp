#include "StageBox/Core/Hardware/KorvoHardwareDiscovery.h"

cKorvoHardwareDiscovery::cKorvoHardwareDiscovery(cUSBManager& manager)
    : cUSBDriverBase(manager)
{
    AddDriver(kUSBId, 0);
    USBStart();
    RemoveDriver();
}

cKorvoHardwareDiscovery::~cKorvoHardwareDiscovery() = default;
