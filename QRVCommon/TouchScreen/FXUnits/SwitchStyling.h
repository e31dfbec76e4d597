#pragma once

#include <QString>

class cSwitchWidget;

// Gives a switch its style key and the three label fonts (off, on, disabled) of that style's
// family, in one step, right after the switch is made. The key decides, by its leading words:
// "MOMENTARY_GREEN", "MOMENTARY_RED", "MOMENTARY_YELLOW", "MOMENTARY_BLUE" and
// "MOMENTARY_DEFAULT" take their momentary label fonts and shift the label down while held;
// "LATCHING_GREY_GREEN", "LATCHING_GREY_RED", "LATCHING_GREY_YELLOW",
// "LATCHING_GREY_VIRTUAL_SOUND_CHECK" and "LATCHING_GREY_VS_RECORD_SEND" take the dark grey
// latching fonts; every other key the default latching fonts. Whether the switch is momentary
// is the switch's own reading of the key. A null switch is traced and left alone.
void SetSwitchStyleAndFonts(cSwitchWidget* switchWidget, QString style);
