#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

eConnectionTerminatedBehaviour cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mRemoteConnectionActive && IsConnectionToRemoteUnit(connectionId))
        return CTB_ABORT_ALL_LINKS;
    return CTB_GIVE_UP_UNIT_LINKS;
}

bool cRemoteConnectionManager::IsConnectionToRemoteUnit(UWORD connectionId) const
{
    return connectionId != INVALID_CONNECTION_ID
        && (connectionId == mRackConnectionId || connectionId == mSurfaceConnectionId);
}

void cRemoteConnectionManager::RemoteConnectionEstablished(UWORD rackConnectionId, UWORD surfaceConnectionId)
{
    mRackConnectionId = rackConnectionId;
    mSurfaceConnectionId = surfaceConnectionId;
    mRemoteConnectionActive = true;
}

void cRemoteConnectionManager::RemoteConnectionClosed()
{
    mRemoteConnectionActive = false;
    mRackConnectionId = INVALID_CONNECTION_ID;
    mSurfaceConnectionId = INVALID_CONNECTION_ID;
}
