#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A registered leaf cell without headers.
class cBareCell : public cSceneSafeCell
{
public:
    cBareCell() : cSceneSafeCell(QString(), true, nullptr) {}
    cSceneSafeColumnHeader* columnHeader() const override { return nullptr; }
    cSceneSafeRowHeader* rowHeader() const override { return nullptr; }
    bool rowVisible() const override { return exists(); }
    bool columnVisible() const override { return exists(); }
};

class UISceneSafeManagerTest : public ::testing::Test
{
protected:
    template <typename tColumn, typename tRow>
    cSceneSafeCell* Add(int column, int columnIndex, int row, int rowIndex)
    {
        mCells.push_back(std::make_unique<cBareCell>());
        mManager.GetCells<tColumn, tRow>()[column][UBYTE(columnIndex)][row][UBYTE(rowIndex)] = mCells.back().get();
        return mCells.back().get();
    }

    cUISceneSafeManager mManager;
    std::vector<std::unique_ptr<cBareCell>> mCells;
};

TEST_F(UISceneSafeManagerTest, SocketsFindTheirPreampRowsAndOthersTheNoRowValue)
{
    const struct
    {
        int mLocation;
        int mSocket;
        int mRowType;
        int mRowIndex; // -1: left untouched
        bool mTraced;
    } cases[] = {
        {cSocket::LOC_KORVO_LOCAL, 31, 0, 31, false},
        {cSocket::LOC_SURFACE_LOCAL, 7, 1, 7, false},
        {cSocket::LOC_SURFACE_LOCAL, 8, 19, -1, true},
        {cSocket::LOC_KORVO_IO_PORT_C, 2, 4, 2, false},
        {cSocket::LOC_SURFACE_IO_PORT_B, 5, 6, 5, false},
        {cSocket::LOC_KORVO_Q_SNAKE_12, 0, 7, 0, false},
        {cSocket::LOC_KORVO_Q_SNAKE_34, 26, 14, 2, false},
        {cSocket::LOC_SURFACE_Q_SNAKE, 17, 17, 1, false},
        {cSocket::LOC_KORVO_AUVO, 0, 19, -1, true},
        {cSocket::LOC_KORVO_LOCAL, -1, 19, -1, true},
        {cSocket::LOC_KORVO_LOCAL, 300, 19, -1, true},
    };
    for (const auto& c : cases) {
        cRecordingEventLogger traces;
        UBYTE index = 99;
        EXPECT_EQ(cUISceneSafeManager::GetRowTypeAndOffset(c.mLocation, c.mSocket, index), c.mRowType)
            << c.mLocation << "/" << c.mSocket;
        EXPECT_EQ(index, c.mRowIndex < 0 ? 99 : c.mRowIndex) << c.mLocation << "/" << c.mSocket;
        EXPECT_EQ(traces.CountErrors("Socket type doesn't have a preamp"), c.mTraced ? 1 : 0);
    }
}

TEST_F(UISceneSafeManagerTest, MixNumbersFindTheirBusRows)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoGroups = 1;
    mixer.mNumberOfStereoAuxes = 1;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfPAFLs = 1;
    const struct
    {
        int mMix;
        int mRowType;
        int mRowIndex;
    } cases[] = {
        {0, 1, 0},    // the mono group
        {1, 4, 0},    // the stereo aux's left leg
        {2, 8, -1},   // its right leg: no row of its own
        {3, 8, -1},   // a PAFL bus: no row
        {200, 8, -1}, // no bus: no row either
    };
    for (const auto& c : cases) {
        cRecordingEventLogger traces;
        UBYTE index = 99;
        EXPECT_EQ(cUISceneSafeManager::GetMixTypeAndOffset(UBYTE(c.mMix), index, mixer), c.mRowType) << c.mMix;
        EXPECT_EQ(index, c.mRowIndex < 0 ? 99 : c.mRowIndex) << c.mMix;
        // Each is a mix of no bus row, which is no fault.
        EXPECT_EQ(traces.CountErrors("Not a valid mix type"), 0) << c.mMix;
    }
    const int lastMatrix = mixer.GetNumberOfMixes() - 1;
    UBYTE index = 99;
    EXPECT_EQ(cUISceneSafeManager::GetMixTypeAndOffset(UBYTE(lastMatrix), index, mixer), 5);
    EXPECT_EQ(index, 1);
}

TEST_F(UISceneSafeManagerTest, SendsAndMembershipsInTwoGridsAreOneValue)
{
    sMixerConfigurationSettings mixer{};
    mixer.mNumberOfMonoAuxes = 1;
    mManager.MixerConfigChanged(mixer);
    // Input 13 (row type 1): its "On" to mono aux 0, and the "On" under it on the aux's row.
    cSceneSafeCell* inputsOn = Add<eInputSafeColumnType, eInputSafeRowType>(15, 0, 1, 13);
    cSceneSafeCell* mixesOn = Add<eMixSafeColumnType, eMixSafeRowType>(10, 13, 3, 0);
    // Its membership of DCA 2, and the DCAs grid's cell of input 13 on DCA 2's row.
    cSceneSafeCell* inputsDCA = Add<eInputSafeColumnType, eInputSafeRowType>(32, 2, 1, 13);
    cSceneSafeCell* dcasInput = Add<eDCASafeColumnType, eDCASafeRowType>(0, 13, 0, 2);
    // A matrix send while the configuration has no matrices stays alone.
    cSceneSafeCell* inputsMatrix = Add<eInputSafeColumnType, eInputSafeRowType>(25, 0, 1, 13);
    cSceneSafeCell* mixesMatrix = Add<eMixSafeColumnType, eMixSafeRowType>(10, 13, 5, 0);
    mManager.SetStaticTwins();

    EXPECT_EQ(mManager.GetCell(eInputSafeColumnType(15), 0, eInputSafeRowType(1), 13), inputsOn);
    inputsOn->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(mixesOn->onGS(), cSceneSafeNode::On);
    mixesOn->setOnRF(cSceneSafeNode::On);
    EXPECT_EQ(inputsOn->onRF(), cSceneSafeNode::On);
    dcasInput->setOnUF(cSceneSafeNode::On);
    EXPECT_EQ(inputsDCA->onUF(), cSceneSafeNode::On);
    inputsMatrix->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(mixesMatrix->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(inputsMatrix->uniqueTwin(), nullptr);
}

} // namespace
