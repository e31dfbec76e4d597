#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBitmap>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

cDrawingUtility* gDrawingUtility = nullptr;
bool cDrawingUtility::mAllowUpdates = true;
std::atomic<unsigned> cDrawingUtility::sRequestCount{0};
const double cDrawingUtility::PI = 3.141592654;

cDrawingUtility* cDrawingUtility::Instance()
{
    if (gDrawingUtility == nullptr)
        DebugErrTrace(TRACE_HERE, "gDrawingUtility is NULL");
    return gDrawingUtility;
}

bool cDrawingUtility::ShowsWithItsForm(const QWidget* widget)
{
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (at->isVisible() || at->inherits("cFormHolder"))
            return true;
        if (at->isHidden())
            return false;
    }
    return true;
}

void cDrawingUtility::Update(QWidget* widget)
{
    if (widget == nullptr)
        return;
    NoteRequest();
    if (!mAllowUpdates || !widget->isVisible() || !widget->updatesEnabled())
        return;
    const QRect geometry = widget->geometry();
    if (geometry.width() < 1 || geometry.height() < 1)
        return;
    QMetaObject::invokeMethod(widget, "update", Qt::AutoConnection);
}

void cDrawingUtility::ShrinkRect(QRect& rect, int margin)
{
    rect.adjust(margin, margin, -margin, -margin);
}

void cDrawingUtility::ShrinkRectF(QRectF& rect, double margin)
{
    rect = QRectF(rect.x() + margin, rect.y() + margin, rect.width() - 2 * margin, rect.height() - 2 * margin);
}

QRect cDrawingUtility::ShrunkRect(const QRect& rect, int margin)
{
    QRect shrunk = rect;
    ShrinkRect(shrunk, margin);
    return shrunk;
}

QRectF cDrawingUtility::ShrunkRectF(const QRectF& rect, double margin)
{
    QRectF shrunk = rect;
    ShrinkRectF(shrunk, margin);
    return shrunk;
}

void cDrawingUtility::SetHighQuality(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Still honoured by the OpenGL paint engine the touch screen's views use.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter.setRenderHint(QPainter::HighQualityAntialiasing, true);
    QT_WARNING_POP
}

void cDrawingUtility::CentreRectInRect(QRectF& rect, const QRectF& outer)
{
    rect.moveTopLeft(outer.topLeft() + QPointF((outer.width() - rect.width()) * 0.5,
                                               (outer.height() - rect.height()) * 0.5));
}

void cDrawingUtility::CentreRectInRect(QRect& rect, const QRect& outer)
{
    const int left = outer.left() + ((outer.right() - outer.left()) - (rect.right() - rect.left())) / 2;
    const int top = outer.top() + ((outer.bottom() - outer.top()) - (rect.bottom() - rect.top())) / 2;
    rect.moveTo(left, top);
}

namespace {
// Box top-left offsets (in units of the radius) and start angles of the quarter arcs, so that
// each arc begins at the path's current point.
struct sQuarter
{
    double mBoxX;
    double mBoxY;
    double mStart;
};
const sQuarter kClockwise[4] = {{0, -1, 180}, {-1, 0, 90}, {-2, -1, 0}, {-1, -2, 270}};
const sQuarter kAntiClockwise[4] = {{-1, 0, 90}, {-2, -1, 0}, {-1, -2, 270}, {0, -1, 180}};

void DrawQuarter(QPainterPath& path, eEllipseSector sector, int radius, const sQuarter* table, double sweep)
{
    if (sector < ELLIPSE_SECTOR_TOP_LEFT || sector > ELLIPSE_SECTOR_BOTTOM_LEFT) {
        DebugErrTrace(TRACE_HERE, "Unhandled enum value");
        return;
    }
    const sQuarter& quarter = table[sector];
    const double r = radius;
    const QPointF p = path.currentPosition();
    path.arcTo(QRectF(p.x() + quarter.mBoxX * r, p.y() + quarter.mBoxY * r, 2 * r, 2 * r), quarter.mStart, sweep);
}
} // namespace

void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    DrawQuarter(path, sector, radius, kClockwise, -90);
}

void cDrawingUtility::DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    DrawQuarter(path, sector, radius, kAntiClockwise, 90);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius,
                                                double minorRadius, bool minorTopLeft, bool minorTopRight,
                                                bool minorBottomRight, bool minorBottomLeft)
{
    DrawMajorMinorRoundedRect(path, rect, majorRadius, minorRadius, true, true, true, true, minorTopLeft,
                              minorTopRight, minorBottomRight, minorBottomLeft);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius,
                                                double minorRadius, bool roundTopLeft, bool roundTopRight,
                                                bool roundBottomRight, bool roundBottomLeft, bool minorTopLeft,
                                                bool minorTopRight, bool minorBottomRight, bool minorBottomLeft)
{
    auto radius = [&](bool round, bool minor) { return round ? (minor ? minorRadius : majorRadius) : 0.0; };
    const double tl = radius(roundTopLeft, minorTopLeft);
    const double tr = radius(roundTopRight, minorTopRight);
    const double br = radius(roundBottomRight, minorBottomRight);
    const double bl = radius(roundBottomLeft, minorBottomLeft);
    const double l = rect.x();
    const double t = rect.y();
    const double r = rect.x() + rect.width();
    const double b = rect.y() + rect.height();
    path.moveTo(l + tl, t);
    path.lineTo(r - tr, t);
    path.arcTo(QRectF(r - 2 * tr, t, 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r, b - br);
    path.arcTo(QRectF(r - 2 * br, b - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(l + bl, b);
    path.arcTo(QRectF(l, b - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(l, t + tl);
    path.arcTo(QRectF(l, t, 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
}

void cDrawingUtility::DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double topOffset)
{
    const double inset = 8 * cScreenScaling::GetScalingFactor();
    const int halfWidth = size.width() / 2;
    const double radius = (halfWidth - inset) / std::sin(angle * 0.5);
    const double span = angle * 360 / 6.283185308;
    const QRectF box(halfWidth - radius, inset * 0.5 + topOffset, 2 * radius, 2 * radius);
    const double start = 0.5 * span + 90;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, -span);
}

void cDrawingUtility::SetGlassGradient(QLinearGradient& gradient, QColor colour)
{
    const QColor dark = colour.darker(350);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.7, dark);
    gradient.setColorAt(1.0, dark);
}

void cDrawingUtility::SetGlassGradient(QLinearGradient& gradient, QRect rect, QColor colour,
                                       Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        const int x = rect.left() + (rect.right() - rect.left() + 1) / 2;
        gradient.setStart(x, rect.top());
        gradient.setFinalStop(x, rect.bottom() + 1);
    } else {
        const int y = rect.top() + (rect.bottom() - rect.top() + 1) / 2;
        gradient.setStart(rect.left(), y);
        gradient.setFinalStop(rect.right() + 1, y);
    }
    SetGlassGradient(gradient, colour);
}

QPixmap cDrawingUtility::DrawHalo(QColor colour, QRectF rect, QRect outer, double fade)
{
    QPixmap halo(outer.right() - outer.left() + 1, outer.bottom() - outer.top() + 1);
    halo.fill(QColor(0, 0, 0, 0));
    const double cx = rect.x() + fade;
    const double cy = rect.y() + fade;
    const double xr = rect.x() + rect.width() - fade;
    const double yb = rect.y() + rect.height() - fade;
    const double radius = std::min(cx - outer.left(), cy - outer.top());
    // A rectangle that reaches the outer edge leaves no room for a glow: the stop below would
    // divide by zero (or lie outside 0 to 1, which Qt drops), so the halo stays transparent.
    if (radius <= 0)
        return halo;
    const double colourStop = std::max(0.0, (radius - fade) / radius);
    QPainter painter(&halo);
    SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.translate(-outer.left(), -outer.top());
    auto corner = [&](QRectF area, QPointF centre) {
        QRadialGradient gradient(centre, radius, centre);
        gradient.setColorAt(colourStop, colour);
        gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.fillRect(area, gradient);
    };
    auto side = [&](QRectF area, QPointF from, QPointF to) {
        QLinearGradient gradient(from, to);
        gradient.setColorAt(colourStop, colour);
        gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.fillRect(area, gradient);
    };
    const double ol = outer.left();
    const double ot = outer.top();
    const double orr = outer.right() + 1;
    const double ob = outer.bottom() + 1;
    corner(QRectF(QPointF(ol, ot), QPointF(cx, cy)), QPointF(cx, cy));
    side(QRectF(QPointF(cx, ot), QPointF(xr, cy)), QPointF(cx, cy), QPointF(cx, ot));
    corner(QRectF(QPointF(xr, ot), QPointF(orr, cy)), QPointF(xr, cy));
    side(QRectF(QPointF(xr, cy), QPointF(orr, yb)), QPointF(xr, cy), QPointF(orr, cy));
    corner(QRectF(QPointF(xr, yb), QPointF(orr, ob)), QPointF(xr, yb));
    side(QRectF(QPointF(cx, yb), QPointF(xr, ob)), QPointF(cx, yb), QPointF(cx, ob));
    corner(QRectF(QPointF(ol, yb), QPointF(cx, ob)), QPointF(cx, yb));
    side(QRectF(QPointF(ol, cy), QPointF(cx, yb)), QPointF(cx, cy), QPointF(ol, cy));
    return halo;
}

void cDrawingUtility::ApplyAlpha(QImage& image, unsigned char alpha)
{
    if (image.depth() != 32) {
        DebugErrTrace(TRACE_HERE, "Image of depth %d is not a 32-bit image", image.depth());
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] >> 24) != 0)
                row[x] = (row[x] & 0x00FFFFFFu) | (static_cast<QRgb>(alpha) << 24);
        }
    }
}

QColor cDrawingUtility::TransformColour(const QColor& colour, int hueShift, int saturationShift, int valueShift,
                                        int alphaShift)
{
    int hue = (colour.hue() + hueShift) % 360;
    if (hue < 0)
        hue += 360;
    const int saturation = std::clamp(colour.saturation() + saturationShift, 0, 255);
    const int value = std::clamp(colour.value() + valueShift, 0, 255);
    const int alpha = std::clamp(colour.alpha() + alphaShift, 0, 255);
    return QColor::fromHsv(hue, saturation, value, alpha);
}

void cDrawingUtility::RotateByDegrees(QPixmap& pixmap, double degrees)
{
    QTransform transform;
    transform.rotate(degrees, Qt::ZAxis);
    pixmap = pixmap.transformed(transform, Qt::FastTransformation);
}

QRegion cDrawingUtility::CreateEyeBrowOutlineRegion(QSize size, double angle, double width, double inset,
                                                    double offset)
{
    QPainterPath outline;
    DrawEyeBrowOutline(outline, size, angle, offset);
    QBitmap bitmap(size);
    bitmap.clear();
    QPainter painter(&bitmap);
    SetHighQuality(painter);
    QPen pen(Qt::color1);
    pen.setWidthF(width - inset + cScreenScaling::GetScalingFactor());
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPath(outline);
    painter.end();
    return QRegion(bitmap);
}
