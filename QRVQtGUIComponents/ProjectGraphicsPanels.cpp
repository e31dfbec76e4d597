#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

using namespace PaintStyle;

namespace {

struct sPanelColour
{
    const char* mKey;
    QRgb mColour;
    int mNamedFill; // 0 the colour, 1 the silver gradient, 2 the grey-blue gradient, 3 a darkened band
};

// Tested in this order by containment; the first key found gives the background.
const sPanelColour kBackgrounds[] = {
    {"GREY_BLUE_BACKGROUND", 0, 2},
    {"PEQ_BAND_1", qRgb(192, 70, 255), 3},
    {"PEQ_BAND_2", qRgb(50, 190, 190), 3},
    {"PEQ_BAND_3", qRgb(50, 100, 190), 3},
    {"PEQ_BAND_4", qRgb(250, 60, 60), 3},
    {"SOUTH", qRgba(0, 0, 0, 225), 0},
    {"GREY_INNER_SUB_PANEL", qRgb(80, 80, 80), 0},
    {"TEXT_ENTRY", qRgb(255, 255, 255), 0},
    {"NORTH_WEST_MAIN", qRgb(0, 0, 0), 0},
    {"NORTH_EAST_MAIN", qRgb(0, 0, 0), 0},
    {"WEST_MAIN", qRgb(82, 87, 92), 0},
    {"EAST_MAIN", qRgb(82, 87, 92), 0},
    {"IO_SLIDEOUT", qRgb(35, 31, 32), 0},
    {"CLOCK", 0, 1},
    {"LIST_POPUP_PANEL", qRgb(0, 0, 0), 0},
    {"STATUS_SLIDEOUT", qRgb(42, 57, 61), 0},
    {"TRANSPARENT", qRgba(0, 0, 0, 0), 0},
    {"INSET", qRgba(0, 0, 0, 0), 0},
    {"DEFAULT", qRgb(82, 87, 92), 0},
    {"AMM_SETUP", qRgb(60, 90, 100), 0},
    {"AMM_INPUT_ASSIGN_INPUTS", qRgb(20, 60, 70), 0},
    {"AMM_INPUT_ASSIGN_MAIN", qRgb(60, 90, 100), 0},
    {"AMM_INPUT_ASSIGN_DROP_WIDGET", qRgb(60, 90, 100), 0},
    {"AMM_CHANNEL_STRIP", qRgb(20, 60, 70), 0},
    {"AMM_STRIP_NAME", qRgb(60, 90, 100), 0},
};
// A background no key names shows in this pink, so that the missing style is seen on screen.
const QRgb kMissingBackground = qRgb(255, 105, 180);

const sPanelColour kBorders[] = {
    {"PALE_BORDER", qRgb(5, 151, 192), 0},
    {"INNER_SUB", qRgb(82, 87, 92), 0},
    {"SILVER_BORDER", 0, 1},
    {"BLUE_BORDER", qRgb(0, 173, 238), 0},
    {"TRANSPARENT", qRgba(0, 0, 0, 0), 0},
    {"AMM", qRgb(182, 214, 194), 0},
};

QBrush PanelBrush(const sPanelColour& entry, const QSizeF& size)
{
    switch (entry.mNamedFill) {
    case 1:
        return cProjectGradients::FS_SilverGradent().CreateBrush(size);
    case 2:
        return cProjectGradients::FS_Grey_Blue().CreateBrush(size);
    case 3:
        return QBrush(cDrawingUtility::TransformColour(QColor::fromRgba(entry.mColour), 0, 0, -60, 0));
    default:
        return QBrush(QColor::fromRgba(entry.mColour));
    }
}

QBrush FirstBrush(const sPanelColour* begin, const sPanelColour* end, const QString& style, const QSizeF& size,
                  const QBrush& otherwise)
{
    for (const sPanelColour* entry = begin; entry != end; ++entry) {
        if (Has(style, entry->mKey))
            return PanelBrush(*entry, size);
    }
    return otherwise;
}

// The custom entries between vertical bars, as the styled panel writes them; of each kind the
// last one given wins.
struct sCustomEntries
{
    QString mBackground;
    QString mBorder;
    QString mPattern;
};

sCustomEntries ReadCustomEntries(const QString& style)
{
    static const QRegularExpression sSection(QStringLiteral("\\|[\\S]*\\|"));
    static const QRegularExpression sEntries(QStringLiteral(
        "-BGCOLOUR:(?<bgcolour>#[\\S]*?)-|-FGCOLOUR:(?<fgcolour>#[\\S]*?)-|-BGPATTERN:(?<bgpattern>[\\S]*?)-"));
    sCustomEntries custom;
    const QRegularExpressionMatch section = sSection.match(style);
    if (!section.hasMatch())
        return custom;
    QRegularExpressionMatchIterator entries = sEntries.globalMatch(section.captured(0));
    while (entries.hasNext()) {
        const QRegularExpressionMatch entry = entries.next();
        const struct
        {
            const char* mGroup;
            QString* mValue;
        } groups[] = {{"bgcolour", &custom.mBackground}, {"fgcolour", &custom.mBorder}, {"bgpattern", &custom.mPattern}};
        for (const auto& group : groups) {
            const QString value = entry.captured(QLatin1String(group.mGroup));
            if (!value.isEmpty())
                *group.mValue = value;
        }
    }
    return custom;
}

QColor NamedColour(const QString& name)
{
    QColor colour;
    colour.setNamedColor(name);
    return colour;
}

// An integer rectangle (x1, y1, x2, y2) as the real rectangle it covers.
struct sEdges
{
    int x1;
    int y1;
    int x2;
    int y2;

    QRectF Real() const { return QRectF(x1, y1, x2 - x1 + 1, y2 - y1 + 1); }
    QRectF Inset(double d) const { return QRectF(x1 + d, y1 + d, (x2 - d) - (x1 + d) + 1, (y2 - d) - (y1 + d) + 1); }
};

enum eCorners
{
    CORNER_TL = 1,
    CORNER_TR = 2,
    CORNER_BR = 4,
    CORNER_BL = 8,
    CORNERS_ALL = 15,
};

QPainterPath MajorMinor(const QRectF& rect, double major, double minor, int corners)
{
    QPainterPath path;
    cDrawingUtility::DrawMajorMinorRoundedRect(path, rect, std::max(0.0, major), std::max(0.0, minor),
                                               (corners & CORNER_TL) != 0, (corners & CORNER_TR) != 0,
                                               (corners & CORNER_BR) != 0, (corners & CORNER_BL) != 0);
    return path;
}

double BorderThickness(const QString& style, double s)
{
    if (Has(style, "AMM_CHANNEL_STRIP"))
        return std::ceil(s);
    if (Has(style, "AMM_INPUT_ASSIGN_INPUTS"))
        return std::ceil(4 * s);
    if (Has(style, "AMM_INPUT_ASSIGN_MAIN"))
        return 0;
    if (Has(style, "AMM_INPUT_ASSIGN_DROP_WIDGET"))
        return std::ceil(4 * s);
    if (Has(style, "AMM_SETUP"))
        return std::ceil(2 * s);
    return std::ceil(s);
}

// The border shape B and the background shape G of a panel; R may be widened past the pixmap.
void PanelShapes(const QString& style, double s, double t, sEdges& r, QPainterPath& border, QPainterPath& background)
{
    const int widen = static_cast<int>(2 * s);
    const bool titled = Has(style, "TITLEBAR") || Has(style, "TAB_PANE");
    if (titled) {
        int corners = CORNER_TL | CORNER_TR;
        if (Has(style, "SIDE"))
            corners = CORNER_TL | CORNER_BL;
        else if (Has(style, "POPUP"))
            corners = CORNERS_ALL;
        border = MajorMinor(r.Real(), 3 * s, 10 * s, corners);
        background = MajorMinor(r.Inset(t), 3 * s - t, 10 * s - t, corners);
        return;
    }
    struct sScreenSide
    {
        const char* mKey;
        int mLeft, mTop, mRight;
        int mCorners;
    };
    static const sScreenSide kSides[] = {
        {"NORTH_WEST", -1, -1, 0, CORNER_BR},
        {"NORTH_EAST", 0, -1, 1, CORNER_BL},
        {"WEST", -1, 0, 0, CORNER_TR | CORNER_BR},
        {"EAST", 0, 0, 1, CORNER_TL | CORNER_BL},
    };
    for (const sScreenSide& side : kSides) {
        if (Has(style, side.mKey)) {
            r.x1 += side.mLeft * widen;
            r.y1 += side.mTop * widen;
            r.x2 += side.mRight * widen;
            border = MajorMinor(r.Real(), 0, 10 * s, side.mCorners);
            background = MajorMinor(r.Inset(widen), 0, 8 * s, side.mCorners);
            return;
        }
    }
    struct sShape
    {
        const char* mKey;
        bool mBorder;
        double mMajor, mMinor;       // of the border, times s
        double mInnerMajor, mInnerMinor; // of the background, times s
        bool mInset;
        int mCorners;
    };
    static const sShape kShapes[] = {
        {"PEQ_BAND", false, 0, 0, 0, 3, false, CORNER_TR | CORNER_BL},
        {"IO_SLIDEOUT", false, 0, 0, 3, 10, false, CORNER_TR | CORNER_BL},
        {"AMM_SETUP", true, 0, 6, 0, 4, true, CORNERS_ALL},
        {"AMM_INPUT_ASSIGN_INPUTS", true, 0, 6, 0, 2, true, CORNER_TL | CORNER_TR},
        {"AMM_INPUT_ASSIGN_MAIN", true, 0, 0, 0, 0, true, CORNERS_ALL},
        {"AMM_INPUT_ASSIGN_DROP_WIDGET", true, 0, 0, 0, 0, true, CORNERS_ALL},
        {"AMM_CHANNEL_STRIP", true, 0, 5, 0, 3, true, CORNERS_ALL},
    };
    for (const sShape& shape : kShapes) {
        if (Has(style, shape.mKey)) {
            if (shape.mBorder)
                border = MajorMinor(r.Real(), shape.mMajor * s, shape.mMinor * s, shape.mCorners);
            background = MajorMinor(shape.mInset ? r.Inset(t) : r.Real(), shape.mInnerMajor * s,
                                    shape.mInnerMinor * s, shape.mCorners);
            return;
        }
    }
    border.addRoundedRect(r.Real(), 3 * s, 3 * s, Qt::AbsoluteSize);
    const QRectF inner = r.Inset(t);
    if (inner.width() > 0 && inner.height() > 0)
        background.addRoundedRect(inner, 3 * s, 3 * s, Qt::AbsoluteSize);
}

} // namespace

QPixmap cProjectGraphicsFactory::GetPanel(QSize size, QString style)
{
    const QPixmap background = CreatePanelBackground(size, style);
    if (background.isNull() || !Has(style, "TITLE"))
        return background;
    const QPixmap title = CreatePanelTitleBar(size, style);
    QImage image = background.toImage();
    QPainter painter(&image);
    painter.drawPixmap(0, 0, title);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreatePanelBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const QSizeF whole(size);
    QBrush background = FirstBrush(std::begin(kBackgrounds), std::end(kBackgrounds), style, whole,
                                   QBrush(QColor::fromRgba(kMissingBackground)));
    QBrush border = FirstBrush(std::begin(kBorders), std::end(kBorders), style, whole,
                               cProjectGradients::FS_SilverGradent().CreateBrush(whole));

    QImage pattern;
    const sCustomEntries custom = ReadCustomEntries(style);
    if (!custom.mBackground.isEmpty())
        background = QBrush(NamedColour(custom.mBackground));
    if (!custom.mBorder.isEmpty())
        border = QBrush(NamedColour(custom.mBorder));
    if (custom.mPattern == QLatin1String("CONSTRUCTION_STRIPES"))
        pattern = cImageManager::Instance()->TextureImages().mRedConstructionLines;

    sEdges r{0, 0, size.width() - 1, size.height() - 1};
    if (Has(style, "TABBAR")) {
        const int room = static_cast<int>(32 * s);
        if (Has(style, "TOP"))
            r.y1 += room;
        if (Has(style, "LEFT"))
            r.x1 += room;
        if (Has(style, "RIGHT"))
            r.x2 += room;
        if (Has(style, "BOTTOM"))
            r.y2 += room;
    }
    const double t = BorderThickness(style, s);
    QPainterPath borderShape;
    QPainterPath backgroundShape;
    PanelShapes(style, s, t, r, borderShape, backgroundShape);

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (!Has(style, "NO_BORDER")) {
        painter.fillPath(borderShape, border);
        // The background replaces what lies under it, so a transparent one leaves a hole.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillPath(backgroundShape, background);
    } else {
        painter.fillRect(r.Real(), background);
    }
    if (!pattern.isNull())
        painter.drawImage(0, 0, pattern);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreatePanelTitleBar(QSize size, QString style)
{
    const double s = Scale();
    double thickness = 36 * s;
    if (Has(style, "COMPRESSED"))
        thickness = 32 * s;
    else if (Has(style, "TWO_LINE"))
        thickness = 50 * s;
    const bool side = Has(style, "SIDE");
    const QSize barSize = side ? QSize(static_cast<int>(thickness), size.height())
                               : QSize(size.width(), static_cast<int>(thickness));
    QImage image = NewCanvas(barSize, style);
    if (image.isNull())
        return QPixmap();
    const QSizeF whole(size);
    const QBrush inner = Has(style, "GREY_BLUE_BACKGROUND") ? cProjectGradients::FS_Grey_Blue().CreateBrush(whole)
                                                            : QBrush(Qt::transparent);
    QBrush outer = Has(style, "SILVER_BORDER") ? cProjectGradients::FS_SilverGradent().CreateBrush(whole)
                                               : QBrush(QColor(5, 151, 192));
    const QString border = ReadCustomEntries(style).mBorder;
    if (!border.isEmpty())
        outer = QBrush(NamedColour(border));
    const int corners = side ? (CORNER_TL | CORNER_BL) : (CORNER_TL | CORNER_TR);
    const double c = std::ceil(s);
    const double w = barSize.width();
    const double h = barSize.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(MajorMinor(QRectF(0, 0, w, h), 3 * s, 10 * s, corners), outer);
    painter.fillPath(MajorMinor(QRectF(c, c, w - 2 * c, h - 2 * c), 2 * s, 9 * s, corners), inner);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateProgressBarBackground(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    image.fill(QColor(29, 29, 29));
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateProgressBar(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillRect(QRectF(2, 2, size.width() - 4, size.height() - 4), QColor(209, 211, 212));
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateProgressBarEnd(QSize size, QString style)
{
    const QImage image = NewCanvas(QSize(size.height(), size.height()), style);
    return image.isNull() ? QPixmap() : Finish(image);
}
