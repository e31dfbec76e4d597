#include "QRVCommon/Surface/Discovery/SurfaceDiscoveryObjectBase.h"

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* hostName)
    : cDiscoveryObjectBase(name, 1, true, hostName, kIdentityObjectName)
{
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    Unregister();
}
