#include "QRVCommon/Surface/Discovery/SurfaceDiscoveryObjectBase.h"

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* hostName)
    : cDiscoveryObjectBase(name, kNumberOfParameters, true, hostName, kIdentityObjectName)
{
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    Unregister();
}
