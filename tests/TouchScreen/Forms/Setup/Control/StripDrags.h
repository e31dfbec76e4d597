#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// A finger's presses, moves and releases on strips and places, in screen coordinates, for the
// strip assignment tests in a window or a form of their own.
inline void StripMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline QPoint GlobalCentre(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Pressed at the source and moved just past its threshold, so the picture starts under the
// finger, then on to the point, still held.
inline void PickUpAndMoveTo(QWidget* source, QPoint global)
{
    const QPoint press = GlobalCentre(source);
    StripMouse(source, QEvent::MouseButtonPress, press, Qt::LeftButton);
    StripMouse(source, QEvent::MouseMove, press + QPoint(8, 0), Qt::LeftButton);
    StripMouse(source, QEvent::MouseMove, global, Qt::LeftButton);
}

// Picked up, moved to the point and let go there.
inline void DragTo(QWidget* source, QPoint global)
{
    PickUpAndMoveTo(source, global);
    StripMouse(source, QEvent::MouseButtonRelease, global, Qt::NoButton);
    QCoreApplication::processEvents();
}
