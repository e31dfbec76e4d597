#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sRackHardwareFuzzOutcome
{
    // Requests posted to "DSP Diagnostic Manager" and hardware records run.
    ULONG mMessagesPosted = 0;
    ULONG mRecords = 0;
    // After every record no ring or buffer held more than it can (none was overwritten).
    bool mQueuesBounded = true;
};

// Feeds one input of untrusted bytes to the rack's hardware access paths: the requests a peer
// sends "DSP Diagnostic Manager", the answers a device gives the DSP chips, and the words the
// mixers and processing blocks write to the DSP cores and FPGA processors. Each record starts
// with a byte whose value modulo 4 picks its kind:
//   0 diagnostic request: a byte (even for a read 0x100, odd for a write 0x101), a length byte,
//     then that many payload bytes, sent from the rack's remote object and delivered
//   1 device answer: a length byte and that many bytes, the next answer of the device, then a
//     16-bit address (high byte first) read from X memory of a core on that device
//   2 DSP word: a memory byte, a 24-bit address and a 32-bit value (high bytes first), written
//     to a core with no device and read back
//   3 FPGA word: an operation byte, a 16-bit number and a 32-bit value, given to the delay unit,
//     an audio processor or the mixer on a device
// A field is cut short where the input ends.
sRackHardwareFuzzOutcome RunRackHardwareFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
