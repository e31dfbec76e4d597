#pragma once

#include <QVector>

// The three states a grid cell is drawn in, each with its own texture and draw call.
enum class eGridCellState { On = 0, Partial = 1, Off = 2 };
constexpr int kGridCellStates = 3;

// What one frame of a safes grid draws: the grid's size in cells and, per state, the places of
// its visible cells as (column, row) pairs in cells with one opacity each. Kept by the renderer
// from frame to frame, so filling it again with as many cells allocates nothing.
struct sSafesGridFrame
{
    int columns = 1;
    int rows = 1;
    QVector<float> offsets[kGridCellStates];
    QVector<float> opacities[kGridCellStates];

    void Clear();
    void Add(eGridCellState state, float column, float row, float opacity);
    int Count(eGridCellState state) const { return opacities[int(state)].size(); }
};
