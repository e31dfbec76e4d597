#include "QRVEditor/RemoteConnectionManagerControl.h"

#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

cRemoteConnectionManagerControl::cRemoteConnectionManagerControl(cRemoteConnectionManager* manager)
    : mManager(manager)
{
}

QObject* cRemoteConnectionManagerControl::ControlObject()
{
    return mManager.data();
}

void cRemoteConnectionManagerControl::ConnectToUnit(const QString& unitName, const QByteArray& address,
                                                     bool localIsMaster, eConnectionType type)
{
    if (mManager)
        mManager->ConnectToUnit(unitName.toStdString(), address.toStdString(), localIsMaster,
                                cRemoteConnectionManager::eConnectionType(type));
}

int cRemoteConnectionManagerControl::GetConnectionState() const
{
    return mManager ? int(mManager->GetConnectionState()) : 0;
}

QString cRemoteConnectionManagerControl::GetUnitName() const
{
    return mManager ? QString::fromStdString(mManager->GetUnitName()) : QString();
}

void cRemoteConnectionManagerControl::UserCancelledConnectionAttempt()
{
    if (mManager)
        Q_EMIT mManager->UserCancelledConnectionAttemptSignal();
}

void cRemoteConnectionManagerControl::UserDisconnected()
{
    if (mManager)
        Q_EMIT mManager->UserDisconnectedSignal();
}

void cRemoteConnectionManagerControl::PermissionGranted()
{
    if (mManager)
        Q_EMIT mManager->PermissionGranted();
}

void cRemoteConnectionManagerControl::PermissionRefused()
{
    if (mManager)
        Q_EMIT mManager->PermissionRefused();
}

QList<cUserProfileLoginInfo> cRemoteConnectionManagerControl::GetActiveUsers() const
{
    return mManager ? mManager->GetActiveUsers() : QList<cUserProfileLoginInfo>();
}

void cRemoteConnectionManagerControl::SetSelectedUser(UWORD user)
{
    if (mManager)
        mManager->SetSelectedUser(user);
}

bool cRemoteConnectionManagerControl::CheckPassword(const QString& password) const
{
    return mManager && mManager->CheckPassword(password);
}

void cRemoteConnectionManagerControl::UserLoginResult(bool ok)
{
    if (mManager)
        mManager->UserLoginResult(ok);
}

void cRemoteConnectionManagerControl::ReEnableSurpressedSurfaceLinks()
{
    if (mManager)
        mManager->ReEnableSurpressedSurfaceLinks();
}

bool cRemoteConnectionManagerControl::GetLiveRackIdentity(QString& unitName, QString& ipAddress) const
{
    return mManager && mManager->GetLiveRackIdentity(unitName, ipAddress);
}
