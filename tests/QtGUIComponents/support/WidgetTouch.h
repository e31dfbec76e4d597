#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

// A left press and release at the centre of a widget, as a touch on it arrives. A widget that
// the press deletes gets no release.
inline void Touch(QWidget* widget)
{
    QPointer<QWidget> target = widget;
    const QPoint centre = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (target.isNull())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A press where the screen's user would touch: on the topmost widget at that point of the window
// (in the window's coordinates). Returns false, touching nothing, where no widget is there.
inline bool TouchAt(QWidget* window, QPoint point)
{
    QWidget* target = window->childAt(point);
    if (target == nullptr)
        return false;
    const QPoint local = target->mapFrom(window, point);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return true;
}

// A left press at the centre of a widget, a move by an offset with the button held, and the
// release there, as a mouse drag across it arrives.
inline void DragBy(QWidget* widget, QPoint offset)
{
    const QPoint from = widget->rect().center();
    const QPoint to = from + offset;
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
