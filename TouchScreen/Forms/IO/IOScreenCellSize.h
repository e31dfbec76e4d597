#pragma once

// The cell size in pixels of the I/O matrix screens, set with the screen scaling factor.
class cIOScreenCellSize
{
public:
    static int mIOScreenCellSize;
};
