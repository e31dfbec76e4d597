#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The texts and bar lengths the strip displays show for parameter values. Each text function
// writes at most size bytes, terminator included; 8 bytes hold every text.
constexpr size_t STRIP_TEXT_SIZE = 8;

// A level as the fader shows it: "%5.1f" of the gain in dB, "-Inf " for off.
void StripFaderText(UWORD gain, char* text, size_t size);
// A level shown for a moment while it is being changed: the fader text in tenths of a dB cut
// toward zero, with the tenths just below 0 dB shown as 0.0.
void StripGainValueText(UWORD gain, char* text, size_t size);
// A pan of 0 (left) to 74 (right), 37 the centre.
void StripPanValueText(UWORD pan, char* text, size_t size);
// A frequency of the unit conversion: hundredths of kHz from 1 kHz, whole Hz from 100 Hz,
// tenths below.
void StripFrequencyValueText(UWORD frequency, char* text, size_t size);
void StripHertzText(double hertz, char* text, size_t size);

// How many of the 31 segments a value lights between the bounds; a level has its low four bits
// cleared first.
UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool levelType);
UBYTE StripLevelSegments(UWORD level);
UBYTE StripPanSegments(UWORD pan);
