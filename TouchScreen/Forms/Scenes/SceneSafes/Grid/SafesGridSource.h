#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QObject>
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

// The cells of one safes grid as the grid item draws and toggles them. The item reads it only
// while its renderer synchronises, on the GUI thread's behalf.
class cSafesGridSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sets the frame's size and adds every visible cell with its state of the filter kind, its
    // place as its headers move and its fade.
    virtual void Collect(cSceneSafeNode::eNodeType type, sSafesGridFrame& frame) const = 0;
    // Toggles the filter kind's value of the visible cell whose headers' target places are the
    // column and row; false when no visible cell lies there.
    virtual bool ToggleAt(int column, int row, cSceneSafeNode::eNodeType type) = 0;

Q_SIGNALS:
    // The grid looks different: a value, a fold or a step of a header's animation.
    void repaintNeeded();
};
