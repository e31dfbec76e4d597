#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QRect>
#include <QString>
#include <QWidget>

class cDropReceiver;
class cDraggableWidget;

// A widget that can be dragged onto drop receivers through a cDragAndDropFramework.
class cDragSource : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cDragSource(QWidget* parent = nullptr);

    // The image that follows the finger for a drag starting at that screen point, its geometry
    // relative to this source's top-left corner; null refuses the drag.
    virtual cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const = 0;
    // Horizontal plus vertical travel, in pixels, a press must exceed to start a drag.
    virtual int DragThreshold() const { return 10; }
    virtual QString DragText() const { return QString(); }
    virtual QRect DraggableGeometry() const { return geometry(); }
    virtual void SourceHoverEnter(cDropReceiver*) {}
    virtual void SourceHoverLeave() {}
    // After every drop, with the receiver that took it or null.
    virtual void DropEvent(cDropReceiver*) {}
    virtual bool IsDraggable() const { return true; }
};

// The image that follows the finger during a drag.
class cDraggableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cDraggableWidget(QWidget* parent = nullptr);

    virtual void HoverEnter(cDropReceiver* receiver) = 0;
    virtual void HoverLeave() = 0;
    // The part of the image that counts for hovering, in the coordinates of the layout's host.
    virtual QRect ActiveGeometry() { return geometry(); }
};

// Mixed into a widget class that takes drops. Not a QObject: the framework follows the
// receiver's widget to learn when it is gone.
class cDropReceiver
{
public:
    virtual ~cDropReceiver() {}

    // The receiver as a widget; by default the object itself.
    virtual QWidget* ReceiverWidget();
    virtual void DropAction(cDragSource* source) = 0;
    virtual void HoverEnter(cDragSource* source) = 0;
    virtual void HoverLeave() = 0;
    virtual void HoverEnterSecondary(cDragSource*) {}
    virtual QRect ReceiverRect();
    // A receiver that answers false is never the target of that source.
    virtual bool AcceptsDrop(cDragSource*) { return true; }
};
