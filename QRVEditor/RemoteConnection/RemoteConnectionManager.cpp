#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/StdStringMetaType.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/ConfigurationDependentLinks.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"

#include <QAbstractState>
#include <QState>
#include <QStateMachine>
#include <QTcpSocket>
#include <QTimer>

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent)
    , mConnectionTimer(new QTimer(this))
    , mSceneSyncTimer(new QTimer(this))
{
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");
    connect(this, &cRemoteConnectionManager::DisconnectedConnectionIdSignal, this,
            &cRemoteConnectionManager::HostDisconnected, Qt::QueuedConnection);
    connect(this, &cRemoteConnectionManager::ReportsWaiting, this, &cRemoteConnectionManager::DeliverReports,
            Qt::QueuedConnection);
    connect(this, &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus, this,
            &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);
    SetupStateMachine();
}

cRemoteConnectionManager::~cRemoteConnectionManager()
{
    mStateMachine->stop();
    ClearupConnectionObjects();
}

void cRemoteConnectionManager::SetConnectionFailureReason(const QString& reason)
{
    mConnectionFailureReason = reason;
    Q_EMIT ConnectionFailureReasonChanged(reason);
}

QString cRemoteConnectionManager::GetCurrentStateName() const
{
    // The innermost active state is the one without an active child.
    const QSet<QAbstractState*> active = mStateMachine->configuration();
    for (QAbstractState* state : active) {
        bool hasActiveChild = false;
        for (QAbstractState* other : active)
            hasActiveChild = hasActiveChild || other->parentState() == state;
        if (!hasActiveChild)
            return state->objectName();
    }
    return QString();
}

void cRemoteConnectionManager::SetConnectionState(eConnectionState state)
{
    mConnectionState = state;
    Q_EMIT ConnectionStateChanged();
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
    Q_EMIT ConnectionStateChanged();
}

void cRemoteConnectionManager::RemoteConnectionClosed()
{
    mRemoteConnectionActive = false;
    mRackConnectionId = INVALID_CONNECTION_ID;
    mSurfaceConnectionId = INVALID_CONNECTION_ID;
    Q_EMIT ConnectionStateChanged();
}

void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    cNetworkConnection* network = cNetworkConnection::Instance();
    if (network == nullptr)
        return;
    connect(network, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::HostLostComms,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::UnitLowTTLWarning, this, &cRemoteConnectionManager::UnitLowTTLWarning,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::ConnectionDisconnected, this,
            &cRemoteConnectionManager::DisconnectedConnectionIdSignal, Qt::DirectConnection);
}

bool cRemoteConnectionManager::IsSystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

void cRemoteConnectionManager::CreateLocalBusyAssignments(UBYTE remove)
{
    if (auto* builder = dynamic_cast<cSystemBuilderOrvex*>(gSystemBuilder.Load()))
        builder->CreateAssignments("", remove);
}

// Precise, because the limits are counted in these delays (50 retries of 200 ms, 4000 ms), and a
// coarse timer may fire a little early.
void cRemoteConnectionManager::AfterDelay(int delayMs, std::function<void()> action)
{
    const unsigned attempt = mAttempt.load();
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, attempt, action = std::move(action)] {
        if (attempt == mAttempt.load())
            action();
    });
}

void cRemoteConnectionManager::WhenBuilderIdle(std::function<void()> action)
{
    if (!IsSystemBuilderBusy()) {
        action();
        return;
    }
    AfterDelay(kBuilderIdlePollMs, [this, action = std::move(action)]() mutable { WhenBuilderIdle(std::move(action)); });
}

void cRemoteConnectionManager::UnconnectedStateEntered()
{
    CreateLocalBusyAssignments(0);
    if (mShowRecallActivationManager != nullptr) {
        // The syscall thread ticks it under this lock.
        cMessagesPollLocker lock;
        mShowRecallActivationManager->SetEditorMode(false, "", false);
    } else
        DebugErrTrace(TRACE_HERE, "mShowRecallActivationManager should not be NULL!");
    mLostUnitHosts.clear();
    mRemoteConnectionActive = false;
    mRackConnectionId = INVALID_CONNECTION_ID;
    mSurfaceConnectionId = INVALID_CONNECTION_ID;
    SetConnectionState(CONNECTION_STATE_UNCONNECTED);
    // The administrator gets back the password it had before the attempt, not a blank one: a
    // blank one lost the password set on the editor at every start and left it unguarded.
    if (mServices != nullptr)
        mServices->RestoreLocalAdministratorPassword();
    Q_EMIT UnconnectedStateEnteredSignal();
}

void cRemoteConnectionManager::ConnectedStateEntered()
{
    SetConnectionState(CONNECTION_STATE_CONNECTED);
    Q_EMIT ConnectedStateEnteredSignal();
}

#include "moc_RemoteConnectionManager.cpp"
