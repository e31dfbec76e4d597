#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

using namespace PaintStyle;

namespace {

enum eSlotLook
{
    SLOT_ROUNDED_BLACK,
    SLOT_ROUNDED_SHADOW,
    SLOT_TEXTURED,
    SLOT_ROUNDED_FRAMED,
    SLOT_ROUNDED_LIGHT_EDGE,
    SLOT_ROUNDED_DARK_EDGE,
    SLOT_PLASTIC,
    SLOT_CAPPED,
    SLOT_OVERVIEW,
    SLOT_LINE,
    SLOT_INVISIBLE_LINE,
};

struct sSlotRow
{
    const char* mPrefix;
    double mWidth; // times the scaling factor
    eSlotLook mLook;
    int mTextureOffset;
};

// Tested in this order; "BACK_IN_BLACK_EDITOR_FADER" goes before "BACK_IN_BLACK_FADER" only
// because that is how the skins were listed, neither contains the other.
const sSlotRow kSlotRows[] = {
    {"FADER_STYLE_DEFAULT", 6, SLOT_ROUNDED_BLACK, 0},
    {"SIMPLE_OVERVIEW_FADER", 1, SLOT_ROUNDED_SHADOW, 0},
    {"BACK_IN_BLACK_EDITOR_FADER", 4, SLOT_TEXTURED, 2},
    {"BACK_IN_BLACK_FADER", 6, SLOT_TEXTURED, 5},
    {"BACK_IN_BLACK_OVERVIEW_FADER", 3, SLOT_ROUNDED_FRAMED, 0},
    {"BRUSHED_ALU_FADER", 6, SLOT_ROUNDED_LIGHT_EDGE, 0},
    {"BRUSHED_ALU_EDITOR_FADER", 4, SLOT_ROUNDED_LIGHT_EDGE, 0},
    {"BRUSHED_ALU_OVERVIEW_FADER", 2, SLOT_ROUNDED_DARK_EDGE, 0},
    {"PLASTIC_ALIEN_FADER", 18, SLOT_PLASTIC, 0},
    {"BAD_SCIENCE_FADER", 18, SLOT_CAPPED, 0},
    {"BAD_SCIENCE_EDITOR_FADER", 10, SLOT_CAPPED, 0},
    {"PLASTIC_ALIEN_OVERVIEW_FADER", 6, SLOT_OVERVIEW, 0},
    {"BAD_SCIENCE_OVERVIEW_FADER", 6, SLOT_OVERVIEW, 0},
    {"MINORITY_REPORT_FADER", 5, SLOT_LINE, 0},
    {"MINORITY_REPORT_EDITOR_FADER", 3, SLOT_LINE, 0},
    {"MINORITY_REPORT_OVERVIEW_FADER", 3, SLOT_LINE, 0},
    {"FADER_STYLE_EDITOR_FADER", 3, SLOT_INVISIBLE_LINE, 0},
};
const sSlotRow kDefaultSlot = kSlotRows[0];

QPainterPath RoundedTrack(double cx, double d, double h)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(cx - d / 2, 0.5, d, h - 1), d / 2, d / 2, Qt::AbsoluteSize);
    return path;
}

void StrokeRect(QPainter& painter, const QRectF& rect, const QColor& colour, double width = 1.0)
{
    QPainterPath path;
    path.addRect(rect);
    painter.strokePath(path, QPen(colour, width));
}

// Draws a slot look and returns the path an active fader lights.
QPainterPath PaintSlot(QPainter& painter, const sSlotRow& row, double w, double h)
{
    const double s = Scale();
    const double d = row.mWidth * s;
    const double cx = w * 0.5;
    QPainterPath main;
    switch (row.mLook) {
    case SLOT_ROUNDED_BLACK:
        main = RoundedTrack(cx, d, h);
        painter.fillPath(main, QColor(0, 0, 0));
        break;
    case SLOT_ROUNDED_SHADOW:
        main = RoundedTrack(cx, d, h);
        painter.fillPath(main, QColor(0, 0, 0, 150));
        break;
    case SLOT_TEXTURED: {
        main = RoundedTrack(cx, d, h);
        const QImage foam = cImageManager::Instance()->TextureImages().mBlackFoam;
        painter.setClipPath(main);
        if (!foam.isNull())
            painter.drawImage(QPointF(0, 0), foam, QRectF(row.mTextureOffset, 0, foam.width(), foam.height()));
        painter.setClipping(false);
        painter.strokePath(main, QPen(QColor(255, 255, 255, 60)));
        painter.setPen(QColor(0, 0, 0));
        painter.drawLine(QPointF(cx, d / 2), QPointF(cx, h - d / 2));
        break;
    }
    case SLOT_ROUNDED_FRAMED:
        main = RoundedTrack(cx, d, h);
        painter.setPen(QColor(255, 255, 255, 60));
        painter.setBrush(QColor(0, 0, 0));
        painter.drawPath(main);
        break;
    case SLOT_ROUNDED_LIGHT_EDGE:
        main = RoundedTrack(cx, d, h);
        painter.fillPath(main, QColor(0, 0, 0));
        painter.strokePath(main, QPen(QColor(255, 255, 255, 150)));
        break;
    case SLOT_ROUNDED_DARK_EDGE:
        main = RoundedTrack(cx, d, h);
        painter.fillPath(main, QColor(0, 0, 0));
        painter.strokePath(main, QPen(QColor(0, 0, 0, 150)));
        break;
    case SLOT_PLASTIC: {
        StrokeRect(painter, QRectF(cx - d / 2, 0.5, d, h - 2), QColor(0, 0, 0, 128), 2);
        StrokeRect(painter, QRectF(cx - d / 2, 0.5, d, 1), QColor(0, 0, 0));
        StrokeRect(painter, QRectF(cx - d / 2, h - 1, d, 1), QColor(255, 255, 255, 100));
        const double e = 8 * s;
        main.addRect(QRectF(cx - e / 2, 5.5 * s, e, h - 11 * s));
        painter.fillPath(main, QColor(0, 0, 0, 200));
        painter.strokePath(main, QPen(QColor(255, 255, 255, 50)));
        break;
    }
    case SLOT_CAPPED: {
        const double r = d / 2;
        const int ri = static_cast<int>(r);
        QPainterPath outer;
        outer.addRoundedRect(QRectF(cx - r, 0.5, d, h - 2), r, r, Qt::AbsoluteSize);
        painter.strokePath(outer, QPen(QColor(0, 0, 0, 100), 2));
        QPainterPath top;
        top.moveTo(cx - r, r + 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(top, ELLIPSE_SECTOR_TOP_LEFT, ri);
        top.lineTo(cx, 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(top, ELLIPSE_SECTOR_TOP_RIGHT, ri);
        painter.strokePath(top, QPen(QColor(0, 0, 0, 150)));
        QPainterPath bottom;
        bottom.moveTo(cx + r + 1, h - r - 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(bottom, ELLIPSE_SECTOR_BOTTOM_RIGHT, ri);
        bottom.lineTo(cx - 1, h - 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(bottom, ELLIPSE_SECTOR_BOTTOM_LEFT, ri);
        painter.strokePath(bottom, QPen(QColor(255, 255, 255, 50)));
        const double e = 4 * s;
        main.addRoundedRect(QRectF(cx - e / 2, 7.5 * s, e, h - 15 * s), e / 2, e / 2, Qt::AbsoluteSize);
        painter.fillPath(main, QColor(0, 0, 0, 190));
        painter.strokePath(main, QPen(QColor(255, 255, 255, 50)));
        break;
    }
    case SLOT_OVERVIEW: {
        StrokeRect(painter, QRectF(cx - d / 2, 0.5, d, h - 1), QColor(0, 0, 0, 128));
        const double e = 2 * s;
        main.addRect(QRectF(cx - e / 2, 2 * s, e, h - 4 * s));
        painter.fillPath(main, QColor(0, 0, 0, 200));
        break;
    }
    case SLOT_LINE:
        main.addRect(QRectF(cx - d / 2 + 0.5, 0.5, d - 1, h - 1));
        painter.strokePath(main, QPen(QColor(15, 15, 15)));
        break;
    case SLOT_INVISIBLE_LINE:
        main.addRect(QRectF(cx - d / 2 + 0.5, 0.5, d - 1, h - 1));
        painter.strokePath(main, QPen(QColor(0, 0, 0, 0)));
        break;
    }
    return main;
}

// A "**" field of the style as a number; text that is no finite number reads 0, so "nan" or
// "1e999" from a saved layout cannot reach an integer conversion.
double NumberField(const QString& style, int field)
{
    bool isNumber = false;
    const double value = style.section(QLatin1String("**"), field, field).toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : 0.0;
}

void PaintEditorScale(QPainter& painter, const QString& style, double h)
{
    const double factor = NumberField(style, 1);
    const double knob = NumberField(style, 3);
    QFont font = cFontManager::Instance()->mArial24.mFont;
    // The factor comes from a saved layout: a huge one would ask for a font no screen shows, so
    // no label is taller than the largest look.
    const double pixels = std::min(32 * factor, double(cProjectGraphicsFactory::kLargestSide));
    font.setPixelSize(pixels >= 1 ? static_cast<int>(pixels) : 10);
    const int p = font.pixelSize();
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    const QFontMetrics metrics(font);
    const int width10 = metrics.horizontalAdvance(QStringLiteral("10"));
    const int width0 = metrics.horizontalAdvance(QStringLiteral("0"));
    const double y10 = knob / 2;
    const double y0 = (h - knob) * 0.231 + knob / 2;
    painter.drawText(QRectF(0, y10 - p, width10, 2 * p), Qt::AlignCenter, QStringLiteral("10"));
    painter.drawText(QRectF(0, y0 - p, width10, 2 * p), Qt::AlignCenter, QStringLiteral("0"));
    painter.drawLine(QPointF(width10 + 5 * factor, y10), QPointF(55 * factor, y10));
    painter.drawLine(QPointF(5 * factor + (width10 + width0) / 2, y0), QPointF(55 * factor, y0));
}

} // namespace

QPixmap cProjectGraphicsFactory::GetFaderKnob(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&image);
    if (Begins(style, "FADER_STYLE_EDITOR_FADER")) {
        cDrawingUtility::SetHighQuality(painter);
        RegisterResources();
        QSvgRenderer renderer(QStringLiteral(":/Faders/Editor_Fader_knob.svg"));
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            painter.end();
            return Finish(image);
        }
        QRectF target(QPointF(0, 0), QSizeF(renderer.defaultSize()).scaled(QSizeF(w, h), Qt::KeepAspectRatio));
        cDrawingUtility::CentreRectInRect(target, QRectF(0, 0, w, h));
        renderer.render(&painter, target);
        painter.end();
        return Finish(image);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = Scale();
    const double p = 2 * s;
    const double r = 5 * s;
    QPainterPath body;
    body.addRoundedRect(QRectF(p / 2, p / 2, w - p, h - p), r, r, Qt::AbsoluteSize);
    painter.fillPath(body, QColor(35, 31, 32));
    QPainterPath centreLine;
    centreLine.moveTo(0, h / 2);
    centreLine.lineTo(w, h / 2);
    painter.strokePath(centreLine, QPen(QColor(0, 0, 0), 9 * s));
    painter.strokePath(centreLine, QPen(QColor(209, 211, 212), 3 * s));
    if (Has(style, "INACTIVE"))
        painter.strokePath(body, QPen(cProjectGradients::FS_Outset().CreateBrush(QSizeF(w, h)), p));
    else if (Has(style, "HIGHLIGHTED"))
        painter.strokePath(body, QPen(QColor(247, 173, 52), p));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetFaderSlot(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const sSlotRow* found = nullptr;
    for (const sSlotRow& row : kSlotRows) {
        if (Begins(style, row.mPrefix)) {
            found = &row;
            break;
        }
    }
    if (found == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled Fader Style: %s", style.toLocal8Bit().constData());
        found = &kDefaultSlot;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath lit = PaintSlot(painter, *found, size.width(), size.height());
    if (!Has(style, "INACTIVE"))
        painter.fillPath(lit, QColor(255, 165, 0, 170));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetFaderBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const bool editor = Begins(style, "FADER_STYLE_EDITOR_FADER");
    if (!editor)
        image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (Begins(style, "FADER_STYLE_DEFAULT"))
        painter.fillPath(RoundedTrack(size.width() * 0.5, 6 * Scale(), size.height()), QColor(0, 0, 0));
    else if (editor && Has(style, "SCALE"))
        PaintEditorScale(painter, style, size.height());
    painter.end();
    return Finish(image);
}
