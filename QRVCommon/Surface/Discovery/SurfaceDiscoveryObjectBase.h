#pragma once

#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"

// The user interface's view of its control surface, found through the surface's identity
// ("Surface Identification"). The interface's own discovery object derives from it and shows
// the busy messages (SendChangeBusyMessageMessage) and outcomes it is given.
class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr const char* kIdentityObjectName = "Surface Identification";

    cSurfaceDiscoveryObjectBase(const char* name, const char* hostName);
    ~cSurfaceDiscoveryObjectBase() override;
};
