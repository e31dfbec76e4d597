#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sExpanderIOFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    ULONG mDeviceReplies = 0;
    // After every record each digital pair object and the link agreed on the pair's SRC bypass and
    // sample rate, and every rate was one the link can code (0 to 3).
    bool mPairsMatchLink = true;
};

// Feeds one input of untrusted bytes to the I/O objects of an expander link as the rack builds
// them: a link driver with its device manager, 64 preamp objects, 32 digital input pairs and 32
// digital output pairs. Each record starts with a byte whose value modulo 4 picks its kind:
//   0 digital input, 1 digital output, 2 preamp: an object byte (modulo the object count), a
//     method byte (0x00-0x3F are parameters 0x1000 + n, others store methods n & 0x1F, 0x20-0x3F
//     the preamp's apply command 0x100), a length byte and the payload, posted to the object
//   3 device: a length byte and that many bytes, handed to the device manager as a completed
//     read; the preamps then hear of a device change, and the rack runs one action tick
// A field is cut short where the input ends.
sExpanderIOFuzzOutcome RunExpanderIOFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
