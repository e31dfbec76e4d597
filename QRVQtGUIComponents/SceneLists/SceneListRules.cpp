#include "QRVQtGUIComponents/SceneLists/internal/SceneListRules.h"

#include "QRVCommon/SceneNumbers.h"

#include <cmath>
#include <cstdlib>

bool SceneRowAppearsActive(int row, UWORD start, UWORD end, bool cueList)
{
    return cueList || !IsUserScene(start) || !IsUserScene(end) || (row >= start && row <= end);
}

int SceneListOffsetForCurrentAndGo(int rowHeight, int bodyHeight, int selected, int go)
{
    const int goTop = rowHeight * go;
    const int currentTop = rowHeight * selected;
    const int distance = std::abs(goTop - currentTop);
    if (selected < 0 || distance < bodyHeight / 2 || distance >= bodyHeight - rowHeight)
        return goTop + rowHeight / 2 - bodyHeight / 2;
    if (selected < go)
        return currentTop;
    return currentTop + rowHeight - bodyHeight;
}

sEncoderRow SceneListEncoderRow(float position, int count, UWORD start, UWORD end, bool cueList)
{
    const int last = count - 1 < 1 ? 1 : count - 1;
    sEncoderRow result{0, position};
    const double row = std::ceil(double(position) * last);
    // Compared as a double first, so that a wild position cannot overflow the conversion.
    result.mRow = row > 65535.0 ? 65535 : (row < -1.0 ? -1 : int(row));
    if (!cueList) {
        if (result.mRow > end) {
            result.mRow = end;
            result.mPosition = float(end) / last;
        } else if (result.mRow < start) {
            result.mRow = start;
            result.mPosition = float(start) / last;
        }
    }
    return result;
}

QSet<int> ConvertSceneSet(const QSet<UWORD>& scenes)
{
    QSet<int> converted;
    for (UWORD scene : scenes)
        converted.insert(scene == 0xFFFF ? -1 : int(scene));
    return converted;
}
