#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/QT/UnitFinder.h"
#include "QRVEditor/OnScreenSurface/QmlUnit.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionControl.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// One row of the page's list of users to connect as.
class cUserProfileLoginInfoQObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(bool hasPushPermission READ hasPushPermission NOTIFY hasPushPermissionChanged)

public:
    cUserProfileLoginInfoQObject(const cUserProfileLoginInfo& info, QObject* parent);

    QString userName() const { return mUserName; }
    bool hasPushPermission() const { return mHasPushPermission; }

Q_SIGNALS:
    // Never emitted: the row is fixed when it is made.
    void userNameChanged();
    void hasPushPermissionChanged();

private:
    QString mUserName;
    bool mHasPushPermission;
};

// The back end of the connection page ("ConnectionTab"): the live units found, with "Custom"
// for a typed address first; the unit being connected to, the progress, the heartbeat warnings,
// the failure reason, the connection state and the users to choose from. The user's actions go
// to the remote connection manager, which survives restarts: a new page takes its state over.
class cRemoteConnectionManagerInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cQmlUnit>* unitNames READ unitNames NOTIFY unitNamesChanged)
    Q_PROPERTY(QString currentUnitName READ currentUnitName NOTIFY currentUnitNameChanged)
    Q_PROPERTY(QString currentUnitIpAddress READ currentUnitIpAddress NOTIFY currentUnitIpAddressChanged)
    Q_PROPERTY(float progressBarLevel READ progressBarLevel NOTIFY progressBarLevelChanged)
    Q_PROPERTY(bool surfaceTTLLow READ surfaceTTLLow NOTIFY surfaceTTLLowChanged)
    Q_PROPERTY(bool stageBoxTTLLow READ stageBoxTTLLow NOTIFY stageBoxTTLLowChanged)
    Q_PROPERTY(bool anySelected READ anySelected NOTIFY anySelectedChanged)
    Q_PROPERTY(QString connectionFailureReason READ connectionFailureReason NOTIFY connectionFailureReasonChanged)
    Q_PROPERTY(eConnectionState connectionState READ connectionState WRITE setConnectionState NOTIFY
                   connectionStateChanged)
    Q_PROPERTY(QQmlObjectListModel<cUserProfileLoginInfoQObject>* activeUserList READ activeUserList NOTIFY
                   activeUserListChanged)
    Q_PROPERTY(bool connectingAsMaster READ connectingAsMaster NOTIFY connectingAsMasterChanged)

public:
    enum eConnectionState { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(eConnectionState)

    static constexpr const char* kCustomUnitName = "Custom";
    static constexpr const char* kSurfaceFindString = "QRV Surface Find";

    // How every page finds the program's one connection manager; null while there is none.
    using tControlProvider = std::function<cRemoteConnectionControl*()>;
    static void SetControlProvider(tControlProvider provider);

    explicit cRemoteConnectionManagerInterface(QObject* parent = nullptr);
    ~cRemoteConnectionManagerInterface() override;

    QQmlObjectListModel<cQmlUnit>* unitNames() const { return mUnitNames; }
    QString currentUnitName() const { return mCurrentUnitName; }
    QString currentUnitIpAddress() const { return mCurrentUnitIpAddress; }
    float progressBarLevel() const { return mProgressBarLevel; }
    bool surfaceTTLLow() const { return mSurfaceTTLLow; }
    bool stageBoxTTLLow() const { return mStageBoxTTLLow; }
    bool anySelected() const { return mAnySelected; }
    QString connectionFailureReason() const { return mConnectionFailureReason; }
    eConnectionState connectionState() const { return mConnectionState; }
    QQmlObjectListModel<cUserProfileLoginInfoQObject>* activeUserList() const { return mActiveUserList; }
    bool connectingAsMaster() const { return mConnectingAsMaster; }

    Q_INVOKABLE void connectToUnit(bool LocalIsMaster, QString CustomIpAddress);
    Q_INVOKABLE void cancelConnection();
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void permissionGranted();
    Q_INVOKABLE void permissionRefused();
    Q_INVOKABLE bool passwordEntered(QString Password);
    // Four dotted groups of one to three digits, without a range check (999.1.2.3 passes).
    Q_INVOKABLE bool isIPAddressValid(QString IPAddress) const;
    Q_INVOKABLE QString padTo2(int Value) const;
    Q_INVOKABLE void selectActiveUser(int ActiveUserIndex);
    Q_INVOKABLE void surfaceDisconnected();

Q_SIGNALS:
    void unitNamesChanged();
    void currentUnitNameChanged();
    void currentUnitIpAddressChanged();
    void progressBarLevelChanged();
    void surfaceTTLLowChanged();
    void stageBoxTTLLowChanged();
    void anySelectedChanged();
    void connectionFailureReasonChanged();
    void connectionStateChanged(eConnectionState connectionState);
    void activeUserListChanged();
    void connectingAsMasterChanged();

    void connected();
    void reconfigureRequested();
    void userSelectionRequired();
    void passwordRequired();
    void connectionAttemptFailed();
    void stageBoxConnectionLost();
    void surfaceConnectionLost();
    void surfaceLowTTLWarning();
    void stageBoxLowTTLWarning();
    void disconnected();

public Q_SLOTS:
    void UnitFound(const sUnit& unit);
    void UnitLost(const sUnit& unit);
    void SelectedUnitChanged();
    void ParameterLinksMade(int made, int requested);
    void NumberOfScenesRemaingToSync(int remaining);
    void SurfaceLowTTLWarning(bool low);
    void StageBoxLowTTLWarning(bool low);
    void ActiveUsersUpdated();
    void connectedSlot();
    void disconnectedSlot();
    void nameChangedSlot(QString name);
    void setConnectionState(eConnectionState connectionState);
    void UpdateConnectionFailureReason(QString reason);

private:
    static bool IsListedFindString(const QString& findString);
    int FindRow(const sUnit& unit) const;
    void SetProgressBarLevel(float level);
    void SetCurrentUnit(const QString& name, const QString& address);
    void ConnectSignals();

    QQmlObjectListModel<cQmlUnit>* mUnitNames;
    QString mCurrentUnitName;
    QString mCurrentUnitIpAddress;
    float mProgressBarLevel = 0;
    bool mSurfaceTTLLow = false;
    bool mStageBoxTTLLow = false;
    bool mAnySelected = false;
    QString mConnectionFailureReason;
    eConnectionState mConnectionState = Disconnected;
    QString mLastConnectedUnitName;
    QQmlObjectListModel<cUserProfileLoginInfoQObject>* mActiveUserList = nullptr;
    QList<cUserProfileLoginInfo> mActiveUsers;
    bool mConnectingAsMaster = false;
};
