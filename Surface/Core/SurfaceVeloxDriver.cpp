#include "Surface/Core/SurfaceVeloxDriver.h"

#include "Surface/Core/Surface.h"

cSurfaceVeloxDriver::cSurfaceVeloxDriver(cUSBManager& usbManager, uint64_t macAddress, cSurface* surface)
    : cVeloxDriver(usbManager, kUSBAddress, macAddress, kStatusName)
    , mSurface(surface)
{
}

void cSurfaceVeloxDriver::SetFarEndVeloxId(eVeloxConnection connection)
{
    const eVeloxConnection previous = GetFarEndId();
    if (connection == previous)
        return;
    FarEndVeloxIdChanged(previous, connection);
    SetFarEndId(connection);
}

void cSurfaceVeloxDriver::FarEndVeloxIdChanged(eVeloxConnection previous, eVeloxConnection current)
{
    if (mSurface != nullptr)
        mSurface->FarEndVeloxIdChanged(previous, current);
}
