#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The forms of library data that arrive from outside, picked by an input's first byte.
enum eLibraryFuzzForm : UBYTE {
    LFF_FILE = 0,
    LFF_MESSAGES = 1,
    LFF_NUMBER_OF_FORMS = 2,
};

struct sLibraryFuzzOutcome
{
    eLibraryFuzzForm mForm = LFF_FILE;
    // Libraries read from the file, or messages sent.
    int mItems = 0;
    // A file: its libraries write and read back the same, a file that passes the writer's layout
    // check is what the writer makes of it, each library that fits a message reads back from it,
    // and the manager's read gives each key once, or refuses the file whole past a bound, within
    // a time that only a read growing faster than its text would miss. Messages: every list holds
    // unique keys of its own location, the factory file is as it was, and nothing was written
    // outside the manager's folders.
    bool mConsistent = true;
};

// Reads one input of untrusted bytes in the form its first byte picks (modulo the number of
// forms). The file form is a "Library.dat" that follows. The message form is records of a method
// byte (an index into the manager's methods), a big-endian 16-bit length and the payload, cut
// short where the input ends, sent to a fresh "Library File Manager" over a factory, a user and
// a drive file; the drive is present while the last drive message's first byte is odd. Needs an
// event logger and the registry on the calling thread.
sLibraryFuzzOutcome RunLibraryFileFuzzInput(const UBYTE* data, size_t size);
