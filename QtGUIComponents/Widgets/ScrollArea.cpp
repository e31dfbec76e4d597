#include "QtGUIComponents/Widgets/ScrollArea.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTouchEvent>

cScrollArea::cScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
}

void cScrollArea::BeginGesture(QPoint point)
{
    mLastPoint = point;
    mMoved = false;
    mPressed = true;
}

void cScrollArea::UpdateGesture(QPoint point)
{
    if (!mPressed) {
        BeginGesture(point);
        return;
    }
    bool moved = false;
    const int dx = point.x() - mLastPoint.x();
    if (dx != 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
        mLastPoint.setX(point.x());
        moved = true;
    }
    const int dy = point.y() - mLastPoint.y();
    if (dy != 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
        mLastPoint.setY(point.y());
        moved = true;
    }
    if (moved)
        mMoved = true;
}

void cScrollArea::EndGesture(QPoint)
{
    mPressed = false;
}

bool cScrollArea::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QScrollArea::event(event);
    }
}

bool cScrollArea::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return cScrollArea::event(event);
    default:
        return QScrollArea::viewportEvent(event);
    }
}

bool cScrollArea::touchEvent(QTouchEvent* event)
{
    const SingleTouchTracker::sGestureSteps steps =
        SingleTouchTracker::Track(event, mTracking, mTrackedTouchId, mIgnoredTouchIds);
    event->accept();
    if (!steps.mHandled)
        return true;
    for (SingleTouchTracker::eGesture gesture : {steps.mFirst, steps.mSecond}) {
        switch (gesture) {
        case SingleTouchTracker::GESTURE_BEGIN: BeginGesture(steps.mPosition); break;
        case SingleTouchTracker::GESTURE_UPDATE: UpdateGesture(steps.mPosition); break;
        case SingleTouchTracker::GESTURE_END: EndGesture(steps.mPosition); break;
        // A cancelled touch leaves no gesture behind to be continued by the next finger.
        case SingleTouchTracker::GESTURE_CANCEL: mPressed = false; break;
        case SingleTouchTracker::GESTURE_NONE: break;
        }
    }
    return true;
}

void cScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QScrollArea::mousePressEvent(event);
        return;
    }
    BeginGesture(event->localPos().toPoint());
    event->accept();
}

void cScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    UpdateGesture(event->localPos().toPoint());
    event->accept();
}

void cScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QScrollArea::mouseReleaseEvent(event);
        return;
    }
    EndGesture(event->localPos().toPoint());
    // A click that scrolled nothing belongs to the content's parent.
    if (mMoved)
        event->accept();
    else
        event->ignore();
}

void cScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

#include "moc_ScrollArea.cpp"
