#pragma once

#include "KVNet/Core/KVTypes.h"

constexpr int DISPLAY_GLYPH_COLUMNS = 5;
constexpr int DISPLAY_GLYPH_ADVANCE = 6;

// The strip displays' 5 x 7 font: five column bytes of a character, bit 0 the top row.
const UBYTE* GetDisplayGlyph(UBYTE character);
