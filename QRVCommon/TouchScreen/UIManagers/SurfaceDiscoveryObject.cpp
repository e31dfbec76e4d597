#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"

cSurfaceDiscoveryObject::cSurfaceDiscoveryObject(const char* name, const char* hostName,
                                                 cApplicationSurfaceInterface* application, unsigned maximumRetries)
    : cSurfaceDiscoveryObjectBase(name, hostName, maximumRetries, true)
    , mApplication(application)
{
}

cSurfaceDiscoveryObject::~cSurfaceDiscoveryObject()
{
    // No report may reach the base's abstract operations while it goes.
    Unregister();
}

// Without an application the outcomes are dropped too: an object made only to watch the surface
// (the tests, the fuzzers) must not crash on them.
void cSurfaceDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mApplication != nullptr)
        mApplication->SurfaceUnitTypeInvalid();
}

void cSurfaceDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mApplication != nullptr)
        mApplication->SurfaceConnectionTimeout();
}

void cSurfaceDiscoveryObject::SendVersionMismatchMessage()
{
    if (mApplication != nullptr)
        mApplication->SurfaceVersionMissmatch();
}

void cSurfaceDiscoveryObject::SurfacesConnectionState(eSurfaceApplicationState state,
                                                      eSurfaceConnectionFailedSubTypes subType)
{
    if (mApplication != nullptr)
        mApplication->SurfacesConnectionState(state, subType);
}

void cSurfaceDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mApplication != nullptr)
        mApplication->SurfaceInitialEnquiryComplete();
}

void cSurfaceDiscoveryObject::SendPAFLNumberChangedMessage(UBYTE paflNumber)
{
    if (mApplication != nullptr)
        mApplication->SurfacePAFLNumberChanged(paflNumber);
}
