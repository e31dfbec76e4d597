#pragma once

#include <QPoint>
#include <QPointF>

class QQuickItem;
class QQuickWidget;

// Has a shown view draw a frame and turns the event loop until it has, for two seconds at most;
// false when it drew none. Its items are polished first: a positioner's children then stand where
// it puts them (until a frame, a bank's keys lie one over another where they were made), and a
// picture taken after shows what changed since the frame before.
bool DrawQuickWidgetFrame(QQuickWidget* view);

// Where a person sees a point of one of the view's items (its centre by default): the view draws
// a frame first, which lays out what changed since its last one. Until then a positioner's
// children lie where they were: a bank's layer keys one over another where they were made, or
// the surface's keys where they stood before the window's first resize, and a click meant for
// one lands on another.
QPointF SeenPoint(QQuickWidget* view, const QQuickItem* item, QPointF at);
QPoint SeenCentre(QQuickWidget* view, const QQuickItem* item);
