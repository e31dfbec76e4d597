#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"

#include <QObject>

class cShowRecallActivationManager;

// Connects the editor to a live rack and surface. It lives across the passes of the launcher:
// each pass hands it that pass's show recall activation manager and asks it to follow the new
// connection table. What the system builder learns from it when a connection ends: abort every
// queued link while the editor mirrors a live system and the lost connection is one of its two,
// otherwise give up only the links that name the lost unit.
class cRemoteConnectionManager : public QObject, public cConnectionTerminatedBehaviourDelegate
{
    Q_OBJECT

public:
    enum eConnectionState { CONNECTION_STATE_UNCONNECTED = 0, CONNECTION_STATE_CONNECTING, CONNECTION_STATE_CONNECTED };

    explicit cRemoteConnectionManager(QObject* parent = nullptr);

    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;

    // The editor mirrors a live system over these two connections from now on.
    void RemoteConnectionEstablished(UWORD rackConnectionId, UWORD surfaceConnectionId);
    // Offline again.
    void RemoteConnectionClosed();

    bool IsRemoteConnectionActive() const { return mRemoteConnectionActive; }
    // One of the two connections to the live system.
    bool IsConnectionToRemoteUnit(UWORD connectionId) const;
    eConnectionState GetConnectionState() const { return mConnectionState; }
    bool IsConnecting() const { return mConnectionState == CONNECTION_STATE_CONNECTING; }

    // What a pass of the launcher hands over and takes back.
    void SetShowRecallActivationManager(cShowRecallActivationManager* manager) { mShowRecallActivationManager = manager; }
    cShowRecallActivationManager* GetShowRecallActivationManager() const { return mShowRecallActivationManager; }
    void ConnectNetworkConnectionSignals();
    // The pass ends for a restart: only the connection's own net objects go.
    void DeleteNetObjects();
    // The pass ends for good: the connection is left entirely.
    void ClearupConnectionObjects();

Q_SIGNALS:
    void ConnectionStateChanged();
    void RemoteConnectionStateChanging();
    void ApplicationRestartedSignal();

private:
    bool mRemoteConnectionActive = false;
    eConnectionState mConnectionState = CONNECTION_STATE_UNCONNECTED;
    UWORD mRackConnectionId = INVALID_CONNECTION_ID;
    UWORD mSurfaceConnectionId = INVALID_CONNECTION_ID;
    cShowRecallActivationManager* mShowRecallActivationManager = nullptr;
};
