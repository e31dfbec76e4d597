#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/MixGrouping.h"
#include "TouchScreen/Forms/Routing/RoutingGroup.h"
#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>

class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class QHideEvent;
class QShowEvent;
class QTimer;
class cUIFollowPanSettings;

using RoutingModel = QQmlObjectListModel<cRoutingSendData>;
using MixGroupingModel = QQmlObjectListModel<cMixGrouping>;
using RoutingGroupModel = QQmlObjectListModel<cRoutingGroup>;
using FollowPanSettingsModel = QQmlObjectListModel<cFollowPanSetting>;

// The routing screen ("qrc:/Routing/RoutingScreen.qml") in its own QML context, published to it
// as "_parent". It builds the send rows once per configuration from the channel model and the
// routing tables, grouped by the kind of channel, and follows the channel selected in the UI: a
// selection only moves the rows' links (those of the shown routing type) from the old channel to
// the new one, and only while the view is visible; hidden, it links nothing. It also holds the
// three channel-level controls of the screen, the follow-pan settings of the mixes (its mirror of
// the rack's list, the items the "Follow Main Pan Settings" dialog edits and what the edits would
// change), the user's routing permissions and the screen's help sub-tag.
class cRoutingQuickWidget : public cQQuickWidgetWithOwnContext, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(cRoutingType::eRoutingType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool quickWidgetVisible READ quickWidgetVisible NOTIFY quickWidgetVisibleChanged)
    Q_PROPERTY(RoutingModel* routingDataInToMtxInputs READ routingDataInToMtxInputs CONSTANT)
    Q_PROPERTY(cRoutingModelProxy* routingDataInToMtxFXReturns READ routingDataInToMtxFXReturns CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataInToMtxMixes READ routingDataInToMtxMixes CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataInToGroupInputs READ routingDataInToGroupInputs CONSTANT)
    Q_PROPERTY(cRoutingModelProxy* routingDataInToGroupFXReturns READ routingDataInToGroupFXReturns CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataInInputs READ routingDataInInputs CONSTANT)
    Q_PROPERTY(cRoutingModelProxy* routingDataInFXReturns READ routingDataInFXReturns CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataInGroups READ routingDataInGroups CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataInToMainInputs READ routingDataInToMainInputs CONSTANT)
    Q_PROPERTY(cRoutingModelProxy* routingDataInToMainFXReturns READ routingDataInToMainFXReturns CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataInToMainGroups READ routingDataInToMainGroups CONSTANT)
    Q_PROPERTY(RoutingModel* routingDataForDCA READ routingDataForDCA NOTIFY routingDataForDCAChanged)
    Q_PROPERTY(RoutingModel* routingDataForMonitor READ routingDataForMonitor NOTIFY routingDataForMonitorChanged)
    Q_PROPERTY(MixGroupingModel* groupingsIn READ groupingsIn CONSTANT)
    Q_PROPERTY(RoutingGroupModel* routingDataOut READ routingDataOut CONSTANT)
    Q_PROPERTY(int outCount READ outCount NOTIFY outCountChanged)
    Q_PROPERTY(RoutingModel* dcas READ dcas CONSTANT)
    Q_PROPERTY(QObject* ipDirectOutBackend READ ipDirectOutBackend CONSTANT)
    Q_PROPERTY(QObject* ipDirectOutSourceBackend READ ipDirectOutSourceBackend CONSTANT)
    Q_PROPERTY(QObject* auxSendSourceBackend READ auxSendSourceBackend CONSTANT)
    Q_PROPERTY(int dcaTabId READ dcaTabId WRITE setDcaTabId NOTIFY dcaTabIdChanged)
    Q_PROPERTY(int monTabId READ monTabId WRITE setMonTabId NOTIFY monTabIdChanged)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission WRITE setHaveAudioPermission NOTIFY
                   haveAudioPermissionChanged)
    Q_PROPERTY(bool haveChannelAssignmentsPermission READ haveChannelAssignmentsPermission WRITE
                   setHaveChannelAssignmentsPermission NOTIFY haveChannelAssignmentsPermissionChanged)
    Q_PROPERTY(bool haveDCAAssignmentsPermission READ haveDCAAssignmentsPermission WRITE
                   setHaveDCAAssignmentsPermission NOTIFY haveDCAAssignmentsPermissionChanged)
    Q_PROPERTY(cChannel* currentChannel READ currentChannel WRITE setCurrentChannel NOTIFY currentChannelChanged)
    Q_PROPERTY(bool tftConnectable READ tftConnectable CONSTANT)
    Q_PROPERTY(bool currentChannelHasFollowPanAbility READ currentChannelHasFollowPanAbility NOTIFY
                   currentChannelHasFollowPanAbilityChanged)
    Q_PROPERTY(bool followPanDialogShowing READ followPanDialogShowing WRITE setFollowPanDialogShowing NOTIFY
                   followPanDialogShowingChanged)
    // One item per mix of the rack's follow-pan list, as the dialog edits it.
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
    // The routing types again, so the screen writes them as RoutingQuickWidget.Input and so on.
    enum eRoutingTypeName : int {
        None = cRoutingType::None,
        Input = cRoutingType::Input,
        Group = cRoutingType::Group,
        Main = cRoutingType::Main,
        Mix = cRoutingType::Mix,
        Matrix = cRoutingType::Matrix,
        DCA = cRoutingType::DCA,
        Monitor = cRoutingType::Monitor,
    };
    Q_ENUM(eRoutingTypeName)

    static constexpr const char* kScreenUrl = "qrc:/Routing/RoutingScreen.qml";
    static constexpr const char* kHelpName = "Routing";

    cRoutingQuickWidget(const cControlData& controlData, QWidget* parent);
    ~cRoutingQuickWidget() override;

    QString title() const { return mTitle; }
    QString subtitle() const { return mSubtitle; }
    eRoutingType type() const { return mType; }
    bool quickWidgetVisible() const { return mShown; }

    RoutingModel* routingDataInToMtxInputs() const { return mInputsModels.value(cRoutingType::Matrix); }
    cRoutingModelProxy* routingDataInToMtxFXReturns() const { return mFXReturnProxies.value(cRoutingType::Matrix); }
    RoutingModel* routingDataInToMtxMixes() const { return mMixesModels.value(cRoutingType::Matrix); }
    RoutingModel* routingDataInToGroupInputs() const { return mInputsModels.value(cRoutingType::Group); }
    cRoutingModelProxy* routingDataInToGroupFXReturns() const { return mFXReturnProxies.value(cRoutingType::Group); }
    RoutingModel* routingDataInInputs() const { return mInputsModels.value(cRoutingType::Mix); }
    cRoutingModelProxy* routingDataInFXReturns() const { return mFXReturnProxies.value(cRoutingType::Mix); }
    RoutingModel* routingDataInGroups() const { return mGroupsModels.value(cRoutingType::Mix); }
    RoutingModel* routingDataInToMainInputs() const { return mInputsModels.value(cRoutingType::Main); }
    cRoutingModelProxy* routingDataInToMainFXReturns() const { return mFXReturnProxies.value(cRoutingType::Main); }
    RoutingModel* routingDataInToMainGroups() const { return mGroupsModels.value(cRoutingType::Main); }
    RoutingModel* routingDataForDCA() const { return mDCATabModels.value(mDcaTabId); }
    RoutingModel* routingDataForMonitor() const { return mMonitorTabModels.value(mMonTabId); }
    MixGroupingModel* groupingsIn() const { return mGroupings.value(cRoutingType::Matrix); }
    RoutingGroupModel* routingDataOut() const { return mVisibleOutputGroups; }
    // Rows of the visible output groups; hidden rows are not counted.
    int outCount() const;
    RoutingModel* dcas() const { return mDCARows; }
    QObject* ipDirectOutBackend() const;
    QObject* ipDirectOutSourceBackend() const;
    QObject* auxSendSourceBackend() const;
    int dcaTabId() const { return mDcaTabId; }
    int monTabId() const { return mMonTabId; }
    bool hidden() const { return mHidden; }
    bool haveAudioPermission() const { return mHaveAudioPermission; }
    bool haveChannelAssignmentsPermission() const { return mHaveChannelAssignmentsPermission; }
    bool haveDCAAssignmentsPermission() const { return mHaveDCAAssignmentsPermission; }
    cChannel* currentChannel() const { return mCurrentChannel; }
    bool tftConnectable() const;
    // A stereo aux, FX send or matrix.
    bool currentChannelHasFollowPanAbility() const;
    Q_INVOKABLE bool followPanDialogShowing() const { return mFollowPanDialogShowing; }

    QObject* followPanSettings() const { return mFollowPanSettings; }
    bool followPanSettingsDirty() const { return mFollowPanSettingsDirty; }
    bool followPanSettingsDestructiveChange() const { return mFollowPanSettingsDestructiveChange; }
    bool followPanSettingsAllFollowOnState() const { return mFollowPanSettingsAllFollowOnState; }
    bool followPanSettingsAllInvertOnState() const { return mFollowPanSettingsAllInvertOnState; }
    bool currentChannelFollowPan() const { return mCurrentChannelFollowPan; }
    bool currentChannelInvertPan() const { return mCurrentChannelInvertPan; }
    // "Set All": every mix's follow, or invert, to the state the button offers.
    Q_INVOKABLE void followPanSettingsToggleAllFollow();
    Q_INVOKABLE void followPanSettingsToggleAllInvert();
    // Every item back to the list last received or applied.
    Q_INVOKABLE void followPanSettingsDiscard();
    // The whole list as edited to the rack, which stores it and tells every other screen.
    Q_INVOKABLE void followPanSettingsApply();
    Q_INVOKABLE void showPanChangeNotAllowedNotification();
    // Whether the mix of a send row follows main pan in the list as edited.
    Q_INVOKABLE bool isFollowMainPanOn(cRoutingSendData* row) const;
    bool IsFollowMainPanOn(const sChannelStripKey& key) const;

    // The dialog's items and the screen's mirror of the rack's list, for the screen's tests.
    FollowPanSettingsModel* FollowPanItems() const { return mFollowPanSettings; }
    cUIFollowPanSettings* FollowPanNetObject() const { return mUIFollowPanSettings; }

    // The channel whose rows are linked now, null while none is; what a rebuild or a hide
    // leaves behind is read here.
    cChannel* LinkedChannel() const { return mLinkedChannel; }
    // Whether a rebuild waits for the system builder to finish its queue.
    bool IsWaitingForBuilder() const;

    // The models behind the QML, for the screen's owner and tests; null for a missing key.
    RoutingModel* InputsModel(eRoutingType type) const { return mInputsModels.value(type); }
    RoutingModel* FXReturnModel(eRoutingType type) const { return mFXReturnModels.value(type); }
    RoutingModel* GroupsModel(eRoutingType type) const { return mGroupsModels.value(type); }
    RoutingModel* MixesModel(eRoutingType type) const { return mMixesModels.value(type); }
    RoutingModel* DCATabModel(int channelClass) const { return mDCATabModels.value(channelClass); }
    RoutingModel* MonitorTabModel(int channelClass) const { return mMonitorTabModels.value(channelClass); }
    MixGroupingModel* Groupings(eRoutingType type) const { return mGroupings.value(type); }
    // One group per destination strip type, over the unfiltered models (hidden rows included).
    RoutingGroupModel* AllOutputGroups() const { return mAllOutputGroups; }
    cQMLContinuousControllerBackend* IpDirectOutBackend() const { return mIpDirectOutBackend; }
    cQMLListBoxBackend* IpDirectOutSourceBackend() const { return mIpDirectOutSourceBackend; }
    cQMLListBoxBackend* AuxSendSourceBackend() const { return mAuxSendSourceBackend; }

Q_SIGNALS:
    void titleChanged(QString);
    void subtitleChanged(QString);
    void typeChanged();
    void quickWidgetVisibleChanged();
    void routingDataForDCAChanged(RoutingModel*);
    void routingDataForMonitorChanged(RoutingModel*);
    void outCountChanged();
    void dcaTabIdChanged();
    void monTabIdChanged();
    void hiddenChanged();
    void haveAudioPermissionChanged(bool);
    // Also what the screen's owner follows to close the follow-pan dialog when the user loses
    // "Channel Routing".
    void haveChannelAssignmentsPermissionChanged(bool);
    void haveDCAAssignmentsPermissionChanged(bool);
    void currentChannelChanged(cChannel*);
    void currentChannelHasFollowPanAbilityChanged();
    void followPanDialogShowingChanged(bool);
    void followPanSettingsDirtyChanged(bool dirty);
    void followPanSettingsDestructiveChangeChanged();
    void followPanSettingsAllFollowOnStateChanged();
    void followPanSettingsAllInvertOnStateChanged();
    void currentChannelFollowPanChanged();
    void currentChannelInvertPanChanged();
    // After every rebuild of the follow-pan items and every apply.
    void followPanSettingsUpdated();
    // After every help sub-tag change.
    void helpTagChanged(QString);

public Q_SLOTS:
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    // The selection of the UI; a burst of changes after the first ends in one relink.
    void ChangeChannel(cChannel* Channel);
    void setTitle(QString Title, QString Subtitle);
    void setType(cRoutingType::eRoutingType Type);
    void ChannelNameChanged(QString Name, cChannel* Channel);
    void setDcaTabId(int Id);
    void setMonTabId(int Id);
    void setHidden(bool Hidden);
    void setHaveAudioPermission(bool Value);
    void setHaveChannelAssignmentsPermission(bool Value);
    void setHaveDCAAssignmentsPermission(bool Value);
    void surroundPopupShowing(bool Showing);
    void setFollowPanDialogShowing(bool Showing);
    void disconnectExternalController();
    void setCurrentChannel(cChannel* Channel);
    // Builds every row again and relinks the selected channel.
    void Reconstruct();
    void ChangeChannelSlot();
    void PermissionChanged(bool Value, eUserPermissions Permission);
    // The items again from the mirror's list, edits not yet applied dropped.
    void RepopulateFollowPanSettings();
    // Dirty, destructive and the "Set All" states from the items against the baseline.
    void UpdateFollowPanSettingsFlags();
    // The current channel's follow and invert, off for a mix the list lacks.
    void SetCurrentChannelPanIndicators();

private Q_SLOTS:
    void TryReconstruct();
    // The channels are about to be made again: what is linked goes first, while its channel is
    // still there to name the parameters.
    void ChannelManagerAboutToChange();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateBackends();
    void CreateModels();
    void ConstructSources();
    // The source rows of a routing type, and the DCA and monitor assignment rows, made the first
    // time a channel of their type is shown.
    void MakeRowsOf(eRoutingType type);
    void CreateSendDataIn(eRoutingType type);
    void AppendSendDataIn(eRoutingType type, eChannelStripType stripType, const QList<cRoutingSendData*>& rows);
    void ConstructDestinations();
    void CreateSendDataOut();
    void ConstructDCAs();
    void CreateDCAAssignmentData();
    void ClearSendData();
    // ClearSendData once the system builder no longer holds links for the rows; the GUI thread
    // does not wait for it, so a busy builder has the linked channel's links taken down first.
    void ClearSendDataWithWait();
    void ConnectSignalSlots();

    void LinkRoutingType(eRoutingType type, cChannel* channel, UBYTE flag);
    void LinkRows(RoutingModel* model, cChannel* channel, UBYTE flag);
    void LinkDirectOutputs(cChannel* channel, UBYTE flag);
    void LinkAuxSendSource(cChannel* channel, UBYTE flag);
    void SetPermissions();
    void SetChannelHelpTag();
    void SetPopupHelpTag(const QString& name, bool showing);
    void SetHelpSubTag(const QString& tag);
    void SetTitleOfChannel(cChannel* channel);
    void UnlinkLinkedChannel();
    void RebuildRows();

    // The follow-pan part (RoutingQuickWidgetFollowPan.cpp).
    void CreateFollowPanSettings();
    void SetFollowPanSettingsDirty(bool dirty);
    void SetFollowPanSettingsDestructiveChange(bool destructive);
    void SetFollowPanSettingsAllFollowOnState(bool on);
    void SetFollowPanSettingsAllInvertOnState(bool on);
    void SetCurrentChannelFollowPan(bool follows);
    void SetCurrentChannelInvertPan(bool inverts);
    // The baseline from the items as they are, then the flags.
    void FollowPanSettingsResetOriginal();
    const cFollowPanSetting* FollowPanItemFor(const sChannelStripKey& key) const;

    QPointer<cChannel> mCurrentChannel;
    QMap<int, RoutingModel*> mMixesModels;
    QMap<int, RoutingModel*> mInputsModels;
    QMap<int, cRoutingModelProxy*> mFXReturnProxies;
    QMap<int, RoutingModel*> mGroupsModels;
    QMap<int, RoutingModel*> mFXReturnModels;
    QMap<int, RoutingModel*> mDCATabModels;
    QMap<int, RoutingModel*> mMonitorTabModels;
    // The destination models behind the output groups, in group order.
    QList<RoutingModel*> mOutputModels;
    RoutingGroupModel* mAllOutputGroups = nullptr;
    RoutingGroupModel* mVisibleOutputGroups = nullptr;
    RoutingModel* mDCARows = nullptr;
    QMap<int, MixGroupingModel*> mGroupings;
    QMap<int, QList<cChannel*>> mSourceChannels;
    QList<QList<cChannel*>> mDestinationChannels;
    QMap<int, QList<cChannel*>> mDCAControlledChannels;
    QList<int> mTypesWithSourceRows;
    bool mAssignmentRowsMade = false;
    QString mTitle;
    QString mSubtitle;
    eRoutingType mType = cRoutingType::None;
    QPointer<cChannel> mPendingChannel;
    bool mChangePending = true;
    bool mForceRelink = false;
    int mDcaTabId = -1;
    int mMonTabId = -1;
    bool mFirstChange = true;
    cQMLContinuousControllerBackend* mIpDirectOutBackend = nullptr;
    cQMLListBoxBackend* mIpDirectOutSourceBackend = nullptr;
    cQMLListBoxBackend* mAuxSendSourceBackend = nullptr;
    bool mHidden = false;
    bool mHaveAudioPermission = true;
    bool mHaveChannelAssignmentsPermission = true;
    bool mHaveDCAAssignmentsPermission = true;
    FollowPanSettingsModel* mFollowPanSettings = nullptr;
    // Follow and invert of each item as last received or applied, in model order.
    QList<QPair<bool, bool>> mFollowPanBaseline;
    bool mFollowPanSettingsDirty = false;
    bool mFollowPanSettingsDestructiveChange = false;
    // Made, linked and deleted under the messages-poll lock.
    cUIFollowPanSettings* mUIFollowPanSettings = nullptr;
    bool mCurrentChannelFollowPan = false;
    bool mCurrentChannelInvertPan = false;
    bool mFollowPanDialogShowing = false;
    bool mFollowPanSettingsAllFollowOnState = true;
    bool mFollowPanSettingsAllInvertOnState = true;
    bool mSurroundPopupShowing = false;
    // Shown, as the show and hide events last said.
    bool mShown = false;
    QPointer<cChannel> mLinkedChannel;
    eRoutingType mLinkedType = cRoutingType::None;
    // Polls the system builder while a rebuild waits for it; the GUI thread goes on meanwhile.
    QTimer* mBuilderWait = nullptr;
    bool mMixerRebuildWaiting = false;
};
