#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Reads a mixer and an input configuration from untrusted bytes in the forms of the
// configuration record corpus (first byte: the form; the message forms take the next byte as the
// record's offset in the payload that follows; the other forms read the rest as both messages at
// offset 0), rebuilds the touch screen's configuration names from them, and asks the strip of
// every kind of patch point around the edges of every block. True when every table kept its
// count, every entry names an input or main that exists, and every strip key has a known type.
// Needs cProjectUIUtility::Init.
bool RunConfigurationNamesFuzzInput(const UBYTE* data, size_t size);
