#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "QRVCommon/ChannelStripKey.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <memory>

class cChannel;
class cUIFollowPanSettings;

// What the routing screen shows and edits of the rack's follow-pan list: one item per listed mix
// for the "Follow Main Pan Settings" dialog, whether the edits differ from the list last received
// or applied (dirty) and whether applying them would move existing pans (destructive: a mix
// turned to follow, or a following mix whose invert changed), the dialog's "Set All" states, and
// the follow and invert indicators of the current channel. The routing view holds it and shows its
// properties, invokables and signals as its own; whether the dialog shows and whether the channel
// can follow are the view's. Lives
// on the GUI thread; the screen's mirror of the rack's list is its own net object.
class cFollowPanSettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* followPanSettings READ followPanSettings CONSTANT)
    Q_PROPERTY(bool followPanSettingsDirty READ followPanSettingsDirty NOTIFY followPanSettingsDirtyChanged)
    Q_PROPERTY(bool followPanSettingsDestructiveChange READ followPanSettingsDestructiveChange
                   NOTIFY followPanSettingsDestructiveChangeChanged)
    Q_PROPERTY(bool followPanSettingsAllFollowOnState READ followPanSettingsAllFollowOnState
                   NOTIFY followPanSettingsAllFollowOnStateChanged)
    Q_PROPERTY(bool followPanSettingsAllInvertOnState READ followPanSettingsAllInvertOnState
                   NOTIFY followPanSettingsAllInvertOnStateChanged)
    Q_PROPERTY(bool currentChannelFollowPan READ currentChannelFollowPan NOTIFY currentChannelFollowPanChanged)
    Q_PROPERTY(bool currentChannelInvertPan READ currentChannelInvertPan NOTIFY currentChannelInvertPanChanged)

public:
    // objectName: the screen's prefixed name of its mirror ("Pr UI Follow Pan Settings"). The
    // mirror is made, linked to the rack and deleted under the messages-poll lock.
    cFollowPanSettingsModel(const char* objectName, QObject* parent);
    ~cFollowPanSettingsModel() override;

    QQmlObjectListModel<cFollowPanSetting>* Settings() const { return mSettings; }
    QObject* followPanSettings() const { return mSettings; }
    bool followPanSettingsDirty() const { return mDirty; }
    bool followPanSettingsDestructiveChange() const { return mDestructive; }
    bool followPanSettingsAllFollowOnState() const { return mAllFollowOnState; }
    bool followPanSettingsAllInvertOnState() const { return mAllInvertOnState; }
    bool currentChannelFollowPan() const { return mCurrentFollows; }
    bool currentChannelInvertPan() const { return mCurrentInverts; }
    cUIFollowPanSettings& NetObject() const { return *mNetObject; }

    Q_INVOKABLE void followPanSettingsToggleAllFollow();
    Q_INVOKABLE void followPanSettingsToggleAllInvert();
    Q_INVOKABLE void followPanSettingsDiscard();
    Q_INVOKABLE void followPanSettingsApply();
    Q_INVOKABLE void showPanChangeNotAllowedNotification();
    // Whether the mix of a send row follows main pan in the list as edited; false for anything
    // but a send row.
    Q_INVOKABLE bool isFollowMainPanOn(QObject* row) const;
    bool IsFollowMainPanOn(const sChannelStripKey& key) const;

public Q_SLOTS:
    void RepopulateFollowPanSettings();
    void UpdateFollowPanSettingsFlags();
    void SetCurrentChannelPanIndicators();
    void SetCurrentChannel(cChannel* channel);

Q_SIGNALS:
    void followPanSettingsDirtyChanged(bool dirty);
    void followPanSettingsDestructiveChangeChanged();
    void followPanSettingsAllFollowOnStateChanged();
    void followPanSettingsAllInvertOnStateChanged();
    void currentChannelFollowPanChanged();
    void currentChannelInvertPanChanged();
    // After every rebuild of the items and every apply.
    void followPanSettingsUpdated();

private:
    void SetFollowPanSettingsDirty(bool dirty);
    void SetFollowPanSettingsDestructiveChange(bool destructive);
    void SetFollowPanSettingsAllFollowOnState(bool on);
    void SetFollowPanSettingsAllInvertOnState(bool on);
    void SetCurrentChannelFollowPan(bool follows);
    void SetCurrentChannelInvertPan(bool inverts);
    void FollowPanSettingsResetOriginal();
    const cFollowPanSetting* ItemFor(const sChannelStripKey& key) const;

    QQmlObjectListModel<cFollowPanSetting>* mSettings;
    // Follow and invert of each item as last received or applied, in model order.
    QList<QPair<bool, bool>> mBaseline;
    bool mDirty = false;
    bool mDestructive = false;
    std::unique_ptr<cUIFollowPanSettings> mNetObject;
    QPointer<cChannel> mCurrentChannel;
    bool mCurrentFollows = false;
    bool mCurrentInverts = false;
    bool mAllFollowOnState = true;
    bool mAllInvertOnState = true;
};
