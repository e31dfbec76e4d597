#pragma once

#include "KVNet/Core/KVTypes.h"

// What the rack discovery reports to the application, on the syscall thread: the outcome of the
// initial enquiry of the rack and every later configuration change.
class cApplicationStageboxInterface
{
public:
    virtual ~cApplicationStageboxInterface() = default;
    // showRecall: the change came with a show recall; changed: the configuration differs from the
    // one held before.
    virtual void NewMixerConfiguration(bool showRecall, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
    virtual void StageBoxConnectionTimeout() = 0;
    virtual void StageBoxInitialEnquiryComplete() = 0;
    virtual void StageBoxVersionMissmatch() = 0;
    virtual void StageBoxUnitTypeInvalid() = 0;
};

// What the surface's identity asks of the application. Any unit may send the requests, so each
// carries the connection id it came over (0 for this process); the application decides whom it
// obeys.
class cSurfaceApplicationInterface
{
public:
    virtual ~cSurfaceApplicationInterface() = default;
    // Whether a request over that connection may change what the surface does; every requester
    // unless the application says otherwise.
    virtual bool IsTrustedRequester(UWORD requesterConnectionId) const { return true; }
    virtual void ShutDownRequested(bool restart, UWORD requesterConnectionId) = 0;
    virtual void StageboxConnectionCancelRequested(UWORD requesterConnectionId) = 0;
};
