#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"

cDragSource::cDragSource(QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cDraggableWidget::cDraggableWidget(QWidget* parent)
    : QWidget(parent)
{
}

QWidget* cDropReceiver::ReceiverWidget()
{
    return dynamic_cast<QWidget*>(this);
}

QRect cDropReceiver::ReceiverRect()
{
    QWidget* widget = ReceiverWidget();
    return widget != nullptr ? QRect(QPoint(0, 0), widget->size()) : QRect();
}

#include "moc_DragAndDropInterfaces.cpp"
