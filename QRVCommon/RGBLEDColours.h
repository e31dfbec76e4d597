#pragma once

#include "KVNet/Core/KVTypes.h"

// The colour of an RGB LED: a soft key, a rotary ring, a remote controller's key. Held as 32 bits
// so that any byte received can be kept; one byte in messages and stored settings.
enum eRGBLEDColours : ULONG {
    RGB_LED_OFF = 0,
    RGB_LED_RED = 1,
    RGB_LED_GREEN = 2,
    RGB_LED_YELLOW = 3,
    RGB_LED_BLUE = 4,
    RGB_LED_MAGENTA = 5,
    RGB_LED_CYAN = 6,
    RGB_LED_WHITE = 7,
};

constexpr ULONG NUMBER_OF_RGB_LED_COLOURS = 8;
