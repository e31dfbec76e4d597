#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cTFTSoftRotaryManager;

// A unified screen's soft rotary manager as the surface's rotaries, keys and page store and the
// east panel drive it. Needs the messaging run time (the registry) for its whole life; its links
// are not made (no object it names exists), so everything it passes on goes nowhere.
class cSoftRotaryFuzzUnit
{
public:
    cSoftRotaryFuzzUnit();
    ~cSoftRotaryFuzzUnit();

    cSoftRotaryFuzzUnit(const cSoftRotaryFuzzUnit&) = delete;
    cSoftRotaryFuzzUnit& operator=(const cSoftRotaryFuzzUnit&) = delete;

    cTFTSoftRotaryManager& Manager() { return *mManager; }

private:
    std::unique_ptr<cTFTSoftRotaryManager> mManager;
};

// Input: records of a kind byte and its operands.
// - Kind below 0xF0: a message to the manager, method 0x1000 + the next byte modulo 0x28, then a
//   length byte (modulo 8, cut to what is left) and the payload.
// - 0xF0: a ring colour from the east panel: a byte whose bit 7 picks the upper row and whose low
//   two bits the rotary (3 is no rotary), then the colour byte.
// - 0xF1: a page from the east panel, the next byte.
// - 0xF2 to 0xFF: the In and peak LEDs of a row turned off (bit 0 the row, bit 1 which).
// False when the manager's page or a ring's colour is not the last one given.
bool RunSoftRotaryFuzzInput(cSoftRotaryFuzzUnit& unit, const UBYTE* data, size_t size);
