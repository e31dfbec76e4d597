#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"

// Connects the editor to a live rack and surface. What the system builder learns from it when a
// connection ends: abort every queued link while the editor mirrors a live system and the lost
// connection is one of its two, otherwise give up only the links that name the lost unit.
class cRemoteConnectionManager : public cConnectionTerminatedBehaviourDelegate
{
public:
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;

    // The editor mirrors a live system over these two connections from now on.
    void RemoteConnectionEstablished(UWORD rackConnectionId, UWORD surfaceConnectionId);
    // Offline again.
    void RemoteConnectionClosed();

    bool IsRemoteConnectionActive() const { return mRemoteConnectionActive; }

private:
    bool IsConnectionToRemoteUnit(UWORD connectionId) const;

    bool mRemoteConnectionActive = false;
    UWORD mRackConnectionId = INVALID_CONNECTION_ID;
    UWORD mSurfaceConnectionId = INVALID_CONNECTION_ID;
};
