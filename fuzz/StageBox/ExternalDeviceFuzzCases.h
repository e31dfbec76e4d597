#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sExternalDeviceFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    // After the input the registry's status record read back whole.
    bool mStatusReadable = true;
};

// Feeds one input of untrusted bytes to an external device registry built afresh for it on
// storage of its own, its worker side run on the calling thread. Each record starts with a byte
// whose value modulo 4 picks its kind:
//   0 a message to "External Device Manager": a 16-bit method (high byte first), a length byte and
//     that many payload bytes, from the rack's remote object
//   1 a message to a channel object: an entry byte (modulo 50), a parameter byte (0x1000 + n
//     modulo 72), a length byte and that many payload bytes
//   2 a receiver report: a kind byte, a name byte (one of eight node names), a category byte, a
//     channel byte and a 32-bit value
//   3 ticks: a byte, modulo 8 plus one
// A field is cut short where the input ends.
sExternalDeviceFuzzOutcome RunExternalDeviceFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
