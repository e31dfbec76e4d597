#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"

// What the surface discovery object reports to the application, on the syscall thread: the
// outcome of the surface's initial enquiry, the states the surface then reports, and its PAFL
// number.
class cApplicationSurfaceInterface
{
public:
    virtual ~cApplicationSurfaceInterface() = default;
    virtual void SurfaceConnectionTimeout() = 0;
    virtual void SurfaceUnitTypeInvalid() = 0;
    virtual void SurfaceVersionMissmatch() = 0;
    virtual void SurfaceInitialEnquiryComplete() = 0;
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SurfacePAFLNumberChanged(UBYTE paflNumber) = 0;
};
