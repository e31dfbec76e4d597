#pragma once

#include "KVNet/Core/KVTypes.h"

// The graphs' gains in dB as their drivers carry them: the 16-bit gain word of the unit
// conversions, in 1/256 dB. A value that is not a number, or one past the word's range, sends
// the nearest end instead of an undefined conversion.
float GainWordToDB(UWORD word);
UWORD DBToGainWord(float dB);
