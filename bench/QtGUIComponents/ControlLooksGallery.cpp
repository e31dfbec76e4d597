#include "bench/QtGUIComponents/ControlLooksGallery.h"

#include "bench/QtGUIComponents/GallerySheet.h"

#include "QRVQtGUIComponents/FaderStyles.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {

QPixmap Flat(const char* look, QSize size, const QString& style)
{
    return cProjectGraphicsFactory::DrawFlat(cProjectGraphicsFactory::LookIndex(look), size, style);
}

QPixmap Compose(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return QPixmap::fromImage(image);
}

// −60 dB to +18 dB, lit to −10 dB, as a meter widget draws it: frame, the bar clipped to the
// level, then the scale.
const char* const kRange = "Min:**-15360** Max:**4608** ";
const int kMeterHeight = 234;

int LitTop(int height)
{
    // 78 dB over the height; −10 dB lies 28 dB below the top.
    return height * 28 / 78;
}

QPixmap MonoMeter(cProjectGraphicsFactory& factory, const QString& key, const char* state)
{
    const QSize size(22, kMeterHeight);
    const QString style = key + " Mono " + kRange + state;
    return Compose(size, [&](QPainter& painter) {
        painter.drawPixmap(0, 0, factory.GetMeterBorderedBackground(size, style));
        const int top = LitTop(size.height());
        painter.drawPixmap(QRect(0, top, size.width(), size.height() - top), factory.GetMeterGradient(size, style),
                           QRect(0, top, size.width(), size.height() - top));
        painter.drawPixmap(0, 0, factory.GetMeterScale(size, style));
    });
}

QPixmap StereoMeter(cProjectGraphicsFactory& factory, const QString& key, const char* state)
{
    const QSize half(12, kMeterHeight);
    return Compose(QSize(24, kMeterHeight), [&](QPainter& painter) {
        int x = 0;
        for (const char* side : {" LEFT ", " RIGHT "}) {
            const QString style = key + side + kRange + state;
            painter.drawPixmap(x, 0, factory.GetStereoMeterBorderedBackground(half, style));
            const int top = LitTop(half.height());
            painter.drawPixmap(QRect(x, top, half.width(), half.height() - top), factory.GetStereoMeterGradient(half, style),
                               QRect(0, top, half.width(), half.height() - top));
            painter.drawPixmap(x, 0, factory.GetStereoMeterScale(half, style));
            x += half.width();
        }
    });
}

bool WriteMeterSheets(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList keys = {"METER_STYLE_DEFAULT", "METER_STEREO_STYLE_DEFAULT", "DEFAULT_TINY_METER",
        "DEFAULT_TINY_STEREO_METER", "METER_STYLE_EDITOR_PAFL", "METER_STYLE_EDITOR_FADER_STRIP", "HISTOGRAM",
        "GREY_HISTOGRAM", "GR_METER", "TINY_GR_METER", "GREY_METER", "GREY_GR_METER", "TINY_GREY_GR_METER",
        "PEAK_HOLD_METER", "PEAK_HOLD_PEAK_BAND_METER", "EDITOR_FADER_GR_METER", "SQUARE_GREEN_METER",
        "SQUARE_RED_METER", "SQUARE_ORANGE_METER", "SQUARE_GREY_METER", "SQUARE_THREE_COLOUR_METER",
        "SQUARE_THRESHOLD_FOCUSED_METER"};
    const QSize cell(40, kMeterHeight);
    const QList<tGalleryColumn> columns = {
        [cell](const QString& key) { return Flat("GetScaledMeter", cell, key); },
        [&factory](const QString& key) { return MonoMeter(factory, key, "ACTIVE_NUMERICAL_SCALE"); },
        [&factory](const QString& key) { return MonoMeter(factory, key, "ACTIVE_LINE_SCALE"); },
        [&factory](const QString& key) { return MonoMeter(factory, key, "INACTIVE_NUMERICAL_SCALE"); },
        [&factory](const QString& key) { return StereoMeter(factory, key, "ACTIVE_NUMERICAL_SCALE"); },
        [&factory](const QString& key) { return StereoMeter(factory, key, "INACTIVE_NUMERICAL_SCALE"); },
        [&factory](const QString& key) {
            return factory.GetSeparateMeterScale(QSize(40, kMeterHeight), key + " LEFT " + kRange);
        },
    };
    return WriteGallerySheet(folder, "meters-1", keys.mid(0, 8), cell, columns)
        && WriteGallerySheet(folder, "meters-2", keys.mid(8, 8), cell, columns)
        && WriteGallerySheet(folder, "meters-3", keys.mid(16), cell, columns);
}

// Entries name a look and its style: "GetListboxSlider SLIDER Horizontal".
QPixmap ByLook(cProjectGraphicsFactory& factory, const QString& entry, QSize size)
{
    const QString look = entry.section(QLatin1Char(' '), 0, 0);
    const QString style = entry.section(QLatin1Char(' '), 1);
#define VANTOR_CALL_LOOK(name)        \
    if (look == QLatin1String(#name)) \
        return factory.name(size, style);
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_CALL_LOOK)
#undef VANTOR_CALL_LOOK
    return QPixmap();
}

QPixmap FlatByLook(const QString& entry, QSize size)
{
    return Flat(entry.section(QLatin1Char(' '), 0, 0).toLatin1().constData(), size, entry.section(QLatin1Char(' '), 1));
}

bool WriteTabAndListSheets(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList tabs = {"TAB_ACTIVE_MAIN", "TAB_INACTIVE_MAIN", "TAB_DISABLED_MAIN", "TAB_ACTIVE_FREE",
        "TAB_INACTIVE_FREE", "TAB_ACTIVE_AMM", "TAB_INACTIVE_AMM", "TAB_DISABLED_AMM", "TAB_ACTIVE_TOP_EDGE",
        "TAB_INACTIVE_BOTTOM_EDGE", "TAB_TITLE"};
    const QSize tab(110, 34);
    // A row of three tabs over the pane, as a tab bar shows them.
    const auto row = [&factory](const QString& style) {
        return Compose(QSize(240, 60), [&](QPainter& painter) {
            painter.drawPixmap(0, 26, factory.GetTabPane(QSize(240, 34), "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
            painter.drawPixmap(0, 0, factory.GetTabBackground(QSize(78, 30), style));
            painter.drawPixmap(80, 0, factory.GetTabBackground(QSize(78, 30), QString(style).replace("ACTIVE", "INACTIVE")));
            painter.drawPixmap(160, 0, factory.GetTabBackground(QSize(78, 30), QString(style).replace("ACTIVE", "DISABLED")));
        });
    };
    const QList<tGalleryColumn> tabColumns = {
        [tab](const QString& style) { return Flat("GetTabBackground", tab, style); },
        [&factory, tab](const QString& style) { return factory.GetTabBackground(tab, style); },
        row,
    };
    const QStringList items = {"LIST_ITEM", "LIST_ITEM_TOUCHED", "LIST_ITEM_SELECTED", "INACTIVE", "OVERWRITE", "NEXT",
        "SELECTED NEXT", "TFTACTIVE NEXT", "SELECTED NEXT SPECIAL", "TFTACTIVE SPECIAL", "LAST SELECTED",
        "SELECTED STORE"};
    const QSize item(160, 34);
    const QList<tGalleryColumn> itemColumns = {
        [item](const QString& style) { return Flat("GetListboxItemBackground", item, style); },
        [&factory, item](const QString& style) { return factory.GetListboxItemBackground(item, style); },
        [&factory, item](const QString& style) {
            return Compose(item, [&](QPainter& painter) {
                painter.drawPixmap(0, 0, factory.GetListboxItemBackground(item, style));
                painter.drawPixmap(0, 0, factory.GetListboxItemOverlay(item, "HIGHLIGHTED"));
            });
        },
    };
    const QStringList parts = {"GetListboxBackground LIST_BOX_BACKGROUND_DEFAULT",
        "GetListboxBackground LIST_BOX_BACKGROUND_TFTACTIVE", "GetListboxSlider SLIDER",
        "GetListboxSlider SLIDER Indicator", "GetListboxSlider SLIDER Horizontal", "GetListboxSliderGroove GROOVE",
        "GetListboxSliderGroove GROOVE Horizontal", "GetListboxItemOverlay GO OUTLINE", "GetListboxItemOverlay ACTIVE",
        "GetListboxItemOverlay GO ON TOUCH", "GetPageControlPip ON", "GetPageControlPip OFF",
        "GetListSelectionWidgetBase LIST_SELECTION", "GetListSelectionWidgetBase LIST_SELECTION*DISABLED",
        "GetListSelectionWidgetHandle LIST_SELECTION_HANDLE", "GetListSelectionWidgetHandle LIST_SELECTION_HANDLE*DISABLED"};
    const auto partSize = [](const QString& entry) {
        if (entry.contains("Pip"))
            return QSize(14, 14);
        if (entry.contains("Handle"))
            return QSize(40, 40);
        if (entry.contains("Horizontal"))
            return QSize(120, 20);
        if (entry.contains("Slider"))
            return QSize(20, 90);
        return QSize(160, 90);
    };
    const QList<tGalleryColumn> partColumns = {
        [&](const QString& entry) { return FlatByLook(entry, partSize(entry)); },
        [&](const QString& entry) { return ByLook(factory, entry, partSize(entry)); },
    };
    return WriteGallerySheet(folder, "tabs", tabs, QSize(240, 60), tabColumns)
        && WriteGallerySheet(folder, "list-items", items, item, itemColumns)
        && WriteGallerySheet(folder, "list-parts", parts, QSize(160, 90), partColumns);
}

bool WriteRotarySheet(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList colours = {"YELLOW", "RED", "BLUE", "GREEN", "MAGENTA", "CYAN", "WHITE", "GREY"};
    const QSize knob(50, 50);
    const QSize glow(70, 70);
    const auto rotary = [&factory](QSize size, const QString& style) {
        return Compose(size, [&](QPainter& painter) {
            painter.drawPixmap(0, 0, factory.GetRotary(size, style));
            const int margin = style.contains("GLOW") ? 10 : 0;
            const QSize dialSize(size.width() - 2 * margin, size.height() - 2 * margin);
            painter.translate(size.width() / 2.0, size.height() / 2.0);
            painter.rotate(-40);
            painter.translate(-dialSize.width() / 2.0, -dialSize.height() / 2.0);
            painter.drawPixmap(0, 0, factory.GetRotaryDial(dialSize, "DEFAULT"));
        });
    };
    QList<tGalleryColumn> columns = {[knob](const QString& colour) { return Flat("GetRotary", knob, colour + "*OFF*"); }};
    for (const char* state : {"*OFF*", "*ON*", "*DISABLED*"})
        columns << [rotary, knob, state](const QString& colour) { return rotary(knob, colour + state); };
    for (const char* state : {"*OFF*", "*ON*"})
        columns << [rotary, glow, state](const QString& colour) { return rotary(glow, "ROTARY*GLOW*" + colour + state); };
    columns << [rotary](const QString& colour) { return rotary(QSize(70, 46), colour + "*ON*"); };
    return WriteGallerySheet(folder, "rotaries", colours, glow, columns);
}

bool WriteCellSheet(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList cells = {"CELL", "CELL_VS", "CELL_VSRECORD", "CELL_INVALID", "CELL_INVALID_VS",
        "CELL_INVALID_VSRECORD", "CELL_STEREO", "CELL_STEREO_VS", "CELL_STEREO_VSRECORD", "CELL_STEREO_INVALID",
        "CELL_STEREO_INVALID_VS", "CELL_STEREO_INVALID_VSRECORD"};
    const QList<tGalleryColumn> cellColumns = {
        [](const QString& style) { return Flat("GetCell", QSize(60, 40), style); },
        [&factory](const QString& style) { return factory.GetCell(QSize(40, 30), style); },
        [&factory](const QString& style) { return factory.GetCell(QSize(60, 40), style); },
    };
    const QStringList smalls = {"GetCustomWidget EDITOR_ARROW_UP ", "GetCustomWidget EDITOR_ARROW_UP ENABLED",
        "GetCustomWidget EDITOR_ARROW_DOWN ", "GetCustomWidget EDITOR_ARROW_DOWN ENABLED",
        "GetCustomWidget LED GREEN*ON*", "GetCustomWidget LED GREEN*OFF*", "GetCustomWidget LED YELLOW*ON*",
        "GetCustomWidget LED RED*ON*", "GetCustomWidget LED RED*OFF*", "GetCustomWidget RADIO_BUTTON *ON*",
        "GetCustomWidget RADIO_BUTTON *OFF*", "GetCustomWidget GLOW_EFFECT ROTARY", "GetCustomWidget GLOW_EFFECT PAN",
        "GetUserControlMeter AMM_VALUE_WIDGET", "GetUserControlMeter AMM_VALUE_WIDGET WITH_SLIDER",
        "GetUserControlMeter AMM_VALUE_WIDGET WITH_SLIDER ON", "GetUserControlMeter AMM_VALUE_WIDGET WITH_SLIDER ON GLOW"};
    const auto smallSize = [](const QString& entry) {
        if (entry.contains("ARROW"))
            return QSize(24, 14);
        if (entry.contains("LED") || entry.contains("RADIO"))
            return QSize(20, 20);
        if (entry.contains("GLOW_EFFECT"))
            return QSize(120, 70);
        return QSize(100, 64);
    };
    const QList<tGalleryColumn> smallColumns = {
        [&](const QString& entry) { return FlatByLook(entry, smallSize(entry)); },
        [&](const QString& entry) { return ByLook(factory, entry, smallSize(entry)); },
    };
    return WriteGallerySheet(folder, "cells", cells, QSize(60, 40), cellColumns)
        && WriteGallerySheet(folder, "small-controls", smalls, QSize(120, 70), smallColumns);
}

bool WriteValueAndPanSheet(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList values = {"VALUE_ACTIVE", "VALUE_INACTIVE", "VALUE_DISABLED", "VALUE_ACTIVE_SLIDER_",
        "VALUE_INACTIVE_SLIDER_WIDTH", "VALUE_INACTIVE_SLIDER_PEQ_BAND_1", "VALUE_INACTIVE_SLIDER_PEQ_BAND_2",
        "VALUE_INACTIVE_SLIDER_PEQ_BAND_3", "VALUE_INACTIVE_SLIDER_PEQ_BAND_4", "VALUE_INACTIVE_HPF_BAND",
        "VALUE_INACTIVE_LPF_BAND", "VALUE_INACTIVE_GREEN", "VALUE_INACTIVE_RED", "VALUE_INACTIVE_YELLOW",
        "VALUE_DISABLED_SLIDER_"};
    const QSize value(80, 40);
    const QList<tGalleryColumn> valueColumns = {
        [value](const QString& style) { return Flat("GetValueWidgetBase", value, style); },
        [&factory, value](const QString& style) { return factory.GetValueWidgetBase(value, style); },
        [&factory](const QString& style) { return factory.GetValueWidgetBase(QSize(120, 56), style); },
    };
    const QStringList pans = {"PAN_ACTIVE", "PAN_INACTIVE", "PAN_DISABLED", "PAN_INACTIVE_AUX", "PAN_INACTIVE_MTX",
        "PAN_ACTIVE_AUX", "PAN_INACTIVE_YELLOW", "PAN_ACTIVE NO_LR", "PAN_INACTIVE NO_LR"};
    const QSize pan(100, 60);
    const QList<tGalleryColumn> panColumns = {
        [pan](const QString& style) { return Flat("GetPanWidgetBase", pan, style); },
        [&factory, pan](const QString& style) { return factory.GetPanWidgetBase(pan, style); },
        [&factory, pan](const QString& style) {
            return Compose(QSize(120, 70), [&](QPainter& painter) {
                painter.drawPixmap(0, 0, factory.CreateSelectionGlow(QSize(120, 70), "PAN"));
                painter.drawPixmap(10, 5, factory.GetPanWidgetBase(pan, style));
            });
        },
    };
    return WriteGallerySheet(folder, "value-bases", values, QSize(120, 56), valueColumns)
        && WriteGallerySheet(folder, "pan-bases", pans, QSize(120, 70), panColumns);
}

// A real fader with the skin, at rest, dragged and bypassed.
bool WriteFaderSkinSheet(const QDir& folder)
{
    const QStringList skins = {"FADER_STYLE_DEFAULT", "FADER_STYLE_EDITOR_FADER", "SIMPLE_OVERVIEW_FADER",
        "PLASTIC_ALIEN_FADER", "PLASTIC_ALIEN_OVERVIEW_FADER", "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER",
        "BACK_IN_BLACK_OVERVIEW_FADER", "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER",
        "MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER", "BAD_SCIENCE_FADER",
        "BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"};
    const QSize size(40, 200);
    enum eState
    {
        AT_REST,
        DRAGGED,
        BYPASSED,
        CONNECTED
    };
    const auto fader = [size](const QString& skin, eState state) {
        cFaderWidget widget({});
        widget.resize(size);
        // The dark of a strip behind it, as on the touch screen.
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(29, 29, 29));
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
        cFaderStyles::SetFaderStyle(&widget, skin);
        widget.UpdateToPos(0.6f);
        if (state == DRAGGED)
            widget.BeginGesture(QPoint(size.width() / 2, size.height() / 2));
        if (state == BYPASSED)
            widget.SetBypassed(true);
        if (state == CONNECTED)
            widget.DisplayAsConnectedToExternalControl();
        widget.UpdatePixmaps();
        return widget.grab();
    };
    QList<tGalleryColumn> columns = {[size](const QString& skin) { return Flat("GetFaderSlot", size, skin); }};
    for (eState state : {AT_REST, DRAGGED, BYPASSED, CONNECTED})
        columns << [fader, state](const QString& skin) { return fader(skin, state); };
    return WriteGallerySheet(folder, "fader-skins-1", skins.mid(0, 9), size, columns)
        && WriteGallerySheet(folder, "fader-skins-2", skins.mid(9), size, columns);
}

} // namespace

bool WriteControlLooksGallery(const QDir& folder, cProjectGraphicsFactory& factory)
{
    return WriteMeterSheets(folder, factory) && WriteTabAndListSheets(folder, factory) && WriteRotarySheet(folder, factory)
        && WriteCellSheet(folder, factory) && WriteValueAndPanSheet(folder, factory) && WriteFaderSkinSheet(folder);
}
