#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesScene.h"
#include "tests/TouchScreen/Forms/SceneSafes/SafesGridTestModel.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using SafesGridTest::cTestSafesModel;

// Frames follow every step of a fold's animation: while the number of cells in each state stays,
// gathering the cells and working out their centres allocates nothing.
TEST(SceneSafesGridAllocationTest, AFrameWithAsManyCellsAllocatesNothing)
{
    const int oldCellSize = cIOScreenCellSize::mIOScreenCellSize;
    cIOScreenCellSize::mIOScreenCellSize = 50;
    cTestSafesModel model;
    ASSERT_TRUE(model.WaitForSettledHeaders());
    model.Cell(0, 0)->setOnGS(cSceneSafeNode::On);
    cSceneSafesScene scene(cSceneSafeNode::GlobalSafe);
    scene.SynchronizeModel(&model, 1.0f, 200.0f, 150.0f);
    scene.update();

    // Another cell On instead: as many cells per state.
    model.Cell(0, 0)->setOnGS(cSceneSafeNode::Off);
    model.Cell(1, 1)->setOnGS(cSceneSafeNode::On);
    cAllocationCounter::Start();
    scene.SynchronizeModel(&model, 1.0f, 200.0f, 150.0f);
    scene.update();
    cAllocationCounter::Stop();
    EXPECT_EQ(0, cAllocationCounter::Count());
    EXPECT_EQ(1, scene.InstanceCount(eGridCellState::On));
    EXPECT_EQ(11, scene.InstanceCount(eGridCellState::Off));
    cIOScreenCellSize::mIOScreenCellSize = oldCellSize;
}

} // namespace
