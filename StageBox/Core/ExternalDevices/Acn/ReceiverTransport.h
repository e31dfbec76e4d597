#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"

struct component_s;
struct sdt_session_s;

// What the Shure device manager does through the ACN layer: the layer's lock, making and
// joining the one session the rack leads, DMP requests to its members, and whether discovery
// still vouches for a component. The manager holds its own component and its session and passes
// them in; the layer owns both.
class cReceiverTransport
{
public:
    virtual ~cReceiverTransport() = default;

    // The layer's recursive lock, which it holds itself while it reports events, so that the
    // manager's lock and the layer's are one and cannot be taken in two orders.
    virtual void LockProtocol() = 0;
    virtual void UnlockProtocol() = 0;

    // A session led by the local component with the device asked to join; null when none can be
    // made (no local component, or no record of the device).
    virtual sdt_session_s* CreateSession(component_s* local, const CCid& device) = 0;
    // Asks the device to join the session unless it is a member already; false without a record.
    virtual bool AddToSession(sdt_session_s* session, const CCid& device) = 0;
    // Queued until Flush.
    virtual void QueueSubscribe(component_s* local, sdt_session_s* session, const CCid& device, ULONG address) = 0;
    virtual void QueueGet(component_s* local, sdt_session_s* session, const CCid& device, ULONG address) = 0;
    virtual void Flush(component_s* local, sdt_session_s* session, const CCid& device) = 0;
    // Sent at once.
    virtual void SetProperty(component_s* local, sdt_session_s* session, const CCid& device, ULONG address,
                             UBYTE value) = 0;
    virtual bool IsComponentPresent(const CCid& device) const = 0;
};
