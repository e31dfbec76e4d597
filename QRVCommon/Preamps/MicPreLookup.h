#pragma once

#include "KVNet/Core/KVTypes.h"

// One step of an analogue preamp: the switch pattern that sets its gain and the digital trim
// that makes up what the switches cannot reach, in 1/256 dB.
struct sMicPreLookup
{
    UBYTE mCode;
    SWORD mTrim;
};

// Indexed by the gain in whole dB, 0 to 60.
constexpr int kMicPreLookupEntries = 61;
extern const sMicPreLookup MIC_PRE_LOOKUP[kMicPreLookupEntries];
extern const sMicPreLookup DELUXE_MIC_PRE_LOOKUP[kMicPreLookupEntries];

// The entry for a gain in 1/256 dB: a negative gain takes the 0 dB entry, anything past 60 dB
// the 60 dB entry.
int MicPreLookupIndex(SWORD gain);
