#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What the rack's and the surface's scene safe managers send the touch screen's mirror of the
// global safes, on its eight parameters, into a fresh mirror over a grid of the inputs' cells.
//
// Input: messages, each a selector byte, a UWORD length (cut to what is left) and the payload.
// The selector's low three bits name the parameter (0x1000 + n: the rack's seven areas, then the
// surface's record); with bit 3 set the GUI thread takes its turn after the message.
// False when the mirror broke a promise: a refused payload changed a record, the current
// records differ from what the managers sent (the rack's part once its Other area came), the
// grid written from them reads as edited, or an Apply of that grid would send anything else.
// Needs the messaging registry and a Qt application.
bool RunSceneSafeNetObjectFuzzInput(const UBYTE* data, size_t size);
