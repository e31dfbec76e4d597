#pragma once

#include "KVNet/Core/KVTypes.h"

// Turns the FPGA's meter words into levels in 1/256 dB. The rack's table is not carried by the
// editor, which never reads meters from hardware; this lookup takes the 18-bit word as a linear
// amplitude with full scale (0x3FFFF) at 0 dB, rounded to the nearest 1/256 dB.
class cMeterLevelTodBConvertLookup
{
public:
    static constexpr ULONG kFullScale = 0x3FFFF;
    // The answer for silence, and for a word of 0.
    static constexpr SWORD kOff = -32767;

    // Bits above the 18th are ignored; the quietest word, 1, gives about -108 dB.
    static SWORD GetdBFromMeter(ULONG meter);
};
