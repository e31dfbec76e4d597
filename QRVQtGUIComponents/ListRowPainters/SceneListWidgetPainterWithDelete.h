#pragma once

#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"

// One cue-list entry: the scene's number and name and a delete button at the right end.
class cSceneListWidgetPainterWithDelete : public cSceneListWidgetPainter
{
    Q_OBJECT

public:
    cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cueListPosition, QObject* parent);

    // The entry's place in the cue list, which the editor removes on a deletion request.
    UWORD GetCueListPosition() const { return mCueListPosition; }
    // The cue list moves an entry's painter when entries before it come or go.
    void SetCueListPosition(UWORD position) { mCueListPosition = position; }

    void CustomPaint(QPainter& painter, QRect& rect) override;
    // A press on the delete button, its edges included, asks for the entry's deletion and is
    // taken; any other press is left to the list.
    bool MousePressed(int x) override;

Q_SIGNALS:
    void RequestDeletion(cSceneListWidgetPainterWithDelete* Painter);

private:
    UWORD mCueListPosition;
};
