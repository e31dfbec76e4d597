#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelSocketContext.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"
#include "tests/TouchScreen/Forms/SceneSafes/SafesGridSystem.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The configuration most filter tests share: one mono group, no stereo group, two mono and three
// stereo FX sends, one mono aux, one stereo aux (mix numbers 10 and 11), two PAFL pairs, one mono
// and one stereo matrix and no main channels; inputs 5 and 6 (channels 4 and 5) are a stereo pair.
struct sSharedFilterConfiguration
{
    static sMixerConfigurationSettings Mixer()
    {
        sMixerConfigurationSettings mixer{};
        mixer.mNumberOfMonoGroups = 1;
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mNumberOfStereoFXSends = 3;
        mixer.mNumberOfMonoAuxes = 1;
        mixer.mNumberOfStereoAuxes = 1;
        mixer.mMainMixMode = MAIN_MIX_MODE_NONE;
        mixer.mNumberOfMonoMatrices = 1;
        mixer.mNumberOfStereoMatrices = 1;
        mixer.mNumberOfPAFLs = 2;
        return mixer;
    }
    static sInputConfigurationSettings Inputs() { return TestInputs({2}); }
};

// With main channels (left, right and mono) and two stereo groups.
struct sMainsFilterConfiguration
{
    static sMixerConfigurationSettings Mixer()
    {
        return TestMixer(0, 2, 1, 1);
    }
    static sInputConfigurationSettings Inputs() { return {}; }
};

// The thirteen safes grids as the safes model manager builds them for one configuration, built
// once per suite; every test starts from a grid whose cells are all Off in every value.
template <typename tConfiguration>
class cSafesFilterGridTest : public ::testing::Test
{
public:
    static void SetUpTestSuite() { sGrids = new cSafesGridSystem(tConfiguration::Mixer(), tConfiguration::Inputs()); }
    static void TearDownTestSuite()
    {
        delete sGrids;
        sGrids = nullptr;
    }
    void SetUp() override
    {
        ClearAll();
        GSDirtyCheck::mDirty = RFDirtyCheck::mDirty = RoFDirtyCheck::mDirty = false;
    }

    static cUISceneSafeManager& Grid() { return *sGrids->mSafes->UISceneSafeManager(); }
    static const sMixerConfigurationSettings& Mixer() { return Grid().MixerConfiguration(); }

    // Every cell of every grid Off in all four values, and the parents recalculated.
    static void ClearAll()
    {
        ForEachCategory([](auto column, auto row) {
            using tColumn = decltype(column);
            using tRow = decltype(row);
            ForEachCell<tColumn, tRow>([](const sKey&, cSceneSafeCell* cell) {
                cell->setOnGS(cSceneSafeNode::Off);
                cell->setOnRF(cSceneSafeNode::Off);
                cell->setOnUF(cSceneSafeNode::Off);
                cell->setOnRoF(cSceneSafeNode::Off);
            });
        });
        Settle();
    }
    static void Settle() { cSafesGridSystem::Settle(); }

    struct sKey
    {
        int mColumn;
        int mColumnIndex;
        int mRow;
        int mRowIndex;
        bool operator==(const sKey& other) const
        {
            return mColumn == other.mColumn && mColumnIndex == other.mColumnIndex && mRow == other.mRow &&
                   mRowIndex == other.mRowIndex;
        }
    };
    friend std::ostream& operator<<(std::ostream& out, const sKey& key)
    {
        return out << '(' << key.mColumn << ", " << key.mColumnIndex << ", " << key.mRow << ", " << key.mRowIndex
                   << ')';
    }

    template <typename tColumn, typename tRow, typename tBody>
    static void ForEachCell(tBody&& body)
    {
        const tSafeCellIndex& cells = Grid().template GetCells<tColumn, tRow>();
        for (auto column = cells.cbegin(); column != cells.cend(); ++column)
            for (auto columnIndex = column->cbegin(); columnIndex != column->cend(); ++columnIndex)
                for (auto row = columnIndex->cbegin(); row != columnIndex->cend(); ++row)
                    for (auto rowIndex = row->cbegin(); rowIndex != row->cend(); ++rowIndex)
                        body(sKey{column.key(), columnIndex.key(), row.key(), rowIndex.key()}, rowIndex.value());
    }
    // body(tColumn{}, tRow{}) for the enums of each of the thirteen grids.
    template <typename tBody>
    static void ForEachCategory(tBody&& body)
    {
        body(eInputSafeColumnType{}, eInputSafeRowType{});
        body(eMixSafeColumnType{}, eMixSafeRowType{});
        body(eFXUnitSafeColumnType{}, eFXUnitSafeRowType{});
        body(eFXSendSafeColumnType{}, eFXSendSafeRowType{});
        body(eFXReturnSafeColumnType{}, eFXReturnSafeRowType{});
        body(eDCASafeColumnType{}, eDCASafeRowType{});
        body(eMuteGroupSafeColumnType{}, eMuteGroupSafeRowType{});
        body(eSoftKeySafeColumnType{}, eSoftKeySafeRowType{});
        body(eMIDISafeColumnType{}, eMIDISafeRowType{});
        body(eIPControllerSafeColumnType{}, eIPControllerSafeRowType{});
        body(eDynamicsSafeColumnType{}, eDynamicsSafeRowType{});
        body(eSocketSafeColumnType{}, eSocketSafeRowType{});
        body(eOtherSafeColumnType{}, eOtherSafeRowType{});
    }
    // The keys of the grid's cells whose GS value is On.
    template <typename tColumn, typename tRow>
    static std::vector<sKey> OnCells()
    {
        std::vector<sKey> keys;
        ForEachCell<tColumn, tRow>([&](const sKey& key, cSceneSafeCell* cell) {
            if (cell->onGS() == cSceneSafeNode::On)
                keys.push_back(key);
        });
        return keys;
    }
    template <typename tColumn, typename tRow>
    static cSceneSafeCell* Cell(const sKey& key)
    {
        return Grid().GetCell(tColumn(key.mColumn), UBYTE(key.mColumnIndex), tRow(key.mRow), UBYTE(key.mRowIndex));
    }


private:
    static inline cSafesGridSystem* sGrids = nullptr;
};

// The flag bytes of the records: the rack record without the mixer configuration it carries.
struct sFlagBytes
{
    static std::vector<std::pair<size_t, size_t>> StageBoxRanges()
    {
        static const cStageBoxSceneSafesOrRecallFilter record;
        const size_t configuration = Offset(record, record.mMixerConfiguration);
        return {{0, configuration},
                {configuration + sizeof(sMixerConfigurationSettings), sizeof(cStageBoxSceneSafesOrRecallFilter)}};
    }
    template <typename tRecord>
    static unsigned char* Bytes(tRecord& record)
    {
        return reinterpret_cast<unsigned char*>(&record);
    }
    template <typename tRecord>
    static const unsigned char* Bytes(const tRecord& record)
    {
        return reinterpret_cast<const unsigned char*>(&record);
    }
    // Every flag of the rack record set to value (a byte, so that tests can store more than 0 and
    // 1), or each drawn at random.
    static void Fill(cStageBoxSceneSafesOrRecallFilter& record, unsigned char value)
    {
        for (const auto& range : StageBoxRanges())
            std::memset(Bytes(record) + range.first, value, range.second - range.first);
    }
    static void Fill(cSurfaceSceneSafesOrRecallFilter& record, unsigned char value)
    {
        std::memset(Bytes(record), value, sizeof(record));
    }
    static void Randomise(cStageBoxSceneSafesOrRecallFilter& record, std::mt19937& random)
    {
        for (const auto& range : StageBoxRanges())
            for (size_t i = range.first; i < range.second; ++i)
                Bytes(record)[i] = static_cast<unsigned char>(random() & 1);
    }
    static void Randomise(cSurfaceSceneSafesOrRecallFilter& record, std::mt19937& random)
    {
        for (size_t i = 0; i < sizeof(record); ++i)
            Bytes(record)[i] = static_cast<unsigned char>(random() & 1);
    }
    // The offsets at which two records differ, for a failure message.
    template <typename tRecord>
    static std::vector<size_t> Differences(const tRecord& a, const tRecord& b)
    {
        std::vector<size_t> offsets;
        for (size_t i = 0; i < sizeof(tRecord); ++i)
            if (Bytes(a)[i] != Bytes(b)[i])
                offsets.push_back(i);
        return offsets;
    }
    // The offset of a member inside its record.
    template <typename tRecord, typename tMember>
    static size_t Offset(const tRecord& record, const tMember& member)
    {
        return size_t(reinterpret_cast<const unsigned char*>(&member) - Bytes(record));
    }
    // Every flag byte of one entry.
    template <typename tEntry>
    static void FillEntry(tEntry& entry, unsigned char value)
    {
        std::memset(Bytes(entry), value, sizeof(entry));
    }
};

// One pair, both ways, through an area's GS operations: a record with only the given flags set
// turns exactly the given cell of the grid On, and that cell alone On reads back as exactly those
// flags. An FX return's row gives two flags, one per leg.
template <typename tColumn, typename tRow, typename tFixture, typename tRecord>
void ExpectPairing(void (*set)(cUISceneSafeManager&, const tRecord&), void (*get)(cUISceneSafeManager&, tRecord&),
                   const std::vector<std::function<bool&(tRecord&)>>& flags,
                   const typename tFixture::sKey& cell)
{
    tRecord record;
    std::vector<size_t> offsets;
    for (const auto& flag : flags) {
        flag(record) = true;
        offsets.push_back(sFlagBytes::Offset(record, flag(record)));
    }
    std::sort(offsets.begin(), offsets.end());
    set(tFixture::Grid(), record);
    const auto lit = tFixture::template OnCells<tColumn, tRow>();
    EXPECT_EQ(lit, (std::vector<typename tFixture::sKey>{cell})) << "Set";
    // Off again, with the twins the setter took along.
    for (const auto& key : lit)
        tFixture::template Cell<tColumn, tRow>(key)->setOnGS(cSceneSafeNode::Off);

    cSceneSafeCell* paired = tFixture::template Cell<tColumn, tRow>(cell);
    ASSERT_NE(paired, nullptr) << cell;
    paired->setOnGS(cSceneSafeNode::On);
    tRecord read;
    get(tFixture::Grid(), read);
    EXPECT_EQ(sFlagBytes::Differences(read, tRecord()), offsets) << "Get";
    paired->setOnGS(cSceneSafeNode::Off);
}

// The suites of the two configurations, shared by every area's tests so that each configuration's
// grids are built once per test process.
class FilterGridTest : public cSafesFilterGridTest<sSharedFilterConfiguration>
{
};
class FilterMainsGridTest : public cSafesFilterGridTest<sMainsFilterConfiguration>
{
};
