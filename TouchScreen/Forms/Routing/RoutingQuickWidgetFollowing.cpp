// The routing view's following of the selected channel: the links of the shown routing type,
// the title, the permissions and the help sub-tag.
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"

#include <QHideEvent>
#include <QMetaObject>
#include <QShowEvent>

#include <cstdio>

namespace {
constexpr eUserPermissions kAudioSettings = eUserPermissions(0);
constexpr eUserPermissions kChannelRouting = eUserPermissions(27);
constexpr eUserPermissions kAssignments = eUserPermissions(28);

constexpr UWORD kDirectOutputLevel = 0x1001;
constexpr UWORD kGlobalDirectOutputSource = 0x1000;
constexpr UWORD kSendSourceSelect = 0x1000;

const char* RackPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

// A channel whose routing can be shown at all.
bool IsRoutable(const cChannel* channel)
{
    return channel != nullptr && channel->GetChannelStripKey().mChannelStripType != CST_NONE &&
           channel->GetChannelType() != cChannel::CT_MIDI_STRIP;
}
} // namespace

void cRoutingQuickWidget::ChangeChannel(cChannel* Channel)
{
    mPendingChannel = Channel;
    mChangePending = true;
    // After the first, a burst of selections ends in one relink: the queued slot reads the
    // holder's selection when it runs, and the later ones find nothing pending.
    if (mFirstChange)
        ChangeChannelSlot();
    else
        QMetaObject::invokeMethod(this, "ChangeChannelSlot", Qt::QueuedConnection);
}

void cRoutingQuickWidget::ChangeChannelSlot()
{
    // A hidden routing screen links nothing.
    mPendingChannel = mShown ? cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() : nullptr;
    if (!mForceRelink && (mPendingChannel == mCurrentChannel || !mChangePending))
        return;
    mForceRelink = false;
    const eRoutingType oldType = mType;
    Q_UNUSED(oldType)

    UnlinkLinkedChannel();

    cChannel* pending = mPendingChannel.data();
    eRoutingType newType = cRoutingType::None;
    if (IsRoutable(pending)) {
        newType = cRoutingType::RoutingTypeFromChannel(pending);
        MakeRowsOf(newType);
        LinkRoutingType(newType, pending, cRoutingSendData::kMakeLink);
        mLinkedChannel = pending;
        mLinkedType = newType;
        connect(pending, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged,
                Qt::UniqueConnection);
    }

    if (pending != mCurrentChannel) {
        mCurrentChannel = pending;
        Q_EMIT currentChannelChanged(pending);
    }
    if (newType != mType || mFirstChange) {
        if (mShown)
            disconnectExternalController();
        setType(newType);
        mFirstChange = false;
    }
    if (newType != cRoutingType::None)
        SetTitleOfChannel(pending);
    else
        setTitle(tr("None", "Channel name"), QString());
    mChangePending = false;
    SetChannelHelpTag();
}

void cRoutingQuickWidget::UnlinkLinkedChannel()
{
    cChannel* linked = mLinkedChannel.data();
    mLinkedChannel = nullptr;
    if (linked == nullptr)
        return;
    LinkRoutingType(mLinkedType, linked, cRoutingSendData::kRemoveLink);
    disconnect(linked, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged);
}

void cRoutingQuickWidget::ChannelManagerAboutToChange()
{
    UnlinkLinkedChannel();
    mCurrentChannel = nullptr;
    mPendingChannel = nullptr;
    mForceRelink = true;
}

void cRoutingQuickWidget::LinkRows(RoutingModel* model, cChannel* channel, UBYTE flag)
{
    if (model == nullptr)
        return;
    for (cRoutingSendData* row : model->toList())
        row->Link(channel, flag);
}

void cRoutingQuickWidget::LinkRoutingType(eRoutingType type, cChannel* channel, UBYTE flag)
{
    switch (type) {
    case cRoutingType::Input:
        for (RoutingModel* model : qAsConst(mOutputModels))
            LinkRows(model, channel, flag);
        // An FX return has no direct output.
        if (channel->GetChannelStripKey().mChannelStripType == CST_INPUT)
            LinkDirectOutputs(channel, flag);
        break;
    case cRoutingType::Group:
        LinkRows(mInputsModels.value(type), channel, flag);
        LinkRows(mFXReturnModels.value(type), channel, flag);
        break;
    case cRoutingType::Mix:
        LinkAuxSendSource(channel, flag);
        LinkRows(mInputsModels.value(type), channel, flag);
        LinkRows(mFXReturnModels.value(type), channel, flag);
        LinkRows(mGroupsModels.value(type), channel, flag);
        break;
    case cRoutingType::Main:
        LinkRows(mInputsModels.value(type), channel, flag);
        LinkRows(mFXReturnModels.value(type), channel, flag);
        LinkRows(mGroupsModels.value(type), channel, flag);
        break;
    case cRoutingType::Matrix:
        LinkRows(mInputsModels.value(type), channel, flag);
        LinkRows(mFXReturnModels.value(type), channel, flag);
        LinkRows(mMixesModels.value(type), channel, flag);
        break;
    case cRoutingType::DCA:
        for (RoutingModel* model : qAsConst(mDCATabModels))
            LinkRows(model, channel, flag);
        break;
    case cRoutingType::Monitor:
        for (RoutingModel* model : qAsConst(mMonitorTabModels))
            LinkRows(model, channel, flag);
        break;
    default:
        break;
    }
    // A DCA or a monitor is no member of a DCA.
    if (channel->GetChannelType() != cChannel::CT_DCA && channel->GetChannelType() != cChannel::CT_PAFL)
        LinkRows(mDCARows, channel, flag);
}

void cRoutingQuickWidget::LinkDirectOutputs(cChannel* channel, UBYTE flag)
{
    const char* rack = RackPrefix();
    char name[128];
    std::snprintf(name, sizeof(name), "%sDirect Output, Input Channel %02d", rack, int(channel->Number()) + 1);
    mIpDirectOutBackend->Link(name, kDirectOutputLevel, flag, true);
    std::snprintf(name, sizeof(name), "%sGlobal Direct Outputs", rack);
    mIpDirectOutSourceBackend->Link(name, kGlobalDirectOutputSource, flag, cRoutingSendData::kSynchronised);
    if (channel->IsStereo()) {
        // The right leg follows the left one's level; it is never shown on its own.
        std::snprintf(name, sizeof(name), "%sDirect Output, Input Channel %02d", rack, int(channel->Number()) + 2);
        mIpDirectOutBackend->ReverseLink(name, kDirectOutputLevel, flag, false);
    }
}

void cRoutingQuickWidget::LinkAuxSendSource(cChannel* channel, UBYTE flag)
{
    const char* rack = RackPrefix();
    const QByteArray typeName = channel->GetChannelTypeName().toLatin1();
    const int number = int(channel->Number()) + 1;
    char name[128];
    if (!channel->IsStereo()) {
        // The mono mix's object name ends in a blank.
        std::snprintf(name, sizeof(name), "%sSend Source Select, %s %02d %s", rack, typeName.constData(), number, "");
        mAuxSendSourceBackend->Link(name, kSendSourceSelect, flag, cRoutingSendData::kSynchronised);
        return;
    }
    std::snprintf(name, sizeof(name), "%sSend Source Select, %s %02d %s", rack, typeName.constData(), number, "Left");
    mAuxSendSourceBackend->Link(name, kSendSourceSelect, flag, cRoutingSendData::kSynchronised);
    // The right leg is driven from the list's own object, one way.
    cQtSignalSlotListBoxDriver* driver = mAuxSendSourceBackend->Driver();
    if (driver == nullptr)
        return;
    std::snprintf(name, sizeof(name), "%sSend Source Select, %s %02d %s", rack, typeName.constData(), number, "Right");
    CreateAssignmentsUtility(driver->GetObjectName(), kSendSourceSelect, name, kSendSourceSelect, false, flag,
                             cRoutingSendData::kSynchronised);
}

void cRoutingQuickWidget::SetTitleOfChannel(cChannel* channel)
{
    if (channel == nullptr)
        return;
    setTitle(channel->GetName(),
             QStringLiteral("%1 %2").arg(channel->GetChannelTypeShortName(), channel->GetChannelNumberString()));
}

void cRoutingQuickWidget::ChannelNameChanged(QString Name, cChannel* Channel)
{
    Q_UNUSED(Name)
    if (Channel != nullptr && Channel == mCurrentChannel)
        SetTitleOfChannel(Channel);
}

void cRoutingQuickWidget::SetPermissions()
{
    const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr)
        return;
    setHaveAudioPermission(profiles->GetCurrentUserPermission(kAudioSettings));
    setHaveChannelAssignmentsPermission(profiles->GetCurrentUserPermission(kChannelRouting));
    setHaveDCAAssignmentsPermission(profiles->GetCurrentUserPermission(kAssignments));
}

void cRoutingQuickWidget::PermissionChanged(bool Value, eUserPermissions Permission)
{
    if (Permission == kAudioSettings)
        setHaveAudioPermission(Value);
    else if (Permission == kChannelRouting)
        setHaveChannelAssignmentsPermission(Value);
    else if (Permission == kAssignments)
        setHaveDCAAssignmentsPermission(Value);
}

void cRoutingQuickWidget::setHaveAudioPermission(bool Value)
{
    if (mHaveAudioPermission == Value)
        return;
    mHaveAudioPermission = Value;
    Q_EMIT haveAudioPermissionChanged(Value);
}

void cRoutingQuickWidget::setHaveChannelAssignmentsPermission(bool Value)
{
    if (mHaveChannelAssignmentsPermission == Value)
        return;
    mHaveChannelAssignmentsPermission = Value;
    Q_EMIT haveChannelAssignmentsPermissionChanged(Value);
}

void cRoutingQuickWidget::setHaveDCAAssignmentsPermission(bool Value)
{
    if (mHaveDCAAssignmentsPermission == Value)
        return;
    mHaveDCAAssignmentsPermission = Value;
    Q_EMIT haveDCAAssignmentsPermissionChanged(Value);
}

void cRoutingQuickWidget::SetChannelHelpTag()
{
    if (mFollowPanDialogShowing) {
        SetHelpSubTag(QStringLiteral("FollowMainPanDialog"));
        return;
    }
    const cChannel* channel = mCurrentChannel.data();
    const int stripType = channel != nullptr ? int(channel->GetChannelStripKey().mChannelStripType) : 0;
    switch (stripType) {
    case CST_INPUT:
        SetHelpSubTag(QStringLiteral("RoutingInput"));
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        SetHelpSubTag(QStringLiteral("RoutingAuxOrFXSend"));
        break;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        SetHelpSubTag(QStringLiteral("RoutingMatrix"));
        break;
    case CST_DCA:
        SetHelpSubTag(QStringLiteral("RoutingDCA"));
        break;
    default:
        SetHelpSubTag(QString());
        break;
    }
}

void cRoutingQuickWidget::SetPopupHelpTag(const QString& name, bool showing)
{
    if (showing)
        SetHelpSubTag(name);
    else
        SetChannelHelpTag();
}

void cRoutingQuickWidget::SetHelpSubTag(const QString& tag)
{
    if (mHelpSubTag == tag)
        return;
    mHelpSubTag = tag;
    // The help shown for the old tag is out of date on the screens that show help.
    const eTouchScreenType screen = GetTouchScreenType();
    if (screen == TOUCH_SCREEN_SETTINGS || screen == TOUCH_SCREEN_UNIFIED) {
        for (QObject* object = parent(); object != nullptr; object = object->parent()) {
            if (auto* form = qobject_cast<cFormBase*>(object)) {
                if (cUserInterfaceDialogBase* dialog = form->GetUserInterfaceDialog())
                    dialog->HideHelp();
                break;
            }
        }
    }
    Q_EMIT helpTagChanged(tag);
}

void cRoutingQuickWidget::surroundPopupShowing(bool Showing)
{
    mSurroundPopupShowing = Showing;
    SetPopupHelpTag(QStringLiteral("SurroundControls"), Showing);
}

void cRoutingQuickWidget::setFollowPanDialogShowing(bool Showing)
{
    if (mFollowPanDialogShowing == Showing)
        return;
    mFollowPanDialogShowing = Showing;
    Q_EMIT followPanDialogShowingChanged(Showing);
    SetPopupHelpTag(QStringLiteral("FollowMainPanDialog"), Showing);
}

void cRoutingQuickWidget::disconnectExternalController()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
}

void cRoutingQuickWidget::showEvent(QShowEvent* event)
{
    mShown = true;
    mChangePending = true;
    ChangeChannelSlot();
    Q_EMIT quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cRoutingQuickWidget::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event)
    mShown = false;
    mChangePending = true;
    ChangeChannelSlot();
    Q_EMIT quickWidgetVisibleChanged();
}
