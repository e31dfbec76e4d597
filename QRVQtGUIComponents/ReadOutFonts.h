#pragma once

#include <QString>

#include <utility>

struct sFont;

// The value and units fonts of a read-out whose widest text is the given value and units side by
// side: the 12- and 11-point pair where that text fits whole within the width, else the largest
// smaller pair that fits, down to the 8- and 7-point pair. Null fonts before the font manager is made.
std::pair<const sFont*, const sFont*> ReadOutFonts(const QString& widestValue, const QString& widestUnits, int width);

// The width a text takes on one line in a font.
int ReadOutTextWidth(const QString& text, const sFont* font);
