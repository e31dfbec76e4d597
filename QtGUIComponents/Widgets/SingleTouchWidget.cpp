#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QTouchEvent>

cSingleTouchWidget::cSingleTouchWidget(QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSingleTouchWidget::event(QEvent* event)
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
        return QWidget::event(event);
    }
}

bool cSingleTouchWidget::touchEvent(QTouchEvent* event)
{
    const SingleTouchTracker::sGestureSteps steps =
        SingleTouchTracker::Track(event, mTracking, mTrackedTouchId, mIgnoredTouchIds);
    if (!steps.mHandled)
        return QWidget::event(event);
    Perform(steps.mFirst, steps.mPosition);
    Perform(steps.mSecond, steps.mPosition);
    event->accept();
    return true;
}

void cSingleTouchWidget::Perform(SingleTouchTracker::eGesture gesture, QPoint position)
{
    switch (gesture) {
    case SingleTouchTracker::GESTURE_BEGIN: BeginGesture(position); break;
    case SingleTouchTracker::GESTURE_UPDATE: UpdateGesture(position); break;
    case SingleTouchTracker::GESTURE_END: EndGesture(position); break;
    case SingleTouchTracker::GESTURE_CANCEL: CancelGesture(); break;
    case SingleTouchTracker::GESTURE_NONE: break;
    }
}

#include "moc_SingleTouchWidget.cpp"
