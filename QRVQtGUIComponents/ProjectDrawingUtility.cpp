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

QPainterPath cProjectDrawingUtility::GetValueWidgetClipPath(QSize size)
{
    QPainterPath path;
    if (size.width() <= 0 || size.height() <= 0)
        return path;
    const double stripHeight = size.height() * kStripShare;
    QRectF strip(0, size.height() - stripHeight, size.width(), stripHeight);
    const double inset = kStripInset * cScreenScaling::GetScalingFactor();
    if (strip.height() > 2 * inset && strip.width() > 2 * inset)
        strip.adjust(inset, inset, -inset, -inset);
    const double radius = std::min(strip.height() / 2, strip.width() / 2);
    path.moveTo(strip.left() + radius, strip.top());
    path.lineTo(strip.right(), strip.top());
    path.lineTo(strip.right(), strip.bottom());
    path.lineTo(strip.left() + radius, strip.bottom());
    path.arcTo(QRectF(strip.left(), strip.top(), 2 * radius, strip.height()), 270, -180);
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
    const double stripHeight = size.height() * kStripShare;
    const double barWidth = position * outline.width();
    const double left = fromCentre ? outline.left() + (outline.width() - barWidth) / 2 : outline.left();
    painter.fillRect(QRectF(left, size.height() - stripHeight, barWidth, stripHeight),
                     active ? kConnectedBar : kInactiveBar);
}
