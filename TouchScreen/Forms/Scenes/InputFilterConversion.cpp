#include "TouchScreen/Forms/Scenes/ChannelSafesWalk.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

namespace {

// The Inputs grid's columns; the two preamp columns belong to the sockets' safes.
constexpr sChannelSafeColumns kInputMixingColumns{10, 11, 12, 13, 14, 15, 17, 20, 22, 25, 27, 30, 31, 32, 33, 36};

// Each input channel's row: its processing, then its mixing part. The right input of a stereo
// pair has no row, so its entry is never visited.
template <typename tStep, typename tFilter>
void WalkInput(cUISceneSafeManager& manager, tFilter& filter)
{
    for (UBYTE c = 0; c < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++c) {
        auto& entry = filter.mInput[c];
        const auto row = eInputSafeRowType(GetInputRowGrouping(c));
        const auto visit = [&](UBYTE column, auto& flag) {
            VisitCell<tStep>(manager, eInputSafeColumnType(column), 0, row, c, flag);
        };
        visit(2, entry.mTrim);
        visit(3, entry.mStereoImage);
        visit(4, entry.mPreampModel);
        visit(5, entry.mFilters);
        visit(6, entry.mInsert);
        visit(7, entry.mPEQ);
        visit(8, entry.mGate);
        visit(9, entry.mComp);
        visit(34, entry.mDelay);
        visit(35, entry.mDirectOut);
        WalkChannelMixing<tStep, eInputSafeColumnType>(manager, kInputMixingColumns, row, c, entry);
    }
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(Input, cStageBoxSceneSafesOrRecallFilter, WalkInput)
