#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Reads untrusted bytes as a help file (byte 0 picks the screen scale: 0.75, 1, 1.25 or 1.5; the
// rest is the file), then writes every record read and reads that back. True when every written
// line is one line of exactly six fields and every record comes back exactly as first read.
bool RunHelpFileFuzzInput(const UBYTE* data, size_t size);
