#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the fuzzer's property check and the replay test.
struct sEventLogArchiveFuzzOutcome
{
    // The client took the archive whole and its extraction succeeded.
    bool mExtracted = false;
    // The archive file never grew past the client's bound, and a refused one was removed.
    bool mBounded = true;
    // Everything the extraction left lies in the folders of the surface and its settings screen
    // below the export folder, is a plain file or directory, and is no more than logs take.
    bool mContained = true;
};

// Input: the parts of a surface's event log archive, each a big-endian 32-bit count of bytes
// still to come, a big-endian 16-bit length and that many bytes (cut to what is left), delivered
// to a client that asked for an archive. An archive the client takes is extracted as the
// aggregator extracts the surface's, into an export base folder of a scratch folder, so that an
// entry escaping it is seen. Needs the registry on the calling thread and a Qt application.
sEventLogArchiveFuzzOutcome RunEventLogArchiveFuzzInput(const UBYTE* data, size_t size);
