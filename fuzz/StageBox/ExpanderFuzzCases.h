#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sExpanderFuzzOutcome
{
    ULONG mReplies = 0;
    ULONG mMessagesPosted = 0;
    // After every record the link's pending queue and awaiting-reply list held at most 64.
    bool mQueuesBounded = true;
};

// Feeds one input of untrusted bytes to an expander link and its status objects: a link driver
// with its device manager and net object, and the link's status manager linked to it. Each record
// starts with a byte whose value modulo 4 picks its kind:
//   0 device reply: a length byte and that many bytes, handed to the device manager as a
//     completed read (after a header announcing them)
//   1 message: a method byte (0x00-0x3F are parameters 0x1000 + n, others store methods n & 0x1F),
//     a length byte and the payload, posted to the net object
//   2 status record: a position byte, a length byte and the payload, posted to the status manager
//   3 link work: a tick count byte; the device manager runs that many ticks and send steps
// A field is cut short where the input ends.
sExpanderFuzzOutcome RunExpanderFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
