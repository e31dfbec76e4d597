#include "TouchScreen/Forms/Scenes/ChannelSafesWalk.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

namespace {

constexpr sChannelSafeColumns kFXReturnMixingColumns{0, 1, 2, 3, 4, 5, 7, 10, 12, 15, 17, 20, 21, 22, 23, 24};

// One row per FX return, paired with both its legs: the left leg's entry, then the right's. Get
// writes the row into both; Set leaves each cell with the right leg's flag; Check finds a cell
// differing from either.
template <typename tStep, typename tFilter>
void WalkFXReturn(cUISceneSafeManager& manager, tFilter& filter)
{
    for (UBYTE n = 0; n < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs / 2; ++n)
        for (UBYTE leg = 0; leg < 2; ++leg)
            WalkChannelMixing<tStep, eFXReturnSafeColumnType>(manager, kFXReturnMixingColumns, eFXReturnSafeRowType(0),
                                                              n, filter.mFXReturn[2 * n + leg]);
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(FXReturn, cStageBoxSceneSafesOrRecallFilter, WalkFXReturn)
