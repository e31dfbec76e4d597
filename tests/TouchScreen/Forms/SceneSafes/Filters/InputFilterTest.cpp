#include "tests/TouchScreen/Forms/SceneSafes/Filters/SafesFilterGridFixture.h"

#include <gtest/gtest.h>

namespace {

using tRecord = cStageBoxSceneSafesOrRecallFilter;
using tFlag = std::function<bool&(tRecord&)>;

template <typename tFixture>
void ExpectInputPairing(const tFlag& flag, const typename tFixture::sKey& cell)
{
    ExpectPairing<eInputSafeColumnType, eInputSafeRowType, tFixture>(
        &SetInputCellsFromFilter<GlobalSafes>, &GetInputFilterFromCells<GlobalSafes>, {flag}, cell);
}

cSceneSafeCell* InputCell(int column, int columnIndex, int channel)
{
    return FilterGridTest::Cell<eInputSafeColumnType, eInputSafeRowType>({column, columnIndex, channel / 12, channel});
}

TEST_F(FilterGridTest, InputPairsEachFlagWithItsCellInTheChannelsRow)
{
    // The bus numbers the table relies on.
    ASSERT_EQ(Mixer().GetBusNumberForMix(CST_MONO_FX_SEND, 1), 2);
    ASSERT_EQ(Mixer().GetBusNumberForMix(CST_MONO_AUX, 0), 3);
    ASSERT_EQ(Mixer().GetBusNumberForMix(CST_STEREO_FX_SEND, 2), 8);
    ASSERT_EQ(Mixer().GetBusNumberForMix(CST_STEREO_AUX, 0), 10);
    ASSERT_EQ(Mixer().GetBusNumberForMix(CST_MONO_MATRIX, 0), 16);

    const struct
    {
        const char* mWhat;
        tFlag mFlag;
        sKey mCell;
    } cases[] = {
        {"channel 12's level, the second block", [](tRecord& r) -> bool& { return r.mInput[12].mGain; }, {10, 0, 1, 12}},
        {"channel 127's direct out, the last block", [](tRecord& r) -> bool& { return r.mInput[127].mDirectOut; },
         {35, 0, 10, 127}},
        {"trim", [](tRecord& r) -> bool& { return r.mInput[1].mTrim; }, {2, 0, 0, 1}},
        {"a stereo pair's image", [](tRecord& r) -> bool& { return r.mInput[4].mStereoImage; }, {3, 0, 0, 4}},
        {"preamp model", [](tRecord& r) -> bool& { return r.mInput[1].mPreampModel; }, {4, 0, 0, 1}},
        {"filters", [](tRecord& r) -> bool& { return r.mInput[1].mFilters; }, {5, 0, 0, 1}},
        {"insert", [](tRecord& r) -> bool& { return r.mInput[9].mInsert; }, {6, 0, 0, 9}},
        {"PEQ", [](tRecord& r) -> bool& { return r.mInput[1].mPEQ; }, {7, 0, 0, 1}},
        {"gate", [](tRecord& r) -> bool& { return r.mInput[1].mGate; }, {8, 0, 0, 1}},
        {"comp", [](tRecord& r) -> bool& { return r.mInput[1].mComp; }, {9, 0, 0, 1}},
        {"delay", [](tRecord& r) -> bool& { return r.mInput[1].mDelay; }, {34, 0, 0, 1}},
        {"mute", [](tRecord& r) -> bool& { return r.mInput[1].mMute; }, {11, 0, 0, 1}},
        {"the channel's pan", [](tRecord& r) -> bool& { return r.mInput[1].mImageControls; }, {12, 0, 0, 1}},
        {"routing to the mono group", [](tRecord& r) -> bool& { return r.mInput[20].mGroupOn[0]; }, {13, 0, 1, 20}},
        {"the mono aux's on", [](tRecord& r) -> bool& { return r.mInput[0].mSendOn[3]; }, {15, 0, 0, 0}},
        {"the mono aux's send", [](tRecord& r) -> bool& { return r.mInput[0].mSendGain[3]; }, {16, 0, 0, 0}},
        {"the stereo aux's on, mix 10", [](tRecord& r) -> bool& { return r.mInput[0].mSendOn[10]; }, {17, 0, 0, 0}},
        {"the stereo aux's send", [](tRecord& r) -> bool& { return r.mInput[0].mSendGain[10]; }, {18, 0, 0, 0}},
        {"the stereo aux's pan", [](tRecord& r) -> bool& { return r.mInput[0].mSendPan[10]; }, {19, 0, 0, 0}},
        {"the second mono FX send's send", [](tRecord& r) -> bool& { return r.mInput[0].mSendGain[2]; },
         {21, 1, 0, 0}},
        {"the third stereo FX send's on", [](tRecord& r) -> bool& { return r.mInput[6].mSendOn[8]; }, {22, 2, 0, 6}},
        {"the third stereo FX send's pan", [](tRecord& r) -> bool& { return r.mInput[6].mSendPan[8]; },
         {24, 2, 0, 6}},
        {"the mono matrix's send", [](tRecord& r) -> bool& { return r.mInput[0].mMatrixGain[16]; }, {26, 0, 0, 0}},
        {"IEM / wedge", [](tRecord& r) -> bool& { return r.mInput[1].mWedgeIEM; }, {31, 0, 0, 1}},
        {"channel 3 in DCA 24", [](tRecord& r) -> bool& { return r.mInput[3].mDCAMember[23]; }, {32, 23, 0, 3}},
        {"channel 3 in mute group 3", [](tRecord& r) -> bool& { return r.mInput[3].mMuteGroupMember[2]; },
         {33, 2, 0, 3}},
        {"name and colour", [](tRecord& r) -> bool& { return r.mInput[1].mNameColour; }, {36, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectInputPairing<FilterGridTest>(c.mFlag, c.mCell);
    }
}

TEST_F(FilterGridTest, InputASendChangedBySetReachesItsTwinInTheFXSendsGrid)
{
    tRecord record;
    record.mInput[0].mSendOn[Mixer().GetBusNumberForMix(CST_MONO_FX_SEND, 1)] = true;
    SetInputCellsFromFilter<GlobalSafes>(Grid(), record);

    cSceneSafeCell* twin = Cell<eFXSendSafeColumnType, eFXSendSafeRowType>({2, 0, 1, 1});
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->onGS(), cSceneSafeNode::On);
}

// The right input of a stereo pair has no row: whatever its entry holds, no operation touches it,
// and a record equal to the grid on every existing cell is clean whatever it holds elsewhere.
TEST_F(FilterGridTest, InputTheRightInputOfAStereoPairIsNeverVisited)
{
    ASSERT_EQ(InputCell(10, 0, 5), nullptr);
    tRecord record;
    sFlagBytes::FillEntry(record.mInput[5], 1);
    SetInputCellsFromFilter<GlobalSafes>(Grid(), record);
    EXPECT_TRUE((OnCells<eInputSafeColumnType, eInputSafeRowType>().empty()));

    tRecord all;
    sFlagBytes::Fill(all, 1);
    SetInputCellsFromFilter<GlobalSafes>(Grid(), all);
    tRecord read;
    GetInputFilterFromCells<GlobalSafes>(Grid(), read);
    EXPECT_EQ(read.mInput[5], sInputSceneSafeRecallFilter());
    EXPECT_EQ(read.mInput[4].mStereoImage, true);

    sFlagBytes::FillEntry(all.mInput[5], 0);
    all.mInput[0].mStereoImage = false;
    EXPECT_FALSE(CheckInputFilterDirty<GlobalSafes>(Grid(), all));
}

// A mono channel's image cell is there but does not exist: Get reads it, Set and Check pass it.
TEST_F(FilterGridTest, InputAMonoChannelsImageIsReadButNeitherSetNorCompared)
{
    cSceneSafeCell* image = InputCell(3, 0, 0);
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->exists());

    tRecord record;
    record.mInput[0].mStereoImage = true;
    SetInputCellsFromFilter<GlobalSafes>(Grid(), record);
    EXPECT_EQ(image->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(CheckInputFilterDirty<GlobalSafes>(Grid(), record));

    image->setOnGS(cSceneSafeNode::On);
    tRecord read;
    GetInputFilterFromCells<GlobalSafes>(Grid(), read);
    EXPECT_TRUE(read.mInput[0].mStereoImage);
}

// Flags of buses the configuration lacks, of a stereo bus's right-hand number and of the main
// routing without main channels keep what they hold.
TEST_F(FilterGridTest, InputFlagsWithoutACellKeepTheirValue)
{
    tRecord record;
    sFlagBytes::Fill(record, 1);
    GetInputFilterFromCells<GlobalSafes>(Grid(), record);

    const sInputSceneSafeRecallFilter& entry = record.mInput[0];
    EXPECT_FALSE(entry.mSendGain[10]) << "the stereo aux";
    EXPECT_TRUE(entry.mSendGain[11]) << "its right-hand number";
    EXPECT_TRUE(entry.mSendGain[12]) << "a PAFL pair's number";
    EXPECT_TRUE(entry.mGroupOn[1]) << "no second mono group";
    EXPECT_TRUE(entry.mGroupOn[63]);
    EXPECT_TRUE(entry.mMainOn) << "no main channels";
    EXPECT_FALSE(entry.mMute);
}

TEST_F(FilterMainsGridTest, InputPairsMainRoutingAndTheStereoGroups)
{
    ASSERT_EQ(Mixer().GetBusNumberForMix(CST_STEREO_GROUP, 1), 2);
    const struct
    {
        const char* mWhat;
        tFlag mFlag;
        sKey mCell;
    } cases[] = {
        {"main routing", [](tRecord& r) -> bool& { return r.mInput[30].mMainOn; }, {30, 0, 2, 30}},
        {"routing to the second stereo group", [](tRecord& r) -> bool& { return r.mInput[7].mGroupOn[2]; },
         {14, 1, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectInputPairing<FilterMainsGridTest>(c.mFlag, c.mCell);
    }
}

} // namespace
