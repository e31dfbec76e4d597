#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sRackStartUpFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    ULONG mAnswers = 0;
    // Every preamp gain stayed a table entry's and every stored clock choice within its table.
    bool mValuesInRange = true;
};

// Feeds one input of untrusted bytes to the rack's start-up objects, built afresh for it on
// memory of their own: the 64 local mic preamps, "Audio Clock Source", "Word Clock Out",
// "Date Time Manager" and "Korvo PSU Status", and the device answers of the MAC address read,
// the PLL query and the clock read. Each record starts with a byte whose value modulo 7 picks
// its kind:
//   0 to 4 a message to a preamp (then an input byte), the clock source, the word clock output,
//     the date and time manager or the power supply monitor: a 16-bit method, a length byte and
//     that many payload bytes, sent from the rack's remote object and delivered
//   5 a device answer: a kind byte (MAC, PLL, clock) and a length byte, then that many bytes
//   6 a tick count byte: the preamps' mute sequences run that many ticks (1 to 32)
// A field is cut short where the input ends.
sRackStartUpFuzzOutcome RunRackStartUpFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
