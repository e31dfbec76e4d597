#pragma once

#include "KVNet/Core/KVTypes.h"

// The band types of a parametric EQ band as the rack and the surface carry them.
enum eParametricEqType : UBYTE
{
    PEQ_TYPE_BELL = 0,
    PEQ_TYPE_LOW_SHELF = 1,
    PEQ_TYPE_HIGH_SHELF = 2,
    PEQ_TYPE_LOW_PASS = 3,
    PEQ_TYPE_HIGH_PASS = 4,
    PEQ_TYPE_NOTCH = 5,
    // The shelves of the side-chain filters, always at -9 dB.
    PEQ_TYPE_FIXED_LOW_SHELF = 6,
    PEQ_TYPE_FIXED_HIGH_SHELF = 7,
    PEQ_TYPE_LAST = PEQ_TYPE_FIXED_HIGH_SHELF,
};

// The slopes of the channel's high-pass filter.
enum eHighPassType : int
{
    HPF_12DB_BUTTERWORTH = 0,
    HPF_18DB_BUTTERWORTH = 1,
    HPF_24DB_BUTTERWORTH = 2,
    HPF_18DB_BESSEL = 3,
};

// Types 0, 1, 2 and 5 follow their gain; the filters and the fixed shelves do not.
inline bool DoesEQTypeUseGain(UBYTE type)
{
    return type == PEQ_TYPE_BELL || type == PEQ_TYPE_LOW_SHELF || type == PEQ_TYPE_HIGH_SHELF ||
           type == PEQ_TYPE_NOTCH;
}
