#pragma once

#include "QRVEditor/RemoteConnection/RemoteConnectionControl.h"

#include <QPointer>

class cRemoteConnectionManager;

// The connection page's view of the program's remote connection manager, which outlives every
// pass and therefore every page.
class cRemoteConnectionManagerControl : public cRemoteConnectionControl
{
public:
    explicit cRemoteConnectionManagerControl(cRemoteConnectionManager* manager);

    QObject* ControlObject() override;
    void ConnectToUnit(const QString& unitName, const QByteArray& address, bool localIsMaster,
                       eConnectionType type) override;
    int GetConnectionState() const override;
    QString GetUnitName() const override;
    void UserCancelledConnectionAttempt() override;
    void UserDisconnected() override;
    void PermissionGranted() override;
    void PermissionRefused() override;
    QList<cUserProfileLoginInfo> GetActiveUsers() const override;
    void SetSelectedUser(UWORD user) override;
    bool CheckPassword(const QString& password) const override;
    void UserLoginResult(bool ok) override;
    void ReEnableSurpressedSurfaceLinks() override;
    bool GetLiveRackIdentity(QString& unitName, QString& ipAddress) const override;

private:
    QPointer<cRemoteConnectionManager> mManager;
};
