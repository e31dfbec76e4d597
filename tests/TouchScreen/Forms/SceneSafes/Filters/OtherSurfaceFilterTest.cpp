#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <random>
#include <typeinfo>
#include <vector>

// The rack's other safes and the surface record against the grids the safes models build: which
// flag each cell stands for, the rows a surface lacks, and a random record through the grid and
// back for each of the four node values.

namespace {

// The grids as the editors see them, built once for the suite; a test that needs another
// surface rebuilds them in place, as a surface change does.
struct sGrids
{
    sGrids()
        : mModels(sSafesModelSources{[this]() -> const sMixerConfigurationSettings& { return mMixer; },
                                     []() -> const cChannelProxyManager& { return NoChannelModelProxies(); },
                                     [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
                                     []() -> const cSocketProxyManager& { return NoSocketProxies(); }})
    {
    }

    void UseSurface(eUnitType type)
    {
        if (mHardware.GetUnitType() == type)
            return;
        mHardware.SetUnitType(type);
        mModels.Reconfigure(mMixer, NoChannelModelProxies(), mHardware, NoSocketProxies());
        QCoreApplication::processEvents();
    }

    sMixerConfigurationSettings mMixer{};
    cSurfaceHardwareDiscoveryBase mHardware;
    cSafesModelManager mModels;
};

struct sRecords
{
    cStageBoxSceneSafesOrRecallFilter mRack;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};

template <typename tRecord>
UBYTE* Bytes(tRecord& record)
{
    return reinterpret_cast<UBYTE*>(&record);
}

template <typename tValue>
void GetFromCells(cUISceneSafeManager& manager, sRecords& records)
{
    GetOtherFilterFromCells<tValue>(manager, records.mRack);
    GetSurfaceFilterFromCells<tValue>(manager, records.mSurface);
}

template <typename tValue>
void SetCells(cUISceneSafeManager& manager, const sRecords& records)
{
    SetOtherCellsFromFilter<tValue>(manager, records.mRack);
    SetSurfaceCellsFromFilter<tValue>(manager, records.mSurface);
    // The headers' recalculations the setters posted.
    QCoreApplication::processEvents();
}

// Runs body with a default-made policy of each node value.
template <typename tBody>
void ForEachValue(tBody&& body)
{
    body(GlobalSafes{});
    body(RoleFilters{});
    body(RecallFilters{});
    body(UpdateFilters{});
}

enum class eGrid { Other, Preamps, Controllers, Tessa, SoftKeys, MIDI };

struct sCellKey
{
    eGrid mGrid;
    int mColumn;
    int mColumnIndex;
    int mRow;
    int mRowIndex;
};

cSceneSafeCell* Find(cUISceneSafeManager& manager, const sCellKey& key)
{
    const UBYTE columnIndex = UBYTE(key.mColumnIndex);
    const UBYTE rowIndex = UBYTE(key.mRowIndex);
    switch (key.mGrid) {
    case eGrid::Other:
        return manager.GetCell(eOtherSafeColumnType(key.mColumn), columnIndex, eOtherSafeRowType(key.mRow), rowIndex);
    case eGrid::Preamps:
        return manager.GetCell(eSocketSafeColumnType(key.mColumn), columnIndex, eSocketSafeRowType(key.mRow), rowIndex);
    case eGrid::Controllers:
        return manager.GetCell(eIPControllerSafeColumnType(key.mColumn), columnIndex,
                               eIPControllerSafeRowType(key.mRow), rowIndex);
    case eGrid::Tessa:
        return manager.GetCell(eDynamicsSafeColumnType(key.mColumn), columnIndex, eDynamicsSafeRowType(key.mRow),
                               rowIndex);
    case eGrid::SoftKeys:
        return manager.GetCell(eSoftKeySafeColumnType(key.mColumn), columnIndex, eSoftKeySafeRowType(key.mRow),
                               rowIndex);
    case eGrid::MIDI:
        return manager.GetCell(eMIDISafeColumnType(key.mColumn), columnIndex, eMIDISafeRowType(key.mRow), rowIndex);
    }
    return nullptr;
}

// The places of the set bytes of both records, the rack's first.
std::vector<std::ptrdiff_t> SetBytes(sRecords& records)
{
    std::vector<std::ptrdiff_t> set;
    UBYTE* const base = Bytes(records.mRack);
    const auto scan = [&](UBYTE* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            if (bytes[i] != 0)
                set.push_back(bytes + i - base);
        }
    };
    scan(Bytes(records.mRack), sizeof(records.mRack));
    scan(Bytes(records.mSurface), sizeof(records.mSurface));
    return set;
}

class OtherSurfaceFilterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sShared = new sGrids; }
    static void TearDownTestSuite()
    {
        delete sShared;
        sShared = nullptr;
    }

    void SetUp() override { sShared->UseSurface(UNIT_TYPE_VARO_B); }

    static cUISceneSafeManager& Manager() { return *sShared->mModels.UISceneSafeManager(); }

    static sGrids* sShared;
};

sGrids* OtherSurfaceFilterTest::sShared = nullptr;

struct sPairCase
{
    const char* mName;
    sCellKey mCell;
    bool& (*mFlag)(sRecords&);
};

// A surface with three banks and two sets of soft rotaries, so that every row is there.
const sPairCase kPairs[] = {
    {"Input Patchbay", {eGrid::Other, 0, 0, 0, 0},
     [](sRecords& r) -> bool& { return r.mRack.mOther.mChannelMapper.mInputPatchbay; }},
    {"Revavir AzaviVezuz", {eGrid::Other, 0, 0, 3, 0},
     [](sRecords& r) -> bool& { return r.mRack.mOther.mChannelMapper.mVirtualSoundcheck; }},
    {"Korvo I/O Port 3 setup", {eGrid::Other, 0, 0, 6, 0},
     [](sRecords& r) -> bool& { return r.mRack.mOther.mIOPortSetup[2]; }},
    {"Output Polarity, Korvo", {eGrid::Other, 0, 0, 13, 0},
     [](sRecords& r) -> bool& { return r.mRack.mOther.mOutputPolarity; }},
    {"FX Global Tap", {eGrid::Other, 0, 0, 20, 0},
     [](sRecords& r) -> bool& { return r.mRack.mOther.mFXGlobalTapTempo; }},
    {"AMM", {eGrid::Other, 0, 0, 29, 0}, [](sRecords& r) -> bool& { return r.mRack.mOther.mAMM; }},
    {"Source Selectors, 20", {eGrid::Other, 0, 0, 15, 19},
     [](sRecords& r) -> bool& { return r.mRack.mOther.mSourceSelector[19]; }},
    {"Korvo Analogue, Input Socket 64", {eGrid::Preamps, 0, 0, 0, 63},
     [](sRecords& r) -> bool& { return r.mRack.mPreamp[63].mSafe; }},
    {"Korvo I/O Port 1, Input Socket 1", {eGrid::Preamps, 0, 0, 2, 0},
     [](sRecords& r) -> bool& { return r.mRack.mPreamp[128].mSafe; }},
    {"Korvo I/O Port 3, Input Socket 128", {eGrid::Preamps, 0, 0, 4, 127},
     [](sRecords& r) -> bool& { return r.mRack.mPreamp[128 + 2 * 128 + 127].mSafe; }},
    {"Korvo Linx1/2, Slot 4, Socket 32", {eGrid::Preamps, 0, 0, 10, 7},
     [](sRecords& r) -> bool& { return r.mRack.mPreamp[64 + 31].mSafe; }},
    {"Korvo Linx3/4, Slot 1, Socket 1", {eGrid::Preamps, 0, 0, 11, 0},
     [](sRecords& r) -> bool& { return r.mRack.mPreamp[64 + 32].mSafe; }},
    // Remta's sixteen flags come first, then Remvo's.
    {"Korvo Remko, controller 1", {eGrid::Controllers, 0, 0, 0, 0},
     [](sRecords& r) -> bool& { return r.mRack.mIPControllers.mController[32]; }},
    {"Korvo Remta, controller 1", {eGrid::Controllers, 1, 0, 0, 0},
     [](sRecords& r) -> bool& { return r.mRack.mIPControllers.mController[0]; }},
    {"Korvo Remvo, controller 16", {eGrid::Controllers, 2, 0, 0, 15},
     [](sRecords& r) -> bool& { return r.mRack.mIPControllers.mController[31]; }},
    {"Korvo GPIO In 3, unit 2", {eGrid::Controllers, 3, 2, 0, 1},
     [](sRecords& r) -> bool& { return r.mRack.mGPIOController[1].mInput[2]; }},
    {"Korvo GPIO Out 8, unit 8", {eGrid::Controllers, 4, 7, 0, 7},
     [](sRecords& r) -> bool& { return r.mRack.mGPIOController[7].mOutput[7]; }},
    {"Tessa 64", {eGrid::Tessa, 0, 0, 0, 63},
     [](sRecords& r) -> bool& { return r.mRack.mDynamicsProcessors.mUnit[63]; }},

    {"Surface I/O Port 5 setup", {eGrid::Other, 0, 0, 8, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mOther.mIOPortSetup[1]; }},
    {"Strip Assigns, Middle", {eGrid::Other, 0, 0, 10, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mOther.mStripAssigns[1]; }},
    {"Strip Assigns, Right", {eGrid::Other, 0, 0, 11, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mOther.mStripAssigns[2]; }},
    {"Output Polarity, Surface", {eGrid::Other, 0, 0, 14, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mOther.mOutputPolarity; }},
    {"Linx Output Sample Rate, Surface", {eGrid::Other, 0, 0, 22, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mOther.mLinxOutputSampleRate; }},
    {"Soft Rotaries, Right, Page 3", {eGrid::Other, 0, 0, 28, 2},
     [](sRecords& r) -> bool& { return r.mSurface.mSoftRotary.mRight[2]; }},
    {"Soft Rotaries, Left, Page 1", {eGrid::Other, 0, 0, 27, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mSoftRotary.mLeft[0]; }},
    {"Soft 26", {eGrid::SoftKeys, 0, 0, 0, 25}, [](sRecords& r) -> bool& { return r.mSurface.mSoftkey[25].mSoftkey; }},
    {"MIDI 32, Name & Colour", {eGrid::MIDI, 1, 0, 0, 31},
     [](sRecords& r) -> bool& { return r.mSurface.mMIDIStrip[31].mNameColour; }},
    {"Surface Analogue, Input Socket 1", {eGrid::Preamps, 0, 0, 1, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mPreamp[0].mSafe; }},
    {"Surface I/O Port 5, Input Socket 1", {eGrid::Preamps, 0, 0, 6, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mPreamp[40 + 128].mSafe; }},
    {"Surface Linx5/6, Slot 4, Socket 32", {eGrid::Preamps, 0, 0, 18, 7},
     [](sRecords& r) -> bool& { return r.mSurface.mPreamp[8 + 31].mSafe; }},
    {"Surface Remko, controller 16", {eGrid::Controllers, 5, 0, 0, 15},
     [](sRecords& r) -> bool& { return r.mSurface.mIPControllers.mController[47]; }},
    {"Surface Remta, controller 1", {eGrid::Controllers, 6, 0, 0, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mIPControllers.mController[0]; }},
    {"Surface GPIO In 1, unit 1", {eGrid::Controllers, 8, 0, 0, 0},
     [](sRecords& r) -> bool& { return r.mSurface.mGPIOController[0].mInput[0]; }},
    {"Surface GPIO Out 8, unit 8", {eGrid::Controllers, 9, 7, 0, 7},
     [](sRecords& r) -> bool& { return r.mSurface.mGPIOController[7].mOutput[7]; }},
};

// One cell On writes exactly its flag into the two records, and that flag alone sets exactly that
// cell: no rack row touches the surface record, no surface row the rack record. The four values
// walk the same pairs; the random records below take each of them through the grid.
TEST_F(OtherSurfaceFilterTest, EachCellPairsWithItsOneFlag)
{
    cUISceneSafeManager& manager = Manager();
    const auto clear = std::make_unique<sRecords>();
    const auto records = std::make_unique<sRecords>();
    const auto back = std::make_unique<sRecords>();
    for (const sPairCase& pair : kPairs) {
        SCOPED_TRACE(pair.mName);
        cSceneSafeCell* cell = Find(manager, pair.mCell);
        ASSERT_NE(cell, nullptr);
        SetCells<GlobalSafes>(manager, *clear);

        cell->setOnGS(cSceneSafeNode::On);
        *records = sRecords();
        GetFromCells<GlobalSafes>(manager, *records);
        EXPECT_EQ(SetBytes(*records), std::vector<std::ptrdiff_t>{Bytes(pair.mFlag(*records)) - Bytes(records->mRack)});

        SetCells<GlobalSafes>(manager, *clear);
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::Off);
        *records = sRecords();
        pair.mFlag(*records) = true;
        SetCells<GlobalSafes>(manager, *records);
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::On);
        // Nothing but the cell: reading the grid back gives the one flag again.
        *back = sRecords();
        GetFromCells<GlobalSafes>(manager, *back);
        EXPECT_EQ(SetBytes(*back), SetBytes(*records));
    }
    SetCells<GlobalSafes>(manager, *clear);
}

// The rows a smaller surface lacks are not in its grids: their flags keep what they held through
// both directions, and the rows it has stand for the left bank and the left soft rotaries.
TEST_F(OtherSurfaceFilterTest, RowsASurfaceLacksKeepTheirFlags)
{
    struct sCase
    {
        eUnitType mType;
        const char* mStripAssignsRow;
        bool mHasMiddle;
        bool mHasRight;
        bool mHasRightSoftRotaries;
    };
    const sCase cases[] = {
        {UNIT_TYPE_NIMO_A, "Strip Assigns", false, false, false},
        {UNIT_TYPE_VARO_A, "Left", false, true, false},
        {UNIT_TYPE_VARO_B, "Left", true, true, true},
    };
    cUISceneSafeManager& manager = Manager();
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        sShared->UseSurface(c.mType);

        cSceneSafeCell* left = manager.GetCell(eOtherSafeColumnType(0), 0, eOtherSafeRowType(9), 0);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(static_cast<cSceneSafeHeader*>(left->rowHeader())->displayName(),
                  QLatin1String(c.mStripAssignsRow));
        // Without a right set the pages directly under "Soft Rotaries" are the left set's.
        EXPECT_NE(manager.GetCell(eOtherSafeColumnType(0), 0, eOtherSafeRowType(27), 2), nullptr);

        cSurfaceSceneSafesOrRecallFilter all;
        std::memset(Bytes(all), 1, sizeof(all));
        SetSurfaceCellsFromFilter<GlobalSafes>(manager, all);
        cSurfaceSceneSafesOrRecallFilter read;
        GetSurfaceFilterFromCells<GlobalSafes>(manager, read);

        EXPECT_TRUE(read.mOther.mStripAssigns[0]);
        EXPECT_EQ(read.mOther.mStripAssigns[1], c.mHasMiddle);
        EXPECT_EQ(read.mOther.mStripAssigns[2], c.mHasRight);
        for (int page = 0; page < kSurfaceSceneSafeNumberOfSoftRotaryPages; ++page) {
            EXPECT_TRUE(read.mSoftRotary.mLeft[page]);
            EXPECT_EQ(read.mSoftRotary.mRight[page], c.mHasRightSoftRotaries);
        }
        SetSurfaceCellsFromFilter<GlobalSafes>(manager, cSurfaceSceneSafesOrRecallFilter());
        QCoreApplication::processEvents();
    }
}

// A random record set into the grid and read back into the complement of itself gives the record
// on all 787 flags of the rack's other safes and all 576 of the surface, and leaves every other
// byte of the rack record as it was; the grid then compares equal, and one changed flag differs.
TEST_F(OtherSurfaceFilterTest, RandomRecordsTravelThroughTheGridAndBack)
{
    cUISceneSafeManager& manager = Manager();
    std::mt19937 random(20261229);
    std::bernoulli_distribution coin;
    const auto source = std::make_unique<sRecords>();
    const auto target = std::make_unique<sRecords>();
    const auto expected = std::make_unique<sRecords>();
    const std::size_t otherArea = std::size_t(Bytes(source->mRack.mOther) - Bytes(source->mRack));
    ASSERT_EQ(sizeof(source->mRack) - otherArea, std::size_t(cStageBoxSceneSafesOrRecallFilter::GetOtherMessageLength()));

    ForEachValue([&](auto value) {
        using tValue = decltype(value);
        SCOPED_TRACE(typeid(tValue).name());
        for (std::size_t i = 0; i < sizeof(sRecords::mRack); ++i)
            Bytes(source->mRack)[i] = coin(random) ? 1 : 0;
        for (std::size_t i = 0; i < sizeof(sRecords::mSurface); ++i)
            Bytes(source->mSurface)[i] = coin(random) ? 1 : 0;
        for (std::size_t i = 0; i < sizeof(sRecords::mRack); ++i)
            Bytes(target->mRack)[i] = UBYTE(1 - Bytes(source->mRack)[i]);
        for (std::size_t i = 0; i < sizeof(sRecords::mSurface); ++i)
            Bytes(target->mSurface)[i] = UBYTE(1 - Bytes(source->mSurface)[i]);
        *expected = *target;
        std::memcpy(Bytes(expected->mRack) + otherArea, Bytes(source->mRack) + otherArea,
                    sizeof(sRecords::mRack) - otherArea);
        expected->mSurface = source->mSurface;

        SetCells<tValue>(manager, *source);
        GetFromCells<tValue>(manager, *target);

        EXPECT_EQ(std::memcmp(Bytes(target->mRack), Bytes(expected->mRack), sizeof(sRecords::mRack)), 0);
        EXPECT_EQ(std::memcmp(Bytes(target->mSurface), Bytes(expected->mSurface), sizeof(sRecords::mSurface)), 0);

        if constexpr (kHasDirtyCheck<tValue>) {
            tValue::tDirtyCheck::mDirty = false;
            EXPECT_FALSE(CheckOtherFilterDirty<tValue>(manager, source->mRack));
            EXPECT_FALSE(CheckSurfaceFilterDirty<tValue>(manager, source->mSurface));
            bool& last = source->mRack.mGPIOController[7].mOutput[7];
            last = !last;
            EXPECT_TRUE(CheckOtherFilterDirty<tValue>(manager, source->mRack));
            tValue::tDirtyCheck::mDirty = false;
            bool& softRotary = source->mSurface.mSoftRotary.mLeft[2];
            softRotary = !softRotary;
            EXPECT_TRUE(CheckSurfaceFilterDirty<tValue>(manager, source->mSurface));
            tValue::tDirtyCheck::mDirty = false;
        }
    });
    SetCells<GlobalSafes>(manager, *std::make_unique<sRecords>());
}

} // namespace
