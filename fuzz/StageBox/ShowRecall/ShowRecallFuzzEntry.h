#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cKVNetTestSystem;

// What one input does to a fresh busy status manager and show recall manager, record after
// record:
//   0, connection, method, length, payload: a message to the busy status manager
//   1, connection, method, length, payload: a message to the show recall manager
//   2, connection: that connection ends
//   3, count: count % 8 + 1 ticks
//   4, mode: editor mode on (bit 0), as the master (bit 1), or off
// The method byte gives parameter 0x1000 + byte % 12 (two past the last), or, for 0xFE and 0xFF,
// an unlink or a deleted object's notice. A record cut short ends the input.
struct sShowRecallFuzzOutcome
{
    bool mQueueDrained = true;
    // A pending recall is always an active one.
    bool mConsistent = true;
};

sShowRecallFuzzOutcome RunShowRecallFuzzInput(cKVNetTestSystem& system, const UBYTE* data, size_t size);
