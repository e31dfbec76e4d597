#include "QRVQtGUIComponents/ProjectDrawingUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const double kStripShare = 0.225;
const double kStripInset = 2.5;
const QColor kConnectedBar(247, 173, 52, 255);
const QColor kInactiveBar(189, 189, 189, 255);
} // namespace

// A band along the bottom of the widget, inset on the right and bottom, whose left end is an
// arc that meets the band's top edge; a band too thin for the inset touches both edges and ends
// in a quarter circle.
QPainterPath cProjectDrawingUtility::GetValueWidgetClipPath(QSize size)
{
    QPainterPath path;
    if (size.width() <= 0 || size.height() <= 0)
        return path;
    const double w = size.width();
    const double h = size.height();
    const double thickness = kStripShare * h;
    const double baseInset = kStripInset * cScreenScaling::GetScalingFactor();
    const double radius = thickness - baseInset;
    const double inset = radius < baseInset ? 0.0 : baseInset;
    const double top = h - thickness + inset - 1;
    const double bottom = h - inset - 1;
    path.moveTo(thickness - std::sqrt(radius * radius - inset * inset), top);
    path.lineTo(w - inset, top);
    path.lineTo(w - inset, bottom);
    path.lineTo(thickness, bottom);
    path.arcTo(QRectF(inset, bottom - 2 * radius, 2 * radius, 2 * radius), 270,
               -(180.0 / M_PI) * std::acos(inset / radius));
    path.closeSubpath();
    return path;
}

void cProjectDrawingUtility::PaintValueWidgetSlider(QPixmap& slider, QSize size, float position, bool active,
                                                    bool fromCentre)
{
    if (slider.isNull() || size.width() <= 0 || size.height() <= 0)
        return;
    if (!(position >= 0.0f && position <= 1.0f)) {
        DebugErrTrace(TRACE_HERE, "Slider position %f is outside 0 to 1", static_cast<double>(position));
        position = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    }
    slider.fill(QColor(0, 0, 0, 0));
    QPainter painter(&slider);
    SetHighQuality(painter);
    const QPainterPath clip = GetValueWidgetClipPath(size);
    painter.setClipPath(clip);
    const QRectF outline = clip.boundingRect();
    const double thickness = size.height() * kStripShare;
    const QRectF band(0, size.height() - thickness, size.width(), thickness);
    QRectF bar;
    if (fromCentre) {
        bar = QRectF(0, 0, position * outline.width(), thickness);
        CentreRectInRect(bar, band);
    } else {
        bar = QRectF(0, band.top(), outline.x() + position * outline.width(), thickness);
    }
    painter.fillRect(bar, active ? kConnectedBar : kInactiveBar);
}
