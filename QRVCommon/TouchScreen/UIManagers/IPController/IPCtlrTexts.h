#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

// The texts the IP controller clients read from and write to a holder: NUL-terminated local 8-bit
// texts of at most 16 characters.

// Reads the terminated text at offset, keeping at most maximum characters, and moves offset past
// its terminator; false (nothing read) when no terminator lies inside the payload.
inline bool ReadPayloadText(const cKVNetMessage& message, int& offset, int maximum, QString& text)
{
    const UBYTE* payload = message.GetDataBufferPointer();
    const int length = int(message.GetLength());
    if (payload == nullptr || offset < 0)
        return false;
    int end = offset;
    while (end < length && payload[end] != 0)
        ++end;
    if (end >= length)
        return false;
    const int kept = std::min(end - offset, maximum);
    text = QString::fromLocal8Bit(reinterpret_cast<const char*>(payload + offset), kept);
    offset = end + 1;
    return true;
}

// The text as a terminated local 8-bit text carries it: cut at a NUL of its own, which would end
// it there on the way, and at maximum characters.
inline QByteArray TerminableLocalText(const QString& text, int maximum)
{
    QByteArray local = text.toLocal8Bit();
    const int nul = local.indexOf('\0');
    if (nul >= 0)
        local.truncate(nul);
    if (local.size() > maximum)
        local.truncate(maximum);
    return local;
}

// The text as the unit will show it: false when it is longer than maximum or holds a NUL, which
// would cut it short on the way.
inline bool LocalTextOfAtMost(const QString& text, int maximum, QByteArray& local)
{
    local = text.toLocal8Bit();
    return local.size() <= maximum && !local.contains('\0');
}
