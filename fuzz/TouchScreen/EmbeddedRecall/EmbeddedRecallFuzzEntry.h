#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What the embedded recall popup and its search read from other units: the "Embedded Scene
// Recall" records of a received scene, the series of answers that brings a scene, and the scene
// or patch names of the three other kinds of unit.
//
// Input: a kind byte (modulo 4), then
// - 0: the bytes of a scene's data (cut to the scene's 450000 bytes), walked both ways;
// - 1: answers of a scene download, each a UWORD length (cut to what is left) and its payload;
// - 2: one name answer of kind 1 and one of kind 3 (a length byte, then that payload each);
// - 3: name and order messages of kind 2, each a selector byte, a UWORD length and the payload.
// False when a read breaks what its caller relies on: a unit name longer than 16 bytes, a name
// longer than its field, more than 250 names held, more data received than announced.
bool RunEmbeddedRecallFuzzInput(const UBYTE* data, size_t size);
