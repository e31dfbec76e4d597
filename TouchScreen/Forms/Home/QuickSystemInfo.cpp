#include "TouchScreen/Forms/Home/QuickSystemInfo.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenExpanderStatusManagers.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Forms/Home/EditorConnectionState.h"
#include "TouchScreen/Forms/Home/HomeResources.h"
#include "TouchScreen/Forms/Home/LastSceneRecord.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"
#include "TouchScreen/Forms/Home/SubsystemNodes.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"

#include <QDateTime>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml>

#include <algorithm>
#include <utility>

namespace {

constexpr int kLastEventLogSource = 6;
constexpr int kClockIntervalMs = 500;
const eScreenState kRackEventLog = eScreenState(3);
const eScreenState kSurfaceEventLog = eScreenState(4);

void RegisterQmlTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QQmlObjectListModelBase*>("SystemNodeList*");
        qRegisterMetaType<QQmlObjectListModelBase*>("StatusModel*");
        qRegisterMetaType<cStatusMessage*>("cStatusMessage*");
        const QString reason = QStringLiteral("No");
        qmlRegisterUncreatableType<cStatus>("KVItems", 1, 0, "Status", reason);
        qmlRegisterUncreatableType<cStatusMessage>("KVItems", 1, 0, "StatusMessage", reason);
        qmlRegisterUncreatableType<cSystemNode>("KVItems", 1, 0, "SystemNode", reason);
        return true;
    }();
    Q_UNUSED(registered);
}

cUIManagerHolder* Holder()
{
    return cUIManagerHolder::Instance();
}

QList<cTouchScreenQSnakeStatusManager*> Managers(
    const std::vector<std::unique_ptr<cTouchScreenQSnakeStatusManager>>& owned)
{
    QList<cTouchScreenQSnakeStatusManager*> managers;
    for (const auto& manager : owned)
        managers << manager.get();
    return managers;
}

} // namespace

cQuickSystemInfo::sExpanderManagers cQuickSystemInfo::HolderExpanderManagers()
{
    sExpanderManagers managers;
    cUIManagerHolder* holder = Holder();
    const auto* all = holder != nullptr ? dynamic_cast<cTouchScreenExpanderStatusManagers*>(
                                              holder->GetRowObject(cUIManagerHolder::START_UP_ROW_EXPANDER_STATUS))
                                        : nullptr;
    if (all == nullptr)
        return managers;
    managers.mRack = all->GetRackManager();
    managers.mSurface = all->GetSurfaceManager();
    managers.mRackPorts = Managers(all->GetRackPortBManagers());
    managers.mSurfacePorts = Managers(all->GetSurfacePortBManagers());
    return managers;
}

cQuickSystemInfo::cQuickSystemInfo(QWidget* parent)
    : cQuickSystemInfo(parent, HolderExpanderManagers())
{
}

cQuickSystemInfo::cQuickSystemInfo(QWidget* parent, const sExpanderManagers& managers)
    : cQQuickWidgetWithOwnContext(parent)
    , mClock(this)
    // A Qt child: it goes after the destructor has emptied the view, so no QML still reads it.
    , mModel(new SystemNodeList(this))
{
    if (parent != nullptr)
        setFixedSize(parent->size());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    RegisterQmlTypes();
    InitHomeResources();
    mKeptLastScene = LastSceneRecord::Read();

    BuildTree(managers);
    ConnectManagers();
    HideIfOffline();

    Context()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QString::fromLatin1(kSource)));

    mClock.setInterval(kClockIntervalMs);
    connect(&mClock, &QTimer::timeout, this, &cQuickSystemInfo::UpdateTime);
}

cQuickSystemInfo::~cQuickSystemInfo()
{
    ReleaseContent();
    Context()->setContextProperty(QStringLiteral("_parent"), QVariant::fromValue<QObject*>(nullptr));
    // The unit nodes are net objects: they go under the messages-poll lock, before the widget.
    cMessagesPollLocker lock;
    delete mRackNode;
    delete mSurfaceNode;
}

void cQuickSystemInfo::BuildTree(const sExpanderManagers& managers)
{
    cMessagesPollLocker lock;
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    mRackNode = new cKorvoSystemNode(rack != nullptr ? rack->GetUnitType() : UNIT_TYPE_NONE, this);
    mRackNode->AddChild(new cLinxSubsystemNode(managers.mRack, {QSNAKE_DEVICE_0, QSNAKE_DEVICE_4}, mRackNode));
    mRackNode->AddChild(new cIOPortSubsystemNode(0, 3, managers.mRackPorts, mRackNode));
    mSurfaceNode = new cSurfaceSystemNode(surface != nullptr ? surface->GetUnitType() : UNIT_TYPE_NONE, this);
    mSurfaceNode->AddChild(new cLinxSubsystemNode(managers.mSurface, {QSNAKE_DEVICE_0}, mSurfaceNode));
    mSurfaceNode->AddChild(new cIOPortSubsystemNode(3, 5, managers.mSurfacePorts, mSurfaceNode));
    mModel->append(mRackNode);
    mModel->append(mSurfaceNode);
}

void cQuickSystemInfo::ConnectManagers()
{
    cUIManagerHolder* holder = Holder();
    if (holder != nullptr) {
        if (cUIRoleManager* roles = holder->GetRoleManager()) {
            connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cQuickSystemInfo::currentRoleChanged);
            connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cQuickSystemInfo::currentRoleChanged);
            connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cQuickSystemInfo::userRoleSetChanged);
        }
        if (cUIUserProfileManager* profiles = holder->GetUserProfileManager()) {
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, [this] { Q_EMIT currentUserChanged(); });
            connect(profiles, &cUIUserProfileManager::UserProfileChanged, this, [this] { Q_EMIT currentUserChanged(); });
        }
        if (cShowManagerClient* shows = holder->GetShowManagerClient())
            connect(shows, &cShowManagerClient::ShowRecalled, this, &cQuickSystemInfo::lastShowChanged,
                    Qt::QueuedConnection);
        if (cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient())
            connect(
                scenes, &cSceneManagerIntermediateClient::SceneRecalledSignal, this,
                [this](QString name, UWORD) {
                    if (name == mLastScene)
                        return;
                    mLastScene = name;
                    LastSceneRecord::Write(name);
                    Q_EMIT lastSceneChanged(name);
                },
                Qt::QueuedConnection);
    }
    connect(mRackNode, &cSystemNode::combinedStatusChanged, this, &cQuickSystemInfo::StatusChanged);
    connect(mSurfaceNode, &cSystemNode::combinedStatusChanged, this, &cQuickSystemInfo::StatusChanged);
    connect(cEditorConnectionState::Instance(), &cEditorConnectionState::StateChanged, this,
            &cQuickSystemInfo::HideIfOffline);
}

QString cQuickSystemInfo::firmwareVersion()
{
    return QStringLiteral("V1.71 - Rev. 41944").remove(QStringLiteral("Build. "));
}

QString cQuickSystemInfo::currentUser() const
{
    cUIManagerHolder* holder = Holder();
    cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    return profiles != nullptr ? QString::fromUtf8(profiles->GetCurrentUserProfile().GetName()) : QString();
}

bool cQuickSystemInfo::userRoleSet() const
{
    cUIManagerHolder* holder = Holder();
    cUIRoleManager* roles = holder != nullptr ? holder->GetRoleManager() : nullptr;
    return roles != nullptr && roles->GetCurrentRoleID() != 0;
}

QString cQuickSystemInfo::currentRole() const
{
    cUIManagerHolder* holder = Holder();
    cUIRoleManager* roles = holder != nullptr ? holder->GetRoleManager() : nullptr;
    if (roles == nullptr)
        return QString();
    const QString name = QString::fromUtf8(roles->GetCurrentRoleProfile().GetRoleName());
    return name.isEmpty() ? QStringLiteral("Role %1").arg(roles->GetCurrentRoleID()) : name;
}

QString cQuickSystemInfo::lastShow() const
{
    cUIManagerHolder* holder = Holder();
    cShowManagerClient* shows = holder != nullptr ? holder->GetShowManagerClient() : nullptr;
    return shows != nullptr ? shows->GetLastShowRecalled() : QString();
}

QString cQuickSystemInfo::lastScene() const
{
    // The name the recall reported, else the client's record of the last recalled scene, else
    // the one kept from before the start.
    if (!mLastScene.isNull())
        return mLastScene;
    cUIManagerHolder* holder = Holder();
    cSceneManagerIntermediateClient* scenes = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
    if (scenes == nullptr || scenes->GetLastSceneRecalled() == cSceneManagerIntermediateClient::kNoScene)
        return mKeptLastScene;
    return scenes->GetSceneName(scenes->GetLastSceneRecalled());
}

qint64 cQuickSystemInfo::RackClockOffsetMs() const
{
    cUIManagerHolder* holder = Holder();
    const cDateTimeNTPClient* clock = holder != nullptr ? holder->GetDateTimeClient() : nullptr;
    return clock != nullptr ? clock->GetOffsetMs() : 0;
}

QString cQuickSystemInfo::systemTime() const
{
    return mHomeClock.TextAt(QDateTime::currentMSecsSinceEpoch(), RackClockOffsetMs());
}

void cQuickSystemInfo::statusClicked(cStatus* status)
{
    if (status != nullptr)
        Q_EMIT NotificationClicked(status->desiredScreenState());
}

void cQuickSystemInfo::StatusChanged()
{
    cUIManagerHolder* holder = Holder();
    cNotificationWidgetState* indicator = holder != nullptr ? holder->GetNotificationWidgetState() : nullptr;
    if (indicator == nullptr)
        return;
    const cStatus::eDeviceStatus worst = std::max(mRackNode->combinedStatus(), mSurfaceNode->combinedStatus());
    switch (worst) {
    case cStatus::DEVICE_ERROR:
    case cStatus::DEVICE_WARNING:
        indicator->ErrorReported();
        break;
    case cStatus::DEVICE_INFORMATION:
        indicator->NotificationReported();
        break;
    default:
        // OK, unknown, waiting for sync or updating: nothing to tell.
        break;
    }
}

void cQuickSystemInfo::UpdateTime()
{
    if (mVisible)
        Q_EMIT systemTimeChanged(systemTime());
}

void cQuickSystemInfo::HideIfOffline()
{
    const cEditorConnectionState* connection = cEditorConnectionState::Instance();
    if (connection->GetState() == cEditorConnectionState::CONNECTED) {
        mRackNode->SetEditorOffline(false);
        mSurfaceNode->SetEditorOffline(connection->GetType() == cEditorConnectionState::RACK_ONLY);
    } else {
        mRackNode->SetEditorOffline(true);
        mSurfaceNode->SetEditorOffline(true);
    }
}

void cQuickSystemInfo::ShowProblemDeviceStatusPanel()
{
    cSystemNode::FocusWorstChild(*mModel);
}

cNonLinxSystemNode* cQuickSystemInfo::NodeOfSource(eEventLogSources source) const
{
    if (int(source) < 0 || int(source) > kLastEventLogSource)
        return nullptr;
    if (source == EVENT_LOG_SOURCE_KORVO || source == EVENT_LOG_SOURCE_REMOTE_KORVO)
        return mRackNode;
    return mSurfaceNode;
}

void cQuickSystemInfo::NotificationReported(eEventLogSources source, const QString& text, eScreenState target)
{
    cNonLinxSystemNode* node = NodeOfSource(source);
    if (node == nullptr)
        return;
    auto* message = new cStatusMessage(text, cStatus::DEVICE_INFORMATION, target, nullptr, false, true);
    message->setParent(node);
    node->AddMessage(message);
}

void cQuickSystemInfo::ErrorReported(eEventLogSources source)
{
    cNonLinxSystemNode* node = NodeOfSource(source);
    if (node == nullptr)
        return;
    node->AddErrorNotification(node == mRackNode ? kRackEventLog : kSurfaceEventLog);
}

void cQuickSystemInfo::ClearErrorNotifications()
{
    mRackNode->clearError();
    mSurfaceNode->clearError();
}

void cQuickSystemInfo::showEvent(QShowEvent* event)
{
    cQQuickWidgetWithOwnContext::showEvent(event);
    mVisible = true;
    if (!mClock.isActive())
        mClock.start();
    Q_EMIT visibleChanged(true);
}

void cQuickSystemInfo::hideEvent(QHideEvent* event)
{
    cQQuickWidgetWithOwnContext::hideEvent(event);
    mVisible = false;
    mClock.stop();
    Q_EMIT visibleChanged(false);
}

#include "moc_QuickSystemInfo.cpp"
