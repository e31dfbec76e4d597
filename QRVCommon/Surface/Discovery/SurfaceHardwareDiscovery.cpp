#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"

#include "QRVCommon/Surface/Discovery/UnitTypeSettings.h"

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager& manager)
    : cUSBDriverBase(manager)
{
    AddDriver(kUSBAddress, 0);
    USBStart();
    RemoveDriver();
    SetUnitType(UnitTypeSettings::ReadSurfaceUnitType());
}

cSurfaceHardwareDiscovery::~cSurfaceHardwareDiscovery() = default;
