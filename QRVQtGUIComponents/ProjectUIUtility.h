#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

// The touch screen's utilities over the system's records.
class cProjectUIUtility
{
public:
    static constexpr int kMaximumPasswordLength = 16;

    // The password value a profile stores for the typed text: refused (0, "Password is too
    // long!") past 16 characters, else padded with blanks to 16 and transformed in the local
    // 8-bit encoding. The text itself goes nowhere.
    static ULONG EncryptPassword(const QString& password);
};
