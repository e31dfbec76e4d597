#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Reads the bytes as one line of an event log file (up to its first line end), writes the event
// read back as a line and reads that again: true when both readings give the same event, so a
// line the logger wrote once reads the same however often it is copied.
bool RunEventLogLineFuzzInput(const UBYTE* data, size_t size);
