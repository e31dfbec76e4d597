#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <cstring>
#include <type_traits>

// The poll of whether a safes grid differs from a pair of records, for a form that asks every
// 500 ms while it is shown. Walking the grid costs milliseconds; comparing the records and the
// grid's change count with those of the last walk costs microseconds, so the grid is walked only
// when one of them moved. GUI thread, like the grid.
template <typename tValue>
class cSafesDirtyCheck
{
public:
    bool IsDirty(cUISceneSafeManager& grid, const cStageBoxSceneSafesOrRecallFilter& stageBox,
                 const cSurfaceSceneSafesOrRecallFilter& surface)
    {
        const quint64 changes = cSceneSafeNode::ChangeCount();
        if (mWalked && mGrid == &grid && mChanges == changes && SameBytes(mStageBox, stageBox)
            && SameBytes(mSurface, surface)) {
            // The value's shared flag says what the last walk found, as a walk would.
            tValue::tDirtyCheck::mDirty = mDirty;
            return mDirty;
        }
        mDirty = CheckFiltersDirty<tValue>(grid, stageBox, surface);
        ++mWalks;
        mWalked = true;
        mGrid = &grid;
        mChanges = changes;
        mStageBox = stageBox;
        mSurface = surface;
        return mDirty;
    }
    int WalkCount() const { return mWalks; }

private:
    // Equal bytes are equal records; records equal in another way (padding) only cost a walk.
    template <typename tRecord>
    static bool SameBytes(const tRecord& a, const tRecord& b)
    {
        static_assert(std::is_trivially_copyable<tRecord>::value, "records are compared as bytes");
        return std::memcmp(&a, &b, sizeof(tRecord)) == 0;
    }

    bool mWalked = false;
    bool mDirty = false;
    int mWalks = 0;
    const cUISceneSafeManager* mGrid = nullptr;
    quint64 mChanges = 0;
    cStageBoxSceneSafesOrRecallFilter mStageBox;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};
