#pragma once

#include "QRVEditor/RemoteConnection/RemoteConnectionControl.h"

#include <QObject>
#include <QStringList>

// The connection manager as the connection page sees it: records what the page asks and carries
// the manager's signals, which a test emits.
class cFakeRemoteConnectionControl : public QObject, public cRemoteConnectionControl
{
    Q_OBJECT

public:
    QObject* ControlObject() override { return this; }

    void ConnectToUnit(const QString& unitName, const QByteArray& address, bool localIsMaster,
                       eConnectionType type) override
    {
        mCalls << QStringLiteral("connect %1 %2 %3 %4")
                      .arg(unitName, QString::fromUtf8(address), localIsMaster ? "push" : "pull")
                      .arg(int(type));
    }
    int GetConnectionState() const override { return mState; }
    QString GetUnitName() const override { return mUnitName; }
    void UserCancelledConnectionAttempt() override { mCalls << QStringLiteral("cancel"); }
    void UserDisconnected() override { mCalls << QStringLiteral("disconnect"); }
    void PermissionGranted() override { mCalls << QStringLiteral("granted"); }
    void PermissionRefused() override { mCalls << QStringLiteral("refused"); }
    QList<cUserProfileLoginInfo> GetActiveUsers() const override { return mUsers; }
    void SetSelectedUser(UWORD user) override { mCalls << QStringLiteral("user %1").arg(user); }
    bool CheckPassword(const QString& password) const override { return password == mPassword; }
    void UserLoginResult(bool ok) override { mCalls << QStringLiteral("login %1").arg(ok); }
    void ReEnableSurpressedSurfaceLinks() override { mCalls << QStringLiteral("stay with rack"); }
    bool GetLiveRackIdentity(QString& unitName, QString& ipAddress) const override
    {
        unitName = QStringLiteral("Rack A");
        ipAddress = QStringLiteral("10.0.0.2");
        return mRackKnown;
    }

    QStringList mCalls;
    int mState = 0;
    QString mUnitName;
    QList<cUserProfileLoginInfo> mUsers;
    QString mPassword = QStringLiteral("secret");
    bool mRackKnown = true;

Q_SIGNALS:
    void RequestingPermissionToReconfigureSignal();
    void UserSelectionRequested();
    void PasswordRequested();
    void UnitNameChanged(QString name);
    void ConnectedStateEnteredSignal();
    void ConnectionAttemptFailedSignal();
    void ParameterLinksMade(int made, int requested);
    void NumberOfScenesRemaingToSyncSignal(int remaining);
    void StageBoxLostCommsSignal();
    void StageBoxDisconnected();
    void SurfaceLostCommsSignal();
    void SurfaceDisconnected();
    void SurfaceLowTTLWarning(bool low);
    void StageBoxLowTTLWarning(bool low);
    void UnconnectedStateEnteredSignal();
    void ActiveUsersUpdated();
    void ConnectionFailureReasonChanged(QString reason);
};
