#pragma once

#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"

class cApplicationSurfaceInterface;

// The surface discovery object that hands every outcome of its enquiry, and every state and
// PAFL number the surface then reports, to the application. It starts its enquiry at once.
class cSurfaceDiscoveryObject : public cSurfaceDiscoveryObjectBase
{
public:
    // The application may be null: every report is then dropped.
    cSurfaceDiscoveryObject(const char* name, const char* hostName, cApplicationSurfaceInterface* application,
                            unsigned maximumRetries);
    ~cSurfaceDiscoveryObject() override;

protected:
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SendInitialEnquiryCompleteMessage() override;
    void SendPAFLNumberChangedMessage(UBYTE paflNumber) override;

private:
    cApplicationSurfaceInterface* mApplication;
};
