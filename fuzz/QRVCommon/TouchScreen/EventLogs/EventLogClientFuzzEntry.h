#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Input: messages to a touch-screen event log client that has asked for an archive, each three
// bytes and a payload: byte 0 the parameter (0x1000 + byte modulo 11), bytes 1 and 2 the
// payload's length, big-endian (cut to what is left). Each is delivered with the queue, then
// the main thread's events run, so archive parts are written to a temporary file.
// False when a list or an event was taken from a message without its header or terminating
// zero: those are refused whole.
bool RunEventLogClientFuzzInput(const UBYTE* data, size_t size);
