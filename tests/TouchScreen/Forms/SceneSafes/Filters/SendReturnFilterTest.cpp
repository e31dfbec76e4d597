#include "tests/TouchScreen/Forms/SceneSafes/Filters/SafesFilterGridFixture.h"

#include <gtest/gtest.h>

namespace {

using tRecord = cStageBoxSceneSafesOrRecallFilter;
using tFlag = std::function<bool&(tRecord&)>;

void ExpectFXSendPairing(const tFlag& flag, const FilterGridTest::sKey& cell)
{
    ExpectPairing<eFXSendSafeColumnType, eFXSendSafeRowType, FilterGridTest>(
        &SetFXSendCellsFromFilter<GlobalSafes>, &GetFXSendFilterFromCells<GlobalSafes>, {flag}, cell);
}

// An FX return's row stands for both its legs.
template <typename tFixture>
void ExpectFXReturnPairing(const tFlag& left, const tFlag& right, const typename tFixture::sKey& cell)
{
    ExpectPairing<eFXReturnSafeColumnType, eFXReturnSafeRowType, tFixture>(
        &SetFXReturnCellsFromFilter<GlobalSafes>, &GetFXReturnFilterFromCells<GlobalSafes>, {left, right}, cell);
}

cSceneSafeCell* FXReturnCell(int column, int columnIndex, int fxReturn)
{
    return FilterGridTest::Cell<eFXReturnSafeColumnType, eFXReturnSafeRowType>({column, columnIndex, 0, fxReturn});
}

// Mono FX sends own the first entries, stereo ones those after them.
TEST_F(FilterGridTest, FXSendsPairTheirOwnSafesByFXNumber)
{
    ASSERT_EQ(Mixer().GetNumberOfChannels(CST_MONO_FX_SEND), 2);
    ASSERT_EQ(Mixer().GetNumberOfChannels(CST_STEREO_FX_SEND), 3);
    const struct
    {
        const char* mWhat;
        tFlag mFlag;
        sKey mCell;
    } cases[] = {
        {"mono send 0's level", [](tRecord& r) -> bool& { return r.mFXSend[0].mGain; }, {0, 0, 1, 0}},
        {"mono send 1's mute", [](tRecord& r) -> bool& { return r.mFXSend[1].mMute; }, {1, 0, 1, 1}},
        {"stereo send 0 is entry 2", [](tRecord& r) -> bool& { return r.mFXSend[2].mWedgeIEM; }, {14, 0, 2, 0}},
        {"mono send 0 in DCA 24", [](tRecord& r) -> bool& { return r.mFXSend[0].mDCAMember[23]; }, {15, 23, 1, 0}},
        {"mono send 0 in mute group 3", [](tRecord& r) -> bool& { return r.mFXSend[0].mMuteGroupMember[2]; },
         {16, 2, 1, 0}},
        {"stereo send 2 is entry 4", [](tRecord& r) -> bool& { return r.mFXSend[4].mNameColour; }, {17, 0, 2, 2}},
        {"source point", [](tRecord& r) -> bool& { return r.mFXSend[4].mSendSourceSelect; }, {18, 0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectFXSendPairing(c.mFlag, c.mCell);
    }
}

// Entries beyond the configured FX sends belong to none: whatever they hold, nothing reads or
// writes them.
TEST_F(FilterGridTest, FXSendEntriesBeyondTheConfiguredSendsAreNeverVisited)
{
    tRecord beyond;
    for (int f = 5; f < tRecord::kNumberOfFXSends; ++f)
        sFlagBytes::FillEntry(beyond.mFXSend[f], 1);
    SetFXSendCellsFromFilter<GlobalSafes>(Grid(), beyond);
    EXPECT_TRUE((OnCells<eFXSendSafeColumnType, eFXSendSafeRowType>().empty()));

    tRecord all;
    sFlagBytes::Fill(all, 1);
    SetFXSendCellsFromFilter<GlobalSafes>(Grid(), all);
    tRecord read;
    GetFXSendFilterFromCells<GlobalSafes>(Grid(), read);
    EXPECT_TRUE(read.mFXSend[4].mGain);
    for (int f = 5; f < tRecord::kNumberOfFXSends; ++f)
        EXPECT_EQ(read.mFXSend[f], sFXSendSceneSafeRecallFilter()) << f;
}

// What an input sends into an FX send is that input's safe: the FX send area neither reads nor
// compares it.
TEST_F(FilterGridTest, FXSendLeavesTheSendsIntoItToTheSenders)
{
    cSceneSafeCell* inputSend = Cell<eFXSendSafeColumnType, eFXSendSafeRowType>({3, 0, 1, 0});
    ASSERT_NE(inputSend, nullptr);
    inputSend->setOnGS(cSceneSafeNode::On);
    tRecord record;
    GetFXSendFilterFromCells<GlobalSafes>(Grid(), record);
    EXPECT_EQ(record, tRecord());
    EXPECT_FALSE(CheckFXSendFilterDirty<GlobalSafes>(Grid(), record));
}

TEST_F(FilterGridTest, FXReturnsPairEachCellWithBothLegs)
{
    const struct
    {
        const char* mWhat;
        tFlag mLeft;
        tFlag mRight;
        sKey mCell;
    } cases[] = {
        {"row 3 is entries 6 and 7", [](tRecord& r) -> bool& { return r.mFXReturn[6].mGain; },
         [](tRecord& r) -> bool& { return r.mFXReturn[7].mGain; }, {0, 0, 0, 3}},
        {"mute", [](tRecord& r) -> bool& { return r.mFXReturn[0].mMute; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mMute; }, {1, 0, 0, 0}},
        {"pan", [](tRecord& r) -> bool& { return r.mFXReturn[30].mImageControls; },
         [](tRecord& r) -> bool& { return r.mFXReturn[31].mImageControls; }, {2, 0, 0, 15}},
        {"routing to the mono group", [](tRecord& r) -> bool& { return r.mFXReturn[0].mGroupOn[0]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mGroupOn[0]; }, {3, 0, 0, 0}},
        {"the mono aux's on", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendOn[3]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendOn[3]; }, {5, 0, 0, 0}},
        {"the mono aux's send", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendGain[3]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendGain[3]; }, {6, 0, 0, 0}},
        {"the stereo aux's on, mix 10", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendOn[10]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendOn[10]; }, {7, 0, 0, 0}},
        {"the stereo aux's send", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendGain[10]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendGain[10]; }, {8, 0, 0, 0}},
        {"the stereo aux's pan", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendPan[10]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendPan[10]; }, {9, 0, 0, 0}},
        {"the second mono FX send's on", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendOn[2]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendOn[2]; }, {10, 1, 0, 0}},
        {"the first mono FX send's send", [](tRecord& r) -> bool& { return r.mFXReturn[0].mSendGain[1]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mSendGain[1]; }, {11, 0, 0, 0}},
        {"the third stereo FX send's on", [](tRecord& r) -> bool& { return r.mFXReturn[4].mSendOn[8]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[5].mSendOn[8]; }, {12, 2, 0, 2}},
        {"the third stereo FX send's pan", [](tRecord& r) -> bool& { return r.mFXReturn[4].mSendPan[8]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[5].mSendPan[8]; }, {14, 2, 0, 2}},
        {"the mono matrix's on", [](tRecord& r) -> bool& { return r.mFXReturn[0].mMatrixOn[16]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mMatrixOn[16]; }, {15, 0, 0, 0}},
        {"the mono matrix's send", [](tRecord& r) -> bool& { return r.mFXReturn[0].mMatrixGain[16]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mMatrixGain[16]; }, {16, 0, 0, 0}},
        {"IEM / wedge", [](tRecord& r) -> bool& { return r.mFXReturn[0].mWedgeIEM; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mWedgeIEM; }, {21, 0, 0, 0}},
        {"in DCA 24", [](tRecord& r) -> bool& { return r.mFXReturn[0].mDCAMember[23]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mDCAMember[23]; }, {22, 23, 0, 0}},
        {"row 1 in mute group 3", [](tRecord& r) -> bool& { return r.mFXReturn[2].mMuteGroupMember[2]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[3].mMuteGroupMember[2]; }, {23, 2, 0, 1}},
        {"name and colour", [](tRecord& r) -> bool& { return r.mFXReturn[0].mNameColour; },
         [](tRecord& r) -> bool& { return r.mFXReturn[1].mNameColour; }, {24, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectFXReturnPairing<FilterGridTest>(c.mLeft, c.mRight, c.mCell);
    }
}

// Set takes the left leg, then the right, so the right leg decides; Get writes the cell into both;
// Check finds a cell differing from either.
TEST_F(FilterGridTest, FXReturnRightLegDecidesACellAndGetWritesBoth)
{
    cSceneSafeCell* mute = FXReturnCell(1, 0, 3);
    ASSERT_NE(mute, nullptr);
    tRecord record;
    record.mFXReturn[7].mMute = true;
    SetFXReturnCellsFromFilter<GlobalSafes>(Grid(), record);
    EXPECT_EQ(mute->onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(CheckFXReturnFilterDirty<GlobalSafes>(Grid(), record)) << "the left leg differs";

    GetFXReturnFilterFromCells<GlobalSafes>(Grid(), record);
    EXPECT_TRUE(record.mFXReturn[6].mMute);
    EXPECT_TRUE(record.mFXReturn[7].mMute);
    GSDirtyCheck::mDirty = false;
    EXPECT_FALSE(CheckFXReturnFilterDirty<GlobalSafes>(Grid(), record));

    record.mFXReturn[6].mMute = true;
    record.mFXReturn[7].mMute = false;
    SetFXReturnCellsFromFilter<GlobalSafes>(Grid(), record);
    EXPECT_EQ(mute->onGS(), cSceneSafeNode::Off);
}

// Flags of buses the configuration lacks, of a stereo bus's right-hand number and the main routing
// without main channels keep what they hold, in both legs.
TEST_F(FilterGridTest, FXReturnFlagsWithoutACellKeepTheirValue)
{
    tRecord record;
    sFlagBytes::Fill(record, 1);
    GetFXReturnFilterFromCells<GlobalSafes>(Grid(), record);
    for (int leg = 0; leg < 2; ++leg) {
        SCOPED_TRACE(leg);
        const sFXReturnSceneSafeRecallFilter& entry = record.mFXReturn[leg];
        EXPECT_FALSE(entry.mSendGain[10]);
        EXPECT_TRUE(entry.mSendGain[11]);
        EXPECT_TRUE(entry.mGroupOn[1]);
        EXPECT_TRUE(entry.mMainOn);
        EXPECT_FALSE(entry.mMute);
    }
}

TEST_F(FilterMainsGridTest, FXReturnsPairMainRoutingAndTheStereoGroups)
{
    const struct
    {
        const char* mWhat;
        tFlag mLeft;
        tFlag mRight;
        sKey mCell;
    } cases[] = {
        {"main routing", [](tRecord& r) -> bool& { return r.mFXReturn[8].mMainOn; },
         [](tRecord& r) -> bool& { return r.mFXReturn[9].mMainOn; }, {20, 0, 0, 4}},
        {"routing to the second stereo group", [](tRecord& r) -> bool& { return r.mFXReturn[8].mGroupOn[2]; },
         [](tRecord& r) -> bool& { return r.mFXReturn[9].mGroupOn[2]; }, {4, 1, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectFXReturnPairing<FilterMainsGridTest>(c.mLeft, c.mRight, c.mCell);
    }
}

} // namespace
