#include "QtGUIComponents/Widgets/BlockingOverlay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

cBlockingOverlay::cBlockingOverlay(QColor colour, QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , mColour(colour)
{
}

void cBlockingOverlay::SetAlpha(int alpha)
{
    mColour.setAlpha(qBound(0, alpha, 255));
    cDrawingUtility::Update(this);
}

void cBlockingOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillRect(rect(), mColour);
}

void cBlockingOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A press the blocking widget (or one of its children) did not take reaches us by
    // propagation: it landed on the widget, not outside it.
    if (childAt(event->pos()) != nullptr)
        return;
    Q_EMIT Pressed(event->pos());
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
