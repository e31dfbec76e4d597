#pragma once

class QDropEvent;
class cDragAndDropScenesListboxWidget;

// What takes the rows dropped on a scene list: the form that owns the list. The drop carries the
// dragged row as two bytes of "text/plain" data, high byte first.
class cDragAndDropScenesListboxWidgetListener
{
public:
    virtual void ItemDropped(cDragAndDropScenesListboxWidget* list, QDropEvent* event) = 0;

protected:
    ~cDragAndDropScenesListboxWidgetListener() = default;
};
