#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// One position of a MIDI pattern: half a byte, or any half byte.
struct sMIDIMatchNibble
{
    UBYTE mValue = 0; // 0 to 15; 0 for a wildcard
    bool mWildcard = false;
};

// A pattern to register: for each byte its high nibble first, so n bytes give 2n nibbles.
struct sMIDIMatchByteListIdentifier
{
    int mIdentifier = 0; // the caller's key, unique among the registered patterns
    std::vector<sMIDIMatchNibble> mNibbles;
};
