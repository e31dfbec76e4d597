#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <algorithm>

// Copies at most maximum characters of the text at the offset of the payload into text (which
// holds maximum + 1), stopping at its terminator or at the payload's end: what a unit or a link
// sends need not be terminated, or as long as it claims.
inline void CopyIPCtlrPayloadText(const cKVNetMessage& message, char* text, int maximum, int offset = 0)
{
    const UBYTE* payload = message.GetDataBufferPointer();
    const int available =
        payload != nullptr && offset >= 0 ? std::min<int>(int(message.GetLength()) - offset, maximum) : 0;
    int length = 0;
    while (length < available && payload[offset + length] != 0) {
        text[length] = char(payload[offset + length]);
        ++length;
    }
    text[length] = '\0';
}
