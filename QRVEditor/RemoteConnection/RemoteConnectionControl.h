#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QObject;

// What the connection page asks of the remote connection manager: the operations it calls. The
// manager's signals that the page follows are connected by name on ControlObject(), so the page
// needs nothing of the manager's class.
class cRemoteConnectionControl
{
public:
    enum eConnectionType { CT_STAGEBOX_ONLY = 0, CT_SURFACE_AND_STAGEBOX = 1, CT_UNKNOWN = 2 };

    virtual ~cRemoteConnectionControl() = default;

    // The object whose signals the page connects to (the manager itself).
    virtual QObject* ControlObject() = 0;

    virtual void ConnectToUnit(const QString& unitName, const QByteArray& address, bool localIsMaster,
                               eConnectionType type) = 0;
    // 0 disconnected, 1 connecting, 2 connected.
    virtual int GetConnectionState() const = 0;
    virtual QString GetUnitName() const = 0;

    virtual void UserCancelledConnectionAttempt() = 0;
    virtual void UserDisconnected() = 0;
    virtual void PermissionGranted() = 0;
    virtual void PermissionRefused() = 0;

    virtual QList<cUserProfileLoginInfo> GetActiveUsers() const = 0;
    virtual void SetSelectedUser(UWORD user) = 0;
    virtual bool CheckPassword(const QString& password) const = 0;
    virtual void UserLoginResult(bool ok) = 0;

    // The connection stays with the rack after the live surface went away.
    virtual void ReEnableSurpressedSurfaceLinks() = 0;
    // The unit name and address text the live rack reports; false when its discovery object is
    // gone.
    virtual bool GetLiveRackIdentity(QString& unitName, QString& ipAddress) const = 0;
};
