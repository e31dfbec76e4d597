#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/internal/PaintStyle.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QImage>
#include <QTransform>

#include <cmath>

using namespace PaintStyle;

namespace {

struct sStateCount
{
    const char* mStyle;
    UBYTE mStates;
};

// Exact names; the three families after them match by their beginning.
const sStateCount kStateCounts[] = {
    {"GREEN_RECT_BUTTON", 2}, {"BLUE_RECT_BUTTON", 2}, {"RED_RECT_BUTTON", 2}, {"YELLOW_RECT_BUTTON", 2},
    {"GREEN_OVAL_BUTTON", 2}, {"GREY_OVAL_BUTTON", 2}, {"BLUE_OVAL_BUTTON", 2}, {"RED_OVAL_BUTTON", 2},
    {"LF_EQ_TYPE_SWITCH", 3}, {"HF_EQ_TYPE_SWITCH", 3}, {"LF_EQ_TYPE_SMALL_SWITCH", 3},
    {"HF_EQ_TYPE_SMALL_SWITCH", 3},
    {"SC_LF_EQ_TYPE_SWITCH", 2}, {"SC_HF_EQ_TYPE_SWITCH", 2}, {"SC_BP_EQ_TYPE_SWITCH", 2},
    {"PULLOUT_MENU_NORTH_BUTTON", 2}, {"PULLOUT_MENU_SOUTH_BUTTON", 2}, {"PULLOUT_MENU_EAST_BUTTON", 2},
    {"PULLOUT_MENU_WEST_BUTTON", 2}, {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", 2}, {"OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", 2},
    {"OPAQUE_PULLOUT_MENU_EAST_BUTTON", 2}, {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", 2},
    {"HELP_BUTTON", 2}, {"KEYBOARD_BUTTON", 2}, {"GREEN_RECT_NO_BORDER_BUTTON", 2}, {"TEXT_ENTRY_BUTTON", 2},
    {"TEXT_EDIT_BUTTON", 2}, {"QUICK_NAME_BUTTON", 2},
    {"TRANSPORT_PLAY_BUTTON", 2}, {"TRANSPORT_PAUSE_BUTTON", 2}, {"TRANSPORT_STOP_BUTTON", 2},
    {"TRANSPORT_RECORD_BUTTON", 2},
    {"TRANSPORT_SKIP_FORWARD_BUTTON", 1}, {"TRANSPORT_SKIP_BACKWARD_BUTTON", 1},
    {"TRANSPORT_SCRUB_FORWARD_BUTTON", 2}, {"TRANSPORT_SCRUB_BACKWARD_BUTTON", 2}, {"MAIN_LR_GANGED_BUTTON", 2},
    {"MAIN_LR_INDIVIDUAL_BUTTON", 2},
};
const char* const kTwoStateFamilies[] = {"MOMENTARY", "LATCHING", "ROUND_ICON"};
const sStateCount kLaterStateCounts[] = {
    {"SYSTEM_STATUS_PANEL_BUTTON", 2}, {"SYSTEM_STATUS_PANEL_FIRST_BUTTON", 2}, {"INDICATOR_ONLY", 2},
    {"EDITOR_RED_RECT_BUTTON", 2}, {"EDITOR_BLUE_RECT_BUTTON", 2}, {"EDITOR_GREEN_RECT_BUTTON", 2},
    {"EDITOR_GREEN_WHITE_RECT_BUTTON", 2}, {"EDITOR_BLUE_WHITE_RECT_BUTTON", 2}, {"EDITOR_RGB_RECT_BUTTON", 2},
    {"EDITOR_GREEN_OVAL_BUTTON", 2}, {"EDITOR_WHITE_OVAL_BUTTON", 2}, {"EDITOR_RED_OVAL_BUTTON", 2},
    {"EDITOR_BLUE_OVAL_BUTTON", 2}, {"EDITOR_ORANGE_OVAL_BUTTON", 2}, {"EDITOR_GRAY_WHITE_OVAL_BUTTON", 2},
    {"EDITOR_WHITE_ROUND_BUTTON", 2}, {"EDITOR_ORANGE_ROUND_BUTTON", 2},
    {"TAB_STYLE_BUTTON", 2}, {"TAB_STYLE_ROUND_TR_BUTTON", 2},
};

const cSwitchImages::eDisplayState kDisplayStates[] = {cSwitchImages::DISPLAY_STATE_UP,
                                                       cSwitchImages::DISPLAY_STATE_DOWN,
                                                       cSwitchImages::DISPLAY_STATE_DISABLED};

int Scaled(double length)
{
    return static_cast<int>(std::lround(length * Scale()));
}

// A picture of the bundle; a missing one is a null picture, which the switch draws as nothing.
QPixmap Picture(const char* path)
{
    cProjectGraphicsFactory::RegisterResources();
    return QPixmap::fromImage(QImage(QString::fromLatin1(path)));
}

void SetAll(cSwitchImages* images, UBYTE state, const QPixmap& pixmap)
{
    if (state >= images->NumberOfStates())
        return;
    for (cSwitchImages::eDisplayState display : kDisplayStates)
        images->SetPixmap(state, display, pixmap);
}

void Set(cSwitchImages* images, UBYTE state, cSwitchImages::eDisplayState display, const QPixmap& pixmap)
{
    if (state < images->NumberOfStates())
        images->SetPixmap(state, display, pixmap);
}

void Derive(cSwitchImages* images, bool disabledToo)
{
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images, 0.98f);
    if (disabledToo)
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
}

void IconStates(cSwitchImages* images, QSize size, const char* const icons[3])
{
    const cGraphicsFactory::cHold front = cGraphicsFactory::Hold();
    for (UBYTE state = 0; state < 3; ++state)
        Set(images, state, cSwitchImages::DISPLAY_STATE_UP, front.Get()->GetIcon(size, QString::fromLatin1(icons[state])));
    Derive(images, true);
}

// The "up, down" and "disabled" pictures of a two-picture state.
void PictureState(cSwitchImages* images, UBYTE state, const char* upAndDown, const char* disabled)
{
    const QPixmap up = Picture(upAndDown);
    Set(images, state, cSwitchImages::DISPLAY_STATE_UP, up);
    Set(images, state, cSwitchImages::DISPLAY_STATE_DOWN, up);
    Set(images, state, cSwitchImages::DISPLAY_STATE_DISABLED, Picture(disabled));
}

// The two-state transport buttons: each state's picture, and its "_dis" picture when disabled.
struct sTransportButton
{
    const char* mStyle;
    const char* mOff;
    const char* mOffDisabled;
    const char* mOn;
    const char* mOnDisabled;
};
const sTransportButton kTransportButtons[] = {
    {"TRANSPORT_PLAY_BUTTON", ":/Icons/Play_pause.png", ":/Icons/Play_pause_dis.png", ":/Icons/Play_pause_on.png",
     ":/Icons/Play_pause_on_dis.png"},
    {"TRANSPORT_STOP_BUTTON", ":/Icons/Stop.png", ":/Icons/Stop_dis.png", ":/Icons/Stop_on.png",
     ":/Icons/Stop_on_dis.png"},
    {"TRANSPORT_RECORD_BUTTON", ":/Icons/REC.png", ":/Icons/REC_dis.png", ":/Icons/REC_on.png",
     ":/Icons/REC_on_dis.png"},
};

const sTransportButton* TransportButton(const QString& style)
{
    for (const auto& button : kTransportButtons) {
        if (Begins(style, button.mStyle))
            return &button;
    }
    return nullptr;
}

void TransportStates(cSwitchImages* images, const sTransportButton& button)
{
    PictureState(images, 0, button.mOff, button.mOffDisabled);
    PictureState(images, 1, button.mOn, button.mOnDisabled);
}

// The pressed scrub button shows its disabled picture.
void ScrubStates(cSwitchImages* images, const char* up0, const char* other0, const char* up1, const char* other1)
{
    Set(images, 0, cSwitchImages::DISPLAY_STATE_UP, Picture(up0));
    Set(images, 0, cSwitchImages::DISPLAY_STATE_DOWN, Picture(other0));
    Set(images, 0, cSwitchImages::DISPLAY_STATE_DISABLED, Picture(other0));
    Set(images, 1, cSwitchImages::DISPLAY_STATE_UP, Picture(up1));
    Set(images, 1, cSwitchImages::DISPLAY_STATE_DOWN, Picture(other1));
    Set(images, 1, cSwitchImages::DISPLAY_STATE_DISABLED, Picture(other1));
}

// The drag button turned towards the side the menu pulls out from.
struct sPulloutButton
{
    const char* mStyle;
    const char* mPicture;
    double mDegrees;
};
const sPulloutButton kPulloutButtons[] = {
    {"PULLOUT_MENU_NORTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", 180},
    {"PULLOUT_MENU_SOUTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", 0},
    {"PULLOUT_MENU_EAST_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", -90},
    {"PULLOUT_MENU_WEST_BUTTON", ":/Buttons/Form_Popup_Drag_Button.png", 90},
    {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", 180},
    {"OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", 0},
    {"OPAQUE_PULLOUT_MENU_EAST_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", -90},
    {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", ":/Buttons/Form_Popup_Drag_Button_Opaque.png", 90},
};

const sPulloutButton* PulloutButton(const QString& style)
{
    for (const auto& button : kPulloutButtons) {
        if (Begins(style, button.mStyle))
            return &button;
    }
    return nullptr;
}

void PulloutStates(cSwitchImages* images, const char* picture, double degrees)
{
    QTransform turn;
    turn.rotate(degrees);
    const QPixmap turned = Picture(picture).transformed(turn, Qt::FastTransformation);
    SetAll(images, 0, turned);
    SetAll(images, 1, turned);
}

// Every other style: button pixmaps asked with the state marker run on to the style.
void ButtonStates(cSwitchImages* images, QSize size, const QString& style)
{
    const cGraphicsFactory::cHold front = cGraphicsFactory::Hold();
    for (UBYTE state = 0; state < images->NumberOfStates(); ++state) {
        const QString marked = state == 0 ? style + QStringLiteral(" *OFF*")
                                          : style + QStringLiteral(" *State:%1*").arg(state);
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, front.Get()->GetButtonPixmap(size, marked));
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN,
                          front.Get()->GetButtonPixmap(size, marked + QStringLiteral("DOWN*")));
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED,
                          front.Get()->GetButtonPixmap(size, marked + QStringLiteral("DISABLED*")));
    }
}

} // namespace

UBYTE cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    for (const sStateCount& count : kStateCounts) {
        if (style == QLatin1String(count.mStyle))
            return count.mStates;
    }
    for (const char* family : kTwoStateFamilies) {
        if (Begins(style, family))
            return 2;
    }
    for (const sStateCount& count : kLaterStateCounts) {
        if (style == QLatin1String(count.mStyle))
            return count.mStates;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Style: %s", style.toLocal8Bit().constData());
    return 1;
}

cSwitchImages* cProjectSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    cSwitchImages* images = new cSwitchImages(GetDefaultNumberOfSwitchStates(style));
    static const char* const kLFIcons[3] = {"TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL", "TYPE_SWITCH_LF_LPASS"};
    static const char* const kHFIcons[3] = {"TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS"};
    static const char* const kLFSmallIcons[3] = {"LF_SHELF", "BELL", "LPASS"};
    static const char* const kHFSmallIcons[3] = {"HF_SHELF", "BELL", "HPASS"};
    const QSize typeSwitch(Scaled(46), Scaled(106));
    const QSize smallTypeSwitch(Scaled(28), Scaled(28));

    if (Begins(style, "LF_EQ_TYPE_SWITCH")) {
        IconStates(images, typeSwitch, kLFIcons);
    } else if (Begins(style, "HF_EQ_TYPE_SWITCH")) {
        IconStates(images, typeSwitch, kHFIcons);
    } else if (Begins(style, "LF_EQ_TYPE_SMALL_SWITCH")) {
        IconStates(images, smallTypeSwitch, kLFSmallIcons);
    } else if (Begins(style, "HF_EQ_TYPE_SMALL_SWITCH")) {
        IconStates(images, smallTypeSwitch, kHFSmallIcons);
    } else if (Begins(style, "SC_LF_EQ_TYPE_SWITCH")) {
        Set(images, 0, cSwitchImages::DISPLAY_STATE_UP, Picture(":/Switches/SC_EQ_LF_Type_Switch_State_0_Up.png"));
        Set(images, 1, cSwitchImages::DISPLAY_STATE_UP, Picture(":/Switches/SC_EQ_LF_Type_Switch_State_1_Up.png"));
        const QPixmap disabled = Picture(":/Switches/SC_EQ_LF_Type_Switch_Disabled.png");
        Set(images, 0, cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
        Set(images, 1, cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
        Derive(images, false);
    } else if (Begins(style, "SC_HF_EQ_TYPE_SWITCH")) {
        Set(images, 0, cSwitchImages::DISPLAY_STATE_UP, Picture(":/Switches/SC_EQ_HF_Type_Switch_State_0_Up.png"));
        Set(images, 1, cSwitchImages::DISPLAY_STATE_UP, Picture(":/Switches/SC_EQ_HF_Type_Switch_State_1_Up.png"));
        const QPixmap disabled = Picture(":/Switches/SC_EQ_HF_Type_Switch_Disabled.png");
        Set(images, 0, cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
        Set(images, 1, cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
        Derive(images, false);
    } else if (Begins(style, "SC_BP_EQ_TYPE_SWITCH")) {
        Set(images, 0, cSwitchImages::DISPLAY_STATE_UP, Picture(":/Switches/SC_EQ_Band_Pass_Switch_Disabled.png"));
        Set(images, 1, cSwitchImages::DISPLAY_STATE_UP, Picture(":/Switches/SC_EQ_Band_Pass_Switch.png"));
        Derive(images, true);
    } else if (const sPulloutButton* pullout = PulloutButton(style)) {
        PulloutStates(images, pullout->mPicture, pullout->mDegrees);
    } else if (Begins(style, "HELP_BUTTON")) {
        PictureState(images, 0, ":/Buttons/HelpButton_40x40_Up.png", ":/Buttons/HelpButton_40x40_Disabled.png");
        PictureState(images, 1, ":/Buttons/HelpButton_40x40_Down.png", ":/Buttons/HelpButton_40x40_Disabled.png");
    } else if (Begins(style, "KEYBOARD_BUTTON")) {
        PictureState(images, 0, ":/Buttons/KeyboardButton_40x40_Up.png",
                     ":/Buttons/KeyboardButton_40x40_Disabled.png");
        PictureState(images, 1, ":/Buttons/KeyboardButton_40x40_Down.png",
                     ":/Buttons/KeyboardButton_40x40_Disabled.png");
    } else if (const sTransportButton* transport = TransportButton(style)) {
        TransportStates(images, *transport);
    } else if (Begins(style, "TRANSPORT_SKIP_FORWARD_BUTTON")) {
        PictureState(images, 0, ":/Icons/Forward.png", ":/Icons/Forward_dis.png");
    } else if (Begins(style, "TRANSPORT_SKIP_BACKWARD_BUTTON")) {
        PictureState(images, 0, ":/Icons/Rewind.png", ":/Icons/Rewind_dis.png");
    } else if (Begins(style, "TRANSPORT_SCRUB_FORWARD_BUTTON")) {
        ScrubStates(images, ":/Icons/FF.png", ":/Icons/FF_dis.png", ":/Icons/FF_on.png", ":/Icons/FF_on_dis.png");
    } else if (Begins(style, "TRANSPORT_SCRUB_BACKWARD_BUTTON")) {
        ScrubStates(images, ":/Icons/REW.png", ":/Icons/REW_dis.png", ":/Icons/REW_on.png", ":/Icons/REW_on_dis.png");
    } else if (Begins(style, "TAB_STYLE_BUTTON") || Begins(style, "TAB_STYLE_ROUND_TR_BUTTON")) {
        const bool last = Begins(style, "TAB_STYLE_ROUND_TR_BUTTON");
        const cGraphicsFactory::cHold front = cGraphicsFactory::Hold();
        SetAll(images, 0, front.Get()->GetTabBackground(size, last ? QStringLiteral("DEFAULT_GLASS_TAB LAST_TAB INACTIVE")
                                                                   : QStringLiteral("DEFAULT_GLASS_TAB NORMAL_TAB INACTIVE")));
        SetAll(images, 1, front.Get()->GetTabBackground(size, last ? QStringLiteral("DEFAULT_GLASS_TAB LAST_TAB ACTIVE")
                                                                   : QStringLiteral("DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE")));
    } else if (Begins(style, "SYSTEM_STATUS_PANEL_BUTTON") || Begins(style, "SYSTEM_STATUS_PANEL_FIRST_BUTTON")) {
        const cGraphicsFactory::cHold front = cGraphicsFactory::Hold();
        SetAll(images, 0, front.Get()->GetButtonPixmap(size, style));
        SetAll(images, 1, front.Get()->GetButtonPixmap(size, style + QStringLiteral("*ON*")));
    } else {
        ButtonStates(images, size, style);
    }
    return images;
}
