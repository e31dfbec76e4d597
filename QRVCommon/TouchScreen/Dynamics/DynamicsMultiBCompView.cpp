#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompView.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ValueTextHover.h"

#include <QMouseEvent>
#include <QTouchEvent>

cDynamicsMultiBCompView::cDynamicsMultiBCompView(QWidget* parent) : QWidget(parent)
{
}

cDynamicsMultiBCompView::~cDynamicsMultiBCompView() = default;

void cDynamicsMultiBCompView::SetScaleDirty()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompView::resizeEvent(QResizeEvent*)
{
    SetScaleDirty();
}

void cDynamicsMultiBCompView::SetBypass(bool bypass)
{
    if (bypass == mBypass)
        return;
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompView::SetDrawDragPoints(bool show)
{
    if (show == mDrawDragPoints)
        return;
    mDrawDragPoints = show;
    if (!show) {
        ClearSelection();
        cDrawingUtility::Update(this);
    }
    EnableHoverVisuals(show);
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompView::HideHover(cKVCCTextHover* hover, bool hide)
{
    if (hide) {
        hover->StopAnimation(false);
        hover->hide();
    } else {
        hover->show();
    }
}

void cDynamicsMultiBCompView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(cGraphTouchFollower::Rounded(event->localPos()));
}

void cDynamicsMultiBCompView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ClearSelection();
        cDrawingUtility::Update(this);
    }
}

void cDynamicsMultiBCompView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(cGraphTouchFollower::Rounded(event->localPos()));
}

bool cDynamicsMultiBCompView::event(QEvent* event)
{
    if (cGraphTouchFollower::IsTouchEvent(event->type()))
        return touchEvent(static_cast<QTouchEvent*>(event));
    return QWidget::event(event);
}

bool cDynamicsMultiBCompView::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* current = mTouch.Take(*event);
    event->accept();
    if (!current)
        return true;
    const QPoint at = cGraphTouchFollower::Rounded(current->pos());
    switch (event->type()) {
    case QEvent::TouchBegin:
        if (mDrawDragPoints)
            BeginGesture(at);
        break;
    case QEvent::TouchUpdate:
        if (mDrawDragPoints)
            UpdateGesture(at);
        break;
    case QEvent::TouchEnd:
        mTouch.Release();
        break;
    default:
        break;
    }
    return true;
}
