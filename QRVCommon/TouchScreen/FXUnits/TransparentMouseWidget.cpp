#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>

cTransparentMouseWidget::cTransparentMouseWidget(QWidget* parent) : QWidget(parent)
{
    cUIUtility::SetTransparent(this);
}

bool cTransparentMouseWidget::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (!mouse || !mSignallingEnabled)
        return QWidget::event(event);

    const auto* mouseEvent = static_cast<QMouseEvent*>(event);
    if (mDiscardSystemSynthesisedEvents && mouseEvent->source() == Qt::MouseEventSynthesizedBySystem) {
        event->accept();
        return true;
    }
    if (mouseEvent->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonPress)
        Q_EMIT Pressed();
    else if (type == QEvent::MouseButtonRelease)
        Q_EMIT Released();
    // QWidget leaves the event unaccepted, so Qt hands it on to the parent.
    return QWidget::event(event);
}

#include "moc_TransparentMouseWidget.cpp"
