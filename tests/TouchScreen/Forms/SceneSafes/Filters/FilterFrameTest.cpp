#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterAreas.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A leaf cell without headers, registered at its keys.
class cBareCell : public cSceneSafeCell
{
public:
    cBareCell() : cSceneSafeCell(QString(), true, nullptr) {}
    cSceneSafeColumnHeader* columnHeader() const override { return nullptr; }
    cSceneSafeRowHeader* rowHeader() const override { return nullptr; }
    bool rowVisible() const override { return exists(); }
    bool columnVisible() const override { return exists(); }
};

class FilterFrameTest : public ::testing::Test
{
protected:
    // The Level cell of input channel c.
    cSceneSafeCell* AddInputLevel(UBYTE c)
    {
        mCells.push_back(std::make_unique<cBareCell>());
        mManager.GetCells<eInputSafeColumnType, eInputSafeRowType>()[10][0][c / 12][c] = mCells.back().get();
        return mCells.back().get();
    }

    cUISceneSafeManager mManager;
    std::vector<std::unique_ptr<cBareCell>> mCells;
    cStageBoxSceneSafesOrRecallFilter mStageBox;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};

TEST_F(FilterFrameTest, GetWritesHeldCellsAndKeepsTheFlagsOfAbsentOnes)
{
    AddInputLevel(12)->setOnGS(cSceneSafeNode::On);
    mStageBox.mInput[13].mGain = true;

    GetFiltersFromCells<GlobalSafes>(mManager, mStageBox, mSurface);

    EXPECT_TRUE(mStageBox.mInput[12].mGain);
    EXPECT_TRUE(mStageBox.mInput[13].mGain);
    EXPECT_FALSE(CheckFiltersDirty<GlobalSafes>(mManager, mStageBox, mSurface));
}

} // namespace
