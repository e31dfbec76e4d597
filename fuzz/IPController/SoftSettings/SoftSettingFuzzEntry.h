#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the replay test.
struct sSoftSettingFuzzOutcome
{
    // Settings read from the input as a message, by all three factories.
    int mSettingsRead = 0;
    // Every setting read packed to exactly GetSizeofData() bytes and read back from both its
    // forms: equal, but for the message form of a setting read from a slot, which reads back whole.
    bool mFormsAgree = true;
};

// The input is a message of soft settings back to back, read at a running offset by the rack's
// controller factory, the surface's and the surface's controller factory until one refuses; its
// first 35 bytes are also a stored slot. Needs no messaging system.
sSoftSettingFuzzOutcome RunSoftSettingFuzzInput(const UBYTE* data, size_t size);
