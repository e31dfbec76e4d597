#pragma once

#include "KVNet/Core/FaderLookup.h"

// The gain law of the Brisk Limiter's input and output knobs: 127 positions spread unevenly over
// -80 .. +18 dB, coarse at the bottom and finer towards the top. Every instance views one shared
// table, filled before main runs, so instances may be made anywhere and in any order.
class cBriskLimiterLookup : public cNonLinearLookup
{
public:
    static constexpr UBYTE kLastIndex = 126;
    static constexpr int kEntries = kLastIndex + 1;

    cBriskLimiterLookup();

    // The shared table (gain words, gain in 1/256 dB + 32768), rising.
    static const UWORD* Table();
};
