#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace PaintStyle;

namespace {

// A tab's shape: its corners rounded with one of two radii, or square; a radius that the border
// leaves below zero is a square corner.
QPainterPath TabShape(const QRectF& rect, double major, double minor, bool roundTopLeft, bool roundTopRight,
                      bool roundBottomRight, bool roundBottomLeft, bool minorTopRight, bool minorBottomLeft)
{
    QPainterPath path;
    cDrawingUtility::DrawMajorMinorRoundedRect(path, rect, std::max(0.0, major), std::max(0.0, minor), roundTopLeft,
                                               roundTopRight, roundBottomRight, roundBottomLeft, false, minorTopRight,
                                               false, minorBottomLeft);
    return path;
}

QBrush Silver(QSize size)
{
    return cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
}

// A border and a face: the outer shape in one brush, the inner in the other.
QPixmap BorderAndFace(QImage& image, const QPainterPath& outer, const QBrush& border, const QPainterPath& inner,
                      const QBrush& face)
{
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outer, border);
    painter.fillPath(inner, face);
    painter.end();
    return Finish(image);
}

struct sItemLook
{
    double mBorderWidth;
    QColor mBorder;
    QColor mFace;
};

sItemLook ItemLook(const QString& style, double s)
{
    const QColor lightBlue(185, 223, 249);
    const double thin = std::ceil(s);
    const double thick = std::ceil(3 * s);
    const QColor green(57, 181, 74);
    const QColor orange(241, 148, 41);
    const QColor yellow(249, 237, 50);
    if (Has(style, "SELECTED") || Has(style, "TFTACTIVE")) {
        if (Has(style, "NEXT") && Has(style, "SPECIAL"))
            return {thick, green, orange};
        if (Has(style, "NEXT"))
            return {thick, green, yellow};
        if (Has(style, "LAST"))
            return {thin, lightBlue, green};
        if (Has(style, "SPECIAL"))
            return {thin, lightBlue, orange};
        if (Has(style, "STORE"))
            return {thin, lightBlue, yellow};
        return {thin, lightBlue, QColor(0, 174, 239)};
    }
    if (Has(style, "NEXT"))
        return {thin, lightBlue, green};
    if (Has(style, "TOUCHED"))
        return {thin, lightBlue, QColor(10, 90, 120)};
    if (Has(style, "INACTIVE"))
        return {thin, QColor(88, 89, 91), QColor(60, 60, 60)};
    if (Has(style, "OVERWRITE"))
        return {thin, lightBlue, QColor(255, 0, 0).darker(130)};
    return {thin, lightBlue, QColor(0, 0, 0)};
}

} // namespace

QPixmap cProjectGraphicsFactory::GetTabBackground(QSize size, QString style)
{
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const QBrush silver = Silver(size);
    QBrush border;
    QBrush face;
    const bool amm = Has(style, "AMM");
    if (Has(style, "TITLE")) {
        border = silver;
        face = silver;
    } else if (Has(style, "INACTIVE")) {
        border = amm ? QBrush(QColor(182, 214, 194)) : silver;
        face = amm ? QColor(20, 60, 70) : QColor(45, 45, 45);
    } else if (Has(style, "ACTIVE")) {
        border = amm ? QColor(182, 214, 194) : QColor(0, 173, 238);
        face = border;
    } else if (Has(style, "DISABLED")) {
        border = QColor(82, 87, 92);
        face = QColor(45, 45, 45);
    } else {
        DebugErrTrace(TRACE_HERE, "Tab type not recognised! %s", style.toLocal8Bit().constData());
        return QPixmap();
    }
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();

    // Tabs joined to the pane below run on past the pixmap's bottom; title tabs past its top.
    int y1 = 0;
    int y2 = h - 1;
    const int run = static_cast<int>(10 * s);
    if (Has(style, "TOP_EDGE") || Has(style, "LEFT_EDGE") || Has(style, "MAIN"))
        y2 += run;
    else if (Has(style, "RIGHT_EDGE") || Has(style, "BOTTOM_EDGE") || Has(style, "TITLE"))
        y1 = -run;
    const double b = amm ? std::ceil(2 * s) : std::ceil(s);
    QRectF outerRect(0, y1, w, y2 - y1 + 1);
    QRectF innerRect = cDrawingUtility::ShrunkRectF(outerRect, b);
    QPainterPath outer;
    QPainterPath inner;
    // Radii 3s and 10s (the larger at the top right and bottom left), or 6s for the mic mixer.
    if (Has(style, "FREE")) {
        outer = TabShape(outerRect, 3 * s, 10 * s, true, true, true, true, true, true);
        inner = TabShape(innerRect, 3 * s - b, 10 * s - b, true, true, true, true, true, true);
    } else if (Has(style, "TITLE")) {
        outer = TabShape(outerRect, 3 * s, 10 * s, false, false, true, true, true, true);
        inner = TabShape(innerRect, 3 * s, 10 * s, false, false, true, true, true, true);
    } else if (amm) {
        // No border along the bottom: both shapes run b further down.
        outerRect.setHeight(outerRect.height() + b);
        innerRect.setHeight(innerRect.height() + b);
        outer = TabShape(outerRect, 6 * s, 6 * s, true, true, false, false, false, false);
        inner = TabShape(innerRect, 6 * s - b, 6 * s - b, true, true, false, false, false, false);
    } else {
        outer = TabShape(outerRect, 3 * s, 10 * s, true, true, false, false, true, false);
        inner = TabShape(innerRect, 3 * s - b, 10 * s - b, true, true, false, false, true, false);
    }
    return BorderAndFace(image, outer, border, inner, face);
}

QPixmap cProjectGraphicsFactory::GetTabPane(QSize size, QString style)
{
    return CreatePanelBackground(size, style);
}

QPixmap cProjectGraphicsFactory::GetTabBar(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    return image.isNull() ? QPixmap() : Finish(image);
}

QPixmap cProjectGraphicsFactory::GetPageControlBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    return image.isNull() ? QPixmap() : Finish(image);
}

QPixmap cProjectGraphicsFactory::GetListboxBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const bool connected = Has(style, "TFTACTIVE");
    const double b = connected ? std::ceil(2 * s) : std::ceil(s);
    const QBrush border = connected ? QBrush(QColor(247, 173, 52)) : Silver(size);
    const QRectF outerRect(0, 0, size.width(), size.height());
    return BorderAndFace(image, Rounded(outerRect, 5 * s), border,
                         Rounded(cDrawingUtility::ShrunkRectF(outerRect, b), 5 * s - b), QColor(0, 0, 0));
}

QPixmap cProjectGraphicsFactory::GetListboxSlider(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const bool horizontal = Has(style, "Horizontal");
    const int length = horizontal ? size.width() : size.height();
    const int thickness = horizontal ? size.height() : size.width();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (horizontal) {
        painter.translate(size.width(), 0);
        painter.rotate(90);
    }
    const QColor colour = Has(style, "Indicator") ? QColor(128, 130, 133) : QColor(209, 211, 212);
    painter.fillPath(Rounded(QRectF(0, 0, thickness, length), thickness / 2), colour);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetListboxSliderGroove(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double b = std::ceil(Scale());
    const double r = Has(style, "Horizontal") ? size.height() / 2.0 : size.width() / 2.0;
    const QRectF outerRect(0, 0, size.width(), size.height());
    return BorderAndFace(image, Rounded(outerRect, r), QColor(128, 130, 133),
                         Rounded(cDrawingUtility::ShrunkRectF(outerRect, b), r), QColor(29, 29, 29));
}

QPixmap cProjectGraphicsFactory::GetListboxItemBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const sItemLook look = ItemLook(style, s);
    const double bw = look.mBorderWidth;
    const int w = size.width();
    const int h = size.height();
    return BorderAndFace(image, Rounded(QRectF(0, 0, w, h), 3 * s), look.mBorder,
                         Rounded(QRectF(bw, bw, w - 2 * bw, h - 2 * bw), 3 * s - bw), look.mFace);
}

QPixmap cProjectGraphicsFactory::GetListboxItemOverlay(QSize size, QString style)
{
    const double s = Scale();
    QColor colour;
    if (Begins(style, "GO OUTLINE")) {
        QImage image = NewCanvas(size, style);
        if (image.isNull())
            return QPixmap();
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(QColor(0, 255, 0, 190), 6));
        painter.drawPath(Rounded(QRectF(0, 0, size.width(), size.height()), 12));
        painter.end();
        return Finish(image);
    }
    if (Has(style, "INACTIVE"))
        colour = QColor(100, 100, 255, 128);
    else if (Has(style, "ACTIVE"))
        colour = QColor(255, 165, 0, 128);
    else if (Has(style, "HIGHLIGHTED"))
        colour = QColor(255, 255, 0, 128);
    else if (style == QLatin1String("GO ON TOUCH"))
        colour = QColor(255, 0, 0, 130);
    else if (style == QLatin1String("GO ON TOUCH LIGHT"))
        colour = QColor(200, 50, 50, 128);
    else if (Begins(style, "GO"))
        colour = QColor(0, 255, 0, 80);
    else {
        DebugErrTrace(TRACE_HERE, "Unhandled GraphicsType: %s", style.toLocal8Bit().constData());
        return QPixmap();
    }
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    // A translucent wash over the whole item, following its rounded corners.
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(Rounded(QRectF(0, 0, size.width(), size.height()), 4 * s), colour);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetPageControlPip(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const QColor rim(230, 230, 230);
    const QColor state = Has(style, "OFF") ? QColor(82, 87, 92) : rim;
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF first(0.5, 0.5, w - 1, h - 1);
    QPainterPath dot;
    dot.addEllipse(first);
    painter.fillPath(dot, state);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(first);
    ring.addEllipse(QRectF(1, 1, w - 1.5, h - 1.5));
    painter.setPen(QPen(rim, 1));
    painter.setBrush(state);
    painter.drawPath(ring);
    painter.end();
    return Finish(image);
}
