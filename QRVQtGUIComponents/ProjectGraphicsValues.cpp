#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace PaintStyle;

namespace {

struct sWordColour
{
    const char* mWord;
    QRgb mColour;
};

// The outline of an inactive value widget: band words first, then the plain colours.
const sWordColour kValueOutlines[] = {
    {"PEQ_BAND_1", qRgb(192, 70, 255)}, {"PEQ_BAND_2", qRgb(50, 190, 190)}, {"PEQ_BAND_3", qRgb(50, 100, 190)},
    {"PEQ_BAND_4", qRgb(250, 60, 60)},  {"HPF_BAND", qRgb(60, 230, 60)},    {"LPF_BAND", qRgb(230, 230, 25)},
    {"GREEN", qRgb(141, 198, 63)},      {"RED", qRgb(237, 28, 36)},         {"YELLOW", qRgb(255, 255, 120)},
};

QColor FirstWordColour(const QString& style, const sWordColour* begin, const sWordColour* end, QColor otherwise)
{
    for (const sWordColour* entry = begin; entry != end; ++entry) {
        if (Has(style, entry->mWord))
            return QColor::fromRgb(entry->mColour);
    }
    return otherwise;
}

} // namespace

QPixmap cProjectGraphicsFactory::GetValueWidgetBase(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    const double p = std::ceil(1.5 * s);
    const double r = p / 2;
    const double t = 0.225 * h;

    QPainterPath box;
    QPainterPath strip;
    if (!Has(style, "SLIDER")) {
        cDrawingUtility::DrawMajorMinorRoundedRect(box, QRectF(r, r, w - p, h - p), 0, t, false, true, false, true);
    } else {
        // The box with its top-right corner rounded, and under it, 2p apart, the slider strip with
        // its bottom-left corner rounded.
        box.moveTo(r, r);
        box.lineTo(w - t - r, r);
        box.arcTo(QRectF(w - 2 * t - r, r, 2 * t, 2 * t), 90, -90);
        box.lineTo(w - r, h - t - 2 * p - r);
        box.lineTo(r, h - t - 2 * p - r);
        box.closeSubpath();
        strip.moveTo(r, h - t - r);
        strip.lineTo(w - r, h - t - r);
        strip.lineTo(w - r, h - r);
        strip.lineTo(t + r, h - r);
        strip.arcTo(QRectF(r, h - 2 * t - r, 2 * t, 2 * t), 270, -90);
        strip.closeSubpath();
        if (Has(style, "WIDTH")) {
            strip.moveTo(size.width() / 2, h - t);
            strip.lineTo(size.width() / 2, h - r);
        }
    }

    const bool inactive = Has(style, "INACTIVE");
    const bool active = !inactive && Has(style, "ACTIVE");
    const bool disabled = !inactive && !active && Has(style, "DISABLED");
    // A style with no state word is outlined in opaque black and left unfilled.
    QColor outline(0, 0, 0);
    QColor fill;
    if (inactive) {
        outline = FirstWordColour(style, std::begin(kValueOutlines), std::end(kValueOutlines), QColor(0, 174, 239));
        fill = QColor(0, 0, 0);
    } else if (active) {
        outline = Connected();
        fill = QColor(0, 0, 0);
    } else if (disabled) {
        outline = QColor(82, 87, 92);
        fill = QColor(0, 0, 0, 120);
    }

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (fill.isValid()) {
        painter.fillPath(box, fill);
        painter.fillPath(strip, fill);
    }
    painter.setPen(QPen(outline, p, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strip);
    if (Has(style, "DISABLED")) {
        painter.setBrush(QColor(64, 64, 64, 128));
    } else if (active) {
        QLinearGradient gradient(size.width() / 2, 0, size.width() / 2, static_cast<int>(h - t - 2.5 * p));
        gradient.setColorAt(0, QColor(5, 78, 96, 205));
        gradient.setColorAt(1, QColor(74, 140, 201, 205));
        painter.setBrush(gradient);
    }
    painter.drawPath(box);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetListSelectionWidgetBase(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const QColor border = Has(style, "DISABLED") ? QColor(82, 87, 92) : QColor(0, 174, 239);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(Rounded(QRectF(0, 0, size.width(), size.height()), 10 * s), border);
    painter.fillPath(Rounded(QRectF(1.5 * s, 1.5 * s, size.width() - 3 * s, size.height() - 3 * s), 10 * s - 1.5 * s),
                     QColor(0, 0, 0));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetListSelectionWidgetHandle(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    const QColor border = Has(style, "DISABLED") ? QColor(82, 87, 92) : QColor(0, 174, 239);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(Rounded(QRectF(0, 0, w, h), 10 * s), border);
    QPainterPath arrow;
    arrow.moveTo(0.2 * w, 0.35 * h);
    arrow.lineTo(0.5 * w, 0.8 * h);
    arrow.lineTo(0.8 * w, 0.35 * h);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(35, 31, 32));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetPanWidgetBase(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const int w = size.width();
    const bool labels = !Has(style, "NO_LR");
    const double lw = 8 * s;
    const double tw = 3 * s;
    const double top = labels ? 10 * s : 0;
    // The arc spans 60 degrees, so its chord is its radius: the divisor is sin 30 degrees with pi
    // taken as 3.141592, as the panning law's tables were made.
    const double radius = (w / 2 - lw) / 0.49999990566243624;
    const QRectF circle(w / 2 - radius, lw / 2 + top, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, 120);
    arc.arcTo(circle, 120, -60);
    QPainterPath tick;
    tick.moveTo(w / 2, tw / 2 + top);
    tick.lineTo(w / 2, top + lw - tw / 2);

    const bool inactive = Has(style, "INACTIVE");
    QColor outer;
    const QColor inner(35, 31, 32);
    if (inactive) {
        const sWordColour panOutlines[] = {
            {"YELLOW", qRgb(255, 255, 0)},
            {"GREEN", qRgb(0, 255, 0)},
            {"RED", qRgb(255, 0, 0)},
            {"AUX", cProjectUIUtility::GetQColour(6).rgb()},
            {"MTX", cProjectUIUtility::GetQColour(5).rgb()},
        };
        outer = FirstWordColour(style, std::begin(panOutlines), std::end(panOutlines), QColor(147, 149, 152));
    } else if (Has(style, "ACTIVE")) {
        outer = Connected();
    } else if (Has(style, "DISABLED")) {
        outer = QColor(160, 160, 160);
    } else {
        // No state word: nothing to draw.
        return Finish(image);
    }

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outer, lw, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
    painter.setPen(QPen(inner, lw - tw, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
    if (labels) {
        painter.setPen(QPen(outer, tw, Qt::SolidLine, Qt::SquareCap));
        painter.drawPath(tick);
        const QColor labelColour = inactive && (Has(style, "AUX") || Has(style, "MTX")) ? QColor(147, 149, 152) : outer;
        painter.setPen(QPen(labelColour, 1));
        painter.setFont(cFontManager::Instance()->mArial7Bold.mFont);
        const QRect left(static_cast<int>(4 * s), static_cast<int>(4 * s), static_cast<int>(6 * s), static_cast<int>(8 * s));
        const QRect right(static_cast<int>(w - 10 * s), static_cast<int>(4 * s), static_cast<int>(6 * s),
                          static_cast<int>(8 * s));
        painter.drawText(left, Qt::AlignCenter, cProjectUIUtility::GetStereoSideShortSuffix(true, true));
        painter.drawText(right, Qt::AlignCenter, cProjectUIUtility::GetStereoSideShortSuffix(true, false));
    }
    painter.end();
    return Finish(image);
}
