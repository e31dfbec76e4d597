#pragma once

#include "KVNet/Core/KVTypes.h"

// The colour of a channel's scribble-strip display, carried as one byte and passed on
// unchanged to the strip LCDs and the user interface. The underlying type is fixed so that any
// byte received can be held, even one outside the eight colours.
enum eLCDBacklightColours : ULONG {
    LCD_BACKLIGHT_UNLIT = 0,
    LCD_BACKLIGHT_RED = 1,
    LCD_BACKLIGHT_GREEN = 2,
    LCD_BACKLIGHT_YELLOW = 3,
    LCD_BACKLIGHT_BLUE = 4,
    LCD_BACKLIGHT_PURPLE = 5,
    LCD_BACKLIGHT_LIGHT_BLUE = 6,
    LCD_BACKLIGHT_WHITE = 7,
};

constexpr ULONG NUMBER_OF_LCD_BACKLIGHT_COLOURS = 8;
