// Noticing a live unit that goes away, and the clean-up back to the editor's own system.
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

bool IsConnectedTo(cNetworkConnection* network, const std::string& host)
{
    return network != nullptr && !host.empty() && network->GetConnectionIDFromHostName(host) != INVALID_CONNECTION_ID;
}

} // namespace

void cRemoteConnectionManager::HostLostComms(UWORD, std::string hostName)
{
    if (hostName.empty())
        return;
    if (hostName == mSurfaceHost) {
        NoteLostUnit(hostName);
        mSurfaceHost.clear();
        mUnitName.clear();
        Q_EMIT SurfaceLostCommsSignal();
    } else if (hostName == mStageBoxHost) {
        NoteLostUnit(hostName);
        mStageBoxHost.clear();
        mUnitName.clear();
        Q_EMIT StageBoxLostCommsSignal();
    }
}

void cRemoteConnectionManager::HostDisconnected(UWORD, std::string hostName)
{
    if (hostName.empty())
        return;
    cNetworkConnection* network = cNetworkConnection::Instance();
    if (hostName == mSurfaceHost) {
        NoteLostUnit(hostName);
        mSurfaceHost.clear();
        mUnitName.clear();
        Q_EMIT SurfaceDisconnected();
        if (!IsConnectedTo(network, mStageBoxHost))
            Q_EMIT AllDisconnected();
    } else if (hostName == mStageBoxHost) {
        NoteLostUnit(hostName);
        mStageBoxHost.clear();
        mUnitName.clear();
        Q_EMIT StageBoxDisconnected();
        if (!IsConnectedTo(network, mSurfaceHost))
            Q_EMIT AllDisconnected();
    }
}

void cRemoteConnectionManager::UnitLowTTLWarning(UWORD connectionId, bool low)
{
    cNetworkConnection* network = cNetworkConnection::Instance();
    if (network == nullptr)
        return;
    const std::string hostName = network->GetHostNameFromConnectionID(connectionId);
    if (hostName.empty())
        return;
    if (hostName == mSurfaceHost)
        Q_EMIT SurfaceLowTTLWarning(low);
    else if (hostName == mStageBoxHost)
        Q_EMIT StageBoxLowTTLWarning(low);
}

eConnectionTerminatedBehaviour cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    // Asked on the syscall thread under the messages-poll lock, under which the discovery objects
    // are also made and deleted.
    if (connectionId == INVALID_CONNECTION_ID)
        return CTB_GIVE_UP_UNIT_LINKS;
    if (IsConnectionToRemoteUnit(connectionId))
        return CTB_ABORT_ALL_LINKS;
    if (mConnectionState.load() == CONNECTION_STATE_UNCONNECTED)
        return CTB_GIVE_UP_UNIT_LINKS;
    if (mStageBoxDiscoveryObject != nullptr && mStageBoxDiscoveryObject->GetIdentityConnectionId() == connectionId)
        return CTB_ABORT_ALL_LINKS;
    if (mSurfaceDiscoveryObject != nullptr && mSurfaceDiscoveryObject->GetIdentityConnectionId() == connectionId)
        return CTB_ABORT_ALL_LINKS;
    return CTB_GIVE_UP_UNIT_LINKS;
}

void cRemoteConnectionManager::CleanupStateEntered()
{
    mCleanupUnderWay = true;
    CleanupWhenBuilderIdle(kCleanupBuilderBusyRetries);
}

void cRemoteConnectionManager::NoteLostUnit(const std::string& hostName)
{
    if (std::find(mLostUnitHosts.begin(), mLostUnitHosts.end(), hostName) == mLostUnitHosts.end())
        mLostUnitHosts.push_back(hostName);
}

// A sync step that ran after its unit's connection had ended queued links that no end of a
// connection gives up any more: each would look for the unit for good, and the builder never be
// idle for this clean-up or the next attempt. Asked again at every retry, for a unit lost during
// the clean-up itself.
void cRemoteConnectionManager::GiveUpLinksOfLostUnits()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr)
        return;
    for (const std::string& host : mLostUnitHosts)
        builder->GiveUpLinksOfUnit(host.c_str());
}

void cRemoteConnectionManager::CleanupWhenBuilderIdle(int retriesLeft)
{
    GiveUpLinksOfLostUnits();
    if (IsSystemBuilderBusy() && retriesLeft > 0) {
        AfterDelay(kRetryIntervalMs, [this, retriesLeft] { CleanupWhenBuilderIdle(retriesLeft - 1); });
        return;
    }
    if (retriesLeft == 0)
        DebugErrTrace(TRACE_HERE, "System builder still busy, cleaning up the connection regardless");
    ClearupConnectionObjects();
    mCleanupUnderWay = false;
    if (!DisconnectFromHosts())
        Q_EMIT AllDisconnected();
}

void cRemoteConnectionManager::ClearupConnectionObjects()
{
    if (mPingSocket != nullptr) {
        mPingSocket->disconnect(this);
        mPingSocket->deleteLater();
        mPingSocket = nullptr;
    }
    mSceneSyncTimer->stop();
    mConnectionTimer->stop();
    // An attempt that ended while asking to reconfigure.
    ReleaseOfflineSystemManager();
    if (mServices != nullptr)
        mServices->UnbindSceneManagers();
    DeleteNetObjects();
}

void cRemoteConnectionManager::DeleteNetObjects()
{
    if (mServices != nullptr)
        mServices->EndConnection();
    EndUserLogin();
    EndConfigurations();
    EndOptionCards();
    if (mSurfaceDiscoveryObject == nullptr && mStageBoxDiscoveryObject == nullptr)
        return;
    cMessagesPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject = nullptr;
    delete mStageBoxDiscoveryObject;
    mStageBoxDiscoveryObject = nullptr;
}

bool cRemoteConnectionManager::DisconnectFromHosts()
{
    cNetworkConnection* network = cNetworkConnection::Instance();
    bool asked = false;
    for (const std::string* host : {&mSurfaceHost, &mStageBoxHost}) {
        if (IsConnectedTo(network, *host)) {
            network->DisconnectFromHost(*host);
            asked = true;
        }
    }
    return asked;
}

// A lost unit's disconnection reaches here while the clean-up may still wait for the builder:
// the machine must not be back in Unconnected, and a new attempt begun, before the clean-up has
// deleted this attempt's objects, or its deferred step would delete the new attempt's.
void cRemoteConnectionManager::ReEnableSurpressedLocalLinks()
{
    GiveUpLinksOfLostUnits();
    if (IsSystemBuilderBusy() || mCleanupUnderWay) {
        QTimer::singleShot(kRetryIntervalMs, this, &cRemoteConnectionManager::ReEnableSurpressedLocalLinks);
        return;
    }
    if (mParameterLinkManager != nullptr)
        mParameterLinkManager->ReEnableSurpressedLocalLinks();
    if (mServices != nullptr) {
        // The live links are gone: nothing can bring the live rack's statuses back over these.
        mServices->RestoreLocalHardwareStatuses();
        mServices->LogUserIn(0);
    }
    Q_EMIT SurpressedLocalLinksReEnabled();
}

void cRemoteConnectionManager::ReEnableSurpressedSurfaceLinks()
{
    if (IsSystemBuilderBusy()) {
        QTimer::singleShot(kRetryIntervalMs, this, &cRemoteConnectionManager::ReEnableSurpressedSurfaceLinks);
        return;
    }
    if (mParameterLinkManager != nullptr)
        mParameterLinkManager->ReEnableSurpressedSurfaceLinks();
}
