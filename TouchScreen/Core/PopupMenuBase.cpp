#include "TouchScreen/Core/PopupMenuBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"

#include <QEasingCurve>
#include <QEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

cPopupMenuBase::cPopupMenuBase(const cControlData& controlData, QWidget* parent, PulloutSide side)
    : QWidget(parent)
    , cControlData(controlData)
    , mSide(side)
    , mSlidingPanel(new QWidget(this))
{
    if (parent == nullptr)
        DebugErrTrace(TRACE_HERE, "NULL parent");
    hide();
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cPopupMenuBase::cPopupMenuBase(cFormBase* form, PulloutSide side)
    : cPopupMenuBase(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData(), form, side)
{
}

cPopupMenuBase::~cPopupMenuBase()
{
    // The slides are children, deleted after this class is gone: none may call back into it.
    const auto groups = findChildren<QParallelAnimationGroup*>(QString(), Qt::FindDirectChildrenOnly);
    for (QParallelAnimationGroup* group : groups)
        disconnect(group, nullptr, this, nullptr);
}

void cPopupMenuBase::SetMenuContainer(QWidget* container)
{
    mMenuContainer = container;
    if (container == nullptr)
        return;
    container->setParent(mSlidingPanel);
    container->move(0, 0);
    container->show();
    mOpenPosition = QPoint(0, 0);

    const int w = container->width();
    const int h = container->height();
    const QWidget* parent = parentWidget();
    const int parentWidth = parent != nullptr ? parent->width() : 0;
    const int parentHeight = parent != nullptr ? parent->height() : 0;
    const int centredX = (parentWidth - w) / 2;
    const int centredY = (parentHeight - h) / 2;
    switch (mSide) {
    case PULLOUT_TOP:
        setGeometry(centredX, 0, w, h);
        mClosedPosition = QPoint(0, -h);
        break;
    case PULLOUT_BOTTOM:
        setGeometry(centredX, parentHeight - h, w, h);
        mClosedPosition = QPoint(0, h);
        break;
    case PULLOUT_RIGHT:
        setGeometry(parentWidth - w, centredY, w, h);
        mClosedPosition = QPoint(w, 0);
        break;
    case PULLOUT_LEFT:
        setGeometry(0, centredY, w, h);
        mClosedPosition = QPoint(-w, 0);
        break;
    default:
        setGeometry(0, 0, 0, 0);
        mClosedPosition = QPoint(0, 0);
        break;
    }
    mSlidingPanel->setGeometry(QRect(mClosedPosition, QSize(w, h)));
}

float cPopupMenuBase::GetCurrentOpenFraction() const
{
    const int whole = (mOpenPosition - mClosedPosition).manhattanLength();
    if (whole == 0)
        return 1.0f;
    const float fraction = float((mSlidingPanel->pos() - mClosedPosition).manhattanLength()) / float(whole);
    return fraction > 1.0f ? 1.0f : fraction;
}

QAbstractAnimation* cPopupMenuBase::GetCurrentAnimation() const
{
    return mCurrentAnimation;
}

void cPopupMenuBase::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (!mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cPopupMenuBase::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    mListSelectionWidgets.removeAll(widget);
}

void cPopupMenuBase::DisconnectExternalController() const
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cPopupMenuBase::DoAddLayer()
{
    DisconnectExternalController();
    AddToLayer();
    mClosed = false;
    Q_EMIT IsClosedHasChanged(false);
}

void cPopupMenuBase::Open()
{
    if (mClosed)
        DoAddLayer();
    if (mOpening)
        return;
    mOpening = true;
    DisconnectExternalController();
    if (mClosing)
        AbortClosing();
    if (mClosed)
        DebugErrTrace(TRACE_HERE, "Shouldn't be possible! since click to open is disabled");
    StartAnimation(mOpenPosition, kShadedAlpha, &cPopupMenuBase::FinishedOpening);
}

void cPopupMenuBase::Close()
{
    PrivateClose(true);
}

void cPopupMenuBase::ForceClose()
{
    PrivateClose(false);
}

void cPopupMenuBase::PrivateClose(bool animate)
{
    if (mClosed)
        return;
    if (mClosing) {
        if (animate)
            return;
        AbortClosing();
    }
    mClosing = true;
    DisconnectExternalController();
    if (mOpening)
        AbortOpening();
    const QList<cListSelectionWidget*> selectors = mListSelectionWidgets;
    for (cListSelectionWidget* selector : selectors)
        selector->CloseListBox();
    if (mOpen) {
        mOpen = false;
        Q_EMIT IsOpenHasChanged(false);
    }
    if (!animate) {
        mSlidingPanel->move(mClosedPosition);
        mClosing = false;
        mClosed = true;
        mCurrentAnimation = nullptr;
        Q_EMIT StoppedClosing();
        Q_EMIT IsClosedHasChanged(true);
        RemoveFromLayer();
        return;
    }
    StartAnimation(mClosedPosition, 0, &cPopupMenuBase::FinishedClosing);
}

void cPopupMenuBase::StartAnimation(QPoint target, int targetAlpha, void (cPopupMenuBase::*finished)())
{
    QParallelAnimationGroup* group = new QParallelAnimationGroup(this);
    QPropertyAnimation* slide = new QPropertyAnimation(mSlidingPanel, "pos", group);
    slide->setStartValue(mSlidingPanel->pos());
    slide->setEndValue(target);
    slide->setDuration(kSlideMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    if (mShaded && parentWidget() != nullptr) {
        QPropertyAnimation* shade = new QPropertyAnimation(parentWidget(), "Alpha", group);
        shade->setStartValue(GetCurrentOpenFraction() * kShadedAlpha);
        shade->setEndValue(targetAlpha);
        shade->setDuration(kSlideMs);
        shade->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(shade);
    }
    connect(group, &QAbstractAnimation::finished, this, finished);
    connect(group, &QObject::destroyed, this, &cPopupMenuBase::AnimationDeleted);
    mCurrentAnimation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cPopupMenuBase::AbortAnimation()
{
    QParallelAnimationGroup* group = mCurrentAnimation;
    mCurrentAnimation = nullptr;
    if (group != nullptr) {
        // Stopped, it never reports completion; it deletes itself.
        disconnect(group, nullptr, this, nullptr);
        group->stop();
    }
}

void cPopupMenuBase::AbortOpening()
{
    mOpening = false;
    AbortAnimation();
}

void cPopupMenuBase::AbortClosing()
{
    mClosing = false;
    AbortAnimation();
}

void cPopupMenuBase::FinishedOpening()
{
    mOpening = false;
    mOpen = true;
    mCurrentAnimation = nullptr;
    Q_EMIT StoppedOpening();
    Q_EMIT IsOpenHasChanged(true);
}

void cPopupMenuBase::FinishedClosing()
{
    mClosing = false;
    mClosed = true;
    mCurrentAnimation = nullptr;
    Q_EMIT StoppedClosing();
    Q_EMIT IsClosedHasChanged(true);
    RemoveFromLayer();
}

void cPopupMenuBase::AnimationDeleted()
{
    mCurrentAnimation = nullptr;
}

void cPopupMenuBase::ToggleDisplayState()
{
    if (mOpen || mOpening)
        Close();
    else if (mClosed || mClosing)
        Open();
}

void cPopupMenuBase::ExternalCloseRequest(QPoint)
{
    if (mOpen || mOpening)
        Close();
}

bool cPopupMenuBase::event(QEvent* event)
{
    if (mOpen && !mClosed && !mClosing && !mOpening) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

#include "moc_PopupMenuBase.cpp"
