#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What a live unit sends the editor's connection objects, chosen by an input's first byte.
enum eRemoteConnectionFuzzForm : UBYTE
{
    RCF_OPTION_CARD_REPORT = 0,
    RCF_USER_PROFILE = 1,
    RCF_MIXER_CONFIGURATION = 2,
    RCF_INPUT_CONFIGURATION = 3,
    RCF_NUMBER_OF_FORMS = 4
};

struct sRemoteConnectionFuzzOutcome
{
    eRemoteConnectionFuzzForm mForm = RCF_OPTION_CARD_REPORT;
    bool mAccepted = false;
    // A refused message changed nothing; an accepted one reads back as it was sent.
    bool mConsistent = true;
};

// The second byte is the parameter's index (the user of a profile), the rest the payload
// delivered to a fresh object. Needs the net object registry.
sRemoteConnectionFuzzOutcome RunRemoteConnectionFuzzInput(const UBYTE* data, size_t size);
