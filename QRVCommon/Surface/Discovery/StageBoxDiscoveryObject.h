#pragma once

#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"

class cApplicationStageboxInterface;

// "StageBox Discovery Object": the rack discovery of the surface side, reporting to the
// application.
class cStageBoxDiscoveryObject : public cStageBoxDiscoveryObjectBase
{
public:
    static constexpr const char* kObjectName = "StageBox Discovery Object";

    // The application may be null: nothing is reported then.
    cStageBoxDiscoveryObject(const char* hostName, cApplicationStageboxInterface* application, bool wantChannelSelector,
                             UBYTE maximumAttempts);
    // A second view of a rack beside the surface's own (the editor's of a live rack) needs a name
    // of its own.
    cStageBoxDiscoveryObject(const char* name, const char* hostName, cApplicationStageboxInterface* application,
                             bool wantChannelSelector, UBYTE maximumAttempts);
    ~cStageBoxDiscoveryObject() override;

protected:
    void SendChangeBusyMessageMessage(const char*) override {}
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SendNewMixerConfigurationMessage(bool changed) override;
    void SendNewInputConfigurationMessage() override;
    void SendInitialEnquiryCompleteMessage() override;

private:
    cApplicationStageboxInterface* mApplication;
};
