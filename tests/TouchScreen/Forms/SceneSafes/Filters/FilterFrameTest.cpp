#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "tests/TouchScreen/Forms/SceneSafes/Filters/SafesFilterGridFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr auto kOn = cSceneSafeNode::On;
constexpr auto kOff = cSceneSafeNode::Off;
constexpr auto kPartial = cSceneSafeNode::Partial;
constexpr int kLevel = 10;
constexpr const char* kPartialTrace = "Bad conversion from eSceneSafeOn::Partial to Bool";

// A leaf cell without headers, registered at its keys.
class cBareCell : public cSceneSafeCell
{
public:
    explicit cBareCell(bool exists = true) : cSceneSafeCell(QString(), exists, nullptr) {}
    cSceneSafeColumnHeader* columnHeader() const override { return nullptr; }
    cSceneSafeRowHeader* rowHeader() const override { return nullptr; }
    bool rowVisible() const override { return exists(); }
    bool columnVisible() const override { return exists(); }
};

// Counts the recalculations posted to a node.
class cPostedEvents : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == cSceneSafeNode::EventType(cSceneSafeNode::GSOn::kBit))
            ++mCount;
        return false;
    }
    int mCount = 0;
};

template <typename tValue>
void SetValue(cSceneSafeCell* cell, cSceneSafeNode::eSceneSafeOn on)
{
    tValue::SetOn(cell, on);
}

// Grids of bare cells in the Inputs and FX Returns grids, for the rules every walk shares.
class FilterFrameTest : public ::testing::Test
{
protected:
    cSceneSafeCell* AddInput(int column, int columnIndex, UBYTE channel, bool exists = true)
    {
        mCells.push_back(std::make_unique<cBareCell>(exists));
        mManager.GetCells<eInputSafeColumnType, eInputSafeRowType>()[column][UBYTE(columnIndex)][channel / 12][channel] =
            mCells.back().get();
        return mCells.back().get();
    }
    cSceneSafeCell* AddFXReturn(int column, UBYTE fxReturn)
    {
        mCells.push_back(std::make_unique<cBareCell>());
        mManager.GetCells<eFXReturnSafeColumnType, eFXReturnSafeRowType>()[column][0][0][fxReturn] = mCells.back().get();
        return mCells.back().get();
    }
    void SetUp() override { GSDirtyCheck::mDirty = RFDirtyCheck::mDirty = RoFDirtyCheck::mDirty = false; }

    // The steps of one value on a held cell, a held cell that does not exist and an absent one
    // (channels 3, 2 and 1): the value's own setter and reading, and its own dirty flag.
    template <typename tValue>
    void ExpectSteps(const char* what)
    {
        SCOPED_TRACE(what);
        cSceneSafeCell* missing = AddInput(kLevel, 0, 2, false);
        cSceneSafeCell* held = AddInput(kLevel, 0, 3);

        cStageBoxSceneSafesOrRecallFilter record;
        for (int c = 1; c <= 3; ++c)
            record.mInput[c].mGain = true;
        SetInputCellsFromFilter<tValue>(mManager, record);
        EXPECT_EQ(tValue::On(held), kOn);
        EXPECT_EQ(tValue::On(missing), kOff) << "Set leaves a cell that does not exist";
        const int others = (held->onGS() == kOn) + (held->onRF() == kOn) + (held->onUF() == kOn) + (held->onRoF() == kOn);
        EXPECT_EQ(others, 1) << "only the value's own";

        SetValue<tValue>(missing, kOn);
        SetValue<tValue>(held, kOff);
        record.mInput[2].mGain = false;
        GetInputFilterFromCells<tValue>(mManager, record);
        EXPECT_TRUE(record.mInput[1].mGain) << "an absent cell's flag stays";
        EXPECT_TRUE(record.mInput[2].mGain) << "Get reads a cell that does not exist";
        EXPECT_FALSE(record.mInput[3].mGain);

        if constexpr (kHasDirtyCheck<tValue>) {
            record.mInput[2].mGain = false;
            EXPECT_FALSE(CheckInputFilterDirty<tValue>(mManager, record)) << "Check passes a cell that does not exist";
            record.mInput[3].mGain = true;
            EXPECT_TRUE(CheckInputFilterDirty<tValue>(mManager, record));
            EXPECT_TRUE(tValue::tDirtyCheck::mDirty);
            tValue::tDirtyCheck::mDirty = false;
        }
        mManager.GetCells<eInputSafeColumnType, eInputSafeRowType>().clear();
        mCells.clear();
    }

    cUISceneSafeManager mManager;
    std::vector<std::unique_ptr<cBareCell>> mCells;
    cStageBoxSceneSafesOrRecallFilter mStageBox;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};

TEST_F(FilterFrameTest, EveryValueWalksHeldCellsAndKeepsTheFlagsOfAbsentOnes)
{
    ExpectSteps<GlobalSafes>("global safes");
    ExpectSteps<RoleFilters>("role filters");
    ExpectSteps<RecallFilters>("recall filters");
    ExpectSteps<UpdateFilters>("update scope");
    EXPECT_FALSE(GSDirtyCheck::mDirty || RFDirtyCheck::mDirty || RoFDirtyCheck::mDirty);
}

TEST_F(FilterFrameTest, APartialCellReadsAsSetWithATrace)
{
    AddInput(kLevel, 0, 0)->setOnGS(kPartial);
    cRecordingEventLogger traces;
    GetInputFilterFromCells<GlobalSafes>(mManager, mStageBox);
    EXPECT_TRUE(mStageBox.mInput[0].mGain);
    EXPECT_EQ(traces.CountErrors(kPartialTrace), 1);
}

// Set writes through the node's setter: a change is signalled and recalculates the parents once,
// an unchanged value does nothing.
TEST_F(FilterFrameTest, SetSignalsChangesAndPostsOneRecalculationPerParent)
{
    cBareCell parent;
    cPostedEvents posted;
    parent.installEventFilter(&posted);
    cSceneSafeCell* first = AddInput(kLevel, 0, 0);
    cSceneSafeCell* second = AddInput(kLevel, 0, 1);
    first->setColumnParentNode(&parent);
    second->setColumnParentNode(&parent);
    QSignalSpy changed(first, &cSceneSafeNode::onGSChanged);

    SetInputCellsFromFilter<GlobalSafes>(mManager, mStageBox);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(posted.mCount, 0);

    mStageBox.mInput[0].mGain = mStageBox.mInput[1].mGain = true;
    SetInputCellsFromFilter<GlobalSafes>(mManager, mStageBox);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(posted.mCount, 1);
}

// Records copied as images may hold any byte: Set takes a byte other than 0 as set, Check finds
// only 0 and 1 equal to a cell.
TEST_F(FilterFrameTest, SetAndCheckReadTheStoredByte)
{
    cSceneSafeCell* cell = AddInput(kLevel, 0, 0);
    const unsigned char two = 2;
    std::memcpy(&mStageBox.mInput[0].mGain, &two, 1);

    SetInputCellsFromFilter<GlobalSafes>(mManager, mStageBox);
    EXPECT_EQ(cell->onGS(), kOn);
    EXPECT_TRUE(CheckInputFilterDirty<GlobalSafes>(mManager, mStageBox));
    GSDirtyCheck::mDirty = false;
    cell->setOnGS(kOff);
    EXPECT_TRUE(CheckInputFilterDirty<GlobalSafes>(mManager, mStageBox));
}

// A bus kind the configuration lacks is never visited, whatever cells the grid holds; one it has
// pairs by its mix number.
TEST_F(FilterFrameTest, BusLoopsVisitOnlyTheConfiguredBuses)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoMatrices = 1;
    mixer.mNumberOfStereoMatrices = 1;
    mManager.MixerConfigChanged(mixer);
    const UBYTE stereoMatrix = mixer.GetBusNumberForMix(CST_STEREO_MATRIX, 0);
    cSceneSafeCell* group = AddInput(13, 0, 0);
    cSceneSafeCell* matrixOn = AddInput(27, 0, 0);
    cSceneSafeCell* matrixPan = AddInput(29, 0, 0);

    for (bool& flag : mStageBox.mInput[0].mGroupOn)
        flag = true;
    mStageBox.mInput[0].mMatrixPan[stereoMatrix] = true;
    SetInputCellsFromFilter<GlobalSafes>(mManager, mStageBox);
    EXPECT_EQ(group->onGS(), kOff);
    EXPECT_EQ(matrixOn->onGS(), kOff);
    EXPECT_EQ(matrixPan->onGS(), kOn);
    EXPECT_FALSE(CheckInputFilterDirty<GlobalSafes>(mManager, mStageBox));

    group->setOnGS(kOn);
    matrixOn->setOnGS(kOn);
    cStageBoxSceneSafesOrRecallFilter read;
    GetInputFilterFromCells<GlobalSafes>(mManager, read);
    EXPECT_EQ(sFlagBytes::Differences(read, cStageBoxSceneSafesOrRecallFilter()),
              (std::vector<size_t>{sFlagBytes::Offset(read, read.mInput[0].mMatrixOn[stereoMatrix]),
                                   sFlagBytes::Offset(read, read.mInput[0].mMatrixPan[stereoMatrix])}));
}

// No valid configuration numbers a bus beyond the records' 64; one that does is traced, and the
// walk writes nothing outside the record.
TEST_F(FilterFrameTest, ABusNumberBeyondTheRecordIsTracedAndLeftOut)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = 70;
    mManager.MixerConfigChanged(mixer);
    AddInput(13, 64, 0, true)->setOnGS(kOn);
    cRecordingEventLogger traces;

    GetInputFilterFromCells<GlobalSafes>(mManager, mStageBox);
    EXPECT_GT(traces.CountErrors("beyond the safes records"), 0);
    EXPECT_EQ(mStageBox, cStageBoxSceneSafesOrRecallFilter());
}

// Once a check found a difference it converts no further cell: the Partial cell after the
// difference is never read; before it, it is.
TEST_F(FilterFrameTest, ACheckStopsConvertingAtTheFirstDifference)
{
    AddInput(kLevel, 0, 0)->setOnGS(kOn);
    AddInput(kLevel, 0, 1)->setOnGS(kPartial);
    {
        cRecordingEventLogger traces;
        EXPECT_TRUE(CheckInputFilterDirty<GlobalSafes>(mManager, mStageBox));
        EXPECT_EQ(traces.CountErrors(kPartialTrace), 0);
    }
    {
        GSDirtyCheck::mDirty = false;
        mStageBox.mInput[0].mGain = mStageBox.mInput[1].mGain = true;
        cRecordingEventLogger traces;
        EXPECT_FALSE(CheckInputFilterDirty<GlobalSafes>(mManager, mStageBox));
        EXPECT_EQ(traces.CountErrors(kPartialTrace), 1);
    }
}

// The whole check clears the value's flag first and finds a difference in a later area once the
// earlier ones are clean; an area's own check leaves a set flag set.
TEST_F(FilterFrameTest, TheWholeCheckStartsCleanAndRunsTheAreasInOrder)
{
    cSceneSafeCell* mute = AddFXReturn(1, 3);
    GSDirtyCheck::mDirty = true;
    EXPECT_TRUE(CheckInputFilterDirty<GlobalSafes>(mManager, mStageBox));
    EXPECT_FALSE(CheckFiltersDirty<GlobalSafes>(mManager, mStageBox, mSurface));
    EXPECT_FALSE(GSDirtyCheck::mDirty);

    mute->setOnGS(kOn);
    EXPECT_TRUE(CheckFiltersDirty<GlobalSafes>(mManager, mStageBox, mSurface));
    EXPECT_FALSE(CheckFiltersDirty<RoleFilters>(mManager, mStageBox, mSurface)) << "another value";
    AddInput(kLevel, 0, 0)->setOnGS(kOn);
    EXPECT_TRUE(CheckFiltersDirty<GlobalSafes>(mManager, mStageBox, mSurface));
}

// Clears the bytes of record where mask is clear.
template <typename tRecord>
void Mask(tRecord& record, const tRecord& mask)
{
    const unsigned char* keep = sFlagBytes::Bytes(mask);
    unsigned char* bytes = sFlagBytes::Bytes(record);
    for (size_t i = 0; i < sizeof(tRecord); ++i)
        if (keep[i] == 0)
            bytes[i] = 0;
}

// A random record set into the grids the safes models build reads back on every cell that
// exists: the pairs whose cells exist are those an all-set record lights. Every area takes part,
// whichever have their walks.
template <typename tValue>
void ExpectRoundTrip(const char* what, unsigned seed)
{
    SCOPED_TRACE(what);
    using tGrid = FilterGridTest;
    tGrid::ClearAll();
    cStageBoxSceneSafesOrRecallFilter allStageBox;
    cSurfaceSceneSafesOrRecallFilter allSurface;
    sFlagBytes::Fill(allStageBox, 1);
    sFlagBytes::Fill(allSurface, 1);
    SetCellsFromFilters<tValue>(tGrid::Grid(), allStageBox, allSurface);
    cStageBoxSceneSafesOrRecallFilter existingStageBox;
    cSurfaceSceneSafesOrRecallFilter existingSurface;
    GetFiltersFromCells<tValue>(tGrid::Grid(), existingStageBox, existingSurface);
    const std::vector<size_t> existing = sFlagBytes::Differences(existingStageBox, cStageBoxSceneSafesOrRecallFilter());
    ASSERT_GT(existing.size(), 1000u);
    tGrid::ClearAll();

    std::mt19937 random(seed);
    cStageBoxSceneSafesOrRecallFilter stageBox;
    cSurfaceSceneSafesOrRecallFilter surface;
    sFlagBytes::Randomise(stageBox, random);
    sFlagBytes::Randomise(surface, random);
    // One row stands for both legs of an FX return.
    for (int leg = 0; leg < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs; leg += 2)
        stageBox.mFXReturn[leg + 1] = stageBox.mFXReturn[leg];
    SetCellsFromFilters<tValue>(tGrid::Grid(), stageBox, surface);

    cStageBoxSceneSafesOrRecallFilter readStageBox;
    cSurfaceSceneSafesOrRecallFilter readSurface;
    GetFiltersFromCells<tValue>(tGrid::Grid(), readStageBox, readSurface);
    cStageBoxSceneSafesOrRecallFilter expectedStageBox = stageBox;
    cSurfaceSceneSafesOrRecallFilter expectedSurface = surface;
    Mask(expectedStageBox, existingStageBox);
    Mask(expectedSurface, existingSurface);
    EXPECT_EQ(sFlagBytes::Differences(readStageBox, expectedStageBox), std::vector<size_t>());
    EXPECT_EQ(sFlagBytes::Differences(readSurface, expectedSurface), std::vector<size_t>());

    if constexpr (kHasDirtyCheck<tValue>) {
        EXPECT_FALSE(CheckFiltersDirty<tValue>(tGrid::Grid(), stageBox, surface));
        sFlagBytes::Bytes(stageBox)[existing.front()] ^= 1;
        EXPECT_TRUE(CheckFiltersDirty<tValue>(tGrid::Grid(), stageBox, surface));
    }
}

TEST_F(FilterGridTest, ARandomRecordComesBackOnEveryExistingCellForEachValue)
{
    ExpectRoundTrip<GlobalSafes>("global safes", 1);
    ExpectRoundTrip<RoleFilters>("role filters", 2);
    ExpectRoundTrip<RecallFilters>("recall filters", 3);
    ExpectRoundTrip<UpdateFilters>("update scope", 4);
}

} // namespace
