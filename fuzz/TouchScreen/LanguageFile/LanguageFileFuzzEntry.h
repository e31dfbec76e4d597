#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

struct sLanguageFileFuzzOutcome
{
    // The content named British English, the one language offered.
    bool mEnglish = false;
    // Only the bounded head of the file counted, and the locale read names itself again.
    bool mConsistent = true;
};

// An input is the whole content of the touch screen's "FirmwareLanguage.dat".
sLanguageFileFuzzOutcome RunLanguageFileFuzzInput(const UBYTE* data, size_t size);
