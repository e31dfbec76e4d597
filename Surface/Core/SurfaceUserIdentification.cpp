#include "Surface/Core/SurfaceUserIdentification.h"

cSurfaceUserIdentification::cSurfaceUserIdentification()
    : cUserIdentification(kObjectName)
{
}

cSurfaceUserIdentification::~cSurfaceUserIdentification() = default;
