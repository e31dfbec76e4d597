#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The mixes', DCAs', mute groups' and effects units' safes between the grids the safes models
// build from a rack's configuration and the rack's filter record.

namespace {

using eOn = cSceneSafeNode::eSceneSafeOn;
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

// The rack's channels and their proxies, and the thirteen grids over them with their twins, as
// the editors share them: built once for the suite, since a build takes a good part of a second.
struct sGrids
{
    explicit sGrids(const sMixerConfigurationSettings& mixer) : mMixer(mixer)
    {
        qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
        cChannel::SetNameSource(&mNames);
        cDiscovery::Instance()->Connect("", nullptr, false);
        StoreRackConfiguration();
        mChannels = std::make_unique<cChannelManager>(nullptr, mMixer, sInputConfigurationSettings{});
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mMixer);
        mSafes = std::make_unique<cSafesModelManager>(sSafesModelSources{
            [this]() -> const sMixerConfigurationSettings& { return mMixer; },
            [this]() -> const cChannelProxyManager* { return mProxies.get(); },
            [this]() -> const cSurfaceHardwareDiscoveryBase& { return mHardware; },
            []() -> const cSocketProxyManager* { return nullptr; }});
        Settle();
    }
    ~sGrids()
    {
        mSafes.reset();
        mProxies.reset();
        Settle();
        mChannels.reset();
        cChannel::SetNameSource(nullptr);
        cDiscovery::DeleteInstance();
    }

    // The rack changes its configuration: the channels, then the proxies, then the grids follow.
    void Reconfigure(const sMixerConfigurationSettings& mixer)
    {
        mMixer = mixer;
        StoreRackConfiguration();
        mChannels->NewMixerConfiguration(mMixer, {}, false);
        mProxies->NewMixerConfiguration(mMixer);
        mSafes->MixerConfigChanged(false);
        Settle();
    }
    void StoreRackConfiguration()
    {
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        cKVNetMessage mixerMessage(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        mMixer.PackKVNetMessage(mixerMessage, 0);
        rack.StoreMixerConfiguration(mixerMessage);
        cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
        sInputConfigurationSettings{}.PackKVNetMessage(inputMessage, 0);
        rack.StoreInputStereoConfiguration(inputMessage);
    }
    static void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    cKVNetTestSystem mSystem;
    cFakeNameSource mNames;
    sMixerConfigurationSettings mMixer;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cChannelProxyManager> mProxies;
    std::unique_ptr<cSafesModelManager> mSafes;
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

class MixDCAFXFilterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sSuite = new sGrids(EveryBusKind()); }
    static void TearDownTestSuite()
    {
        delete sSuite;
        sSuite = nullptr;
    }
    void SetUp() override
    {
        if (sSuite->mMixer != EveryBusKind())
            sSuite->Reconfigure(EveryBusKind());
        ClearCells<GlobalSafes>();
    }

    static cUISceneSafeManager& Manager() { return *sSuite->mSafes->UISceneSafeManager(); }
    // Every cell of the areas' grids Off in the value, existing or not.
    template <typename tValue>
    static void ClearCells()
    {
        for (cSceneSafeCell* cell : AreaCells(Manager()))
            tValue::SetOn(cell, cSceneSafeNode::Off);
    }
    static cSceneSafeCell* Mix(int column, int columnIndex, int row, int rowIndex)
    {
        return Manager().GetCell(eMixSafeColumnType(column), UBYTE(columnIndex), eMixSafeRowType(row),
                                 UBYTE(rowIndex));
    }

    static sGrids* sSuite;
    cRecordingEventLogger mTraces;
};

sGrids* MixDCAFXFilterTest::sSuite = nullptr;

// One pair of a walk: the cell and the record flag it stands for.
struct sPair
{
    const char* mCase;
    std::function<cSceneSafeCell*(cUISceneSafeManager&)> mCell;
    std::function<bool&(tRecord&)> mFlag;
};

std::function<cSceneSafeCell*(cUISceneSafeManager&)> MixCell(int column, int columnIndex, int row, int rowIndex)
{
    return [=](cUISceneSafeManager& m) {
        return m.GetCell(eMixSafeColumnType(column), UBYTE(columnIndex), eMixSafeRowType(row), UBYTE(rowIndex));
    };
}

// Each pair, alone in the record and alone On in the grid: Set turns exactly its cell On, Get
// gives back exactly its flag, and Check finds the grid clean until the flag changes.
TEST_F(MixDCAFXFilterTest, EachCellPairsItsOwnFlag)
{
    const sMixerConfigurationSettings& mixer = Manager().MixerConfiguration();
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_MONO_AUX, 0), 6);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_STEREO_FX_SEND, 0), 8);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_STEREO_AUX, 0), 10);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_MONO_MATRIX, 0), 20);
    ASSERT_EQ(mixer.GetBusNumberForMix(CST_STEREO_MATRIX, 0), 22);

    const sPair pairs[] = {
        {"FX row 4's Unit", [](cUISceneSafeManager& m) { return m.GetCell(eFXUnitSafeColumnType(0), 0, eFXUnitSafeRowType(0), 3); },
         [](tRecord& r) -> bool& { return r.mFX[3].mUnit; }},
        {"FX row 4's FX PEQ", [](cUISceneSafeManager& m) { return m.GetCell(eFXUnitSafeColumnType(1), 0, eFXUnitSafeRowType(0), 3); },
         [](tRecord& r) -> bool& { return r.mFX[3].mPEQ; }},
        {"FX row 16's FX PEQ", [](cUISceneSafeManager& m) { return m.GetCell(eFXUnitSafeColumnType(1), 0, eFXUnitSafeRowType(0), 15); },
         [](tRecord& r) -> bool& { return r.mFX[15].mPEQ; }},
        {"mute group row 0's Mute",
         [](cUISceneSafeManager& m) { return m.GetCell(eMuteGroupSafeColumnType(11), 0, eMuteGroupSafeRowType(0), 0); },
         [](tRecord& r) -> bool& { return r.mDCA[24].mMute; }},
        {"mute group row 7's Mute",
         [](cUISceneSafeManager& m) { return m.GetCell(eMuteGroupSafeColumnType(11), 0, eMuteGroupSafeRowType(0), 7); },
         [](tRecord& r) -> bool& { return r.mDCA[31].mMute; }},
        {"DCA 24's Level", [](cUISceneSafeManager& m) { return m.GetCell(eDCASafeColumnType(11), 0, eDCASafeRowType(0), 23); },
         [](tRecord& r) -> bool& { return r.mDCA[23].mGain; }},
        {"DCA 1's Mute", [](cUISceneSafeManager& m) { return m.GetCell(eDCASafeColumnType(12), 0, eDCASafeRowType(0), 0); },
         [](tRecord& r) -> bool& { return r.mDCA[0].mMute; }},
        {"DCA 2's Name & Colour", [](cUISceneSafeManager& m) { return m.GetCell(eDCASafeColumnType(13), 0, eDCASafeRowType(0), 1); },
         [](tRecord& r) -> bool& { return r.mDCA[1].mNameColour; }},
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

} // namespace
