#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The forms of the scene safes that arrive from outside, picked by an input's first byte.
enum eSceneSafesFuzzForm : UBYTE {
    SSF_RACK_FILE = 0,
    SSF_SURFACE_FILE = 1,
    SSF_RACK_AREA_MESSAGE = 2,
    SSF_SURFACE_MESSAGE = 3,
    SSF_NUMBER_OF_FORMS = 4,
};

struct sSceneSafesFuzzOutcome
{
    eSceneSafesFuzzForm mForm = SSF_RACK_FILE;
    // The reader took the bytes.
    bool mAccepted = false;
    // What was taken writes and reads back the same (a file as today's version, of today's
    // length); what was refused left the flags as they were, unless only the end marker of a
    // file was wrong.
    bool mConsistent = true;
};

// Reads one input of untrusted bytes with the reader its first byte picks (modulo the number of
// forms). A file form is the stream that follows. A rack area message has the area (0 to 7, in
// the order the areas travel, modulo 8) and the offset of the area in the payload, then the
// payload; a surface message has the offset, then the payload. A rack filter that was read is
// also asked every configuration-aware question and fitted to another configuration, with the
// configuration it carried, however odd. Needs an event logger.
sSceneSafesFuzzOutcome RunSceneSafesFuzzInput(const UBYTE* data, size_t size);
