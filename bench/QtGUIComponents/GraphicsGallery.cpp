#include "bench/QtGUIComponents/GraphicsGallery.h"

#include "bench/QtGUIComponents/ControlLooksGallery.h"
#include "bench/QtGUIComponents/GallerySheet.h"

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>

namespace {

int LookIndex(const char* look)
{
    return cProjectGraphicsFactory::LookIndex(look);
}

int IconLookIndex()
{
    return LookIndex("GetIcon");
}

using tColumn = tGalleryColumn;

bool WriteSheet(const QDir& folder, const char* name, const QStringList& entries, QSize cell,
                const QList<tColumn>& columns)
{
    return WriteGallerySheet(folder, name, entries, cell, columns);
}

// Each button family in its states: the flat placeholder, then on and off, each up, pressed and
// disabled.
QList<tColumn> ButtonColumns(cProjectGraphicsFactory& factory, QSize size)
{
    cGraphicsFactory* front = cGraphicsFactory::Instance();
    QList<tColumn> columns = {
        [size](const QString& style) { return cProjectGraphicsFactory::DrawFlat(LookIndex("GetButtonPixmap"), size, style); }};
    for (const char* state : {"", " *OFF*"}) {
        for (const char* display : {"", " *DOWN*", " *DISABLED*"}) {
            columns << [front, size, state, display](const QString& style) {
                return front->GetButtonPixmap(size, style + state + display);
            };
        }
    }
    (void)factory;
    return columns;
}

bool WriteButtonSheets(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList buttons = {"GREEN_RECT_BUTTON", "GREEN_RECT_NO_BORDER_BUTTON", "GREEN_OVAL_BUTTON",
        "BLUE_RECT_BUTTON", "BLUE_OVAL_BUTTON", "RED_RECT_BUTTON", "RED_OVAL_BUTTON", "YELLOW_RECT_BUTTON",
        "GREY_OVAL_BUTTON", "EDITOR_RED_RECT_BUTTON", "EDITOR_BLUE_RECT_BUTTON", "EDITOR_GREEN_RECT_BUTTON",
        "EDITOR_GREEN_WHITE_RECT_BUTTON", "EDITOR_BLUE_WHITE_RECT_BUTTON", "EDITOR_RGB_RECT_BUTTON **3**",
        "EDITOR_RGB_RECT_BUTTON **5**", "EDITOR_GREEN_OVAL_BUTTON", "EDITOR_WHITE_OVAL_BUTTON", "EDITOR_RED_OVAL_BUTTON",
        "EDITOR_BLUE_OVAL_BUTTON", "EDITOR_ORANGE_OVAL_BUTTON", "EDITOR_GRAY_WHITE_OVAL_BUTTON",
        "EDITOR_WHITE_ROUND_BUTTON", "EDITOR_ORANGE_ROUND_BUTTON", "MOMENTARY_RED", "MOMENTARY_GREEN",
        "MOMENTARY_BLUE_OVAL", "MOMENTARY_YELLOW", "MOMENTARY_DEFAULT", "MOMENTARY_RED_ICON_DELETE_BUTTON",
        "MOMENTARY_DEFAULT_ICON_LOCK_BUTTON", "LATCHING_GREY_GREEN", "LATCHING_GREY_RED", "LATCHING_GREY_BLUE",
        "LATCHING_DEFAULT", "LATCHING_DEFAULT_BLACK", "LATCHING_ASSIGN_LED", "LATCHING_PRE_POST",
        "LATCHING_GREY_VIRTUAL_SOUND_CHECK", "LATCHING_GREY_VS_RECORD_SEND", "LATCHING_DEFAULT_YELLOW_OVAL"};
    const QStringList keys = {"TEXT_ENTRY_BUTTON", "TEXT_EDIT_BUTTON", "QUICK_NAME_BUTTON", "ROUND_ICON_DEFAULT_PLUS",
        "ROUND_ICON_DEFAULT_MINUS", "ROUND_ICON_YELLOW_WHITE_LOCK", "ROUND_ICON_RED_POWER",
        "ROUND_ICON_GREEN_WHITE_USER", "SYSTEM_STATUS_PANEL_BUTTON", "SYSTEM_STATUS_PANEL_BUTTON*ON*",
        "INDICATOR_ONLY"};
    const QStringList mainLR = {"MAIN_LR_GANGED_BUTTON", "MAIN_LR_INDIVIDUAL_BUTTON"};
    return WriteSheet(folder, "buttons-80x40", buttons, QSize(80, 40), ButtonColumns(factory, QSize(80, 40)))
        && WriteSheet(folder, "buttons-110x30", buttons, QSize(110, 30), ButtonColumns(factory, QSize(110, 30)))
        && WriteSheet(folder, "keys-80x40", keys, QSize(80, 40), ButtonColumns(factory, QSize(80, 40)))
        && WriteSheet(folder, "keys-110x30", keys, QSize(110, 30), ButtonColumns(factory, QSize(110, 30)))
        && WriteSheet(folder, "main-lr-buttons", mainLR, QSize(170, 110), ButtonColumns(factory, QSize(170, 110)));
}

bool WritePanelSheets(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList backgrounds = {"GREY_BLUE_BACKGROUND", "PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3", "PEQ_BAND_4",
        "SOUTH", "GREY_INNER_SUB_PANEL", "TEXT_ENTRY", "NORTH_WEST_MAIN", "NORTH_EAST_MAIN", "WEST_MAIN", "EAST_MAIN",
        "IO_SLIDEOUT", "CLOCK", "LIST_POPUP_PANEL", "STATUS_SLIDEOUT", "TRANSPARENT", "INSET", "DEFAULT",
        "AMM_SETUP", "AMM_INPUT_ASSIGN_INPUTS", "AMM_INPUT_ASSIGN_MAIN", "AMM_INPUT_ASSIGN_DROP_WIDGET",
        "AMM_CHANNEL_STRIP", "AMM_STRIP_NAME", "TAB_PANE_TRANSPARENT_BLUE_BORDER",
        "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", "DEFAULT_POPUP_TITLEBAR_PALE_BORDER",
        "DEFAULT_TABBAR_TOP_SILVER_BORDER", "DEFAULT_NO_BORDER", "DEFAULT|-BGCOLOUR:#2a3540--FGCOLOUR:#f7ad34-|",
        "DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|", "NO_SUCH_PANEL"};
    const QSize size(220, 120);
    const QList<tColumn> columns = {
        [size](const QString& style) { return cProjectGraphicsFactory::DrawFlat(LookIndex("GetPanel"), size, style); },
        [&factory, size](const QString& style) { return factory.GetPanel(size, style); },
        [&factory, size](const QString& style) { return factory.GetPanel(size, style + "_TITLE"); },
        [&factory, size](const QString& style) { return factory.GetPanel(size, style + "_TITLE_SIDE"); },
        [&factory, size](const QString& style) { return factory.GetPanel(size, style + "_TITLE_SILVER_BORDER_COMPRESSED"); },
    };
    const QStringList progress = {"PROGRESS_BAR_BACKGROUND", "PROGRESS_BAR", "PROGRESS_BAR_END"};
    const QList<tColumn> progressColumns = {
        [](const QString& style) { return cProjectGraphicsFactory::DrawFlat(LookIndex("GetCustomWidget"), QSize(220, 24), style); },
        [&factory](const QString& style) { return factory.GetCustomWidget(QSize(220, 24), style); },
    };
    return WriteSheet(folder, "panels-1", backgrounds.mid(0, 17), size, columns)
        && WriteSheet(folder, "panels-2", backgrounds.mid(17), size, columns)
        && WriteSheet(folder, "progress-bars", progress, QSize(220, 24), progressColumns);
}

bool WriteFaderSheet(const QDir& folder, cProjectGraphicsFactory& factory)
{
    const QStringList faders = {"FADER_STYLE_DEFAULT", "FADER_STYLE_EDITOR_FADER", "SIMPLE_OVERVIEW_FADER",
        "PLASTIC_ALIEN_FADER", "PLASTIC_ALIEN_OVERVIEW_FADER", "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER",
        "BACK_IN_BLACK_OVERVIEW_FADER", "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER",
        "MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER",
        "BAD_SCIENCE_FADER", "BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"};
    const QSize size(60, 220);
    const QSize knob(60, 36);
    // A whole fader: background, slot and the knob at a third of the travel.
    auto fader = [&factory, size, knob](const QString& style, const char* state, const char* knobState) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, factory.GetFaderBackground(size, style + " BACKGROUND"));
        painter.drawPixmap(0, 0, factory.GetFaderSlot(size, style + state));
        painter.drawPixmap(0, (size.height() - knob.height()) / 3, factory.GetFaderKnob(knob, style + knobState));
        painter.end();
        return QPixmap::fromImage(image);
    };
    const QList<tColumn> columns = {
        [size](const QString& style) { return cProjectGraphicsFactory::DrawFlat(LookIndex("GetFaderSlot"), size, style); },
        [fader](const QString& style) { return fader(style, " ACTIVE", " ACTIVE"); },
        [fader](const QString& style) { return fader(style, " ACTIVE", " ACTIVE HIGHLIGHTED"); },
        [fader](const QString& style) { return fader(style, " INACTIVE", " INACTIVE"); },
        [&factory, size](const QString& style) {
            return factory.GetFaderBackground(size, style + " SCALE **0.8** **36**");
        },
    };
    return WriteSheet(folder, "faders-1", faders.mid(0, 9), size, columns)
        && WriteSheet(folder, "faders-2", faders.mid(9), size, columns);
}

// A switch of each state count: every state's up, pressed and disabled image in a row.
bool WriteSwitchSheet(const QDir& folder)
{
    cSwitchImageFactory* switches = cSwitchImageFactory::Instance();
    const QStringList styles = {"TRANSPORT_SKIP_FORWARD_BUTTON", "LATCHING_GREY_GREEN", "RED_RECT_BUTTON",
        "EDITOR_BLUE_OVAL_BUTTON", "TEXT_ENTRY_BUTTON", "ROUND_ICON_RED_POWER", "SYSTEM_STATUS_PANEL_BUTTON",
        "TRANSPORT_PLAY_BUTTON", "TRANSPORT_SCRUB_FORWARD_BUTTON", "HELP_BUTTON", "KEYBOARD_BUTTON",
        "PULLOUT_MENU_NORTH_BUTTON", "PULLOUT_MENU_EAST_BUTTON", "SC_LF_EQ_TYPE_SWITCH", "SC_BP_EQ_TYPE_SWITCH",
        "LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SMALL_SWITCH"};
    const QSize size(90, 110);
    QList<tColumn> columns;
    for (int state = 0; state < 3; ++state) {
        for (int display = 0; display < cSwitchImages::kDisplayStates; ++display) {
            columns << [switches, size, state, display](const QString& style) {
                const cSwitchImages* images = switches->GetSwitchImages(QSize(80, 40), style);
                if (images == nullptr || state >= images->NumberOfStates())
                    return QPixmap();
                const QPixmap pixmap = display == 0   ? images->GetUpPixmap(static_cast<UBYTE>(state))
                                       : display == 1 ? images->GetDownPixmap(static_cast<UBYTE>(state))
                                                      : images->GetDisabledPixmap(static_cast<UBYTE>(state));
                return pixmap.scaled(pixmap.size().boundedTo(size), Qt::KeepAspectRatio);
            };
        }
    }
    return WriteSheet(folder, "switches", styles, size, columns);
}

} // namespace

bool WriteGraphicsGallery(const QString& folderPath)
{
    const QDir folder(folderPath);
    cProjectGraphicsFactory factory;
    const QSize iconSize(44, 44);
    const QStringList icons = {"POWER", "WHITE_LOCK", "WHITE_USER", "TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL",
        "TYPE_SWITCH_LF_LPASS", "TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS", "BELL",
        "LF_SHELF", "LPASS", "HF_SHELF", "HPASS", "HELP_EDIT_NEW", "HELP_EDIT_SAVE", "HELP_EDIT_RELOAD", "EDIT",
        "DOT_SCENE_SAFE", "DOT_FILTER", "DELETE_BUTTON", "YELLOW_LOCK_BUTTON", "LOCK_BUTTON", "FILTER_BUTTON",
        "EMBEDDED_RECALL_BUTTON", "RECALL_BUTTON", "PASTE_BUTTON", "LOCK_LIST", "TICK_LIST", "FILTER_LIST",
        "EMBEDDED_RECALL_LIST", "DELETE_LIST", "SWAP", "DELETE", "LOCK", "FILTER", "CROSSFADE", "EMBEDDED_RECALL",
        "STORE", "LAST_RECALLED", "RECALL", "SCENE", "TICK", "CROSS", "USER", "INFORMATION", "WARNING", "ERROR",
        "UPDATING", "IP_CONNECTING", "IP_CONNECTED", "IP_NOT_CONNECTED", "QUESTION", "LANGUAGES", "FACTORY", "USB",
        "SOCKET_IN", "SOCKET_OUT", "OPTIONS_INDICATOR_ICON", "COPY_INDICATOR_ICON", "PASTE_INDICATOR_ICON",
        "RESET_INDICATOR_ICON", "LISTEN_INDICATOR_ICON", "DROP_HERE", "BACKSPACE", "PLUS", "MINUS", "RETURN",
        "ORVEX_LOGO"};
    // Split in two sheets so each stays readable.
    const QStringList firstHalf = icons.mid(0, icons.size() / 2);
    const QStringList secondHalf = icons.mid(icons.size() / 2);
    const QList<std::function<QPixmap(const QString&)>> iconColumns = {
        [&](const QString& key) { return factory.GetIcon(iconSize, "ICON_" + key); },
        [&](const QString& key) { return cProjectGraphicsFactory::DrawFlat(IconLookIndex(), iconSize, key); },
        [&](const QString& key) {
            return cProjectUIUtility::CreateDownFromUp(factory.GetIcon(iconSize, "ICON_" + key), 0.95f);
        },
        [&](const QString& key) {
            return cProjectUIUtility::CreateDisabledFromUp(factory.GetIcon(iconSize, "ICON_" + key));
        },
    };
    return WriteSheet(folder, "icons-1", firstHalf, iconSize, iconColumns)
        && WriteSheet(folder, "icons-2", secondHalf, iconSize, iconColumns) && WriteButtonSheets(folder, factory)
        && WritePanelSheets(folder, factory) && WriteFaderSheet(folder, factory) && WriteSwitchSheet(folder)
        && WriteControlLooksGallery(folder, factory);
}
