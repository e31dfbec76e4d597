#pragma once

#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"

// The user interface's view of its control surface, found through the surface's identity
// ("Surface Identification"). The interface's own discovery object derives from it and shows
// the busy messages (SendChangeBusyMessageMessage) and outcomes it is given.
class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr const char* kIdentityObjectName = "Surface Identification";
    // The MIDI channel, then the surface's application state, its rack host name, a cancelled
    // connection, its PAFL number and its lock (0x1000 to 0x1006).
    static constexpr UWORD kNumberOfParameters = 7;

    cSurfaceDiscoveryObjectBase(const char* name, const char* hostName);
    ~cSurfaceDiscoveryObjectBase() override;
};
