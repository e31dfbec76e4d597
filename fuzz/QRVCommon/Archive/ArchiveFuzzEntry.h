#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What extracting one input did, for the fuzzer's property check and the replay test.
struct sArchiveFuzzOutcome
{
    // Extract reported success.
    bool mExtracted = false;
    // Plain files and directories written under the output folder.
    int mWritten = 0;
    // Everything the extraction left lies under the output folder and is a plain file or
    // directory: nothing beside or above it, no link, device or FIFO anywhere in the scratch.
    bool mContained = true;
};

// Writes the bytes as an archive file into a scratch folder of its own and extracts it into an
// output folder two levels below, so that a name climbing out of the output folder still lands
// inside the scratch, where it is seen. The scratch is removed before returning.
sArchiveFuzzOutcome RunArchiveFuzzInput(const UBYTE* data, size_t size);
