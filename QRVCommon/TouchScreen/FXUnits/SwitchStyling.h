#pragma once

#include <QString>

class cSwitchWidget;

// The common switch styling step: the styles whose names begin "MOMENTARY_GREEN",
// "MOMENTARY_RED", "MOMENTARY_YELLOW", "MOMENTARY_BLUE" or "MOMENTARY_DEFAULT" make a momentary
// switch, any other a latching one; the three label fonts (off, on, disabled) follow the style's
// colour.
void SetSwitchStyleAndFonts(cSwitchWidget* switchWidget, QString style);
