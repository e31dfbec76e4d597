#include "QRVEditor/RemoteConnectionManagerInterface.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVEditor/Settings/SettingsKeys.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

cRemoteConnectionManagerInterface::tControlProvider& ControlProvider()
{
    static cRemoteConnectionManagerInterface::tControlProvider provider;
    return provider;
}

cRemoteConnectionControl* Control()
{
    const auto& provider = ControlProvider();
    return provider ? provider() : nullptr;
}

// As a row shows it (cQmlUnit::ipAddress).
QString AddressText(const QHostAddress& address)
{
    QString text = address.toString();
    text.remove(QStringLiteral("::ffff:"));
    return text;
}

bool UnitStringCompare(const sUnit& first, const sUnit& second)
{
    return first.mUnitName < second.mUnitName;
}

// Four groups of one to three digits; a part above 255 is left to the ping, which finds nothing
// there.
bool IsDottedQuad(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}")));
    return pattern.match(text).hasMatch();
}

} // namespace

cUserProfileLoginInfoQObject::cUserProfileLoginInfoQObject(const cUserProfileLoginInfo& info, QObject* parent)
    : QObject(parent)
    , mUserName(info.mUserName)
    , mHasPushPermission(info.mHasPushPermission)
{
}

void cRemoteConnectionManagerInterface::SetControlProvider(tControlProvider provider)
{
    ControlProvider() = std::move(provider);
}

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(QObject* parent)
    : QObject(parent)
    , mUnitNames(new QQmlObjectListModel<cQmlUnit>(this))
{
    sUnit custom;
    custom.mUnitName = QLatin1String(kCustomUnitName);
    mUnitNames->append(new cQmlUnit(custom, this));

    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        QList<sUnit> units = finder->GetFoundUnitsOfFindString(QLatin1String(cQmlUnit::kRackFindString));
        units += finder->GetFoundUnitsOfFindString(QLatin1String(kSurfaceFindString));
        std::stable_sort(units.begin(), units.end(), UnitStringCompare);
        for (const sUnit& unit : units)
            mUnitNames->append(new cQmlUnit(unit, this));
    }

    mLastConnectedUnitName = QSettings().value(QLatin1String(kLastConnectedUnitKey), QLatin1String(kCustomUnitName)).toString();
    mUnitNames->at(0)->SetSelected(true);
    for (int row = 0; row < mUnitNames->size(); ++row) {
        if (mUnitNames->at(row)->name() == mLastConnectedUnitName) {
            mUnitNames->at(row)->SetSelected(true);
            break;
        }
    }

    mActiveUserList = new QQmlObjectListModel<cUserProfileLoginInfoQObject>();
    ConnectSignals();
    ActiveUsersUpdated();

    if (cRemoteConnectionControl* control = Control()) {
        const int state = control->GetConnectionState();
        mConnectionState = state >= Disconnected && state <= Connected ? eConnectionState(state) : Disconnected;
        mCurrentUnitName = control->GetUnitName();
    }
}

cRemoteConnectionManagerInterface::~cRemoteConnectionManagerInterface()
{
    mActiveUserList->clear();
    qDeleteAll(findChildren<cUserProfileLoginInfoQObject*>(QString(), Qt::FindDirectChildrenOnly));
    delete mActiveUserList;
}

void cRemoteConnectionManagerInterface::ConnectSignals()
{
    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cRemoteConnectionManagerInterface::UnitFound);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cRemoteConnectionManagerInterface::UnitLost);
    }
    cRemoteConnectionControl* control = Control();
    QObject* manager = control != nullptr ? control->ControlObject() : nullptr;
    if (manager == nullptr)
        return;
    // By name: the page follows the manager's signals without needing its class.
    connect(manager, SIGNAL(RequestingPermissionToReconfigureSignal()), this, SIGNAL(reconfigureRequested()));
    connect(manager, SIGNAL(UserSelectionRequested()), this, SIGNAL(userSelectionRequired()));
    connect(manager, SIGNAL(PasswordRequested()), this, SIGNAL(passwordRequired()));
    connect(manager, SIGNAL(UnitNameChanged(QString)), this, SLOT(nameChangedSlot(QString)));
    connect(manager, SIGNAL(ConnectedStateEnteredSignal()), this, SLOT(connectedSlot()));
    connect(manager, SIGNAL(ConnectionAttemptFailedSignal()), this, SIGNAL(connectionAttemptFailed()));
    connect(manager, SIGNAL(ParameterLinksMade(int,int)), this, SLOT(ParameterLinksMade(int,int)));
    connect(manager, SIGNAL(NumberOfScenesRemaingToSyncSignal(int)), this, SLOT(NumberOfScenesRemaingToSync(int)));
    connect(manager, SIGNAL(StageBoxLostCommsSignal()), this, SIGNAL(stageBoxConnectionLost()));
    connect(manager, SIGNAL(StageBoxDisconnected()), this, SIGNAL(stageBoxConnectionLost()));
    connect(manager, SIGNAL(SurfaceLostCommsSignal()), this, SIGNAL(surfaceConnectionLost()));
    connect(manager, SIGNAL(SurfaceDisconnected()), this, SIGNAL(surfaceConnectionLost()));
    connect(manager, SIGNAL(SurfaceLowTTLWarning(bool)), this, SLOT(SurfaceLowTTLWarning(bool)));
    connect(manager, SIGNAL(StageBoxLowTTLWarning(bool)), this, SLOT(StageBoxLowTTLWarning(bool)));
    connect(manager, SIGNAL(UnconnectedStateEnteredSignal()), this, SLOT(disconnectedSlot()));
    connect(manager, SIGNAL(ActiveUsersUpdated()), this, SLOT(ActiveUsersUpdated()));
    connect(manager, SIGNAL(ConnectionFailureReasonChanged(QString)), this, SLOT(UpdateConnectionFailureReason(QString)));
}

bool cRemoteConnectionManagerInterface::IsListedFindString(const QString& findString)
{
    return findString == QLatin1String(cQmlUnit::kRackFindString) || findString == QLatin1String(kSurfaceFindString);
}

int cRemoteConnectionManagerInterface::FindRow(const sUnit& unit) const
{
    for (int row = 0; row < mUnitNames->size(); ++row) {
        const cQmlUnit* entry = mUnitNames->at(row);
        if (entry->name() == unit.mUnitName && entry->findString() == unit.mFindString &&
            entry->ipAddress() == AddressText(unit.mHostAddress))
            return row;
    }
    return -1;
}

void cRemoteConnectionManagerInterface::UnitFound(const sUnit& unit)
{
    if (!IsListedFindString(unit.mFindString) || FindRow(unit) >= 0)
        return;
    cQmlUnit* entry = new cQmlUnit(unit, this);
    int row = mUnitNames->size();
    if (mUnitNames->size() >= 2) {
        for (int candidate = 1; candidate < mUnitNames->size(); ++candidate) {
            if (unit.mUnitName < mUnitNames->at(candidate)->name()) {
                row = candidate;
                break;
            }
        }
    }
    mUnitNames->insert(row, entry);
    if (unit.mUnitName == mLastConnectedUnitName)
        entry->SetSelected(true);
}

void cRemoteConnectionManagerInterface::UnitLost(const sUnit& unit)
{
    const int row = FindRow(unit);
    if (row < 1)
        return;
    cQmlUnit* entry = mUnitNames->at(row);
    mUnitNames->remove(entry);
    entry->SetSelected(false);
    entry->deleteLater();
}

void cRemoteConnectionManagerInterface::SelectedUnitChanged()
{
    cQmlUnit* sender = qobject_cast<cQmlUnit*>(QObject::sender());
    if (sender == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unexpected sender");
        return;
    }
    bool anySelected = sender->selected();
    if (anySelected) {
        for (int row = 0; row < mUnitNames->size(); ++row) {
            if (mUnitNames->at(row) != sender)
                mUnitNames->at(row)->SetSelected(false);
        }
    } else {
        const QList<cQmlUnit*> rows = mUnitNames->toList();
        anySelected = std::any_of(rows.begin(), rows.end(), [](const cQmlUnit* row) { return row->selected(); });
    }
    if (anySelected != mAnySelected) {
        mAnySelected = anySelected;
        Q_EMIT anySelectedChanged();
    }
}

void cRemoteConnectionManagerInterface::SetCurrentUnit(const QString& name, const QString& address)
{
    mCurrentUnitName = name;
    mCurrentUnitIpAddress = address;
    Q_EMIT currentUnitNameChanged();
    Q_EMIT currentUnitIpAddressChanged();
}

void cRemoteConnectionManagerInterface::connectToUnit(bool LocalIsMaster, QString CustomIpAddress)
{
    mConnectingAsMaster = LocalIsMaster;
    Q_EMIT connectingAsMasterChanged();
    SetProgressBarLevel(0);

    int selected = -1;
    for (int row = 0; row < mUnitNames->size() && selected < 0; ++row) {
        if (mUnitNames->at(row)->selected())
            selected = row;
    }
    if (selected < 0)
        return;
    cRemoteConnectionControl* control = Control();
    if (selected == 0) {
        SetCurrentUnit(QLatin1String(kCustomUnitName), CustomIpAddress);
        if (control != nullptr)
            control->ConnectToUnit(mCurrentUnitName, CustomIpAddress.toUtf8(), LocalIsMaster,
                                   cRemoteConnectionControl::CT_UNKNOWN);
    } else {
        const cQmlUnit* unit = mUnitNames->at(selected);
        SetCurrentUnit(unit->name(), unit->ipAddress());
        if (control != nullptr)
            control->ConnectToUnit(mCurrentUnitName, mCurrentUnitIpAddress.toUtf8(), LocalIsMaster,
                                   unit->korvo() ? cRemoteConnectionControl::CT_STAGEBOX_ONLY
                                                 : cRemoteConnectionControl::CT_SURFACE_AND_STAGEBOX);
    }
    QSettings().setValue(QLatin1String(kLastConnectedUnitKey), mCurrentUnitName);
    mLastConnectedUnitName = mCurrentUnitName;
}

void cRemoteConnectionManagerInterface::cancelConnection()
{
    SetCurrentUnit(QString(), QString());
    // Queued: the cancel may come from a dialog the connection's own step is about to close.
    QMetaObject::invokeMethod(
        this,
        [] {
            if (cRemoteConnectionControl* control = Control())
                control->UserCancelledConnectionAttempt();
        },
        Qt::QueuedConnection);
}

void cRemoteConnectionManagerInterface::disconnect()
{
    SetCurrentUnit(QString(), QString());
    if (cRemoteConnectionControl* control = Control())
        control->UserDisconnected();
}

void cRemoteConnectionManagerInterface::permissionGranted()
{
    if (cRemoteConnectionControl* control = Control())
        control->PermissionGranted();
}

void cRemoteConnectionManagerInterface::permissionRefused()
{
    if (cRemoteConnectionControl* control = Control())
        control->PermissionRefused();
}

bool cRemoteConnectionManagerInterface::passwordEntered(QString Password)
{
    cRemoteConnectionControl* control = Control();
    if (control == nullptr || !control->CheckPassword(Password))
        return false;
    control->UserLoginResult(true);
    return true;
}

bool cRemoteConnectionManagerInterface::isIPAddressValid(QString IPAddress) const
{
    return IsDottedQuad(IPAddress);
}

QString cRemoteConnectionManagerInterface::padTo2(int Value) const
{
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

void cRemoteConnectionManagerInterface::selectActiveUser(int ActiveUserIndex)
{
    cRemoteConnectionControl* control = Control();
    if (ActiveUserIndex < 0 || control == nullptr || ActiveUserIndex >= mActiveUsers.size())
        return;
    const cUserProfileLoginInfo& user = mActiveUsers.at(ActiveUserIndex);
    if (mConnectingAsMaster && !user.mHasPushPermission)
        return;
    control->SetSelectedUser(user.mUserID);
}

void cRemoteConnectionManagerInterface::surfaceDisconnected()
{
    cRemoteConnectionControl* control = Control();
    if (control == nullptr)
        return;
    control->ReEnableSurpressedSurfaceLinks();
    QString name;
    QString address;
    if (control->GetLiveRackIdentity(name, address))
        SetCurrentUnit(name, address);
}

void cRemoteConnectionManagerInterface::SetProgressBarLevel(float level)
{
    if (level == mProgressBarLevel)
        return;
    mProgressBarLevel = level;
    Q_EMIT progressBarLevelChanged();
}

void cRemoteConnectionManagerInterface::ParameterLinksMade(int made, int requested)
{
    // Nothing requested yet is no progress, not a division by zero.
    if (requested <= 0) {
        SetProgressBarLevel(0);
        return;
    }
    SetProgressBarLevel(0.3f + 0.7f * std::min(1.0f, float(made) / float(requested)));
}

void cRemoteConnectionManagerInterface::NumberOfScenesRemaingToSync(int remaining)
{
    SetProgressBarLevel(0.3f * (1.0f - float(remaining) / 1000.0f));
}

void cRemoteConnectionManagerInterface::SurfaceLowTTLWarning(bool low)
{
    if (low != mSurfaceTTLLow) {
        mSurfaceTTLLow = low;
        Q_EMIT surfaceTTLLowChanged();
    }
    Q_EMIT surfaceLowTTLWarning();
}

void cRemoteConnectionManagerInterface::StageBoxLowTTLWarning(bool low)
{
    if (low != mStageBoxTTLLow) {
        mStageBoxTTLLow = low;
        Q_EMIT stageBoxTTLLowChanged();
    }
    Q_EMIT stageBoxLowTTLWarning();
}

void cRemoteConnectionManagerInterface::ActiveUsersUpdated()
{
    const QList<cUserProfileLoginInfoQObject*> rows = mActiveUserList->toList();
    mActiveUserList->clear();
    qDeleteAll(rows);
    cRemoteConnectionControl* control = Control();
    mActiveUsers = control != nullptr ? control->GetActiveUsers() : QList<cUserProfileLoginInfo>();
    for (const cUserProfileLoginInfo& user : mActiveUsers)
        mActiveUserList->append(new cUserProfileLoginInfoQObject(user, this));
}

void cRemoteConnectionManagerInterface::connectedSlot()
{
    setConnectionState(Connected);
    Q_EMIT connected();
}

void cRemoteConnectionManagerInterface::disconnectedSlot()
{
    setConnectionState(Disconnected);
    Q_EMIT disconnected();
}

void cRemoteConnectionManagerInterface::nameChangedSlot(QString name)
{
    mCurrentUnitName = name;
    Q_EMIT currentUnitNameChanged();
}

void cRemoteConnectionManagerInterface::setConnectionState(eConnectionState connectionState)
{
    if (connectionState == mConnectionState)
        return;
    mConnectionState = connectionState;
    Q_EMIT connectionStateChanged(connectionState);
}

void cRemoteConnectionManagerInterface::UpdateConnectionFailureReason(QString reason)
{
    mConnectionFailureReason = reason;
    Q_EMIT connectionFailureReasonChanged();
}

#include "moc_RemoteConnectionManagerInterface.cpp"
