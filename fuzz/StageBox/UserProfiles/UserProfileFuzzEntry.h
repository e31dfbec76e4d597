#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <cstddef>

// The forms a user profile reaches the rack in from outside, chosen by an input's first byte.
enum eUserProfileFuzzForm : UBYTE
{
    UPF_FILE = 0,
    UPF_MESSAGE = 1,
    UPF_NUMBER_OF_FORMS = 2
};

struct sUserProfileFuzzOutcome
{
    eUserProfileFuzzForm mForm = UPF_FILE;
    bool mAccepted = false;
    // A refused input left the record as it was (a file) or gave a new record (a message); an
    // accepted one reads back the same after it is written again, a file in its 56 lines.
    bool mConsistent = true;
};

// The rest of the input is a profile file, written into the scratch folder and read, or a
// profile message.
sUserProfileFuzzOutcome RunUserProfileFuzzInput(const QString& scratchFolder, const UBYTE* data, size_t size);
