#pragma once

#include <QEvent>
#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// A control that records the mouse presses, moves and releases it is given, with their positions.
class cMouseRecordingControl : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QEvent::Type> mTypes;
    QList<QPoint> mPositions;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            mTypes.append(event->type());
            mPositions.append(static_cast<QMouseEvent*>(event)->localPos().toPoint());
            return true;
        default:
            return QWidget::event(event);
        }
    }
};
