#pragma once

#include "KVNet/Core/FaderLookup.h"

// The gain law of the Brisk Limiter's input and output knobs: 127 positions spread unevenly over
// -80 .. +18 dB, coarse at the bottom and finer towards the top. Every instance views one shared
// table, filled before main runs, so instances may be made anywhere and in any order.
class cBriskLimiterLookup : public cNonLinearLookup
{
public:
    // Over the shared table (gain words, gain in 1/256 dB + 32768, rising), highest index 126.
    cBriskLimiterLookup();
};
