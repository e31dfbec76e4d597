#pragma once

#include "KVNet/Core/KVTypes.h"

// The password transform: a login compares values, never passwords, so a profile keeps only the
// 32-bit value of its password. A password is taken as its first 16 characters, padded with
// blanks, so the empty password and 16 blanks are the same blank password.
class cEncryption
{
public:
    static constexpr int kPasswordLength = 16;

    // A fixed function of the padded password: the same on every unit and across versions,
    // because the values live in the profile files and travel between units.
    static ULONG EncryptPassword(const char* password);
};
