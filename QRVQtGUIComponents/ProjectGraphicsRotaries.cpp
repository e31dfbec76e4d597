#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace PaintStyle;

namespace {

struct sRotaryColour
{
    const char* mWord;
    const sFillStyle& (*mFill)();
};
// Tested in this order; the first word the style holds colours the knob.
const sRotaryColour kRotaryColours[] = {
    {"YELLOW", &cProjectGradients::FS_YellowRotary}, {"RED", &cProjectGradients::FS_RedRotary},
    {"BLUE", &cProjectGradients::FS_BlueRotary},     {"GREEN", &cProjectGradients::FS_GreenRotary},
    {"MAGENTA", &cProjectGradients::FS_MagentaRotary}, {"CYAN", &cProjectGradients::FS_CyanRotary},
    {"WHITE", &cProjectGradients::FS_WhiteRotary},
};

const sFillStyle& RotaryFill(const QString& style)
{
    for (const sRotaryColour& colour : kRotaryColours) {
        if (Has(style, colour.mWord))
            return colour.mFill();
    }
    return cProjectGradients::FS_GreyRotary();
}

// The knob's square: as large as the shorter side, centred along the longer one.
QRectF KnobSquare(QSize size)
{
    const int m = std::min(size.width(), size.height());
    const int a = std::abs(size.width() - size.height()) / 2;
    return size.width() >= size.height() ? QRectF(a, 0, m, m) : QRectF(0, a, m, m);
}

} // namespace

QPixmap cProjectGraphicsFactory::GetRotary(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const QBrush inner = Has(style, "*DISABLED*") ? QBrush(QColor(35, 31, 32)) : RotaryFill(style).CreateBrush(QSizeF(size));
    const bool on = Has(style, "*ON*");
    const QColor ring = on ? Connected() : QColor(29, 29, 29);
    const bool glow = Has(style, "GLOW");

    QRectF outer = KnobSquare(size);
    if (glow) {
        // The glow margin is scaled, except on the on-screen surface whose strips are drawn at
        // their own pixel size.
        const bool surface = Has(style, "SURFACE");
        const double margin = surface ? 10 : 10 * s;
        const double side = surface ? outer.width() - 20 : std::trunc(outer.width() - 20 * s);
        outer = QRectF(outer.x() + margin, outer.y() + margin, std::max(0.0, side), std::max(0.0, side));
    }
    const QRectF innerRect = cDrawingUtility::ShrunkRectF(outer, 2 * s);

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (glow && on && size.width() < kLargestSide - 10 && size.height() < kLargestSide - 10) {
        const QPixmap halo = CreateSelectionGlow(QSize(size.width() + 10, size.height() + 10), QStringLiteral("ROTARY"));
        painter.drawPixmap(QRect(QPoint(0, 0), size), halo);
    }
    QPainterPath outerPath;
    outerPath.addEllipse(outer);
    painter.fillPath(outerPath, ring);
    if (innerRect.width() > 0 && innerRect.height() > 0) {
        QPainterPath innerPath;
        innerPath.addEllipse(innerRect);
        painter.fillPath(innerPath, inner);
    }
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetRotaryDial(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const QRectF square = KnobSquare(size);
    const int m = static_cast<int>(square.width());
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath clip;
    clip.addEllipse(cDrawingUtility::ShrunkRectF(square, 2 * s));
    painter.setClipPath(clip);
    painter.setPen(QPen(QColor(0, 0, 0), 2 * s));
    const double x = square.x() + m / 2;
    painter.drawLine(QPointF(x, square.y()), QPointF(x, square.y() + 0.35 * size.height()));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateSelectionGlow(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (Has(style, "ROTARY")) {
        const QPointF centre(w / 2, h / 2);
        QRadialGradient gradient(centre, w / 2, centre, std::max(0.0, w / 2 - 20 * s));
        gradient.setColorAt(0, cDrawingUtility::TransformColour(Connected(), 0, 0, 0, -80));
        gradient.setColorAt(0.5, cDrawingUtility::TransformColour(Connected(), 0, 0, 0, -200));
        gradient.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(image.rect(), gradient);
    } else if (Has(style, "PAN")) {
        RegisterResources();
        const QImage glow(QStringLiteral("://Buttons/PanGlow.png"));
        if (!glow.isNull()) {
            const QImage scaled = glow.scaled(static_cast<int>(glow.width() * s), static_cast<int>(glow.height() * s),
                                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
            painter.drawImage((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled);
        }
    } else {
        DebugErrTrace(TRACE_HERE, "Unkown style \"%s\"", style.toLocal8Bit().constData());
    }
    painter.end();
    return Finish(image);
}
