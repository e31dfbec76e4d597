#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <functional>

// The scene front end's cue list beside the part of it the current role may play. In cue-list
// mode a position is an index into the role's list, so every number read by position comes from
// that list, never from the whole one: a role must not reach a scene outside its range by
// position.
class cSceneCueList
{
public:
    static constexpr int kLength = 500;
    using Entries = std::array<UWORD, kLength>;
    using SceneAllowed = std::function<bool(UWORD scene)>;

    // Both lists empty (0xFFFF throughout); every scene allowed.
    cSceneCueList();

    // Replace the list, or the role's check (none: every scene allowed), and rebuild the role's list.
    void SetEntries(const Entries& entries);
    void SetSceneAllowed(SceneAllowed allowed);

    const Entries& GetEntries() const { return mEntries; }
    // The entries the role allows, in order, then 0xFFFF. Numbers above 499 are not scenes a
    // role could be refused and stay.
    const Entries& GetFilteredEntries() const { return mFiltered; }

    // The scene at a position: 0xFFFF above 499; in cue-list mode the role's entry there, else
    // the position itself.
    UWORD GetSceneNumber(UWORD index, bool cueListSelected) const;

private:
    void Rebuild();

    Entries mEntries;
    Entries mFiltered;
    SceneAllowed mAllowed;
};
