#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QSet>

// The rules both scene list boxes share: the role's allowed range, where the view goes to keep
// the current and go rows in sight, and the encoder's stops.

// A row appears active with the cue list shown, with either bound above 499 (no limit), or
// inside the range, both ends included.
bool SceneRowAppearsActive(int row, UWORD start, UWORD end, bool cueList);

// The pixel offset that keeps the go row, and the current row when both fit, in a body of the
// height: the go row in the middle when there is no current row, when the two are close or when
// they are too far apart; else the current row at the top (above the go row) or at the bottom.
// Not yet clamped to the list.
int SceneListOffsetForCurrentAndGo(int rowHeight, int bodyHeight, int selected, int go);

// The encoder's row for a position from 0 to 1 over count rows, and the position it is left at
// when the row was stopped at a range end.
struct sEncoderRow
{
    int mRow;
    float mPosition;
};
sEncoderRow SceneListEncoderRow(float position, int count, UWORD start, UWORD end, bool cueList);

QSet<int> ConvertSceneSet(const QSet<UWORD>& scenes);
