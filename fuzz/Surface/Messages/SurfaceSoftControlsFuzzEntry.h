#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// Messages to the surface's user keys and soft rotary pages, built offline once per process on a
// storage file of their own with every object their controls link to that is not registered yet
// stood in: each a target
// byte (0 "Surface Soft Controls", 1 "Soft Rotaries Control Manager", any other the control of
// slot target - 2, modulo the 52 slots), a method byte (below 0x20 that library method, else the
// parameter 0x1000 + it - 0x20), a length byte and the payload, cut short where the input ends.
// Every piece is followed by a tick, so that queued settings and records are applied and the
// controls built again. Gives the number of pieces handed on. Needs the registry and the system
// builder on the delivering thread.
int RunSurfaceSoftControlsFuzzInput(const UBYTE* data, size_t size);
