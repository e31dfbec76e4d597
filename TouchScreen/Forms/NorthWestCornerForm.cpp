#include "TouchScreen/Forms/NorthWestCornerForm.h"

#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include <QChildEvent>
#include <QPropertyAnimation>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>

using ChannelToolbarLabels::Truncated;

namespace {

const sCornerScenePanel::sNames kCurrentNames = {"CurrentWidget", "CurrentSceneTitle", "CurrentSceneLabel",
                                                 "CurrentSceneLabelLine2"};
const sCornerScenePanel::sNames kLastNames = {"LastSceneWidget", "LastSceneTitle", "LastSceneLabel",
                                              "LastSceneLabelLine2"};

} // namespace

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    mHelpTag = QStringLiteral("NorthWestCornerForm");
    mHideTimer.setSingleShot(true);
    mGoTimer.setSingleShot(true);
    const cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType());
    if (window == nullptr || !window->IsWindowed()) {
        mRepaintTimer = new QTimer(this);
        connect(mRepaintTimer, &QTimer::timeout, this, &cNorthWestCornerForm::RepaintOwnArea);
        mRepaintTimer->start(kRepaintMs);
    }
    cSceneManagerIntermediateClient* scenes = CornerSceneClient();
    switch (GetTouchScreenType()) {
    case TOUCH_SCREEN_PROCESSING:
        CreateToolbar();
        break;
    case TOUCH_SCREEN_UNIFIED:
        CreateToolbar();
        CreateCurrentSceneWidgets(scenes);
        CreateLastSceneWidgets(scenes);
        connect(&mHideTimer, &QTimer::timeout, this, &cNorthWestCornerForm::HideSceneIndication);
        if (scenes != nullptr)
            connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                    &cNorthWestCornerForm::ShowSceneIndication, Qt::QueuedConnection);
        for (cStyledPanel* panel : {mCurrent.mPanel, mLast.mPanel}) {
            panel->hide();
            panel->move(0, -Truncated(55));
        }
        FollowPreference();
        break;
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_EXTERNAL:
        CreateCurrentSceneWidgets(scenes);
        CreateLastSceneWidgets(scenes);
        FollowPreference();
        ShowChosenPanel();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled TouchScreenAppType: %d", int(GetTouchScreenType()));
        break;
    }
    CreatePermissionPopup();
}

// The toolbar takes an open popup off this form's global layer as it goes: while the form is
// still whole, not from QWidget's deletion of its children. A slide in progress and an open
// permission message go the same way, so that nothing outlives the corner.
cNorthWestCornerForm::~cNorthWestCornerForm()
{
    if (QPropertyAnimation* slide = mRunningSlide.data()) {
        slide->disconnect(this);
        delete slide;
    }
    if (cPopupMessage* popup = mPermissionPopup.data()) {
        popup->Close();
        delete popup;
    }
    delete mToolbar;
}

void cNorthWestCornerForm::CreateToolbar()
{
    mToolbar = new cChannelIndicationToolbarWidget(this);
    mToolbar->setObjectName(QStringLiteral("NWChannelIndicationToolbarWidget"));
    mToolbar->setGeometry(0, 0, Truncated(112), Truncated(55));
    mToolbar->show();
}

void cNorthWestCornerForm::CreateCurrentSceneWidgets(cSceneManagerIntermediateClient* scenes)
{
    mCurrent.Build(this, kCurrentNames, "NORTH_WEST_MAIN", tr("Selected"), CornerLooks::SelectedTitle(),
                   CornerLooks::SelectedName());
    if (scenes != nullptr)
        SceneIndexesChanged(0, scenes->SceneIndexToNumber(scenes->GetCurrentSceneIndex()), 0, 0);
    connect(&mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimeout);
    connect(&mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimerComplete);
    if (scenes != nullptr) {
        connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cNorthWestCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
        connect(scenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cNorthWestCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
        connect(scenes, &cSceneManagerIntermediateClient::GoPerformedSignal, this,
                &cNorthWestCornerForm::SceneGoButtonPressed, Qt::QueuedConnection);
    }
    // Also when the first report changed nothing: the name is always set.
    SetCurrentSceneName(CornerSceneName(mCurrentSceneNumber));
}

void cNorthWestCornerForm::CreateLastSceneWidgets(cSceneManagerIntermediateClient* scenes)
{
    mLast.Build(this, kLastNames, "NORTH_WEST_MAIN", tr("Last Recalled"), CornerLooks::LastRecalledTitle(),
                CornerLooks::LastRecalledName());
    // The preference is not read yet, so this first naming never slides.
    SetLastSceneName();
    if (scenes != nullptr)
        connect(scenes, &cSceneManagerIntermediateClient::SceneRecalledSignal, this,
                &cNorthWestCornerForm::SetLastSceneName, Qt::QueuedConnection);
}

void cNorthWestCornerForm::FollowPreference()
{
    cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    if (preferences == nullptr)
        return;
    connect(preferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
            &cNorthWestCornerForm::SceneDisplayLastRecalledChange, Qt::QueuedConnection);
    mDisplayLastRecalled = preferences->GetSceneDisplayLastRecalled();
}

void cNorthWestCornerForm::ShowChosenPanel()
{
    mLast.mPanel->setVisible(mDisplayLastRecalled);
    mCurrent.mPanel->setVisible(!mDisplayLastRecalled);
}

void cNorthWestCornerForm::CreatePermissionPopup()
{
    if (mPermissionPopup)
        return;
    mPermissionPopup = new cPopupMessage(this, tr("User Permissions"),
                                         tr("Current user does not have permission to modify these settings"),
                                         POPUP_BUTTONS_OK, POPUP_ICON_WARNING, false, true, nullptr, false);
}

void cNorthWestCornerForm::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber)
{
    if (CurrentSceneNumber == mCurrentSceneNumber && GoSceneNumber == mGoSceneNumber)
        return;
    mIndicationDue = true;
    mCurrentSceneNumber = CurrentSceneNumber;
    mGoSceneNumber = GoSceneNumber;
    SetCurrentSceneName(CornerSceneName(mCurrentSceneNumber));
}

void cNorthWestCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mCurrentSceneNumber)
        SetCurrentSceneName(CornerSceneName(mCurrentSceneNumber));
}

void cNorthWestCornerForm::SetLastSceneName()
{
    cSceneManagerIntermediateClient* scenes = CornerSceneClient();
    mLast.SetName(scenes != nullptr ? CornerSceneName(scenes->GetLastSceneRecalled()) : QString());
    if (mDisplayLastRecalled)
        IndicateDown();
}

// The 20 ms repaint asks again for what the corner draws itself, the area no child of it covers:
// a child repaints itself whenever it changes, and painting the unchanged toolbar and panels again
// 50 times a second kept the GUI thread busy at rest while nothing on the screen could differ.
// At rest one child covers the whole corner: that is found without a region or a cast, as the
// tick comes fifty times a second.
namespace {

// A child that can cover the corner: a widget of the corner's own window, shown.
const QWidget* CoveringCandidate(const QObject* child)
{
    if (!child->isWidgetType())
        return nullptr;
    const auto* widget = static_cast<const QWidget*>(child);
    return !widget->isWindow() && widget->isVisible() ? widget : nullptr;
}

} // namespace

bool cNorthWestCornerForm::IsCoveredByAChild() const
{
    const QRect whole = rect();
    for (const QObject* child : children())
        if (const QWidget* widget = CoveringCandidate(child); widget != nullptr && widget->geometry().contains(whole))
            return true;
    return false;
}

void cNorthWestCornerForm::RepaintOwnArea()
{
    if (IsCoveredByAChild())
        return;
    QRegion own(rect());
    for (const QObject* child : children())
        if (const QWidget* widget = CoveringCandidate(child))
            own -= widget->geometry();
    if (!own.isEmpty())
        update(own);
}

// A repaint of a corner its children cover draws nothing a person could see, yet its wake-ups,
// fifty a second, were most of the resting editor's cost: the timer rests meanwhile.
void cNorthWestCornerForm::FollowCoverage()
{
    if (mRepaintTimer == nullptr)
        return;
    if (IsCoveredByAChild())
        mRepaintTimer->stop();
    else if (!mRepaintTimer->isActive())
        mRepaintTimer->start(kRepaintMs);
}

void cNorthWestCornerForm::childEvent(QChildEvent* event)
{
    cFormBase::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    else if (event->removed())
        FollowCoverage();
}

bool cNorthWestCornerForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->parent() == this)
            FollowCoverage();
        break;
    default:
        break;
    }
    return cFormBase::eventFilter(watched, event);
}

void cNorthWestCornerForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    FollowCoverage();
}

void cNorthWestCornerForm::IndicateDown()
{
    if (mScenesScreenShown)
        return;
    AnimateSceneIndication(true);
    mHideTimer.start(kIndicationMs);
}

void cNorthWestCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (AnimateDown && !mDisplayLastRecalled) {
        if (!mIndicationDue)
            return;
        mIndicationDue = false;
    }
    Q_EMIT StartAnimateSceneIndication(AnimateDown);
    if (mRunningSlide.isNull()) {
        cStyledPanel* panel = mDisplayLastRecalled ? mLast.mPanel : mCurrent.mPanel;
        if (panel == nullptr)
            return;
        mAnimatedPanel = panel;
        QPropertyAnimation* slide = MakeCornerSlide(panel, AnimateDown);
        connect(slide, &QAbstractAnimation::finished, this, &cNorthWestCornerForm::FinishedAnimating);
        connect(slide, &QObject::destroyed, this, &cNorthWestCornerForm::AnimationDeleted);
        mRunningSlide = slide;
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    if (mAnimatedPanel)
        mAnimatedPanel->show();
}

void cNorthWestCornerForm::ShowSceneIndication()
{
    IndicateDown();
}

void cNorthWestCornerForm::HideSceneIndication()
{
    AnimateSceneIndication(false);
    mHideTimer.stop();
}

// The guarded pointer lets go of a deleted slide by itself. A slide is deleted only after it has
// ended, when the end may already have started the next one: that one is still running.
void cNorthWestCornerForm::AnimationDeleted()
{
}

void cNorthWestCornerForm::FinishedAnimating()
{
    mRunningSlide = nullptr;
    if (!mGoPending || mDisplayLastRecalled || mCurrent.mPanel == nullptr)
        return;
    if (mCurrent.mPanel->y() >= 0) {
        mGoPending = false;
        StartGoFlash();
        return;
    }
    if (mScenesScreenShown)
        return;
    AnimateSceneIndication(true);
    // Only a panel on its way down has an indication to end: a refused request would otherwise
    // bring this branch back after every empty upward slide, for as long as the Go waits.
    if (mRunningSlide)
        mHideTimer.start(kIndicationMs);
}

void cNorthWestCornerForm::SceneGoButtonPressed()
{
    if (mRunningSlide) {
        mGoPending = true;
        return;
    }
    if (mAnimatedPanel && mAnimatedPanel->y() < 0) {
        mGoPending = true;
        IndicateDown();
        return;
    }
    // The last recalled scene is not the one a Go moves on from: it never flashes.
    if (mCurrent.mPanel == nullptr || mDisplayLastRecalled)
        return;
    StartGoFlash();
}

void cNorthWestCornerForm::StartGoFlash()
{
    mCurrent.SetNameStyle(CornerLooks::GoName());
    mGoTimer.start(kGoFlashMs);
    Q_EMIT GoTimerStarted();
    if (mHideTimer.isActive())
        mHideTimer.start(kIndicationMs);
}

void cNorthWestCornerForm::GoTimeout()
{
    mCurrent.SetNameStyle(CornerLooks::SelectedName());
}

void cNorthWestCornerForm::SceneDisplayLastRecalledChange(bool State)
{
    mDisplayLastRecalled = State;
    const eTouchScreenType type = GetTouchScreenType();
    if (type == TOUCH_SCREEN_SETTINGS || type == TOUCH_SCREEN_EXTERNAL)
        ShowChosenPanel();
}

void cNorthWestCornerForm::PermissionBlocked()
{
    if (mPermissionPopup)
        mPermissionPopup->Display(UI_LAYER_13);
}

#include "moc_NorthWestCornerForm.cpp"
