#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace PaintStyle;

namespace {

const sRingColours kRoundIconColours[] = {
    {"RED", 0xFF000000, 0xFFED1C24, 0xFF651214, 0xFFED1C24},
    {"GREEN", 0xFF000000, 0xFF00A781, 0xFF004335, 0xFF00A781},
    {"BLUE", 0xFF000000, 0xFF1C75BC, 0xFF0B2E4A, 0xFF1C75BC},
    {"YELLOW", 0xFF000000, 0xFFFFF200, 0xFF646100, 0xFFFFF200},
    {"DEFAULT", 0xFF000000, 0xFF58595B, 0xFF525453, 0xFFBCBEC0},
};

QPainterPath RoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    if (rect.width() > 0 && rect.height() > 0)
        path.addRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
    return path;
}

const char kMainLRPicture[] = "://Buttons/MainLRConfigFader.png";

// The two main L/R mode buttons share their frame; only the pen width differs.
void PaintMainLRFrame(QImage& image, const QString& style, double pen)
{
    const double s = Scale();
    const double w = image.width();
    const double h = image.height();
    const QPainterPath outline = RoundedRect(QRectF(pen / 2, pen / 2, w - pen, h - pen), 6 * s);
    QColor fill;
    QBrush penBrush;
    if (!Has(style, "*OFF*")) {
        fill = QColor(0x00, 0xAE, 0xEF, 51);
        penBrush = QBrush(QColor(0x00, 0xAE, 0xEF));
    } else {
        fill = QColor(0x80, 0x80, 0x80, 0);
        penBrush = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(w, h));
    }
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(penBrush, pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

QImage MainLRPicture()
{
    const double s = Scale();
    cProjectGraphicsFactory::RegisterResources();
    const QImage picture(QString::fromLatin1(kMainLRPicture));
    if (picture.isNull())
        return picture;
    return picture.scaled(static_cast<int>(picture.width() * s), static_cast<int>(picture.height() * s),
                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The line height as the font tables measure it, measured here so the QML loader's thread
// never writes the tables' cached metrics.
int LineHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent() + 1;
}

void DrawLabel(QPainter& painter, const QRectF& rect, const QString& text)
{
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

// The main L/R mode buttons: one fader picture labelled "LR" over "Combined", or two labelled
// "L" and "R" over "Individual".
QPixmap PaintMainLR(QSize size, const QString& style, bool individual)
{
    QImage image = cProjectGraphicsFactory::NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const float pen = static_cast<float>(1.2 * Scale());
    PaintMainLRFrame(image, style, individual ? std::ceil(pen) : pen);
    const QImage picture = MainLRPicture();
    const int w = size.width();
    const int h = size.height();
    const int pw = picture.width();
    const int ph = picture.height();
    const float gap = static_cast<float>((w - 2 * pw) / 3);
    const int lefts[2] = {individual ? static_cast<int>(gap) : (w - pw) / 2, static_cast<int>(pw + 2 * gap)};
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (!picture.isNull()) {
        for (int i = 0; i < (individual ? 2 : 1); ++i)
            painter.drawImage(lefts[i], (h - ph) / 2, picture);
    }
    const sFontStyle& font = cProjectFontManager::Instance()->Style(28);
    painter.setFont(font.mFont->mFont);
    painter.setPen(*font.mColour);
    const int fh = LineHeight(font.mFont->mFont);
    const float band = static_cast<float>(h - ph) * 0.5f;
    const int upper = static_cast<int>(0.5f * band - fh / 2);
    DrawLabel(painter, QRectF(0, static_cast<int>(1.5f * band + ph - fh / 2), w, fh),
              individual ? QStringLiteral("Individual") : QStringLiteral("Combined"));
    if (individual) {
        DrawLabel(painter, QRectF(lefts[0], upper, pw, fh), QStringLiteral("L"));
        DrawLabel(painter, QRectF(lefts[1], upper, pw, fh), QStringLiteral("R"));
    } else {
        DrawLabel(painter, QRectF(0, upper, w, fh), QStringLiteral("LR"));
    }
    painter.end();
    return PaintStyle::Finish(image);
}

} // namespace

QPixmap cProjectGraphicsFactory::CreateKeyboardKeyPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    const QSizeF whole(w, h);
    QBrush outline = cProjectGradients::FS_ButtonGreyOutline().CreateBrush(whole);
    QBrush face;
    if (Has(style, "*DISABLED*")) {
        outline = QBrush(QColor(0x58595B));
        face = QBrush(QColor(0x58595B));
    } else if (Has(style, "*DOWN*")) {
        outline = QBrush(QColor(0x58595B));
        face = QBrush(Has(style, "*OFF*") ? QColor(0x808080) : QColor(0x72757A));
    } else if (Has(style, "*OFF*")) {
        face = cProjectGradients::FS_KeyboardButton().CreateBrush(whole);
    } else {
        face = QBrush(QColor(0x72757A));
    }
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(RoundedRect(QRectF(0, 0, w, h), 3 * s), cProjectGradients::FS_Inset().CreateBrush(whole));
    painter.fillPath(RoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 3 * s), outline);
    painter.fillPath(RoundedRect(QRectF(2 * s, 2 * s, w - 4 * s, h - 4 * s), 3 * s), face);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateTextEditBoxPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillPath(RoundedRect(QRectF(0, 0, w, h), 6 * s), QColor(0xB9DFF9));
        painter.fillPath(RoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 5 * s), QColor(0xB9DFF9).darker(300));
    }
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(Finish(image));

    const quint8 side = static_cast<quint8>(static_cast<int>(25 * s));
    if (side > 0) {
        const QPixmap icon = CachedIcon(QSize(side, side), QStringLiteral("EDIT"));
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.setOpacity(0.3);
        painter.drawPixmap(QRect(size.width() - side - 2, 2, side, side), icon);
    }
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateTextBasedButtonPixmap(QSize size, QString style, QColor bottom)
{
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, Without(style, "*DISABLED*")));
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    QColor top(0xFFFFFF);
    QColor end = bottom;
    if (Has(style, "*OFF*")) {
        const QColor light(0xF6F7FA);
        const QColor dark(0xDADBDE);
        const bool down = Has(style, "*DOWN*");
        top = down ? dark : light;
        end = down ? light : dark;
    }
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, end);
    const QPainterPath outline = RoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 5);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outline, gradient);
    painter.strokePath(outline, QPen(QColor(0, 0, 0), 2.0));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateRoundIconButtonPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const int side = std::min(w, h);
    const int offset = std::abs(w - h) / 2;
    const QRectF square = w >= h ? QRectF(offset, 0, side, side) : QRectF(0, offset, side, side);
    const QRectF ring = cDrawingUtility::ShrunkRectF(square, s);
    const QRectF centre = cDrawingUtility::ShrunkRectF(square, 3 * s);

    QColor centreColour(0xFF69B4);
    QColor ringColour(0xFF69B4);
    if (Has(style, "*DISABLED*")) {
        centreColour = QColor(0x2F2E30);
        ringColour = QColor(0x58595B);
    } else {
        const bool down = Has(style, "*DOWN*");
        for (const sRingColours& colours : kRoundIconColours) {
            if (Has(style, colours.mWord)) {
                centreColour = QColor(down ? colours.mDownCentre : colours.mUpCentre);
                ringColour = QColor(down ? colours.mDownRing : colours.mUpRing);
                break;
            }
        }
    }
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF circles[3] = {square, ring, centre};
    const QColor colours[3] = {QColor(0, 0, 0), ringColour, centreColour};
    for (int band = 0; band < 3; ++band) {
        if (circles[band].width() <= 0 || circles[band].height() <= 0)
            continue;
        QPainterPath path;
        path.addEllipse(circles[band]);
        painter.fillPath(path, colours[band]);
    }
    // Halves round up, as the ring's rectangle is laid out on whole pixels.
    const int left = static_cast<int>(std::floor(ring.left() + 0.5));
    const int top = static_cast<int>(std::floor(ring.top() + 0.5));
    const int width = static_cast<int>(std::floor(ring.width() + 0.5));
    const int height = static_cast<int>(std::floor(ring.height() + 0.5));
    if (width > 2 && height > 2) {
        const QPixmap icon = CachedIcon(QSize(width - 2, height - 2), style);
        painter.drawPixmap(QRect(left + 1, top + 1, width - 2, height - 2), icon);
    }
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateSystemPanelButtonPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    QPainterPath outline;
    outline.moveTo(s / 2, s / 2);
    outline.lineTo(w - s / 2, s / 2);
    outline.lineTo(w - s / 2, h - s / 2);
    outline.lineTo(s / 2, h - s / 2);
    outline.lineTo(s / 2, s / 2);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (Has(style, "*ON*"))
        painter.fillRect(QRectF(0, 0, w, h), QColor(0x00ADEE));
    painter.strokePath(outline, QPen(QColor(0x0597C0), s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateMainLRGangedPixmap(QSize size, QString style)
{
    return PaintMainLR(size, style, false);
}

QPixmap cProjectGraphicsFactory::CreateMainLRIndividualPixmap(QSize size, QString style)
{
    return PaintMainLR(size, style, true);
}

QPixmap cProjectGraphicsFactory::CreateBlankPixmap(QSize size)
{
    const QImage image = NewCanvas(size, QStringLiteral("INDICATOR_ONLY"));
    return image.isNull() ? QPixmap() : Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateTableHeaderButtonPixmap(QSize size)
{
    return CreateLatchingButtonPixmap(size, QStringLiteral("BLACK"));
}
