#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneNumbers.h"

#include <QObject>

#include <array>

class cSceneListWidgetPainterWithDelete;

// The cue list the cue list editor shows: at most 500 entries in order, each the row painter of
// one scene, which the model creates, numbers with its position and deletes. A scene may stand at
// several positions. Positions 0 to count - 1 are filled, the rest are empty, and every painter's
// position is its index, after every operation. The editor turns it into the 500-entry list the
// scene client sends. GUI thread only.
class cCueListWidgetManager : public QObject
{
    Q_OBJECT

public:
    static constexpr UWORD kMaximumEntries = kNumberOfUserScenes;
    static constexpr UWORD kEmptyEntry = 0xFFFF;
    using tCueList = std::array<UWORD, kNumberOfUserScenes>;

    cCueListWidgetManager();
    ~cCueListWidgetManager() override;

    cCueListWidgetManager(const cCueListWidgetManager&) = delete;
    cCueListWidgetManager& operator=(const cCueListWidgetManager&) = delete;

    UWORD Count() const { return mCount; }
    // Deletes every painter at once.
    void Empty();
    // A full list refuses the scene with a trace.
    void AppendScene(UWORD scene);
    // Later entries move one place towards the end; in a full list the last one falls off. A
    // position of 500 or more is refused with a trace; one past the count is taken as the end.
    void InsertScene(UWORD scene, UWORD position);
    // Later entries move one place towards the start. The painter goes with deleteLater, as the
    // request to remove it usually comes from inside its own press handling.
    void RemoveAndDeleteSceneLaterAtIndex(UWORD position);
    // Null for an empty position or one over 499.
    cSceneListWidgetPainterWithDelete* GetSceneListWidget(UWORD position) const;
    // Every position's scene, kEmptyEntry for an empty one.
    void StoreToCuelist(tCueList& cueList) const;
    // Swap the entry with its neighbour towards the end or the start; the entry gets a new painter
    // and the old one goes with deleteLater, as the editor's list may still hold it. The last
    // entry cannot move towards the end, the first not towards the start.
    void IncrementItemPosition(UWORD position);
    void DecrementItemPosition(UWORD position);

Q_SIGNALS:
    // The delete button of an entry's row was pressed.
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item);

private:
    cSceneListWidgetPainterWithDelete* MakePainter(UWORD scene, UWORD position);
    // Takes the entry out, closing the gap; null for an empty or bad position.
    cSceneListWidgetPainterWithDelete* Take(UWORD position);
    void Renumber(UWORD position);

    UWORD mCount = 0;
    std::array<cSceneListWidgetPainterWithDelete*, kNumberOfUserScenes> mEntries{};
};
