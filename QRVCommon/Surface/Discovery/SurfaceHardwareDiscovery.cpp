#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"

#include <QSettings>

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager& manager)
    : cUSBDriverBase(manager)
{
    AddDriver(kUSBAddress, 0);
    USBStart();
    RemoveDriver();
    const int type = QSettings().value("Setup/ConsoleID", int(UNIT_TYPE_VARO_A)).toInt();
    SetUnitType(type >= int(UNIT_TYPE_VARO_B) && type <= int(UNIT_TYPE_NIMO_C) ? eUnitType(type) : UNIT_TYPE_VARO_A);
}

cSurfaceHardwareDiscovery::~cSurfaceHardwareDiscovery() = default;
