#!/usr/bin/env python3
"""Writes the graphics style fuzzer's seed corpus: the styles the touch screen and the editor ask
the project painter for, each at a usual size, to the look that draws it, and a few switch sets."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
LOOKS = ["GetMeterBorderedBackground", "GetStereoMeterBorderedBackground", "GetMeterGradient",
         "GetStereoMeterGradient", "GetScaledMeter", "GetScaledStereoMeter", "GetSeparateMeterScale",
         "GetThreeColourMeter", "GetValueWidgetBase", "GetListSelectionWidgetBase", "GetListSelectionWidgetHandle",
         "GetPanWidgetBase", "GetFaderKnob", "GetFaderSlot", "GetFaderBackground", "GetTabBackground", "GetTabPane",
         "GetTabBar", "GetListboxBackground", "GetListboxSlider", "GetListboxSliderGroove", "GetListboxItemBackground",
         "GetListboxItemOverlay", "GetButtonPixmap", "GetPageControlBackground", "GetPageControlPip", "GetPanel",
         "GetRotary", "GetRotaryDial", "GetIcon", "GetCell", "GetCustomWidget", "GetUserControlMeter"]
SWITCHES = len(LOOKS)

SEEDS = [
    ("GetButtonPixmap", 110, 30, 1, "LATCHING_GREY_GREEN *OFF*DOWN*"),
    ("GetButtonPixmap", 80, 40, 1, "RED_OVAL_BUTTON *DOWN**DISABLED*"),
    ("GetButtonPixmap", 80, 40, 2, "GREEN_RECT_NO_BORDER_BUTTON *OFF*"),
    ("GetButtonPixmap", 80, 40, 1, "EDITOR_RGB_RECT_BUTTON **12**"),
    ("GetButtonPixmap", 80, 40, 1, "MOMENTARY_RED_ICON_DELETE_BUTTON *DISABLED*"),
    ("GetButtonPixmap", 60, 40, 0, "ROUND_ICON_RED_POWER*DOWN*"),
    ("GetButtonPixmap", 100, 40, 1, "TEXT_EDIT_BUTTON"),
    ("GetButtonPixmap", 100, 40, 1, "QUICK_NAME_BUTTON *OFF**DISABLED*"),
    ("GetButtonPixmap", 170, 110, 1, "MAIN_LR_INDIVIDUAL_BUTTON *OFF*"),
    ("GetButtonPixmap", 80, 40, 1, "SYSTEM_STATUS_PANEL_FIRST_BUTTON*ON*"),
    ("GetButtonPixmap", 3, 2, 1, "TEXT_ENTRY_BUTTON *OFF*"),
    ("GetPanel", 300, 200, 1, "NORTH_WEST_MAIN_TITLE"),
    ("GetPanel", 300, 200, 2, "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER_TITLE_SIDE_TWO_LINE"),
    ("GetPanel", 300, 200, 1, "DEFAULT_TABBAR_TOP_LEFT_RIGHT_BOTTOM|-BGCOLOUR:#123456--BGPATTERN:CONSTRUCTION_STRIPES-|"),
    ("GetPanel", 40, 4, 0, "AMM_INPUT_ASSIGN_INPUTS_NO_BORDER|-FGCOLOUR:#zz-|"),
    ("GetFaderKnob", 60, 36, 1, "FADER_STYLE_DEFAULT INACTIVE HIGHLIGHTED"),
    ("GetFaderKnob", 60, 36, 1, "FADER_STYLE_EDITOR_FADER KNOB"),
    ("GetFaderSlot", 60, 300, 2, "BAD_SCIENCE_FADER ACTIVE"),
    ("GetFaderSlot", 60, 300, 1, "BACK_IN_BLACK_FADER INACTIVE"),
    ("GetFaderBackground", 100, 400, 1, "FADER_STYLE_EDITOR_FADER SCALE **1.5** **40**"),
    ("GetCustomWidget", 200, 20, 1, "PROGRESS_BAR_END"),
    ("GetIcon", 44, 44, 1, "ICON_TICK_LIST"),
    (SWITCHES, 80, 40, 1, "LATCHING_GREY_GREEN"),
    (SWITCHES, 80, 40, 1, "LF_EQ_TYPE_SWITCH"),
    (SWITCHES, 80, 40, 2, "PULLOUT_MENU_EAST_BUTTON"),
    (SWITCHES, 80, 40, 1, "HELP_BUTTON_WITH_MORE"),
    ("GetScaledMeter", 20, 312, 1, "METER_STYLE_DEFAULT Mono Min:**-15360** Max:**4608** ACTIVE_NUMERICAL_SCALE"),
    ("GetScaledStereoMeter", 10, 312, 2, "METER_STEREO_STYLE_DEFAULT RIGHT Min:**-15360** Max:**4608** INACTIVE_NUMERICAL_SCALE"),
    ("GetScaledMeter", 20, 100, 1, "GR_METER Mono Min:**4608** Max:**-15360** ACTIVE_NUMERICAL_SCALE"),
    ("GetThreeColourMeter", 8, 60, 0, "SQUARE_THRESHOLD_FOCUSED_METER Min:**0** Max:**0** INACTIVE"),
    ("GetSeparateMeterScale", 30, 200, 1, "GREY_HISTOGRAM LEFT Min:**-99999999999** Max:**77777**"),
    ("GetStereoMeterBorderedBackground", 1, 1, 2, "HISTOGRAM RIGHT "),
    ("GetTabBackground", 100, 30, 1, "TAB_INACTIVE_AMM"),
    ("GetTabBackground", 100, 30, 2, "TAB_ACTIVE_FREE_MAIN"),
    ("GetListboxItemBackground", 160, 34, 1, "SELECTED NEXT SPECIAL"),
    ("GetListboxItemOverlay", 160, 34, 1, "GO OUTLINE"),
    ("GetListboxSlider", 40, 20, 2, "SLIDER Horizontal Indicator"),
    ("GetRotary", 70, 70, 1, "ROTARY*GLOW*SURFACE*GREY*ON*"),
    ("GetRotaryDial", 60, 40, 1, "ROTARY_DIAL*DEFAULT"),
    ("GetCell", 40, 30, 2, "CELL_STEREO_INVALID_VSRECORD"),
    ("GetCustomWidget", 20, 10, 1, "RADIO_BUTTON *OFF*"),
    ("GetCustomWidget", 120, 70, 1, "GLOW_EFFECT PAN"),
    ("GetUserControlMeter", 100, 64, 1, "AMM_VALUE_WIDGET WITH_SLIDER ON GLOW"),
    ("GetValueWidgetBase", 80, 40, 1, "VALUE_INACTIVE_SLIDER_WIDTH"),
    ("GetPanWidgetBase", 100, 60, 2, "PAN_INACTIVE_AUX NO_LR"),
    ("GetListSelectionWidgetHandle", 40, 40, 1, "LIST_SELECTION_HANDLE*DISABLED"),
]


def main():
    folder = os.path.join(HERE, "corpus")
    os.makedirs(folder, exist_ok=True)
    for number, (look, width, height, scale, style) in enumerate(SEEDS):
        operation = look if isinstance(look, int) else LOOKS.index(look)
        data = struct.pack("<BHHB", operation, width, height, scale) + style.encode("utf-8")
        with open(os.path.join(folder, "seed-%02d" % number), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
