// The routing view's follow-pan part: the screen's mirror of the rack's "Follow Pan Settings"
// list, one item per listed mix for the "Follow Main Pan Settings" dialog, whether the edits
// differ from the list last received or applied (dirty) and whether applying them would move
// existing pans (destructive: a mix turned to follow, or a following mix whose invert changed),
// the dialog's "Set All" states and the current channel's follow and invert indicators.
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

namespace {

constexpr int kPanChangeNotAllowedTime = 2000;
// One popup however often a blocked pan is pressed.
constexpr int kPanChangeNotAllowedPopupId = 777;

} // namespace

void cRoutingQuickWidget::CreateFollowPanSettings()
{
    {
        cMessagesPollLocker lock;
        mUIFollowPanSettings =
            new cUIFollowPanSettings(ApplyPrefix(GetTouchScreenType(), "UI Follow Pan Settings").mName);
    }
    // The list arrives on the syscall thread; the items are rebuilt on the GUI thread.
    connect(mUIFollowPanSettings, &cUIFollowPanSettings::SettingsChangedViaKVNetMessage, this,
            &cRoutingQuickWidget::RepopulateFollowPanSettings, Qt::QueuedConnection);
    RepopulateFollowPanSettings();
    cMessagesPollLocker lock;
    mUIFollowPanSettings->LinkToStagebox();
}

void cRoutingQuickWidget::RepopulateFollowPanSettings()
{
    if (mFollowPanSettings == nullptr)
        mFollowPanSettings = new FollowPanSettingsModel(this);
    const QList<cFollowPanSetting*> old = mFollowPanSettings->toList();
    mFollowPanSettings->clear();
    qDeleteAll(old);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    QList<cFollowPanSetting*> items;
    const cUIFollowPanSettings::containerType list =
        mUIFollowPanSettings != nullptr ? mUIFollowPanSettings->GetFollowPanSettings()
                                        : cUIFollowPanSettings::containerType();
    for (const sFollowPanSetting& entry : list) {
        cChannel* channel = channels != nullptr ? channels->GetChannel(entry.mChannelStripKey) : nullptr;
        auto* item = new cFollowPanSetting(this, channel, entry.mFollow, entry.mInvert, entry.mChannelStripKey);
        connect(item, &cFollowPanSetting::followChanged, this, &cRoutingQuickWidget::UpdateFollowPanSettingsFlags);
        connect(item, &cFollowPanSetting::invertChanged, this, &cRoutingQuickWidget::UpdateFollowPanSettingsFlags);
        items.append(item);
    }
    mFollowPanSettings->append(items);

    FollowPanSettingsResetOriginal();
    SetFollowPanSettingsDirty(false);
    SetCurrentChannelPanIndicators();
    Q_EMIT followPanSettingsUpdated();
}

void cRoutingQuickWidget::FollowPanSettingsResetOriginal()
{
    mFollowPanBaseline.clear();
    for (const cFollowPanSetting* item : mFollowPanSettings->toList())
        mFollowPanBaseline.append(qMakePair(item->follow(), item->invert()));
    UpdateFollowPanSettingsFlags();
}

void cRoutingQuickWidget::UpdateFollowPanSettingsFlags()
{
    if (mFollowPanSettings == nullptr || mFollowPanSettings->size() != mFollowPanBaseline.size()) {
        DebugErrTrace(TRACE_HERE, "Lists not the same size");
        return;
    }
    bool dirty = false;
    bool destructive = false;
    bool allFollow = true;
    bool allInvert = true;
    for (int i = 0; i < mFollowPanSettings->size(); ++i) {
        if (!allFollow && !allInvert && dirty && destructive)
            break;
        const cFollowPanSetting* item = mFollowPanSettings->at(i);
        const QPair<bool, bool>& before = mFollowPanBaseline.at(i);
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

void cRoutingQuickWidget::followPanSettingsToggleAllFollow()
{
    const bool on = mFollowPanSettingsAllFollowOnState;
    for (cFollowPanSetting* item : mFollowPanSettings->toList())
        item->setFollow(on);
}

void cRoutingQuickWidget::followPanSettingsToggleAllInvert()
{
    const bool on = mFollowPanSettingsAllInvertOnState;
    for (cFollowPanSetting* item : mFollowPanSettings->toList())
        item->setInvert(on);
}

void cRoutingQuickWidget::followPanSettingsDiscard()
{
    if (mFollowPanSettings->size() != mFollowPanBaseline.size()) {
        DebugErrTrace(TRACE_HERE, "Lists not the same size");
        return;
    }
    for (int i = 0; i < mFollowPanSettings->size(); ++i) {
        mFollowPanSettings->at(i)->setFollow(mFollowPanBaseline.at(i).first);
        mFollowPanSettings->at(i)->setInvert(mFollowPanBaseline.at(i).second);
    }
}

void cRoutingQuickWidget::followPanSettingsApply()
{
    cUIFollowPanSettings::containerType list;
    for (const cFollowPanSetting* item : mFollowPanSettings->toList()) {
        sFollowPanSetting entry;
        entry.mChannelStripKey = item->GetChannelStripKey();
        entry.mFollow = item->follow();
        entry.mInvert = item->invert();
        list.push_back(entry);
    }
    if (mUIFollowPanSettings != nullptr)
        mUIFollowPanSettings->SetSettings(list);
    FollowPanSettingsResetOriginal();
    SetCurrentChannelPanIndicators();
    Q_EMIT followPanSettingsUpdated();
}

void cRoutingQuickWidget::showPanChangeNotAllowedNotification()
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

const cFollowPanSetting* cRoutingQuickWidget::FollowPanItemFor(const sChannelStripKey& key) const
{
    if (mFollowPanSettings == nullptr)
        return nullptr;
    for (const cFollowPanSetting* item : mFollowPanSettings->toList())
        if (item->GetChannelStripKey() == key)
            return item;
    return nullptr;
}

bool cRoutingQuickWidget::IsFollowMainPanOn(const sChannelStripKey& key) const
{
    const cFollowPanSetting* item = FollowPanItemFor(key);
    return item != nullptr && item->follow();
}

bool cRoutingQuickWidget::isFollowMainPanOn(cRoutingSendData* row) const
{
    return row != nullptr && IsFollowMainPanOn(row->GetChannelStripKey());
}

void cRoutingQuickWidget::SetCurrentChannelPanIndicators()
{
    const cChannel* channel = mCurrentChannel.data();
    const cFollowPanSetting* item = channel != nullptr ? FollowPanItemFor(channel->GetChannelStripKey()) : nullptr;
    SetCurrentChannelFollowPan(item != nullptr && item->follow());
    SetCurrentChannelInvertPan(item != nullptr && item->invert());
}

void cRoutingQuickWidget::SetFollowPanSettingsDirty(bool dirty)
{
    if (mFollowPanSettingsDirty == dirty)
        return;
    mFollowPanSettingsDirty = dirty;
    Q_EMIT followPanSettingsDirtyChanged(dirty);
}

void cRoutingQuickWidget::SetFollowPanSettingsDestructiveChange(bool destructive)
{
    if (mFollowPanSettingsDestructiveChange == destructive)
        return;
    mFollowPanSettingsDestructiveChange = destructive;
    Q_EMIT followPanSettingsDestructiveChangeChanged();
}

void cRoutingQuickWidget::SetFollowPanSettingsAllFollowOnState(bool on)
{
    if (mFollowPanSettingsAllFollowOnState == on)
        return;
    mFollowPanSettingsAllFollowOnState = on;
    Q_EMIT followPanSettingsAllFollowOnStateChanged();
}

void cRoutingQuickWidget::SetFollowPanSettingsAllInvertOnState(bool on)
{
    if (mFollowPanSettingsAllInvertOnState == on)
        return;
    mFollowPanSettingsAllInvertOnState = on;
    Q_EMIT followPanSettingsAllInvertOnStateChanged();
}

void cRoutingQuickWidget::SetCurrentChannelFollowPan(bool follows)
{
    if (mCurrentChannelFollowPan == follows)
        return;
    mCurrentChannelFollowPan = follows;
    Q_EMIT currentChannelFollowPanChanged();
}

void cRoutingQuickWidget::SetCurrentChannelInvertPan(bool inverts)
{
    if (mCurrentChannelInvertPan == inverts)
        return;
    mCurrentChannelInvertPan = inverts;
    Q_EMIT currentChannelInvertPanChanged();
}
