#pragma once

#include "KVNet/Core/KVTypes.h"

#include <functional>

class QPainter;
class QPen;

// One set of a graph's grid lines: a line from the top to bottom at each frequency's column and
// one from left to right at each gain's row, column and row given by the graph's own mapping.
// On whole pixels, each coordinate is cut to its integer part before drawing.
struct sGraphGridLines
{
    const UWORD* mFrequencies = nullptr;
    int mNumFrequencies = 0;
    const int* mGains = nullptr;
    int mNumGains = 0;

    void Paint(QPainter& painter, const QPen& pen, const std::function<double(UWORD)>& column,
               const std::function<double(int)>& row, double left, double right, double bottom,
               bool wholePixels = false) const;
};
