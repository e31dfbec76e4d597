#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace PaintStyle;

namespace {

// A stripes picture over the whole cell, or twice, once in each half of a stereo cell, so the
// stripes restart at the middle.
void DrawStripes(QPainter& painter, const QPainterPath& field, const QImage& stripes, QSize size, bool stereo)
{
    if (stripes.isNull())
        return;
    painter.setClipPath(field);
    const int w = size.width();
    const int h = size.height();
    if (!stereo) {
        painter.drawImage(QRect(0, 0, w, h), stripes);
        return;
    }
    const double half = w / 2.0;
    const int width = static_cast<int>(std::lround(w - half));
    painter.drawImage(QRect(0, 0, width, h), stripes);
    painter.drawImage(QRect(static_cast<int>(std::lround(half)), 0, width, h), stripes);
}

// The disc of an LED or radio button with its white highlight from below left.
QPixmap LitDisc(QImage& image, const QColor& colour)
{
    const int w = image.width();
    const int h = image.height();
    const int d = std::max(0, std::min(w, h) - 2);
    const QRectF disc(w / 2 - d / 2, h / 2 - d / 2, d, d);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(colour);
    painter.drawEllipse(disc);
    QRadialGradient highlight(QPointF(3, h + 3), std::max(1, d));
    highlight.setColorAt(0, QColor(255, 255, 255, 200));
    highlight.setColorAt(1, QColor(255, 255, 255, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight);
    painter.drawEllipse(disc);
    painter.end();
    return Finish(image);
}

} // namespace

QPixmap cProjectGraphicsFactory::GetCell(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    RegisterResources();
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const bool stereo = Has(style, "STEREO");
    const QRectF fieldRect(2 * s, 2 * s, w - 4 * s, h - 4 * s);
    const QPainterPath field = Rounded(fieldRect, 2 * s);

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(Rounded(QRectF(0, 0, w, h), 4 * s), QColor(0xC8, 0xC8, 0xC8));
    painter.fillPath(field, QColor(0xA3, 0xB9, 0xC3));
    if (Has(style, "INVALID"))
        DrawStripes(painter, field, QImage(QStringLiteral(":/IOScreen/IO/InvalidStripes.png")), size, stereo);
    if (style.endsWith(QLatin1String("VS")))
        DrawStripes(painter, field, QImage(QStringLiteral(":/IOScreen/IO/VSStripes.png")), size, stereo);
    else if (style.endsWith(QLatin1String("VSRECORD")))
        DrawStripes(painter, field, QImage(QStringLiteral(":/IOScreen/IO/VSRecordStripes.png")), size, stereo);
    painter.setClipping(false);
    if (stereo) {
        QFont font = cFontManager::Instance()->mArial24.mFont;
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * h * 0.03));
        painter.setFont(font);
        painter.setPen(QColor(0x23, 0x1F, 0x20));
        const double half = fieldRect.width() / 2;
        const double width = fieldRect.width() - half;
        painter.drawText(QRectF(fieldRect.x(), fieldRect.y(), width, fieldRect.height()), Qt::AlignCenter,
                         QStringLiteral("L"));
        painter.drawText(QRectF(fieldRect.x() + half, fieldRect.y(), width, fieldRect.height()), Qt::AlignCenter,
                         QStringLiteral("R"));
    }
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetCustomWidget(QSize size, QString style)
{
    // The longer progress bar keys go first because they contain the shorter one.
    if (Has(style, "PROGRESS_BAR_BACKGROUND"))
        return CreateProgressBarBackground(size, style);
    if (Has(style, "PROGRESS_BAR_END"))
        return CreateProgressBarEnd(size, style);
    if (Has(style, "PROGRESS_BAR"))
        return CreateProgressBar(size, style);
    if (Begins(style, "EDITOR_ARROW"))
        return CreateEditorArrow(size, style);
    if (Begins(style, "GLOW_EFFECT"))
        return CreateSelectionGlow(size, style);
    if (Begins(style, "LED"))
        return CreateLED(size, style);
    if (Begins(style, "RADIO_BUTTON"))
        return CreateRadioButton(size, style);
    DebugErrTrace(TRACE_HERE, "Unhandled style in GetCustomWIdget");
    return QPixmap();
}

QPixmap cProjectGraphicsFactory::CreateEditorArrow(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const int w = size.width();
    const int h = size.height();
    QPainterPath arrow;
    if (Has(style, "UP")) {
        arrow.moveTo(1.5, h - 1.5);
        arrow.lineTo(w - 1.5, h - 1.5);
        arrow.lineTo(w / 2, 1.5);
        arrow.lineTo(1.5, h - 1.5);
    } else {
        arrow.moveTo(1.5, 1.5);
        arrow.lineTo(w - 1.5, 1.5);
        arrow.lineTo(w / 2, h - 1.5);
        arrow.lineTo(1.5, 1.5);
    }
    const QColor blue(0x28, 0xAA, 0xE1);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QPen(blue, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    if (Has(style, "ENABLED"))
        painter.fillPath(arrow, blue);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateLED(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    QColor colour = Has(style, "GREEN") ? QColor(0x7D, 0xBA, 0x5D) : Has(style, "YELLOW") ? QColor(0xD3, 0xAB, 0x53)
                                                                                        : QColor(0xCE, 0x44, 0x4F);
    if (!Has(style, "*ON*")) {
        colour = colour.darker(200);
        colour.setAlpha(colour.alpha() / 2);
    }
    return LitDisc(image, colour);
}

QPixmap cProjectGraphicsFactory::CreateRadioButton(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    QColor colour(0x00, 0xAE, 0xEF);
    if (Has(style, "*OFF*")) {
        colour = QColor(0x8D, 0x8F, 0x90);
        colour.setAlpha(colour.alpha() / 2);
    }
    return LitDisc(image, colour);
}

QPixmap cProjectGraphicsFactory::GetUserControlMeter(QSize size, QString style)
{
    if (Has(style, "AMM_VALUE_WIDGET"))
        return CreateAMMValueWidgetPixmap(size, style);
    DebugErrTrace(TRACE_HERE, "Unknown Style");
    return QPixmap();
}

QPixmap cProjectGraphicsFactory::CreateAMMValueWidgetPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&image);
    if (!Has(style, "WITH_SLIDER")) {
        painter.fillRect(QRectF(0, 0, w, h), QColor(0xFF, 0xFF, 0xFF));
        painter.end();
        return Finish(image);
    }
    painter.fillRect(QRectF(0, 0, w, 0.71875 * h), QColor(0xFF, 0xFF, 0xFF));
    const double band = 0.21875 * h;
    painter.fillRect(QRectF(0, h - band, w, band), QColor(0, 0, 0));
    if (Has(style, "ON")) {
        const double m = 0.0625 * h;
        painter.fillRect(QRectF(m, h - band + m, w - 2 * m, band - 2 * m),
                         Has(style, "GLOW") ? QColor(0xF7, 0xAD, 0x34) : QColor(0x00, 0xFF, 0xFF));
    }
    painter.end();
    return Finish(image);
}
