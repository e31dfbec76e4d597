#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sGPIOUnitFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    // After every record the manager answered a get with a status record of version 1 whose
    // sixteen settings read back and fill it exactly.
    bool mStatusRecordWhole = true;
};

// Feeds one input of untrusted bytes to a rack GPIO unit manager built afresh for it on cleared
// storage, with the unit's switch and LED objects linked. Each record starts with a byte whose
// value modulo 4 picks its kind:
//   0 store message: a byte picking one of the store methods (set, get, set if not safed, scene
//     update, tracking changes), a 16-bit length and that many payload bytes
//   1 parameter message: a byte (0x1000 + its value modulo 37), a 16-bit length and the payload
//   2 ticks: a byte, the number of ticks less one in its low three bits
//   3 configuration change: a byte, the number of mono groups modulo one more than the
//     default's, and a byte whose low bit marks an input configuration change instead
// Every message comes from the rack's remote object and is delivered before the next. A field is
// cut short where the input ends.
sGPIOUnitFuzzOutcome RunGPIOUnitFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
