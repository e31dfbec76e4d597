#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/ContinuousController.h"
#include "Surface/Core/Hardware/FaderCalibrationManager.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "tests/Surface/Core/Hardware/SurfaceBoard.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<UBYTE> Record(const cMotorFaderUSBDriver& bank, UBYTE fader)
{
    const UBYTE* record = bank.GetCalibrationRecord(fader);
    return std::vector<UBYTE>(record, record + cMotorFaderUSBDriver::kRecordLength);
}

const std::vector<UBYTE> kDefault{0xFF, 0xC4, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00};

class MotorFaderTest : public ::testing::Test
{
protected:
    // A start of the surface: the storage and the right bank's board, on the same file each time.
    void Start(eBank bank = BANK_RIGHT)
    {
        mBank.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        mBank = std::make_unique<cMotorFaderUSBDriver>(mLayout, mUSB, *mStorage, bank);
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cTestSurfaceLayout mLayout{UNIT_TYPE_VARO_A};
    cUSBManager mUSB{"/dev/kv_motor_right"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMotorFaderUSBDriver> mBank;
};

// The calibration lives in the surface's storage: defaults on a first start, kept across a
// restart, put back by a cancel.
TEST_F(MotorFaderTest, CalibrationIsStoredAndCanBeCancelled)
{
    Start();
    ASSERT_EQ(mBank->GetNumberOfFaders(), 8);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 13"), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 20"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 21"), nullptr);
    for (UBYTE fader = 0; fader < 8; ++fader)
        EXPECT_EQ(Record(*mBank, fader), kDefault);

    mBank->SetFaderCalibrationPoint(FADER_CALIBRATION_POINT_1, 3, 0xB0);
    mBank->SetFaderCalibrationPoint(eFaderCalibrationPoint(5), 3, 0x01);
    Start();
    std::vector<UBYTE> changed = kDefault;
    changed[1] = 0xB0;
    EXPECT_EQ(Record(*mBank, 3), changed);

    mBank->EnterFaderCalibration();
    EXPECT_EQ(Record(*mBank, 3), kDefault);
    EXPECT_EQ(mBank->GetMotorFaderCalibrationScaleValue(3), 0xFF);
    mBank->CancelFaderCalibration();
    EXPECT_EQ(Record(*mBank, 3), changed);
    EXPECT_TRUE(mBank->IsCalibrating());
}

TEST_F(MotorFaderTest, TheCalibrationManagerStepsEveryBoard)
{
    Start();
    cFaderCalibrationManager manager([this] { return std::vector<cMotorFaderUSBDriver*>{mBank.get()}; });
    cRecordingNetObject screen("Calibration Screen", 1);
    AddListener(mSystem, manager, cFaderCalibrationManager::kCalibrated, screen, PARAMETER_BASE, false);
    PostToObject(mSystem, manager, cFaderCalibrationManager::kEnter, {});
    PostToObject(mSystem, manager, cFaderCalibrationManager::kCalibrate, {0});
    PostToObject(mSystem, manager, cFaderCalibrationManager::kCalibrate, {1});
    mBank->SetMotorFaderCalibrationScaleValue(2, 0x70);
    PostToObject(mSystem, manager, cFaderCalibrationManager::kCalibrate, {2});
    const std::vector<UBYTE> record = Record(*mBank, 2);
    EXPECT_EQ(record[3], 0x70);
    EXPECT_EQ(record[4], 124);
    EXPECT_EQ(mBank->GetMotorFaderCalibrationScaleValue(2), 0x3E) << "next, the old reading at point 3";
    PostToObject(mSystem, manager, cFaderCalibrationManager::kCalibrate, {9});
    EXPECT_EQ(Record(*mBank, 2), record);
    EXPECT_EQ(screen.ReceivedWithMethod(PARAMETER_BASE).size(), 4u);
    PostToObject(mSystem, manager, cFaderCalibrationManager::kExit, {});
    EXPECT_FALSE(mBank->IsCalibrating());
    EXPECT_TRUE(mBank->GetMotorFaderMoveFlag(2));
}

TEST_F(MotorFaderTest, PositionsMoveFlagsAndTheLock)
{
    Start();
    cNetObject* fader = gRegistryRouter->FindObjectByName("Control Surface Motor Fader 14");
    cRecordingNetObject rack("Fader Listener", 1);
    AddListener(mSystem, *fader, PARAMETER_BASE, rack, PARAMETER_BASE, false);
    mSystem.Tick(2);
    EXPECT_TRUE(fader->IsRestingFromTicks()) << "the board tells the fader of every stored position";
    PostToObject(mSystem, *fader, PARAMETER_BASE, {0x01, 0x2C});
    EXPECT_EQ(mBank->GetMotorFaderScaleValue(1), 44);
    // The value is passed on as it came, no tick sends it again, and the fader rests after it.
    const size_t heard = rack.ReceivedWithMethod(PARAMETER_BASE).size();
    mSystem.Tick(2);
    EXPECT_EQ(rack.ReceivedWithMethod(PARAMETER_BASE).size(), heard);
    EXPECT_TRUE(fader->IsRestingFromTicks());
    EXPECT_TRUE(mBank->GetMotorFaderMoveFlag(1));
    EXPECT_FALSE(mBank->GetMotorFaderMoveFlag(2));

    mBank->SetKick(true);
    mBank->SetSurfaceLock(true);
    EXPECT_FALSE(mBank->USBSetup());
    EXPECT_TRUE(mBank->IsKicked());
    mBank->SetSurfaceLock(false);
    for (UBYTE n = 0; n < 8; ++n)
        EXPECT_TRUE(mBank->GetMotorFaderMoveFlag(n));
    EXPECT_TRUE(mBank->USBSetup());
    EXPECT_FALSE(mBank->IsKicked());
    EXPECT_TRUE(mBank->GetMotorFaderMoveSentFlag(5));
    EXPECT_FALSE(mBank->GetMotorFaderMoveFlag(40));
    EXPECT_EQ(mBank->GetMotorFaderScaleValue(40), 0);
}

} // namespace
