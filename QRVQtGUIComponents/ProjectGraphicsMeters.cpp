#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace PaintStyle;

namespace {

// Levels in 1/256 dB.
constexpr int kPlus15dB = 3840;
constexpr int kPlus14dB = 3584;
constexpr int kPlus3dB = 768;
constexpr int kPlus1Point5dB = 384;
constexpr int kPlusHalfdB = 128;

const QColor kFrame(167, 169, 172);

// The meter's range from fields 1 and 3, as signed 16-bit levels; a missing field reads 0.
struct sMeterRange
{
    int mMin;
    int mMax;

    explicit sMeterRange(const QString& style)
        : mMin(static_cast<qint16>(style.section(QStringLiteral("**"), 1, 1).toInt()))
        , mMax(static_cast<qint16>(style.section(QStringLiteral("**"), 3, 3).toInt()))
    {
    }

    // An empty range has no scale: every division by it is avoided. A reversed one follows the
    // formulas like any other.
    bool Usable() const { return mMax != mMin; }

    // Whole pixels from the top of a bar of height h down to the level, inside the bar.
    int FromTop(int level, int h) const
    {
        if (!Usable())
            return 0;
        const float perLevel = static_cast<float>(h) / static_cast<float>(mMax - mMin);
        const double distance = std::trunc(static_cast<double>(static_cast<float>(mMax - level) * perLevel));
        return static_cast<int>(std::max(0.0, std::min(static_cast<double>(h), distance)));
    }

    // The y of a level's line: the bar height less the level's height above the bottom, as an
    // unsigned 16-bit coordinate the way the meter widgets place it.
    double LineY(int level, int h) const
    {
        return static_cast<UWORD>(h - cScaleUtility::GetHeightFromGain(level, mMin, mMax, h));
    }

    int Height(int level, int h) const { return cScaleUtility::GetHeightFromGain(level, mMin, mMax, h); }

    bool Inside(float dB) const { return mMin / 256.0f < dB && dB < mMax / 256.0f; }
};

struct sFlatMeter
{
    const char* mKey;
    QRgb mColour;
    QRgb mInactive;
};
const sFlatMeter kSquareMeters[] = {
    {"SQUARE_GREEN_METER", qRgb(0, 255, 0), qRgb(0, 112, 0)},
    {"SQUARE_RED_METER", qRgb(255, 0, 0), qRgb(112, 0, 0)},
    {"SQUARE_ORANGE_METER", qRgb(206, 110, 0), qRgb(51, 26, 0)},
    {"SQUARE_GREY_METER", qRgb(95, 95, 95), qRgb(47, 47, 47)},
};

bool BeginsWithAny(const QString& style, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (Begins(style, key))
            return true;
    }
    return false;
}

// The left half (x 0) or the right half (x −1) of a picture one column wider than the target.
QPixmap HalfOf(const QPixmap& wide, QSize size, bool right, QColor fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    {
        QPainter painter(&image);
        painter.drawPixmap(QRect(right ? -1 : 0, 0, size.width() + 1, size.height()), wide);
    }
    return Finish(image);
}

// The lit bar with the scale drawn over it.
QPixmap BarUnderScale(QSize size, const QString& style, const QPixmap& bar, const QPixmap& scale)
{
    QImage image = cProjectGraphicsFactory::NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    QPainter painter(&image);
    painter.drawPixmap(0, 0, bar);
    painter.drawPixmap(0, 0, scale);
    painter.end();
    return Finish(image);
}

} // namespace

QPixmap cProjectGraphicsFactory::GetMeterBorderedBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 2 * s, 2 * s);
    if (Has(style, "HISTOGRAM"))
        painter.fillPath(path, cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size)));
    else
        painter.fillPath(path, kFrame);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetStereoMeterBorderedBackground(QSize size, QString style)
{
    if (!DrawableSize(size, style) || size.width() >= kLargestSide)
        return QPixmap();
    const QPixmap wide = GetMeterBorderedBackground(QSize(size.width() + 1, size.height()), style);
    return HalfOf(wide, size, Has(style, " RIGHT "), Qt::transparent);
}

void cProjectGraphicsFactory::FillThreeColourMeterGradient(QLinearGradient* gradient, QSize size, QString style)
{
    const int a = Has(style, "INACTIVE") ? 50 : 255;
    const sMeterRange range(style);
    const int h = size.height();
    const auto at = [&](int level) { return h > 0 ? static_cast<double>(range.FromTop(level, h)) / h : 0.0; };
    gradient->setColorAt(0, QColor(255, 0, 0, a));
    gradient->setColorAt(at(kPlus15dB), QColor(255, 0, 40, a));
    gradient->setColorAt(at(kPlus14dB), QColor(251, 127, 21, a));
    gradient->setColorAt(at(kPlus1Point5dB), QColor(255, 175, 3, a));
    gradient->setColorAt(at(kPlusHalfdB), QColor(15, 210, 40, a));
    gradient->setColorAt(1, QColor(5, 130, 25, a));
}

QPixmap cProjectGraphicsFactory::GetMeterGradient(QSize size, QString style)
{
    if (Begins(style, "SQUARE_THRESHOLD_FOCUSED_METER") || Begins(style, "SQUARE_THREE_COLOUR_METER"))
        return GetThreeColourMeter(size, style);
    for (const sFlatMeter& meter : kSquareMeters) {
        if (Begins(style, meter.mKey)) {
            QImage image = NewCanvas(size, style);
            if (image.isNull())
                return QPixmap();
            image.fill(QColor::fromRgb(Has(style, "INACTIVE") ? meter.mInactive : meter.mColour));
            return Finish(image);
        }
    }

    const int w = size.width();
    const int h = size.height();
    const int a = Has(style, "INACTIVE") ? 50 : 255;
    QLinearGradient gradient(w / 2, 0, w / 2, h);
    if (BeginsWithAny(style, {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "DEFAULT_TINY_METER",
                              "DEFAULT_TINY_STEREO_METER", "METER_STYLE_EDITOR_PAFL"})) {
        FillThreeColourMeterGradient(&gradient, size, style);
    } else if (BeginsWithAny(style, {"HISTOGRAM", "GR_METER", "TINY_GR_METER"})) {
        gradient.setColorAt(0, QColor(235, 32, 39, a));
    } else if (BeginsWithAny(style, {"GREY_METER", "GREY_GR_METER", "TINY_GREY_GR_METER", "GREY_HISTOGRAM"})) {
        gradient.setColorAt(0, QColor(90, 90, 90, a));
        gradient.setColorAt(1, QColor(120, 120, 120, a));
    } else if (Begins(style, "PEAK_HOLD_METER")) {
        gradient.setColorAt(0, QColor(255, 190, 150, a));
        gradient.setColorAt(1, QColor(255, 255, 20, a));
    } else if (Begins(style, "PEAK_HOLD_PEAK_BAND_METER")) {
        gradient.setColorAt(0, QColor(255, 80, 80, a));
        gradient.setColorAt(1, QColor(255, 100, 80, a));
    } else if (Begins(style, "METER_STYLE_EDITOR_FADER_STRIP")) {
        FillThreeColourMeterGradient(&gradient, size, style);
    } else if (Begins(style, "EDITOR_FADER_GR_METER")) {
        gradient.setColorAt(0, QColor(221, 123, 50, a));
    } else {
        DebugErrTrace(TRACE_HERE, "cProjectGraphicsFactory: trying to get a meter gradient for a non meter-type widget! %s",
                      style.toLocal8Bit().constData());
        return QPixmap();
    }

    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    // The frame colour shows in the corners, or black beside a fader strip.
    image.fill(Begins(style, "METER_STYLE_EDITOR_FADER_STRIP") ? QColor(0, 0, 0) : kFrame);
    const double s = Scale();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const double radius = 2 * s - std::ceil(s);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
    // Black first, so an inactive bar reads as a dark tint of its colours.
    painter.fillPath(path, Qt::black);
    painter.fillPath(path, gradient);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetStereoMeterGradient(QSize size, QString style)
{
    if (!DrawableSize(size, style) || size.width() >= kLargestSide)
        return QPixmap();
    const QPixmap wide = GetMeterGradient(QSize(size.width() + 1, size.height()), style);
    if (wide.isNull())
        return QPixmap();
    return HalfOf(wide, size, Has(style, " RIGHT "), Has(style, "INACTIVE") ? QColor(80, 80, 80) : QColor(Qt::transparent));
}

QPixmap cProjectGraphicsFactory::GetScaledMeter(QSize size, QString style)
{
    return BarUnderScale(size, style, GetMeterGradient(size, style), GetMeterScale(size, style));
}

QPixmap cProjectGraphicsFactory::GetScaledStereoMeter(QSize size, QString style)
{
    return BarUnderScale(size, style, GetStereoMeterGradient(size, style), GetStereoMeterScale(size, style));
}

QPixmap cProjectGraphicsFactory::GetMeterScale(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    const sMeterRange range(style);
    const bool histogram = Begins(style, "HISTOGRAM") || Begins(style, "GREY_HISTOGRAM");
    const bool numbers = Has(style, "NUMERICAL_SCALE");
    const bool meterNumbers = BeginsWithAny(style, {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "GREY_METER",
                                                    "GREY_GR_METER", "GR_METER", "METER_STYLE_EDITOR_PAFL"});
    if (numbers && !histogram && !meterNumbers) {
        DebugErrTrace(TRACE_HERE,
                      "cProjectGraphicsFactory: trying to get a meter scale for an unrecognised/non meter-type widget! %s",
                      style.toLocal8Bit().constData());
        return QPixmap();
    }
    // An empty range has no levels to mark.
    if (!range.Usable())
        return Finish(image);

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const double margin = histogram ? 20 * s : 0;
    painter.setPen(QPen(QBrush(QColor(0, 0, 0, 100)), s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const bool pafl = Begins(style, "METER_STYLE_EDITOR_PAFL");
    struct sLine
    {
        int mdB;
        bool mDrawn;
        bool mFromLeftEdge;
        const char* mNumber;
    };
    const sLine lines[] = {
        {0, true, false, nullptr}, {10, true, false, "10"},   {-10, true, false, "10"}, {-20, true, false, "20"},
        {-30, pafl, false, nullptr}, {-40, true, false, "40"}, {-60, true, true, "60"},
    };
    for (const sLine& line : lines) {
        if (!line.mDrawn || !range.Inside(static_cast<float>(line.mdB)))
            continue;
        const double y = range.LineY(line.mdB * 256, h) + 0.5 * s;
        painter.drawLine(QPointF(line.mFromLeftEdge ? 0 : margin, y), QPointF(w - margin, y));
    }
    if (!numbers) {
        painter.end();
        return Finish(image);
    }

    const int n = static_cast<int>(std::round(16 * s));
    if (histogram) {
        for (int dB : {-10, -20}) {
            const QPixmap number = GetMeterScaleNumber(QSize(n, n), QString::number(-dB));
            const int y = static_cast<int>(std::trunc(h - (n / 2.0 + range.Height(dB * 256, h))));
            painter.drawPixmap(static_cast<int>(std::trunc(2 * s)), y, number);
            painter.drawPixmap(static_cast<int>(std::trunc(w - (n + 2 * s))), y, number);
        }
    } else if (w >= (Begins(style, "METER_STEREO_STYLE_DEFAULT") ? 5 : 7)) {
        const bool above = Begins(style, "GR_METER") || Begins(style, "GREY_GR_METER");
        const float x = w / 2.0f - n / 2.0f;
        for (const sLine& line : lines) {
            if (!line.mNumber || !line.mDrawn || !range.Inside(static_cast<float>(line.mdB)))
                continue;
            const double lineY = range.LineY(line.mdB * 256, h);
            const double y = above ? lineY - (n + s) : lineY + s;
            painter.drawPixmap(QPointF(x, y), GetMeterScaleNumber(QSize(n, n), QLatin1String(line.mNumber)));
        }
    }
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetStereoMeterScale(QSize size, QString style)
{
    if (!DrawableSize(size, style))
        return QPixmap();
    // A scale too wide to double is drawn at its own width.
    if (size.width() > kLargestSide / 2)
        return GetMeterScale(size, style);
    const QPixmap wide = GetMeterScale(QSize(2 * size.width(), size.height()), style);
    if (wide.isNull())
        return QPixmap();
    QImage image = NewCanvas(size, style);
    QPainter painter(&image);
    const int from = Has(style, " RIGHT ") ? size.width() : 0;
    painter.drawPixmap(QRect(QPoint(0, 0), size), wide, QRect(QPoint(from, 0), size));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetMeterScaleNumber(QSize size, QString text)
{
    QImage image = NewCanvas(size, text);
    if (image.isNull())
        return QPixmap();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.setPen(QColor(255, 255, 255, 120));
    painter.setFont(cFontManager::Instance()->mArial6Bold.mFont);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetSeparateMeterScale(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const sMeterRange range(style);
    if (!range.Usable())
        return Finish(image);
    const int w = size.width();
    const int h = size.height();
    const int o = static_cast<int>(std::trunc(10 * Scale()));
    QPainter painter(&image);
    // The white 6-point entry of the project's styles.
    painter.setFont(cProjectFontManager::Instance()->Style(15).mFont->mFont);
    painter.setPen(Qt::white);
    const int alignment = Has(style, "LEFT") ? Qt::AlignRight : Qt::AlignLeft;
    const struct
    {
        int mdB;
        const char* mText;
    } labels[] = {{10, "+10"}, {0, "0"}, {-10, "-10"}, {-20, "-20"}};
    for (const auto& label : labels) {
        const int y = h - range.Height(label.mdB * 256, h);
        painter.drawText(QRect(0, y - o / 2, w, o), alignment, QLatin1String(label.mText));
    }
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetThreeColourPixmap(QSize size, QColor first, QColor second, QColor third,
                                                      int thirdHeight, int secondEnd, int secondHeight, int firstHeight)
{
    // The blocks are laid from the top by their heights; where the second ends is implied.
    (void)secondEnd;
    QImage image = NewCanvas(size, QStringLiteral("three colour meter"));
    if (image.isNull())
        return QPixmap();
    image.fill(first);
    const int w = size.width();
    const int h = size.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const auto rows = [&](int top, int bottom, const QColor& colour) {
        if (bottom >= top)
            painter.fillRect(QRect(QPoint(0, top), QPoint(w - 1, bottom)), colour);
    };
    rows(0, thirdHeight - 1, third);
    rows(thirdHeight, thirdHeight + secondHeight - 1, second);
    rows(h - firstHeight, h - 1, first);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::GetThreeColourMeter(QSize size, QString style)
{
    if (!DrawableSize(size, style))
        return QPixmap();
    const bool inactive = Has(style, "INACTIVE");
    const QColor green = inactive ? QColor(0, 112, 0) : QColor(0, 255, 0);
    const QColor yellow = inactive ? QColor(111, 112, 0) : QColor(255, 255, 0);
    const QColor red = inactive ? QColor(112, 0, 0) : QColor(255, 0, 0);
    const sMeterRange range(style);
    const int h = size.height();
    const int redHeight = range.FromTop(kPlus14dB, h);
    const int yellowEnd = Begins(style, "SQUARE_THRESHOLD_FOCUSED_METER") ? 0 : kPlus3dB;
    const int greenHeight = h - range.FromTop(yellowEnd, h);
    return GetThreeColourPixmap(size, green, yellow, red, redHeight, h - greenHeight, h - greenHeight - redHeight,
                                greenHeight);
}

void cProjectGraphicsFactory::PaintMeterScaleNumberFromImage(QSize size, unsigned short level, QString path,
                                                             QPainter& painter)
{
    const QImage picture(path);
    if (picture.isNull())
        return;
    const int y = static_cast<UWORD>(size.height() - level) - picture.height() / 2;
    painter.drawImage(0, y, picture);
}
