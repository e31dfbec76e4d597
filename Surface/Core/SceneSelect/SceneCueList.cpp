#include "Surface/Core/SceneSelect/SceneCueList.h"

#include "QRVCommon/SceneNumbers.h"

#include <utility>

cSceneCueList::cSceneCueList()
{
    mEntries.fill(kSceneNone);
    mFiltered.fill(kSceneNone);
}

void cSceneCueList::SetEntries(const Entries& entries)
{
    mEntries = entries;
    Rebuild();
}

void cSceneCueList::SetSceneAllowed(SceneAllowed allowed)
{
    mAllowed = std::move(allowed);
    Rebuild();
}

void cSceneCueList::Rebuild()
{
    mFiltered.fill(kSceneNone);
    int next = 0;
    for (UWORD scene : mEntries) {
        if (IsUserScene(scene) && mAllowed && !mAllowed(scene))
            continue;
        mFiltered[next++] = scene;
    }
}

UWORD cSceneCueList::GetSceneNumber(UWORD index, bool cueListSelected) const
{
    if (index >= kLength)
        return kSceneNone;
    return cueListSelected ? mFiltered[index] : index;
}
