#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ParametricEqType.h"

// The last band type the tables know; a type above it is drawn as a bell.
constexpr UBYTE kLastParametricEqType = PEQ_HIGH_SHELF_MINUS_9;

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
    return type == PEQ_BELL || type == PEQ_LOW_SHELF || type == PEQ_HIGH_SHELF ||
           type == PEQ_NOTCH;
}
