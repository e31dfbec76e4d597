#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cKVNetMessage;

// The name field of the cue list messages: 21 bytes holding a NUL-terminated name of at most
// 20 characters. Names arrive from the network and become file names in the scenes folder, so
// only a plain name is taken.
class cCueListName
{
public:
    static constexpr int kFieldSize = 21;
    static constexpr int kMostCharacters = kFieldSize - 1;

    // The name in the field at offset; false, traced and name emptied, for a short field, no NUL
    // within the field, an empty name, a path separator, "..", or a control character.
    static bool Read(const cKVNetMessage& message, int offset, QString& name);
    static bool IsAcceptable(const QString& name);
    // Writes the name cut to 20 characters and padded with NULs to the 21 bytes.
    static void Write(cKVNetMessage& message, int offset, const QString& name);
};
