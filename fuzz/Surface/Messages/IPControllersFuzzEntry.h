#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Messages to a Remta, a Remvo and a Remko slot, their strips' screen managers and a surface's
// holder of all 56 slots, built once per process on a storage file of their own: each piece a
// target byte (0 to 2 the slot of that model, 3 a continuous-controller setting read from the
// payload, 0xFE a unit's screen object, which the first screen manager is linked to, 0xFF a
// unit's brightness object, 0xFD the holder, 0xC0 to 0xFC a holder's slot, modulo its 56, any
// other a screen manager of the slots, modulo their 15 screens), a method byte (below 0x20 that
// library method, so that replies of a unit drive the connection; 0xF0 on the holder's slot
// commands 0x100 + it - 0xF0; else the parameter 0x1000 + it - 0x20), a length byte and the
// payload, cut short where the input ends. Every piece is followed by a tick. Gives the number of
// pieces handed on. Needs the registry on the delivering thread.
int RunIPControllersFuzzInput(const UBYTE* data, size_t size);
