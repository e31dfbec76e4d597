#include "TouchScreen/Forms/Scenes/CueList/CueListWidgetManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"

#include <algorithm>

cCueListWidgetManager::cCueListWidgetManager() = default;

cCueListWidgetManager::~cCueListWidgetManager()
{
    Empty();
}

void cCueListWidgetManager::Empty()
{
    for (cSceneListWidgetPainterWithDelete*& entry : mEntries) {
        delete entry;
        entry = nullptr;
    }
    mCount = 0;
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::MakePainter(UWORD scene, UWORD position)
{
    auto* painter = new cSceneListWidgetPainterWithDelete(scene, position, this);
    connect(painter, &cSceneListWidgetPainterWithDelete::RequestDeletion, this,
            &cCueListWidgetManager::CueListItemDeleteRequest);
    return painter;
}

void cCueListWidgetManager::Renumber(UWORD position)
{
    if (mEntries[position] != nullptr)
        mEntries[position]->SetCueListPosition(position);
}

void cCueListWidgetManager::AppendScene(UWORD scene)
{
    if (mCount >= kMaximumEntries) {
        DebugErrTrace(TRACE_HERE, "Playlist is full, can't add anymore");
        return;
    }
    mEntries[mCount] = MakePainter(scene, mCount);
    ++mCount;
}

void cCueListWidgetManager::InsertScene(UWORD scene, UWORD position)
{
    if (position >= kMaximumEntries) {
        DebugErrTrace(TRACE_HERE, "Insert Index %d out of bounds", int(position));
        return;
    }
    // Past the end would leave a gap: the entry goes at the end instead.
    position = std::min(position, mCount);
    const UWORD last = kMaximumEntries - 1;
    if (mEntries[last] != nullptr) {
        delete mEntries[last];
        mEntries[last] = nullptr;
        --mCount;
    }
    for (UWORD q = std::min<UWORD>(mCount, last); q > position; --q) {
        mEntries[q] = mEntries[q - 1];
        Renumber(q);
    }
    mEntries[position] = MakePainter(scene, position);
    ++mCount;
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::Take(UWORD position)
{
    if (position >= kMaximumEntries || mEntries[position] == nullptr)
        return nullptr;
    cSceneListWidgetPainterWithDelete* taken = mEntries[position];
    const UWORD end = std::min<UWORD>(mCount, kMaximumEntries - 1);
    for (UWORD q = position + 1; q <= end; ++q) {
        mEntries[q - 1] = mEntries[q];
        Renumber(q - 1);
    }
    mEntries[end] = nullptr;
    --mCount;
    return taken;
}

void cCueListWidgetManager::RemoveAndDeleteSceneLaterAtIndex(UWORD position)
{
    if (cSceneListWidgetPainterWithDelete* taken = Take(position))
        taken->deleteLater();
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::GetSceneListWidget(UWORD position) const
{
    return position < kMaximumEntries ? mEntries[position] : nullptr;
}

void cCueListWidgetManager::StoreToCuelist(tCueList& cueList) const
{
    for (UWORD position = 0; position < kMaximumEntries; ++position) {
        const cSceneListWidgetPainterWithDelete* entry = mEntries[position];
        cueList[position] = entry != nullptr ? entry->GetSceneIndex() : kEmptyEntry;
    }
}

void cCueListWidgetManager::IncrementItemPosition(UWORD position)
{
    if (position + 1 >= mCount)
        return;
    cSceneListWidgetPainterWithDelete* taken = Take(position);
    InsertScene(taken->GetSceneIndex(), position + 1);
    taken->deleteLater();
}

void cCueListWidgetManager::DecrementItemPosition(UWORD position)
{
    if (position == 0 || position >= mCount)
        return;
    cSceneListWidgetPainterWithDelete* taken = Take(position);
    InsertScene(taken->GetSceneIndex(), position - 1);
    taken->deleteLater();
}

#include "moc_CueListWidgetManager.cpp"
