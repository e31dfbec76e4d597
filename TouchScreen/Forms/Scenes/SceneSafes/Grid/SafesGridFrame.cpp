#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridFrame.h"

void sSafesGridFrame::Clear()
{
    for (int state = 0; state < kGridCellStates; ++state) {
        offsets[state].clear();
        opacities[state].clear();
    }
}

void sSafesGridFrame::Add(eGridCellState state, float column, float row, float opacity)
{
    const int index = int(state);
    if (index < 0 || index >= kGridCellStates)
        return;
    offsets[index].append(column);
    offsets[index].append(row);
    opacities[index].append(opacity);
}
