#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Screen pixels beyond the widget within which a release still counts.
const int kReleaseMargin = 20;
} // namespace

cColouredWidget::cColouredWidget(QWidget* parent, QColor colour) : cSingleTouchWidget(parent), mColour(colour)
{
    Squishable = false;
    SetOpacity();
}

bool cColouredWidget::HasAlpha() const
{
    return mColour.alpha() != 255 || mFirstRadius != 0 || mSecondRadius != 0;
}

void cColouredWidget::SetOpacity()
{
    if (HasAlpha()) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void cColouredWidget::SetColour(QColor colour)
{
    const bool wasTranslucent = HasAlpha();
    mColour = colour;
    if (HasAlpha() != wasTranslucent)
        SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetAlpha(int alpha)
{
    QColor colour = mColour;
    colour.setAlpha(alpha);
    SetColour(colour);
}

void cColouredWidget::SetRoundedCornerFlags(int flags)
{
    mCornerFlags = flags;
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetCornerRadius(int firstRadius, int secondRadius)
{
    mFirstRadius = firstRadius;
    mSecondRadius = secondRadius;
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetMouseReportingEnabled(bool enabled)
{
    mMouseReporting = enabled;
    mMousePressRedirect = false;
    mMouseReleaseRedirect = false;
}

void cColouredWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mFirstRadius == 0 && mSecondRadius == 0) {
        painter.fillRect(QRect(0, 0, width(), height()), mColour);
        return;
    }
    cDrawingUtility::SetHighQuality(painter);
    mOutline = QPainterPath();
    cDrawingUtility::DrawMajorMinorRoundedRect(mOutline, QRectF(0, 0, width(), height()), mSecondRadius, mFirstRadius,
                                               (mCornerFlags & CORNER_TOP_LEFT) != 0, (mCornerFlags & CORNER_TOP_RIGHT) != 0,
                                               (mCornerFlags & CORNER_BOTTOM_RIGHT) != 0, (mCornerFlags & CORNER_BOTTOM_LEFT) != 0);
    painter.fillPath(mOutline, mColour);
}

void cColouredWidget::mousePressEvent(QMouseEvent* event)
{
    if (mMouseReporting && event->button() == Qt::LeftButton)
        Q_EMIT Pressed(event->localPos().toPoint());
}

void cColouredWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mMouseReporting || event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->localPos().toPoint();
    if (cUIUtility::IsNearBounds(rect(), position, kReleaseMargin))
        Q_EMIT Released(position);
}

void cColouredWidget::BeginGesture(QPoint point)
{
    if (mMouseReporting)
        Q_EMIT Pressed(point);
}

void cColouredWidget::EndGesture(QPoint point)
{
    if (mMouseReporting && cUIUtility::IsNearBounds(QRect(0, 0, width(), height()), point, kReleaseMargin))
        Q_EMIT Released(point);
}

#include "moc_ColouredWidget.cpp"
