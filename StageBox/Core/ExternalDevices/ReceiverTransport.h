#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"

// What the receiver manager needs of the protocol layer beneath it: the layer's lock, one
// session that the rack leads, DMP requests to its members, and whether discovery still vouches
// for a component.
class cReceiverTransport
{
public:
    virtual ~cReceiverTransport() = default;

    // The layer's recursive lock, which it holds itself while it reports events, so that the
    // receiver manager's own lock and the layer's are one and cannot be taken in two orders.
    virtual void LockProtocol() = 0;
    virtual void UnlockProtocol() = 0;

    // Sends the device a join into the rack's session, making the session with the first
    // device; false when no session can be made.
    virtual bool JoinSession(const CCid& device) = 0;
    virtual bool HasSession() const = 0;
    // Queued until Flush.
    virtual void QueueSubscribe(const CCid& device, ULONG address) = 0;
    virtual void QueueGet(const CCid& device, ULONG address) = 0;
    virtual void Flush(const CCid& device) = 0;
    // Sent at once.
    virtual void SetProperty(const CCid& device, ULONG address, UBYTE value) = 0;
    virtual bool IsComponentPresent(const CCid& device) const = 0;
};
