#include "QtGUIComponents/Widgets/BlockingOverlay.h"

#include <QMouseEvent>
#include <QWheelEvent>

cBlockingOverlay::cBlockingOverlay(QColor colour, QWidget* parent)
    : cColouredWidget(parent, colour)
{
    SetMouseReportingEnabled(true);
}

// A press the blocking widget (or one of its children) did not take reaches the overlay by
// propagation: it landed on the widget, not outside it, and must not close it.
bool cBlockingOverlay::OnBlockingWidget(QPoint point) const
{
    return childAt(point) != nullptr;
}

void cBlockingOverlay::BeginGesture(QPoint point)
{
    if (!OnBlockingWidget(point))
        cColouredWidget::BeginGesture(point);
}

void cBlockingOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!OnBlockingWidget(event->pos()))
        cColouredWidget::mousePressEvent(event);
}

void cBlockingOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void cBlockingOverlay::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void cBlockingOverlay::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

#include "moc_BlockingOverlay.cpp"
