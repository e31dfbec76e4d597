#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/NotificationPopupWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QPointer>
#include <QSignalMapper>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <cstdio>

namespace {

constexpr const char* kObjectName = "Notification Popup Manager";
constexpr UWORD kBankSwitcherShowText = PARAMETER_BASE + 0x1F;
constexpr UWORD kBankSwitcherHideText = PARAMETER_BASE + 0x20;
// The screen-selector state of the scenes menu and its "Update" and "Scene Manager" tabs.
constexpr int kScenesMenuTFTState = 4;
constexpr int kScenesUpdateScreenState = 11;
constexpr int kSceneManagerScreenState = 16;

void AddPopupToLayer(cLayeredWidgetLayout* layout, QWidget* popup, eUILayer layer)
{
    if (layout == nullptr)
        return;
    sLayeredWidgetDetail detail;
    detail.Widget = popup;
    detail.Geometry = popup->geometry();
    detail.Layer = layer;
    detail.Blocking = false;
    layout->AddToLayer(detail);
}

} // namespace

cNotificationPopupManager::cNotificationPopupManager(eTouchScreenType screenType, cLayeredWidgetLayout* globalLayout)
    : QObject(nullptr)
    , cNetObject(cControlData::ApplyPrefix(screenType, kObjectName).mName, 2, false, false)
    , mScreenType(screenType)
    , mGlobalLayout(globalLayout)
{
    mLow.mPopup = new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_LEFT, 0);
    mHigh.mPopup = new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_RIGHT, 0);
    mCached.mPopup = new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, 0);
    mMomentary.mPopup = new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, 0);

    BuildStateMachine(mLow, &cNotificationPopupManager::SetLowTextSignal, &cNotificationPopupManager::HideLowMessageSignal);
    BuildStateMachine(mHigh, &cNotificationPopupManager::SetHighTextSignal,
                      &cNotificationPopupManager::HideHighMessageSignal);
    BuildStateMachine(mCached, &cNotificationPopupManager::SetCachedTextSignal,
                      &cNotificationPopupManager::HideCachedMessageSignal);
    BuildStateMachine(mMomentary, &cNotificationPopupManager::SetMomentaryTextSignal,
                      &cNotificationPopupManager::HideMomentaryMessageSignal);
    // A listen message given before this screen existed is shown again once the cached popup's
    // machine runs, which is after the proxy below is connected.
    if (cUIListenManager* listen = cUIManagerHolder::Instance()->GetListenManager()) {
        QPointer<cUIListenManager> guarded(listen);
        connect(mCached.mMachine, &QStateMachine::started, this, [guarded] {
            if (guarded != nullptr)
                guarded->NotificationPopupManagerReady();
        });
    }
    for (sPersistentPopup* popup : {&mLow, &mHigh, &mCached, &mMomentary}) {
        connect(popup->mPopup, &cNotificationPopupWidget::MouseReleased, this,
                &cNotificationPopupManager::PopupMouseReleased);
        popup->mMachine->start();
    }

    connect(this, &cNotificationPopupManager::ShowFromSyscall, this,
            qOverload<QString, cNotificationPopupProxy::ePopupPriority>(&cNotificationPopupManager::ShowMessage));
    connect(this, &cNotificationPopupManager::HideFromSyscall, this,
            qOverload<cNotificationPopupProxy::ePopupPriority, bool>(&cNotificationPopupManager::HideMessage));
    connect(this, &cNotificationPopupManager::ShowTimedFromSyscall, this, &cNotificationPopupManager::NewTimedPopup);

    // The surface's texts are its bank switcher's to show and hide.
    FollowLinkedSources(kShowSurfaceText);
    FollowLinkedSources(kHideSurfaceText);
    CreateAssignments();

    mTimedPopupMapper = new QSignalMapper(this);
    connect(mTimedPopupMapper, &QSignalMapper::mappedWidget, this, &cNotificationPopupManager::CleanUpNotificationPopup);

    if (cNotificationPopupProxy* proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy()) {
        connect(proxy, &cNotificationPopupProxy::NewTimedPopup, this, &cNotificationPopupManager::NewTimedPopup);
        connect(proxy, &cNotificationPopupProxy::ShowMessageSignal, this,
                qOverload<QString, cNotificationPopupProxy::ePopupPriority, sNotificationLookAndFeel>(
                    &cNotificationPopupManager::ShowMessage));
        connect(proxy, &cNotificationPopupProxy::HideMessageSignal, this,
                qOverload<cNotificationPopupProxy::ePopupPriority, bool>(&cNotificationPopupManager::HideMessage));
    } else {
        DebugErrTrace(TRACE_HERE, "%s made before the notification proxy: it shows only the surface's hints", GetName());
    }
    ClearNotificationPopupCache(cNotificationPopupProxy::POPUP_PRIORITY_CACHED);
}

cNotificationPopupManager::~cNotificationPopupManager()
{
    Unregister();
    QList<QPointer<cNotificationPopupWidget>> popups = mTimedPopups;
    for (sPersistentPopup* popup : {&mLow, &mHigh, &mCached, &mMomentary})
        popups.append(popup->mPopup);
    // Timed popups still on screen go with the window's popups, not left behind.
    for (const QPointer<cNotificationPopupWidget>& popup : popups) {
        if (popup == nullptr)
            continue;
        popup->disconnect(this);
        popup->deleteLater();
    }
}

void cNotificationPopupManager::BuildStateMachine(sPersistentPopup& popup,
                                                  void (cNotificationPopupManager::*textSignal)(QString),
                                                  void (cNotificationPopupManager::*hideSignal)())
{
    cNotificationPopupWidget* widget = popup.mPopup;
    popup.mMachine = new QStateMachine(this);
    QState* hidden = new QState(popup.mMachine);
    QState* showing = new QState(popup.mMachine);
    QState* shown = new QState(popup.mMachine);
    QState* hiding = new QState(popup.mMachine);
    hidden->addTransition(this, textSignal, showing);
    showing->addTransition(this, hideSignal, hiding);
    showing->addTransition(widget, &cNotificationPopupWidget::TransitionComplete, shown);
    shown->addTransition(this, hideSignal, hiding);
    hiding->addTransition(this, textSignal, showing);
    hiding->addTransition(widget, &cNotificationPopupWidget::TransitionComplete, hidden);
    connect(showing, &QState::entered, widget, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, widget, &cNotificationPopupWidget::StartTransitionToHidden);
    // A new message replaces the text of a popup already up, without another slide.
    connect(this, textSignal, widget, &cNotificationPopupWidget::SetText);
    popup.mMachine->setInitialState(hidden);
}

void cNotificationPopupManager::CreateAssignments()
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%sBank Switcher Manager", SurfaceUnitPrefix());
    CreateAssignmentsUtility(path, kBankSwitcherShowText, GetName(), kShowSurfaceText, true, 0, 0);
    CreateAssignmentsUtility(path, kBankSwitcherHideText, GetName(), kHideSurfaceText, true, 0, 0);
}

void cNotificationPopupManager::AddToGlobalLayer()
{
    AddPopupToLayer(mGlobalLayout, mLow.mPopup, UI_LAYER_6);
    AddPopupToLayer(mGlobalLayout, mHigh.mPopup, UI_LAYER_8);
    AddPopupToLayer(mGlobalLayout, mCached.mPopup, UI_LAYER_7);
    AddPopupToLayer(mGlobalLayout, mMomentary.mPopup, UI_LAYER_9);
}

cNotificationPopupWidget* cNotificationPopupManager::GetPopup(cNotificationPopupProxy::ePopupPriority priority) const
{
    switch (priority) {
    case cNotificationPopupProxy::POPUP_PRIORITY_LOW:
        return mLow.mPopup;
    case cNotificationPopupProxy::POPUP_PRIORITY_CACHED:
        return mCached.mPopup;
    case cNotificationPopupProxy::POPUP_PRIORITY_HIGH:
        return mHigh.mPopup;
    case cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY:
        return mMomentary.mPopup;
    }
    return nullptr;
}

QList<cNotificationPopupWidget*> cNotificationPopupManager::GetTimedPopups() const
{
    QList<cNotificationPopupWidget*> popups;
    for (const QPointer<cNotificationPopupWidget>& popup : mTimedPopups) {
        if (popup != nullptr)
            popups.append(popup.data());
    }
    return popups;
}

void cNotificationPopupManager::ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority,
                                            sNotificationLookAndFeel LookAndFeel)
{
    switch (PopupPriority) {
    case cNotificationPopupProxy::POPUP_PRIORITY_LOW:
        mLow.mPopup->SetLookAndFeel(LookAndFeel);
        Q_EMIT SetLowTextSignal(Text);
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_HIGH:
        mHigh.mPopup->SetLookAndFeel(LookAndFeel);
        Q_EMIT SetHighTextSignal(Text);
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY:
        mMomentary.mPopup->SetLookAndFeel(LookAndFeel);
        Q_EMIT SetMomentaryTextSignal(Text);
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_CACHED:
        mCachedLook = LookAndFeel;
        mCachedText = Text;
        mCached.mPopup->SetLookAndFeel(LookAndFeel);
        Q_EMIT SetCachedTextSignal(Text);
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Priority: %d", int(PopupPriority));
}

void cNotificationPopupManager::ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority)
{
    ShowMessage(Text, PopupPriority, sNotificationLookAndFeel());
}

void cNotificationPopupManager::HideMessage(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache)
{
    switch (PopupPriority) {
    case cNotificationPopupProxy::POPUP_PRIORITY_LOW:
        Q_EMIT HideLowMessageSignal();
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_HIGH:
        Q_EMIT HideHighMessageSignal();
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY:
        Q_EMIT HideMomentaryMessageSignal();
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_CACHED:
        if (ClearCache) {
            Q_EMIT HideCachedMessageSignal();
            ClearNotificationPopupCache(PopupPriority);
        } else {
            // The cached message comes back in place of whatever covered it.
            mCached.mPopup->SetLookAndFeel(mCachedLook);
            mCached.mPopup->SetText(mCachedText);
        }
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Priority: %d", int(PopupPriority));
}

void cNotificationPopupManager::HideMessage(cNotificationPopupProxy::ePopupPriority PopupPriority)
{
    HideMessage(PopupPriority, false);
}

void cNotificationPopupManager::ClearNotificationPopupCache(cNotificationPopupProxy::ePopupPriority priority)
{
    switch (priority) {
    case cNotificationPopupProxy::POPUP_PRIORITY_CACHED:
        mCachedLook = sNotificationLookAndFeel();
        mCachedText.clear();
        mCached.mPopup->SetLookAndFeel(mCachedLook);
        return;
    case cNotificationPopupProxy::POPUP_PRIORITY_LOW:
    case cNotificationPopupProxy::POPUP_PRIORITY_HIGH:
    case cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY:
        DebugErrTrace(TRACE_HERE, "No Cache for this Priority: %d", int(priority));
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Priority: %d", int(priority));
}

void cNotificationPopupManager::NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID)
{
    if (mSingleInstanceIds.contains(SingleInstancePopupID))
        return;
    if (SingleInstancePopupID > 0)
        mSingleInstanceIds.append(SingleInstancePopupID);

    cNotificationPopupWidget* popup =
        new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, SingleInstancePopupID);
    popup->SetText(Text);
    AddPopupToLayer(mGlobalLayout, popup, UI_LAYER_10);
    mTimedPopups.append(popup);

    QTimer* timer = new QTimer(popup);
    timer->setSingleShot(true);
    QStateMachine* machine = new QStateMachine(popup);
    QState* showing = new QState(machine);
    QState* shown = new QState(machine);
    QState* hiding = new QState(machine);
    QState* hidden = new QState(machine);
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, shown);
    showing->addTransition(timer, &QTimer::timeout, hiding);
    shown->addTransition(timer, &QTimer::timeout, hiding);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, hidden);
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    mTimedPopupMapper->setMapping(hidden, popup);
    connect(hidden, &QState::entered, mTimedPopupMapper, qOverload<>(&QSignalMapper::map));
    machine->setInitialState(showing);
    machine->start();
    timer->start(TimeMsec);
    connect(popup, &cNotificationPopupWidget::TransitioningToHidden, this,
            &cNotificationPopupManager::PopupTransitioningToHidden);
}

void cNotificationPopupManager::PopupTransitioningToHidden(int PopupID)
{
    mSingleInstanceIds.removeOne(PopupID);
}

void cNotificationPopupManager::CleanUpNotificationPopup(QWidget* Popup)
{
    if (mGlobalLayout != nullptr)
        mGlobalLayout->RemoveFromLayer(Popup);
    mTimedPopups.removeAll(QPointer<cNotificationPopupWidget>(static_cast<cNotificationPopupWidget*>(Popup)));
    Popup->deleteLater();
}

void cNotificationPopupManager::OpenScenesMenu(int screenState)
{
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(mScreenType);
    if (window == nullptr)
        return;
    if (window->GetTFTState() != eTFTSwitchStates(kScenesMenuTFTState))
        window->SetTFTState(eTFTSwitchStates(kScenesMenuTFTState));
    window->SetScreenState(eScreenState(screenState));
}

void cNotificationPopupManager::PopupMouseReleased(eNotificationTaskType NotificationTask)
{
    switch (NotificationTask) {
    case NOTIFICATION_TASK_LISTEN:
        if (cUIListenManager* listen = cUIManagerHolder::Instance()->GetListenManager())
            listen->Reset();
        return;
    case NOTIFICATION_TASK_SCENE_PREVIEW:
        OpenScenesMenu(kSceneManagerScreenState);
        return;
    case NOTIFICATION_TASK_SCENE_AUTO_UPDATE:
        OpenScenesMenu(kScenesUpdateScreenState);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "eNotificationTaskType triggered MouseRelease event.");
        return;
    }
}

void cNotificationPopupManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case kHideSurfaceText:
        Q_EMIT HideFromSyscall(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, false);
        return;
    case kShowSurfaceText: {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        const UWORD code = message.GetDataBufferUWORD(0);
        const QString text = cNotificationPopupText::GetText(code);
        if (code == NOTIFICATION_TEXT_FOLLOW_MAIN_PAN)
            Q_EMIT ShowTimedFromSyscall(text, kFollowMainPanPopupMsec, kFollowMainPanPopupId);
        else
            Q_EMIT ShowFromSyscall(text, cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

#include "moc_NotificationPopupManager.cpp"
