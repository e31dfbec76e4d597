#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace PaintStyle;

namespace {

enum eButtonPainter
{
    BUTTON_SIM,
    BUTTON_EDITOR,
    BUTTON_EDITOR_RGB,
    BUTTON_MOMENTARY,
    BUTTON_LATCHING,
    BUTTON_KEYBOARD_KEY,
    BUTTON_TEXT_EDIT,
    BUTTON_TEXT_BASED,
    BUTTON_ROUND_ICON,
    BUTTON_SYSTEM_PANEL,
    BUTTON_INDICATOR_ONLY,
    BUTTON_MAIN_LR_GANGED,
    BUTTON_MAIN_LR_INDIVIDUAL,
};

struct sButtonRow
{
    const char* mPrefixes[3];
    eButtonPainter mPainter;
    QRgb mFirst;  // the base colour of a sim button, the on colour of an editor button
    QRgb mSecond; // the off colour of an editor button, the bottom colour of a text button
};

// Tested in this order; the first row whose prefix begins the style paints it.
const sButtonRow kButtonRows[] = {
    {{"GREEN_RECT_BUTTON", "GREEN_RECT_NO_BORDER_BUTTON", "GREEN_OVAL_BUTTON"}, BUTTON_SIM, 0xFF00FF00, 0},
    {{"BLUE_RECT_BUTTON", "BLUE_OVAL_BUTTON", nullptr}, BUTTON_SIM, 0xFF0028FF, 0},
    {{"RED_RECT_BUTTON", "RED_OVAL_BUTTON", nullptr}, BUTTON_SIM, 0xFFFF0000, 0},
    {{"YELLOW_RECT_BUTTON", nullptr, nullptr}, BUTTON_SIM, 0xFFFFFF00, 0},
    {{"GREY_OVAL_BUTTON", nullptr, nullptr}, BUTTON_SIM, 0xFF808080, 0},
    {{"EDITOR_RED_RECT_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFFFF3649, 0xFF8B8B8B},
    {{"EDITOR_BLUE_RECT_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF00B4E5, 0xFF8B8B8B},
    {{"EDITOR_GREEN_RECT_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF58CE5E, 0xFF8B8B8B},
    {{"EDITOR_GREEN_WHITE_RECT_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF58CE5E, 0xFFD8D8D8},
    {{"EDITOR_BLUE_WHITE_RECT_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF03ACEE, 0xFFD8D8D8},
    {{"EDITOR_RGB_RECT_BUTTON", nullptr, nullptr}, BUTTON_EDITOR_RGB, 0, 0xFF8B8B8B},
    {{"EDITOR_GREEN_OVAL_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF11CBA0, 0xFF8B8B8B},
    {{"EDITOR_WHITE_OVAL_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFFEFEFEF, 0xFF8B8B8B},
    {{"EDITOR_RED_OVAL_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFFFF3649, 0xFF8B8B8B},
    {{"EDITOR_BLUE_OVAL_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF00B4E5, 0xFF8B8B8B},
    {{"EDITOR_ORANGE_OVAL_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFFF18F29, 0xFF8B8B8B},
    {{"EDITOR_GRAY_WHITE_OVAL_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFF8B8B8B, 0xFFEFEFEF},
    {{"EDITOR_WHITE_ROUND_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFFFCFCFC, 0xFF8B8B8B},
    {{"EDITOR_ORANGE_ROUND_BUTTON", nullptr, nullptr}, BUTTON_EDITOR, 0xFFF5C350, 0xFF8B8B8B},
    {{"MOMENTARY", nullptr, nullptr}, BUTTON_MOMENTARY, 0, 0},
    {{"LATCHING", nullptr, nullptr}, BUTTON_LATCHING, 0, 0},
    {{"TEXT_ENTRY_BUTTON", nullptr, nullptr}, BUTTON_KEYBOARD_KEY, 0, 0},
    {{"TEXT_EDIT_BUTTON", nullptr, nullptr}, BUTTON_TEXT_EDIT, 0, 0},
    {{"QUICK_NAME_BUTTON", nullptr, nullptr}, BUTTON_TEXT_BASED, 0, 0xFF9FFFFF},
    {{"ROUND_ICON", nullptr, nullptr}, BUTTON_ROUND_ICON, 0, 0},
    {{"SYSTEM_STATUS_PANEL_BUTTON", "SYSTEM_STATUS_PANEL_FIRST_BUTTON", nullptr}, BUTTON_SYSTEM_PANEL, 0, 0},
    {{"INDICATOR_ONLY", nullptr, nullptr}, BUTTON_INDICATOR_ONLY, 0, 0},
    {{"MAIN_LR_GANGED_BUTTON", nullptr, nullptr}, BUTTON_MAIN_LR_GANGED, 0, 0},
    {{"MAIN_LR_INDIVIDUAL_BUTTON", nullptr, nullptr}, BUTTON_MAIN_LR_INDIVIDUAL, 0, 0},
};

const sButtonRow* FindButtonRow(const QString& style)
{
    for (const sButtonRow& row : kButtonRows) {
        for (const char* prefix : row.mPrefixes) {
            if (prefix != nullptr && Begins(style, prefix))
                return &row;
        }
    }
    return nullptr;
}

const QRgb kEditorPalette[] = {0xFF8B8B8B, 0xFFFF3649, 0xFF58CE5E, 0xFFE6E619,
                               0xFF00B4E5, 0xFFFF00FF, 0xFF00FFFF, 0xFFEFEFEF};

const QColor kUnmatched(0xFF, 0x69, 0xB4);

// The momentary button's colour words, first found wins.
const sRingColours kMomentaryColours[] = {
    {"RED", 0xFF000000, 0xFFED1C24, 0xFF651214, 0xFFED1C24},
    {"GREEN", 0xFF000000, 0xFF00A781, 0xFF004335, 0xFF00A781},
    {"BLUE", 0xFF000000, 0xFF1C75BC, 0xFF0B2E4A, 0xFF1C75BC},
    {"YELLOW", 0xFF000000, 0xFFFFF200, 0xFF646100, 0xFFFFF200},
    {"DEFAULT", 0xFF000000, 0xFFBCBEC0, 0xFF525453, 0xFFBCBEC0},
};

struct sLatchingColours
{
    const char* mWord;
    QColor mUpCentre;
    QColor mDownCentre;
    QColor mUpRing;
    QColor mDownRing;
    bool mLitOuter; // the outer band takes the centre colour too
};

QColor Dimmed(QRgb colour)
{
    return cDrawingUtility::TransformColour(QColor(colour), 0, -20, -100, 0);
}

const sLatchingColours* LatchingColours(const QString& style, bool on)
{
    static const sLatchingColours sOn[] = {
        {"GREEN", QColor(0x004335), QColor(0x004335), QColor(0x00A781), QColor(0x00A781), false},
        {"RED", QColor(0x651214), QColor(0x651214), QColor(0xED1C24), QColor(0xED1C24), false},
        {"YELLOW", QColor(0x646100), QColor(0x646100), QColor(0xFFF200), QColor(0xFFF200), false},
        {"BLUE", QColor(0x0B2E4A), QColor(0x0B2E4A), QColor(0x1C75BC), QColor(0x1C75BC), false},
        {"BLACK", QColor(0, 0, 0), QColor(0, 0, 0), QColor(0x282828), QColor(0x282828), false},
        {"VIRTUAL_SOUND_CHECK", Dimmed(0xFFFF5A00), Dimmed(0xFFFF5A00), QColor(0xFF5A00), QColor(0xFF5A00), false},
        {"VS_RECORD_SEND", Dimmed(0xFF5D1EF7), Dimmed(0xFF5D1EF7), QColor(0x5D1EF7), QColor(0x5D1EF7), false},
        {"ASSIGN_LED", QColor(0x00FF00), QColor(0x00FF00), QColor(0x00FF00), QColor(0x00FF00), true},
        {"PRE_POST", Dimmed(0xFF1EF01E), Dimmed(0xFF1EF01E), QColor(0x1EF01E), QColor(0x1EF01E), false},
        {"DEFAULT", QColor(0xB9DFF9), QColor(0x006B94), QColor(0xB9DFF9), QColor(0xB9DFF9), false},
    };
    static const sLatchingColours sOff[] = {
        {"GREY", QColor(0x808080), QColor(0x505050), QColor(0xBEBEBE), QColor(0x808080), false},
        {"PRE_POST", Dimmed(0xFFB411CC), Dimmed(0xFFB411CC), QColor(0xB411CC), QColor(0xB411CC), false},
        {"ASSIGN_LED", QColor(0x323232), QColor(0x323232), QColor(0x323232), QColor(0x323232), true},
        {"DEFAULT", QColor(0x8AA7BA), QColor(0x5F7280), QColor(0xB9DFF9), QColor(0xB9DFF9), false},
    };
    if (on) {
        for (const sLatchingColours& colours : sOn) {
            if (Has(style, colours.mWord))
                return &colours;
        }
        return nullptr;
    }
    for (const sLatchingColours& colours : sOff) {
        if (Has(style, colours.mWord))
            return &colours;
    }
    return nullptr;
}

struct sRingBrushes
{
    QColor mOuter = QColor(0, 0, 0);
    QColor mRing = QColor(0xB9, 0xDF, 0xF9);
    QColor mCentre = kUnmatched;
};

// The three bands of the momentary and latching buttons: an outer band s wide, a ring 2s wide
// and the centre, as ellipses for "OVAL" styles and rounded rectangles otherwise.
void PaintRings(QImage& image, const QString& style, const sRingBrushes& brushes)
{
    const double s = Scale();
    const double w = image.width();
    const double h = image.height();
    const QRectF rects[3] = {QRectF(0, 0, w, h), QRectF(s, s, w - 2 * s, h - 2 * s),
                             QRectF(3 * s, 3 * s, w - 6 * s, h - 6 * s)};
    const double r0 = h / 4.0;
    const double radii[3] = {r0, std::max(0.0, r0 - s), std::max(0.0, r0 - 3 * s)};
    const QColor colours[3] = {brushes.mOuter, brushes.mRing, brushes.mCentre};
    const bool oval = Has(style, "OVAL");
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    for (int band = 0; band < 3; ++band) {
        if (rects[band].width() <= 0 || rects[band].height() <= 0)
            continue;
        QPainterPath path;
        if (oval)
            path.addEllipse(rects[band]);
        else
            path.addRoundedRect(rects[band], radii[band], radii[band], Qt::AbsoluteSize);
        painter.fillPath(path, colours[band]);
    }
}

// The outline of the sim and editor buttons: s/2 in from the edge, corners h/5 for "_RECT_".
bool ButtonOutline(QPainterPath& path, const QString& style, int width, int height, bool allowRound)
{
    const double s = Scale();
    const quint16 w = static_cast<quint16>(width);
    const quint16 h = static_cast<quint16>(height);
    const QRectF rect(s / 2, s / 2, w - s, h - s);
    if (Has(style, "_RECT_")) {
        const int radius = h / 5;
        path.addRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
        return true;
    }
    if (Has(style, "_OVAL_")) {
        path.addEllipse(rect);
        return true;
    }
    if (allowRound && Has(style, "_ROUND_")) {
        const int side = std::min<int>(w, h);
        path.addEllipse(QRectF(s / 2, s / 2, side - s, side - s));
        return true;
    }
    return false;
}

} // namespace

QPixmap cProjectGraphicsFactory::GetButtonPixmap(QSize size, QString style)
{
    if (!DrawableSize(size, style))
        return QPixmap();
    const sButtonRow* row = FindButtonRow(style);
    if (row == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled Switch Style: %s", style.toLocal8Bit().constData());
        return QPixmap();
    }
    switch (row->mPainter) {
    case BUTTON_SIM:
        return CreateSimStyleButtonPixmap(size, style, QColor(row->mFirst));
    case BUTTON_EDITOR:
        return CreateEditorStyleButtonPixmap(size, style, QColor(row->mFirst), QColor(row->mSecond));
    case BUTTON_EDITOR_RGB:
        return CreateEditorStyleRGBButtonPixmap(size, style, QColor(row->mSecond));
    case BUTTON_MOMENTARY:
        return CreateMomentaryButtonPixmap(size, style);
    case BUTTON_LATCHING:
        return CreateLatchingButtonPixmap(size, style);
    case BUTTON_KEYBOARD_KEY:
        return CreateKeyboardKeyPixmap(size, style);
    case BUTTON_TEXT_EDIT:
        return CreateTextEditBoxPixmap(size, style);
    case BUTTON_TEXT_BASED:
        return CreateTextBasedButtonPixmap(size, style, QColor(row->mSecond));
    case BUTTON_ROUND_ICON:
        return CreateRoundIconButtonPixmap(size, style);
    case BUTTON_SYSTEM_PANEL:
        return CreateSystemPanelButtonPixmap(size, style);
    case BUTTON_INDICATOR_ONLY: {
        // Only the indicator is drawn, by the widget: its button is the bare transparent canvas.
        const QImage image = NewCanvas(size, style);
        return image.isNull() ? QPixmap() : Finish(image);
    }
    case BUTTON_MAIN_LR_GANGED:
        return CreateMainLRGangedPixmap(size, style);
    case BUTTON_MAIN_LR_INDIVIDUAL:
        return CreateMainLRIndividualPixmap(size, style);
    }
    return QPixmap();
}

QPixmap cProjectGraphicsFactory::CreateSimStyleButtonPixmap(QSize size, QString style, QColor base)
{
    if (Has(style, "*DOWN*"))
        return cProjectUIUtility::CreateDownFromUp(CachedButton(size, Without(style, "*DOWN*")), 0.95f);
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, Without(style, "*DISABLED*")));

    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    const double s = Scale();
    const quint16 w = static_cast<quint16>(size.width());
    const quint16 h = static_cast<quint16>(size.height());
    QColor back;
    QLinearGradient main;
    if (!Has(style, "*OFF*")) {
        back = QColor(255, 255, 255, 190);
        main = QLinearGradient(0, 0, w, h);
        QColor first = base;
        first.setAlpha(255);
        main.setColorAt(0, first);
        main.setColorAt(1, base.darker(200));
    } else {
        back = QColor(0, 0, 0);
        main = QLinearGradient(w / 2, 0, w / 2, h);
        QColor dark = base.darker(450);
        dark.setAlpha(128);
        main.setColorAt(0, dark);
        main.setColorAt(1, dark.darker(500));
    }
    QPainterPath outline;
    if (!ButtonOutline(outline, style, w, h, false))
        return Finish(image);

    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1, QColor(255, 255, 255, 90));

    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outline, back);
    if (Has(style, "_NO_BORDER_"))
        painter.setPen(QPen(QBrush(main), 1.0));
    else
        painter.setPen(QPen(QColor(0, 0, 0), s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(main);
    painter.drawPath(outline);
    painter.fillPath(outline, gloss);
    painter.end();
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(QSize size, QString style, QColor on, QColor off)
{
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(CachedButton(size, Without(style, "*DISABLED*")));
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    // A pressed off button already shows the on colour.
    const QColor colour = (Has(style, "*OFF*") && !Has(style, "*DOWN*")) ? off : on;
    QPainterPath outline;
    if (ButtonOutline(outline, style, size.width(), size.height(), true)) {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillPath(outline, colour);
    }
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor off)
{
    bool isNumber = false;
    int index = style.section(QLatin1String("**"), 1, 1).toInt(&isNumber, 10);
    if (!isNumber) {
        index = 0;
    } else if (index < 0 || index > 7) {
        DebugErrTrace(TRACE_HERE, "Unhandled RGB colour in style '%s'", style.toLocal8Bit().constData());
        index = 0;
    }
    return CreateEditorStyleButtonPixmap(size, style, QColor(kEditorPalette[index]), off);
}

QPixmap cProjectGraphicsFactory::CreateMomentaryButtonPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    sRingBrushes brushes;
    const bool down = Has(style, "*DOWN*");
    if (Has(style, "*DISABLED*")) {
        brushes.mCentre = QColor(0x2F2E30);
        brushes.mRing = QColor(0x58595B);
    } else {
        brushes.mCentre = kUnmatched;
        brushes.mRing = kUnmatched;
        for (const sRingColours& colours : kMomentaryColours) {
            if (Has(style, colours.mWord)) {
                brushes.mCentre = QColor(down ? colours.mDownCentre : colours.mUpCentre);
                brushes.mRing = QColor(down ? colours.mDownRing : colours.mUpRing);
                break;
            }
        }
    }
    PaintRings(image, style, brushes);

    if (Has(style, "ICON")) {
        const QRectF area = cDrawingUtility::ShrunkRectF(QRectF(0, 0, size.width(), size.height()), 4.0);
        const int side = static_cast<int>(area.height());
        const int left = static_cast<int>(area.right() - side - 1);
        if (side > 0) {
            const QPixmap icon = CachedIcon(QSize(side, side), style);
            QPainter painter(&image);
            cDrawingUtility::SetHighQuality(painter);
            if (down) {
                painter.setOpacity(0.5);
                painter.drawPixmap(left, static_cast<int>(area.top()) + 1, icon);
            } else if (Has(style, "*DISABLED*")) {
                // The icon cuts its shape out of the button.
                painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
                painter.drawPixmap(left, static_cast<int>(area.top()), icon);
            } else {
                painter.drawPixmap(left, static_cast<int>(area.top()), icon);
            }
        }
    }
    return Finish(image);
}

QPixmap cProjectGraphicsFactory::CreateLatchingButtonPixmap(QSize size, QString style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    sRingBrushes brushes;
    bool matched = true;
    if (Has(style, "*DISABLED*")) {
        if (Has(style, "ASSIGN_LED"))
            brushes.mOuter = brushes.mRing = brushes.mCentre = QColor(0x58595B);
        else {
            brushes.mCentre = QColor(0x2F2E30);
            brushes.mRing = QColor(0x58595B);
        }
    } else if (const sLatchingColours* colours = LatchingColours(style, !Has(style, "*OFF*"))) {
        const bool down = Has(style, "*DOWN*");
        brushes.mCentre = down ? colours->mDownCentre : colours->mUpCentre;
        brushes.mRing = down ? colours->mDownRing : colours->mUpRing;
        if (colours->mLitOuter)
            brushes.mOuter = colours->mUpCentre;
    } else {
        matched = false;
    }
    PaintRings(image, style, brushes);
    if (!matched)
        DebugErrTrace(TRACE_HERE, "Unimplemented style: %s", style.toLocal8Bit().constData());
    return Finish(image);
}
