#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sMeteringRepeaterFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    // After every record the repeater answered a get with its 7-byte ballistics record.
    bool mStoreRecordWhole = true;
};

// Feeds one input of untrusted bytes to a metering repeater built afresh for it, with a listener
// linked to one meter of every block. Each record starts with a byte whose value modulo 3 picks
// its kind:
//   0 raw block: a block byte (modulo 6) and a 16-bit length (high byte first) with that many
//     bytes, repeated to fill the block's size; with the kind byte's top bit set the block keeps
//     the length given instead, as a datagram of the wrong size would
//   1 message: a 16-bit method, a 16-bit length and that many payload bytes
//   2 new link: a 16-bit parameter (0x1000 + n modulo the repeater's parameters); the listener
//     links to it, synchronised
// Every message comes from the rack's remote object and is delivered before the next. A field is
// cut short where the input ends.
sMeteringRepeaterFuzzOutcome RunMeteringRepeaterFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
