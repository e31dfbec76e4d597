#pragma once

#include "KVNet/Core/KVTypes.h"

// The type of one parametric EQ band, one byte wherever it travels: the rack's EQ records, the
// channel selector's report of the selected channel's low and high bands, the touch screen's
// curves.
enum eParametricEqType : UBYTE {
    PEQ_BELL = 0,
    PEQ_LOW_SHELF = 1,
    PEQ_HIGH_SHELF = 2,
    PEQ_LOW_PASS = 3,
    PEQ_HIGH_PASS = 4,
    PEQ_NOTCH = 5,
    PEQ_LOW_SHELF_MINUS_9 = 6,
    PEQ_HIGH_SHELF_MINUS_9 = 7,
};
