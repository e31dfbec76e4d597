#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sIdentityFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    ULONG mRecords = 0;
    // After every record the identity held a valid mixer configuration, a DSP version of at most
    // 12 characters and jumper flags of 0 or 1, and the audio core and scene manager had been
    // told only of configurations it holds.
    bool mStateValid = true;
};

// Feeds one input of untrusted bytes to a rack identity built afresh for it on storage of its
// own, with an audio core and a scene manager that only count what they are told. Each record
// starts with a byte whose value modulo 4 picks its kind:
//   0 message: a 16-bit method (high byte first), a length byte and that many payload bytes, sent
//     from the rack's remote object and delivered
//   1 stored record: an offset byte and a length byte, then that many bytes written over the
//     identity's stored blocks from that offset; the identity is then built again on the storage,
//     as after a restart
//   2 start-up on a device: a jumper byte (one flag a bit), a length byte and that many bytes of
//     the device's version text, a length byte and that many bytes the device answers with; the
//     rack's MAC address is read from that answer and the text becomes the identity's DSP version
//   3 new link: a parameter byte (0x1000 + n modulo 7); the remote object links to it, synchronised
// A field is cut short where the input ends.
sIdentityFuzzOutcome RunIdentityFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
