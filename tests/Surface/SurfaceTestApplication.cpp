#include "tests/Surface/SurfaceTestApplication.h"

#include "Surface/Core/Surface.h"

void cSurfaceTestApplication::sSurfaceDeleter::operator()(cSurface* surface) const
{
    if (mApplication != nullptr && mApplication->mSurface == surface)
        mApplication->mSurface = nullptr;
    delete surface;
}

cSurfaceTestApplication::tSurface cSurfaceTestApplication::MakeSurface()
{
    tSurface surface(new cSurface(this), sSurfaceDeleter{this});
    mSurface = surface.get();
    return surface;
}

// As the program's application: the surface hears the coming change of its own locations only,
// and the change made of every location.
void cSurfaceTestApplication::QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device,
                                                         eQSnakeUnitType type)
{
    if (mSurface != nullptr && location >= QSNAKE_LOCATION_SURFACE)
        mSurface->QSnakeDeviceStatusChanging(location, device, type);
}

void cSurfaceTestApplication::QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device,
                                                        eQSnakeUnitType type)
{
    if (mSurface != nullptr)
        mSurface->QSnakeDeviceStatusChanged(location, device, type);
}
