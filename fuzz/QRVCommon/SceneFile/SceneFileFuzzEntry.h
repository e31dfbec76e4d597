#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The forms of a scene file read from outside (a scene folder, a show's scenes for import),
// picked by an input's first byte.
enum eSceneFileFuzzForm : UBYTE {
    SFF_HEADER = 0,         // the scene version and header alone, as the header list reads them
    SFF_STAGEBOX_SCENE = 1, // a whole rack scene file
    SFF_SURFACE_SCENE = 2,  // a whole surface scene file
    SFF_NUMBER_OF_FORMS = 3,
};

struct sSceneFileFuzzOutcome
{
    eSceneFileFuzzForm mForm = SFF_HEADER;
    // The reader took the file (a damaged data section still counts: the scene is kept without
    // records).
    bool mAccepted = false;
    // A file that was taken reads back the same once written again; one that was refused left
    // an empty scene or header.
    bool mConsistent = true;
};

// Reads the bytes after the first as a scene file of the form the first byte picks (modulo the
// number of forms).
sSceneFileFuzzOutcome RunSceneFileFuzzInput(const UBYTE* data, size_t size);
