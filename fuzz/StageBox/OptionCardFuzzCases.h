#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

class cStageBoxFuzzRack;

struct sOptionCardFuzzOutcome
{
    ULONG mMessagesPosted = 0;
    ULONG mDeviceAnswers = 0;
    // After every record each meter word read from a processing block is a 24-bit level, the
    // MADI Mk2 card routes no input from a link it cannot, and every card is in a step it has.
    bool mStateValid = true;
};

// Feeds one input of untrusted bytes to the rack's option cards and metering: the messages a
// peer sends their objects and the answers a device gives their drivers. A fresh set of cards
// (Vela, MADI, Linx, AES/XLR, Velox, MADI Mk2 and a built-in Velox port) and a metering driver
// is built for each input on the rack's messaging. Each record starts with a byte whose value modulo 4 picks its
// kind:
//   0 object message: an object byte, a 16-bit method (high byte first), a length byte, then
//     that many payload bytes, posted from the rack's remote object and delivered
//   1 device answer: a 16-bit length (high byte first, at most 4096) and that many bytes, the
//     device's next answer
//   2 driver step: an action byte: a manager tick, a Vela status read, a Linx bring-up, a Linx
//     or Vela MAC store (six more bytes), a Velox card bring-up or a metering tick
//   3 object ticks: the Vela status and the meters' publishing tick
// A field is cut short where the input ends.
sOptionCardFuzzOutcome RunOptionCardFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size);
