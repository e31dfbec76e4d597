#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <algorithm>

// Copies at most maximum characters of the text at the start of the payload into text (which
// holds maximum + 1), stopping at its terminator or at the payload's end: what a unit or a link
// sends need not be terminated, or as long as it claims.
inline void CopyIPCtlrPayloadText(const cKVNetMessage& message, char* text, int maximum)
{
    const UBYTE* payload = message.GetDataBufferPointer();
    const int available = payload != nullptr ? std::min<int>(message.GetLength(), maximum) : 0;
    int length = 0;
    while (length < available && payload[length] != 0) {
        text[length] = char(payload[length]);
        ++length;
    }
    text[length] = '\0';
}
