#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A card's MAC address as its EEPROM holds it: six bytes in card order, the reverse of the
// 48-bit value's bytes (the value's lowest byte is the card's last).
struct sCardMacAddress
{
    std::array<UBYTE, 6> mCardBytes = {};

    // From a 48-bit value whose lowest byte is b0: the card holds b5 first.
    static sCardMacAddress FromValue(uint64_t value)
    {
        sCardMacAddress address;
        for (int n = 0; n < 6; ++n)
            address.mCardBytes[std::size_t(5 - n)] = UBYTE(value >> (8 * n));
        return address;
    }
    // The 48-bit value with card byte 0 as its lowest byte.
    uint64_t ToValue() const
    {
        uint64_t value = 0;
        for (int n = 5; n >= 0; --n)
            value = value << 8 | mCardBytes[std::size_t(n)];
        return value;
    }
};
