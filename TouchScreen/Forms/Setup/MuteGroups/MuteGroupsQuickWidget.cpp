#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsResources.h"

#include <QFile>
#include <QQmlContext>
#include <QTimer>
#include <QUrl>

namespace {

constexpr const char* kRowPrefix = "Mute Group";

bool SystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

void RegisterTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<RoutingModel*>("RoutingModel*");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

cMuteGroupsQuickWidget::cMuteGroupsQuickWidget(const cControlData& controlData, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cControlData(controlData)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    RegisterTypes();
    InitMuteGroupsResources();
    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cMuteGroupsQuickWidget::TryRebuild);

    Context()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::transparent);
    if (QFile::exists(QStringLiteral(":/Setup/MuteGroups/MuteGroups.qml")))
        setSource(QUrl(QLatin1String(kViewUrl)));
    Init();
}

cMuteGroupsQuickWidget::~cMuteGroupsQuickWidget()
{
    mBuilderWait->stop();
    // The GUI thread does not wait for the system builder: links it still holds for the rows
    // get their removal queued behind them, and the builder finds the rows by name, not pointer.
    if (SystemBuilderBusy()) {
        DebugTrace(TRACE_HERE, "System builder busy as the mute group view goes: its links are removed behind it");
        LinkRouting(mMuteGroupChannel.data(), cRoutingSendData::kRemoveLink);
    }
    if (!source().isEmpty())
        setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    ClearSendData();
}

void cMuteGroupsQuickWidget::Init()
{
    if (mInitialised) {
        DebugErrTrace(TRACE_HERE, "Trying to initialize cMuteGroupsQuickWidget twice");
        return;
    }
    mInitialised = true;
    ConstructMuteGroups();
    ConnectSignalSlots();
    if (const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
        mHavePermission = profiles->GetCurrentUserPermission(kAssignmentPermission);
    Q_EMIT haveMuteGroupAssignmentPermissionChanged();
}

void cMuteGroupsQuickWidget::ConnectSignalSlots()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMuteGroupsQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMuteGroupsQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
    if (cUIUserProfileManager* profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cMuteGroupsQuickWidget::PermissionChanged);
}

void cMuteGroupsQuickWidget::ConstructMuteGroups()
{
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (channels != nullptr) {
        for (const eChannelStripType stripType : cRoutingManager::GetRelevantChannelTypesDCA(sRoutingParams::DCA)) {
            const int channelClass = int(sRoutingParams::Translate(stripType));
            if (channelClass >= 0 && channelClass < kClassCount)
                mChannels[channelClass].append(channels->GetChannels(stripType));
        }
    }
    CreateMuteGroupAssignmetsData();
}

void cMuteGroupsQuickWidget::CreateMuteGroupAssignmetsData()
{
    {
        cMessagesPollLocker lock;
        // Every class has a model, empty where the configuration has no channel of it.
        for (int channelClass = 0; channelClass < kClassCount; ++channelClass) {
            auto* model = new RoutingModel(this);
            QList<cRoutingSendData*> rows;
            for (cChannel* channel : mChannels.value(channelClass))
                rows.append(new cRoutingSendData(kRowPrefix, channel, cRoutingType::DCA, *this, this));
            model->append(rows);
            mModels.insert(channelClass, model);
        }
    }
    Q_EMIT routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::SetMuteGroupNumber(UBYTE group)
{
    if (group > kHighestMuteGroup) {
        DebugErrTrace(TRACE_HERE, "Invalid Mute Group - %i", int(group));
        return;
    }
    mMuteGroup = group;
    if (!mMuteGroupChannel.isNull())
        LinkRouting(mMuteGroupChannel.data(), cRoutingSendData::kRemoveLink);
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    const QList<cChannel*> groups = channels != nullptr ? channels->GetMuteGroupChannels() : QList<cChannel*>();
    mMuteGroupChannel = group < groups.size() ? groups.at(group) : nullptr;
    LinkRouting(mMuteGroupChannel.data(), cRoutingSendData::kMakeLink);
}

void cMuteGroupsQuickWidget::LinkRouting(cChannel* channel, UBYTE flag)
{
    if (channel == nullptr) {
        DebugErrTrace(TRACE_HERE, "Trying to link to invalid channel");
        return;
    }
    for (RoutingModel* model : qAsConst(mModels))
        for (cRoutingSendData* row : model->toList())
            row->Link(channel, flag);
}

void cMuteGroupsQuickWidget::setTabId(int id)
{
    if (id == mTabId)
        return;
    mTabId = id;
    Q_EMIT tabIdChanged(id);
    Q_EMIT routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (Permission != kAssignmentPermission)
        return;
    mHavePermission = NewPermission;
    Q_EMIT haveMuteGroupAssignmentPermissionChanged();
}

void cMuteGroupsQuickWidget::MixerConfigurationChanged(bool ShowRestore)
{
    Q_UNUSED(ShowRestore)
    Reconstruct();
}

void cMuteGroupsQuickWidget::InputConfigurationChanged()
{
    Reconstruct();
}

bool cMuteGroupsQuickWidget::IsWaitingForBuilder() const
{
    return mBuilderWait->isActive();
}

// The old rows go only once the system builder has worked off what it holds for them. The wait
// is a bounded 1 ms timer, not sleeps on the GUI thread: links to a rack not yet connected keep the
// builder busy until it comes, and a sleeping GUI thread would hang the editor for as long.
void cMuteGroupsQuickWidget::Reconstruct()
{
    if (SystemBuilderBusy()) {
        if (!mBuilderWait->isActive()) {
            mBuilderWaitStarted.start();
            mBuilderWait->start();
        }
        return;
    }
    Rebuild();
}

void cMuteGroupsQuickWidget::TryRebuild()
{
    if (SystemBuilderBusy()) {
        if (mBuilderWaitStarted.elapsed() < kBuilderWaitLimitMs)
            return;
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: mute group rows rebuilt regardless",
                      kBuilderWaitLimitMs);
        // Removals queued behind the links the builder still holds.
        LinkRouting(mMuteGroupChannel.data(), cRoutingSendData::kRemoveLink);
    }
    mBuilderWait->stop();
    Rebuild();
}

void cMuteGroupsQuickWidget::Rebuild()
{
    ClearSendData();
    ConstructMuteGroups();
    // The group's channel may itself have been replaced with the configuration.
    if (mMuteGroup >= 0) {
        const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        const QList<cChannel*> groups = channels != nullptr ? channels->GetMuteGroupChannels() : QList<cChannel*>();
        mMuteGroupChannel = mMuteGroup < groups.size() ? groups.at(mMuteGroup) : nullptr;
    }
    LinkRouting(mMuteGroupChannel.data(), cRoutingSendData::kMakeLink);
}

void cMuteGroupsQuickWidget::ClearSendData()
{
    mChannels.clear();
    {
        cMessagesPollLocker lock;
        for (RoutingModel* model : qAsConst(mModels)) {
            for (cRoutingSendData* row : model->toList()) {
                row->DestroyDrivers();
                row->deleteLater();
            }
            model->clear();
            // The view may still hold the model until it hears of the new ones.
            model->deleteLater();
        }
    }
    mModels.clear();
    Q_EMIT routingDataForMuteGroupChanged();
}

#include "moc_MuteGroupsQuickWidget.cpp"
