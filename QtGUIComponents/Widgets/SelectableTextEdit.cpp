#include "QtGUIComponents/Widgets/SelectableTextEdit.h"

#include <QMouseEvent>
#include <QTouchEvent>

cSelectableTextEdit::cSelectableTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSelectableTextEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseTrackingChange:
        return QWidget::event(event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QPlainTextEdit::event(event);
    }
}

bool cSelectableTextEdit::touchEvent(QTouchEvent* event)
{
    const SingleTouchTracker::sGestureSteps steps =
        SingleTouchTracker::Track(event, mTracking, mTrackedTouchId, mIgnoredTouchIds);
    if (!steps.mHandled)
        return QPlainTextEdit::event(event);
    for (SingleTouchTracker::eGesture gesture : {steps.mFirst, steps.mSecond}) {
        switch (gesture) {
        case SingleTouchTracker::GESTURE_BEGIN: BeginGesture(steps.mPosition); break;
        case SingleTouchTracker::GESTURE_UPDATE: UpdateGesture(steps.mPosition); break;
        case SingleTouchTracker::GESTURE_END: EndGesture(steps.mPosition); break;
        case SingleTouchTracker::GESTURE_CANCEL: CancelGesture(); break;
        case SingleTouchTracker::GESTURE_NONE: break;
        }
    }
    event->accept();
    return true;
}

// Touch positions are the editor's; its mouse handlers read positions on the text's viewport.
void cSelectableTextEdit::SendMouse(QEvent::Type type, QPoint position)
{
    mLastPosition = position;
    const QPoint onViewport = viewport()->mapFrom(this, position);
    QMouseEvent mouse(type, onViewport, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    switch (type) {
    case QEvent::MouseButtonPress: mousePressEvent(&mouse); break;
    case QEvent::MouseMove: mouseMoveEvent(&mouse); break;
    default: mouseReleaseEvent(&mouse); break;
    }
}

void cSelectableTextEdit::BeginGesture(QPoint position)
{
    SendMouse(QEvent::MouseButtonPress, position);
}

void cSelectableTextEdit::UpdateGesture(QPoint position)
{
    SendMouse(QEvent::MouseMove, position);
}

void cSelectableTextEdit::EndGesture(QPoint position)
{
    SendMouse(QEvent::MouseButtonRelease, position);
}

void cSelectableTextEdit::CancelGesture()
{
    SendMouse(QEvent::MouseButtonRelease, mLastPosition);
}

#include "moc_SelectableTextEdit.cpp"
