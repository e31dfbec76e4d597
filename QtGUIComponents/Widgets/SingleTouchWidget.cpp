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
    const cSingleTouchTracker::sGestureSteps steps = mTracker.Track(event);
    if (!steps.mHandled)
        return QWidget::event(event);
    Perform(steps.mFirst, steps.mPosition);
    Perform(steps.mSecond, steps.mPosition);
    event->accept();
    return true;
}

void cSingleTouchWidget::Perform(cSingleTouchTracker::eGesture gesture, QPoint position)
{
    switch (gesture) {
    case cSingleTouchTracker::GESTURE_BEGIN: BeginGesture(position); break;
    case cSingleTouchTracker::GESTURE_UPDATE: UpdateGesture(position); break;
    case cSingleTouchTracker::GESTURE_END: EndGesture(position); break;
    case cSingleTouchTracker::GESTURE_CANCEL: CancelGesture(); break;
    case cSingleTouchTracker::GESTURE_NONE: break;
    }
}

#include "moc_SingleTouchWidget.cpp"
