#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent)
{
}

eConnectionTerminatedBehaviour cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mRemoteConnectionActive && IsConnectionToRemoteUnit(connectionId))
        return CTB_ABORT_ALL_LINKS;
    return CTB_GIVE_UP_UNIT_LINKS;
}

bool cRemoteConnectionManager::IsConnectionToRemoteUnit(UWORD connectionId) const
{
    return mRemoteConnectionActive && connectionId != INVALID_CONNECTION_ID
           && (connectionId == mRackConnectionId || connectionId == mSurfaceConnectionId);
}

void cRemoteConnectionManager::RemoteConnectionEstablished(UWORD rackConnectionId, UWORD surfaceConnectionId)
{
    mRackConnectionId = rackConnectionId;
    mSurfaceConnectionId = surfaceConnectionId;
    mRemoteConnectionActive = true;
    mConnectionState = CONNECTION_STATE_CONNECTED;
    Q_EMIT ConnectionStateChanged();
}

void cRemoteConnectionManager::RemoteConnectionClosed()
{
    mRemoteConnectionActive = false;
    mRackConnectionId = INVALID_CONNECTION_ID;
    mSurfaceConnectionId = INVALID_CONNECTION_ID;
    mConnectionState = CONNECTION_STATE_UNCONNECTED;
    Q_EMIT ConnectionStateChanged();
}

void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    // The connection's own state machine follows the new table's losses once it is built.
}

void cRemoteConnectionManager::DeleteNetObjects()
{
    // The connection has no net objects of its own yet.
}

void cRemoteConnectionManager::ClearupConnectionObjects()
{
    DeleteNetObjects();
    if (mRemoteConnectionActive)
        RemoteConnectionClosed();
}
