#include "tests/TouchScreen/Forms/SceneSafes/Filters/SafesFilterGridFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

// The mixes', DCAs', mute groups' and effects units' safes between the grids the safes models
// build from a rack's configuration and the rack's filter record.

namespace {

using tRecord = cStageBoxSceneSafesOrRecallFilter;

// Mix numbers 0-1 mono groups, 2-3 the stereo group, 4-5 mono FX sends, 6-7 mono auxes, 8-9 the
// stereo FX send, 10-11 the stereo aux, 12-15 the main's left, right, mono and an unused one,
// 16-19 the PAFL pairs, 20-21 mono matrices and 22-23 the stereo matrix. Mono buses come in
// pairs, as the mixer configuration form sets them.
sMixerConfigurationSettings EveryBusKind()
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfStereoGroups = 1;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 1;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mNumberOfStereoAuxes = 1;
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    mixer.mMainLRStereo = true;
    mixer.mNumberOfPAFLs = 2;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 1;
    return mixer;
}

struct sEveryBusKindConfiguration
{
    static sMixerConfigurationSettings Mixer() { return EveryBusKind(); }
    static sInputConfigurationSettings Inputs() { return {}; }
};

// Every leaf cell of the grids these areas pair.
std::vector<cSceneSafeCell*> AreaCells(cUISceneSafeManager& manager)
{
    std::vector<cSceneSafeCell*> cells;
    const auto collect = [&cells](const tSafeCellIndex& index) {
        for (const auto& columnIndexes : index)
            for (const auto& rowTypes : columnIndexes)
                for (const auto& rowIndexes : rowTypes)
                    for (cSceneSafeCell* cell : rowIndexes)
                        cells.push_back(cell);
    };
    collect(manager.GetCells<eMixSafeColumnType, eMixSafeRowType>());
    collect(manager.GetCells<eFXUnitSafeColumnType, eFXUnitSafeRowType>());
    collect(manager.GetCells<eDCASafeColumnType, eDCASafeRowType>());
    collect(manager.GetCells<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>());
    return cells;
}

template <typename tValue>
void GetAreas(cUISceneSafeManager& manager, tRecord& record)
{
    GetMixFilterFromCells<tValue>(manager, record);
    GetFXFilterFromCells<tValue>(manager, record);
    GetDCAFilterFromCells<tValue>(manager, record);
}

template <typename tValue>
void SetAreas(cUISceneSafeManager& manager, const tRecord& record)
{
    SetMixCellsFromFilter<tValue>(manager, record);
    SetFXCellsFromFilter<tValue>(manager, record);
    SetDCACellsFromFilter<tValue>(manager, record);
}

template <typename tValue>
bool CheckAreas(cUISceneSafeManager& manager, const tRecord& record)
{
    tValue::tDirtyCheck::mDirty = false;
    CheckMixFilterDirty<tValue>(manager, record);
    CheckFXFilterDirty<tValue>(manager, record);
    return CheckDCAFilterDirty<tValue>(manager, record);
}

// The three areas' bytes of a record, as one run.
std::vector<UBYTE> AreaBytes(const tRecord& record)
{
    std::vector<UBYTE> bytes(sizeof record.mMix + sizeof record.mFX + sizeof record.mDCA);
    UBYTE* out = bytes.data();
    std::memcpy(out, record.mMix, sizeof record.mMix);
    std::memcpy(out += sizeof record.mMix, record.mFX, sizeof record.mFX);
    std::memcpy(out + sizeof record.mFX, record.mDCA, sizeof record.mDCA);
    return bytes;
}

// The bus numbers whose flags are set.
std::vector<int> SetBuses(const bool (&flags)[kSceneSafeNumberOfMixes])
{
    std::vector<int> buses;
    for (int b = 0; b < kSceneSafeNumberOfMixes; ++b)
        if (flags[b])
            buses.push_back(b);
    return buses;
}

// The grids of a configuration with every kind of bus, built once for the suite.
class MixDCAFXFilterTest : public cSafesFilterGridTest<sEveryBusKindConfiguration>
{
protected:
    void SetUp() override
    {
        cSafesFilterGridTest::SetUp();
        // A case that told the grid of another configuration gives it its own back.
        Grid().MixerConfigChanged(EveryBusKind());
    }

    static cUISceneSafeManager& Manager() { return Grid(); }
    // Every cell of the areas' grids Off, or On, in the value, existing or not.
    template <typename tValue>
    static void ClearCells()
    {
        for (cSceneSafeCell* cell : AreaCells(Manager()))
            tValue::SetOn(cell, cSceneSafeNode::Off);
    }
    template <typename tValue>
    static void SetAllCells()
    {
        for (cSceneSafeCell* cell : AreaCells(Manager()))
            tValue::SetOn(cell, cSceneSafeNode::On);
    }
    static cSceneSafeCell* Mix(int column, int columnIndex, int row, int rowIndex)
    {
        return Manager().GetCell(eMixSafeColumnType(column), UBYTE(columnIndex), eMixSafeRowType(row),
                                 UBYTE(rowIndex));
    }

    cRecordingEventLogger mTraces;
};

// One pair of a walk: the cell and the record flag it stands for.
struct sPair
{
    const char* mCase;
    std::function<cSceneSafeCell*(cUISceneSafeManager&)> mCell;
    std::function<bool&(tRecord&)> mFlag;
};

// The cell of a grid at its keys, looked up when the case runs.
template <typename tColumn, typename tRow>
std::function<cSceneSafeCell*(cUISceneSafeManager&)> CellAt(int column, int columnIndex, int row, int rowIndex)
{
    return [=](cUISceneSafeManager& m) {
        return m.GetCell(tColumn(column), UBYTE(columnIndex), tRow(row), UBYTE(rowIndex));
    };
}
const auto MixCell = CellAt<eMixSafeColumnType, eMixSafeRowType>;
const auto FXCell = CellAt<eFXUnitSafeColumnType, eFXUnitSafeRowType>;
const auto DCACell = CellAt<eDCASafeColumnType, eDCASafeRowType>;
const auto MuteGroupCell = CellAt<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>;

// Each pair, its flag alone set in the record: Set turns its cell On, Get gives back exactly that
// flag (no other cell of the walk was turned On), and Check finds the grid clean until the flag
// changes.
TEST_F(MixDCAFXFilterTest, EachCellPairsItsOwnFlag)
{
    const sMixerConfigurationSettings& mixer = Manager().MixerConfiguration();
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_MONO_AUX, 0), 6);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_STEREO_FX_SEND, 0), 8);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_STEREO_AUX, 0), 10);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_MONO_MATRIX, 0), 20);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_STEREO_MATRIX, 0), 22);

    const sPair pairs[] = {
        {"FX row 4's Unit", FXCell(0, 0, 0, 3), [](tRecord& r) -> bool& { return r.mFX[3].mUnit; }},
        {"FX row 4's FX PEQ", FXCell(1, 0, 0, 3), [](tRecord& r) -> bool& { return r.mFX[3].mPEQ; }},
        {"FX row 16's FX PEQ", FXCell(1, 0, 0, 15), [](tRecord& r) -> bool& { return r.mFX[15].mPEQ; }},
        {"mute group row 0's Mute", MuteGroupCell(11, 0, 0, 0), [](tRecord& r) -> bool& { return r.mDCA[24].mMute; }},
        {"mute group row 7's Mute", MuteGroupCell(11, 0, 0, 7), [](tRecord& r) -> bool& { return r.mDCA[31].mMute; }},
        {"DCA 24's Level", DCACell(11, 0, 0, 23), [](tRecord& r) -> bool& { return r.mDCA[23].mGain; }},
        {"DCA 1's Mute", DCACell(12, 0, 0, 0), [](tRecord& r) -> bool& { return r.mDCA[0].mMute; }},
        {"DCA 2's Name & Colour", DCACell(13, 0, 0, 1), [](tRecord& r) -> bool& { return r.mDCA[1].mNameColour; }},
        {"mono group 1's Ext In Trim", MixCell(2, 0, 1, 0), [](tRecord& r) -> bool& { return r.mMix[0].mExternalInputTrim; }},
        {"the stereo aux's Level, on mix numbers 10 and 11", MixCell(7, 0, 4, 0),
         [](tRecord& r) -> bool& { return r.mMix[10].mGain; }},
        {"the stereo aux's Pan", MixCell(9, 0, 4, 0), [](tRecord& r) -> bool& { return r.mMix[10].mImageControls; }},
        {"mono group 2's On to mono aux 1", MixCell(22, 0, 1, 1), [](tRecord& r) -> bool& { return r.mMix[1].mSendOn[6]; }},
        {"the stereo group's Sends to the stereo aux", MixCell(26, 0, 2, 0),
         [](tRecord& r) -> bool& { return r.mMix[2].mSendGain[10]; }},
        {"mono group 1's Pan to the stereo aux", MixCell(27, 0, 1, 0), [](tRecord& r) -> bool& { return r.mMix[0].mSendPan[10]; }},
        {"mono group 1's Sends to mono FX send 2", MixCell(29, 1, 1, 0),
         [](tRecord& r) -> bool& { return r.mMix[0].mSendGain[5]; }},
        {"the stereo group's Pan to the stereo FX send", MixCell(32, 0, 2, 0),
         [](tRecord& r) -> bool& { return r.mMix[2].mSendPan[8]; }},
        {"mono aux 2's Sends to mono matrix 2", MixCell(34, 1, 3, 1),
         [](tRecord& r) -> bool& { return r.mMix[7].mMatrixGain[21]; }},
        {"the stereo aux's Pan to the stereo matrix", MixCell(37, 0, 4, 0),
         [](tRecord& r) -> bool& { return r.mMix[10].mMatrixPan[22]; }},
        {"the main's On to the stereo matrix", MixCell(35, 0, 7, 0), [](tRecord& r) -> bool& { return r.mMix[12].mMatrixOn[22]; }},
        {"mono group 2's Main On", MixCell(38, 0, 1, 1), [](tRecord& r) -> bool& { return r.mMix[1].mMainOn; }},
        {"mono group 1 in mute group 3", MixCell(41, 2, 1, 0), [](tRecord& r) -> bool& { return r.mMix[0].mMuteGroupMember[2]; }},
        {"the stereo matrix in DCA 24", MixCell(40, 23, 6, 0), [](tRecord& r) -> bool& { return r.mMix[22].mDCAMember[23]; }},
        {"mono matrix 1's Delay", MixCell(42, 0, 5, 0), [](tRecord& r) -> bool& { return r.mMix[20].mDelay; }},
        {"mono aux 1's Source Point", MixCell(44, 0, 3, 0), [](tRecord& r) -> bool& { return r.mMix[6].mSendSourceSelect; }},
    };
    for (const sPair& pair : pairs) {
        SCOPED_TRACE(pair.mCase);
        ClearCells<GlobalSafes>();
        cSceneSafeCell* cell = pair.mCell(Manager());
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->exists());
        tRecord record;
        pair.mFlag(record) = true;

        SetAreas<GlobalSafes>(Manager(), record);
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
        tRecord read;
        GetAreas<GlobalSafes>(Manager(), read);
        EXPECT_EQ(AreaBytes(read), AreaBytes(record));
        EXPECT_FALSE(CheckAreas<GlobalSafes>(Manager(), record));
        pair.mFlag(record) = false;
        EXPECT_TRUE(CheckAreas<GlobalSafes>(Manager(), record));
    }
    // The membership flags are the record's control groups 0 to 31.
    tRecord record;
    record.mMix[0].mMuteGroupMember[2] = true;
    record.mMix[22].mDCAMember[23] = true;
    EXPECT_TRUE(record.mMix[0].IsControlGroupMember(26));
    EXPECT_TRUE(record.mMix[22].IsControlGroupMember(23));
}

// A mute group has only its mute in the grids: its level and name flags are neither shown nor
// read back.
TEST_F(MixDCAFXFilterTest, AMuteGroupKeepsItsLevelAndNameFlags)
{
    tRecord record;
    for (int g = 24; g < 32; ++g) {
        record.mDCA[g].mGain = true;
        record.mDCA[g].mNameColour = true;
    }
    SetDCACellsFromFilter<GlobalSafes>(Manager(), record);
    for (cSceneSafeCell* cell : AreaCells(Manager()))
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(CheckAreas<GlobalSafes>(Manager(), tRecord()));

    GetDCAFilterFromCells<GlobalSafes>(Manager(), record);
    for (int g = 24; g < 32; ++g) {
        EXPECT_TRUE(record.mDCA[g].mGain) << g;
        EXPECT_TRUE(record.mDCA[g].mNameColour) << g;
    }
}

// The mixes are walked by the grid's configuration, whatever the record was made for (this one
// for none): only the left-hand entry of a stereo bus and no FX send's entry, and the sends by
// the destination's bus number, none to auxes or FX sends from a matrix.
TEST_F(MixDCAFXFilterTest, MixesAndTheirSendsFollowTheGridsConfiguration)
{
    SetAllCells<GlobalSafes>();
    tRecord record;
    GetMixFilterFromCells<GlobalSafes>(Manager(), record);

    // The right legs 3, 11, 13 and 23, the FX sends 4, 5, 8 and 9, the unused main 15, the PAFL
    // pairs and the numbers beyond the last mix.
    std::vector<int> untouched{3, 4, 5, 8, 9, 11, 13, 15, 16, 17, 18, 19, 23};
    for (int m = 24; m < kSceneSafeNumberOfMixes; ++m)
        untouched.push_back(m);
    std::vector<int> written;
    for (int m = 0; m < kSceneSafeNumberOfMixes; ++m)
        if (std::find(untouched.begin(), untouched.end(), m) == untouched.end())
            written.push_back(m);
    for (int m : written)
        EXPECT_TRUE(record.mMix[m].mGain) << m;
    for (int m : untouched)
        EXPECT_FALSE(record.mMix[m].AreAnyFiltersSet()) << m;

    const sMixSceneSafeRecallFilter& group = record.mMix[0];
    EXPECT_EQ(SetBuses(group.mSendOn), (std::vector<int>{4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(SetBuses(group.mSendGain), (std::vector<int>{4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(SetBuses(group.mSendPan), (std::vector<int>{6, 7, 8, 10}));
    EXPECT_EQ(SetBuses(group.mMatrixOn), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(SetBuses(group.mMatrixPan), (std::vector<int>{22}));
    const sMixSceneSafeRecallFilter& matrix = record.mMix[20];
    EXPECT_EQ(SetBuses(matrix.mSendOn), std::vector<int>{});
    EXPECT_EQ(SetBuses(matrix.mSendGain), std::vector<int>{});
    EXPECT_EQ(SetBuses(matrix.mSendPan), std::vector<int>{});
    EXPECT_EQ(SetBuses(matrix.mMatrixGain), (std::vector<int>{20, 21, 22}));
    // A mono aux's own Pan is in the grid without existing: read, but never written or compared.
    // The record set back into the grid makes every other walked cell equal to it.
    EXPECT_TRUE(record.mMix[6].mImageControls);
    record.mMix[6].mImageControls = false;
    SetMixCellsFromFilter<GlobalSafes>(Manager(), record);
    EXPECT_EQ(Mix(9, 0, 3, 0)->onGS(), cSceneSafeNode::On);
    EXPECT_FALSE(CheckMixFilterDirty<GlobalSafes>(Manager(), record));
}

// No valid configuration has more mixes than the record, but the walk never indexes beyond it.
TEST_F(MixDCAFXFilterTest, AConfigurationBeyondTheRecordIsWalkedToTheRecordsEnd)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = 40;
    mixer.mNumberOfStereoMatrices = 20;
    Manager().MixerConfigChanged(mixer);
    tRecord record;
    GetMixFilterFromCells<GlobalSafes>(Manager(), record);
    SetMixCellsFromFilter<GlobalSafes>(Manager(), record);
    EXPECT_GE(mTraces.CountErrors("beyond the safes records"), 2);
}

template <typename tValue>
void RoundTripRandomRecord(cUISceneSafeManager& manager, std::mt19937& random)
{
    // Which flags stand for an existing cell: those an all-On grid of existing cells reads true.
    for (cSceneSafeCell* cell : AreaCells(manager))
        tValue::SetOn(cell, cSceneSafeNode::Off);
    for (cSceneSafeCell* cell : AreaCells(manager))
        if (cell->exists())
            tValue::SetOn(cell, cSceneSafeNode::On);
    tRecord existing;
    GetAreas<tValue>(manager, existing);
    for (cSceneSafeCell* cell : AreaCells(manager))
        tValue::SetOn(cell, cSceneSafeNode::Off);

    tRecord record;
    const auto randomise = [&random](auto& entries) {
        auto* bytes = reinterpret_cast<unsigned char*>(&entries);
        for (std::size_t i = 0; i < sizeof entries; ++i)
            bytes[i] = static_cast<unsigned char>(random() & 1);
    };
    randomise(record.mMix);
    randomise(record.mFX);
    randomise(record.mDCA);
    SetAreas<tValue>(manager, record);
    tRecord read;
    GetAreas<tValue>(manager, read);

    const std::vector<UBYTE> sent = AreaBytes(record);
    const std::vector<UBYTE> mask = AreaBytes(existing);
    const std::vector<UBYTE> got = AreaBytes(read);
    std::vector<std::size_t> differences;
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (got[i] != (sent[i] & mask[i]))
            differences.push_back(i);
    EXPECT_EQ(differences, std::vector<std::size_t>{}) << "offsets from the first mix entry";
    if constexpr (kHasDirtyCheck<tValue>) {
        EXPECT_FALSE(CheckAreas<tValue>(manager, record));
        record.mDCA[31].mMute = !record.mDCA[31].mMute;
        EXPECT_TRUE(CheckAreas<tValue>(manager, record));
    }
}

// A record written into the grid and read back is the record on every existing cell, and holds
// false for the cells that do not exist, in every value.
TEST_F(MixDCAFXFilterTest, ARandomRecordComesBackThroughTheGrid)
{
    std::mt19937 random(20260);
    {
        SCOPED_TRACE("global safes");
        RoundTripRandomRecord<GlobalSafes>(Manager(), random);
    }
    {
        SCOPED_TRACE("role filters");
        RoundTripRandomRecord<RoleFilters>(Manager(), random);
    }
    {
        SCOPED_TRACE("recall filters");
        RoundTripRandomRecord<RecallFilters>(Manager(), random);
    }
    {
        SCOPED_TRACE("update filters");
        RoundTripRandomRecord<UpdateFilters>(Manager(), random);
    }
}

// The walk counts the mixes by the grid's copy of the configuration alone: told of one without
// mixes, it touches no mix entry and compares nothing, whatever cells the grid still holds.
TEST_F(MixDCAFXFilterTest, AGridWithoutMixesTouchesNoMixEntry)
{
    SetAllCells<GlobalSafes>();
    Manager().MixerConfigChanged(sMixerConfigurationSettings{});
    tRecord untouched;
    untouched.mMix[2].mGain = true;
    tRecord record = untouched;
    GetMixFilterFromCells<GlobalSafes>(Manager(), record);
    EXPECT_EQ(AreaBytes(record), AreaBytes(untouched));
    SetMixCellsFromFilter<GlobalSafes>(Manager(), tRecord());
    EXPECT_EQ(Mix(7, 0, 2, 0)->onGS(), cSceneSafeNode::On);
    EXPECT_FALSE(CheckMixFilterDirty<GlobalSafes>(Manager(), tRecord()));
}

} // namespace
