#pragma once

#include "KVNet/Core/KVTypes.h"

// The unit prefixes the touch screen puts before another unit's object names: the rack's from
// its discovery object, the surface's from the surface discovery; "" before either is connected.
const char* StageBoxUnitPrefix();
const char* SurfaceUnitPrefix();
// I/O ports 0 to 2 are the rack's, 3 and 4 the surface's.
const char* UnitPrefixForIOPort(UBYTE port);
