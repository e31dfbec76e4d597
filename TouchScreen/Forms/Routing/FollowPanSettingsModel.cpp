#include "TouchScreen/Forms/Routing/FollowPanSettingsModel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

namespace {

constexpr int kPanChangeNotAllowedTime = 2000;
// One popup however often a blocked pan is pressed.
constexpr int kPanChangeNotAllowedPopupId = 777;

} // namespace

cFollowPanSettingsModel::cFollowPanSettingsModel(const char* objectName, QObject* parent)
    : QObject(parent)
    , mSettings(new QQmlObjectListModel<cFollowPanSetting>(this))
{
    {
        cMessagesPollLocker lock;
        mNetObject = std::make_unique<cUIFollowPanSettings>(objectName);
        mNetObject->LinkToStagebox();
    }
    // The list arrives on the syscall thread; the items are rebuilt on the GUI thread.
    connect(mNetObject.get(), &cUIFollowPanSettings::SettingsChangedViaKVNetMessage, this,
            &cFollowPanSettingsModel::RepopulateFollowPanSettings, Qt::QueuedConnection);
    RepopulateFollowPanSettings();
}

cFollowPanSettingsModel::~cFollowPanSettingsModel()
{
    cMessagesPollLocker lock;
    mNetObject.reset();
}

void cFollowPanSettingsModel::RepopulateFollowPanSettings()
{
    const QList<cFollowPanSetting*> old = mSettings->toList();
    mSettings->clear();
    qDeleteAll(old);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    QList<cFollowPanSetting*> items;
    for (const sFollowPanSetting& entry : mNetObject->GetFollowPanSettings()) {
        cChannel* channel = channels != nullptr ? channels->GetChannel(entry.mChannelStripKey) : nullptr;
        auto* item = new cFollowPanSetting(this, channel, entry.mFollow, entry.mInvert, entry.mChannelStripKey);
        connect(item, &cFollowPanSetting::followChanged, this, &cFollowPanSettingsModel::UpdateFollowPanSettingsFlags);
        connect(item, &cFollowPanSetting::invertChanged, this, &cFollowPanSettingsModel::UpdateFollowPanSettingsFlags);
        items.append(item);
    }
    mSettings->append(items);

    FollowPanSettingsResetOriginal();
    SetFollowPanSettingsDirty(false);
    SetCurrentChannelPanIndicators();
    Q_EMIT followPanSettingsUpdated();
}

void cFollowPanSettingsModel::FollowPanSettingsResetOriginal()
{
    mBaseline.clear();
    for (const cFollowPanSetting* item : mSettings->toList())
        mBaseline.append(qMakePair(item->follow(), item->invert()));
    UpdateFollowPanSettingsFlags();
}

void cFollowPanSettingsModel::UpdateFollowPanSettingsFlags()
{
    if (mSettings->size() != mBaseline.size()) {
        DebugErrTrace(TRACE_HERE, "Lists not the same size");
        return;
    }
    bool dirty = false;
    bool destructive = false;
    bool allFollow = true;
    bool allInvert = true;
    for (int i = 0; i < mSettings->size(); ++i) {
        if (!allFollow && !allInvert && dirty && destructive)
            break;
        const cFollowPanSetting* item = mSettings->at(i);
        const QPair<bool, bool>& before = mBaseline.at(i);
        if (item->follow() != before.first || item->invert() != before.second)
            dirty = true;
        if (item->follow() && (!before.first || item->invert() != before.second))
            destructive = true;
        allFollow = allFollow && item->follow();
        allInvert = allInvert && item->invert();
    }
    SetFollowPanSettingsDirty(dirty);
    SetFollowPanSettingsDestructiveChange(destructive);
    SetFollowPanSettingsAllFollowOnState(!allFollow);
    SetFollowPanSettingsAllInvertOnState(!allInvert);
}

void cFollowPanSettingsModel::followPanSettingsToggleAllFollow()
{
    const bool on = mAllFollowOnState;
    for (cFollowPanSetting* item : mSettings->toList())
        item->setFollow(on);
}

void cFollowPanSettingsModel::followPanSettingsToggleAllInvert()
{
    const bool on = mAllInvertOnState;
    for (cFollowPanSetting* item : mSettings->toList())
        item->setInvert(on);
}

void cFollowPanSettingsModel::followPanSettingsDiscard()
{
    if (mSettings->size() != mBaseline.size()) {
        DebugErrTrace(TRACE_HERE, "Lists not the same size");
        return;
    }
    for (int i = 0; i < mSettings->size(); ++i) {
        mSettings->at(i)->setFollow(mBaseline.at(i).first);
        mSettings->at(i)->setInvert(mBaseline.at(i).second);
    }
}

void cFollowPanSettingsModel::followPanSettingsApply()
{
    cUIFollowPanSettings::containerType list;
    for (const cFollowPanSetting* item : mSettings->toList()) {
        sFollowPanSetting entry;
        entry.mChannelStripKey = item->GetChannelStripKey();
        entry.mFollow = item->follow();
        entry.mInvert = item->invert();
        list.push_back(entry);
    }
    mNetObject->SetSettings(list);
    FollowPanSettingsResetOriginal();
    SetCurrentChannelPanIndicators();
    Q_EMIT followPanSettingsUpdated();
}

void cFollowPanSettingsModel::showPanChangeNotAllowedNotification()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cNotificationPopupProxy* proxy = holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr;
    if (proxy == nullptr) {
        DebugErrTrace(TRACE_HERE, "No notification popups to tell");
        return;
    }
    Q_EMIT proxy->NewTimedPopup(cNotificationPopupText::GetText(NOTIFICATION_TEXT_FOLLOW_MAIN_PAN),
                                kPanChangeNotAllowedTime, kPanChangeNotAllowedPopupId);
}

const cFollowPanSetting* cFollowPanSettingsModel::ItemFor(const sChannelStripKey& key) const
{
    for (const cFollowPanSetting* item : mSettings->toList())
        if (item->GetChannelStripKey() == key)
            return item;
    return nullptr;
}

bool cFollowPanSettingsModel::IsFollowMainPanOn(const sChannelStripKey& key) const
{
    const cFollowPanSetting* item = ItemFor(key);
    return item != nullptr && item->follow();
}

bool cFollowPanSettingsModel::isFollowMainPanOn(QObject* row) const
{
    const auto* send = qobject_cast<const cRoutingSendData*>(row);
    return send != nullptr && IsFollowMainPanOn(send->GetChannelStripKey());
}

void cFollowPanSettingsModel::SetCurrentChannel(cChannel* channel)
{
    if (mCurrentChannel == channel)
        return;
    mCurrentChannel = channel;
    SetCurrentChannelPanIndicators();
}

void cFollowPanSettingsModel::SetCurrentChannelPanIndicators()
{
    const cFollowPanSetting* item =
        mCurrentChannel != nullptr ? ItemFor(mCurrentChannel->GetChannelStripKey()) : nullptr;
    SetCurrentChannelFollowPan(item != nullptr && item->follow());
    SetCurrentChannelInvertPan(item != nullptr && item->invert());
}

void cFollowPanSettingsModel::SetFollowPanSettingsDirty(bool dirty)
{
    if (mDirty == dirty)
        return;
    mDirty = dirty;
    Q_EMIT followPanSettingsDirtyChanged(dirty);
}

void cFollowPanSettingsModel::SetFollowPanSettingsDestructiveChange(bool destructive)
{
    if (mDestructive == destructive)
        return;
    mDestructive = destructive;
    Q_EMIT followPanSettingsDestructiveChangeChanged();
}

void cFollowPanSettingsModel::SetFollowPanSettingsAllFollowOnState(bool on)
{
    if (mAllFollowOnState == on)
        return;
    mAllFollowOnState = on;
    Q_EMIT followPanSettingsAllFollowOnStateChanged();
}

void cFollowPanSettingsModel::SetFollowPanSettingsAllInvertOnState(bool on)
{
    if (mAllInvertOnState == on)
        return;
    mAllInvertOnState = on;
    Q_EMIT followPanSettingsAllInvertOnStateChanged();
}

void cFollowPanSettingsModel::SetCurrentChannelFollowPan(bool follows)
{
    if (mCurrentFollows == follows)
        return;
    mCurrentFollows = follows;
    Q_EMIT currentChannelFollowPanChanged();
}

void cFollowPanSettingsModel::SetCurrentChannelInvertPan(bool inverts)
{
    if (mCurrentInverts == inverts)
        return;
    mCurrentInverts = inverts;
    Q_EMIT currentChannelInvertPanChanged();
}

#include "moc_FollowPanSettingsModel.cpp"
