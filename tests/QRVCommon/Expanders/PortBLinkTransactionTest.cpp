#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"

#include "QRVCommon/OptionCards/PortBPlusVelox.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PortBLinkTransactionTest : public ::testing::Test
{
protected:
    PortBLinkTransactionTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings().setValue("Setup/SurfaceOptionCards", QStringList{"11"});
        mUSB.SetDevice(&mDevice);
    }
    ~PortBLinkTransactionTest() override { QSettings().clear(); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mSettingsFolder;
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage{mFile.Path(), 16384, false, true};
    cRecordingUSBDevice mDevice;
    cUSBManager mUSB;
};

// An expander link through a port B card talks only once the card lets it: never without the
// port B manager, and through a Velox card only while that card runs the expander format; the
// Velox card's clock bits tell which of its two links are up.
TEST_F(PortBLinkTransactionTest, VeloxCardGatesTheLinkUntilItCarriesTheExpanderFormat)
{
    cPortBPlusManager manager(mUSB, 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15, "Surface Option Card Discovery");
    auto* velox = dynamic_cast<cPortBPlusVelox*>(manager.GetDriver(0));
    ASSERT_NE(velox, nullptr);
    cPortBPlusQSnakeDriver link(mUSB, "Surface Port B Plus QSnake Option Card, 1", mStorage, 0x40, 0, 0x900, 0xA00,
                                true);
    EXPECT_FALSE(link.IsTransactionAllowed()) << "no port B manager";
    EXPECT_FALSE(link.IsVeloxLinkUp(0));
    EXPECT_FALSE(link.IsVeloxLinkUp(2));
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid LinkNumber"), 0) << "no card to ask yet";
    link.SetPortBManager(&manager);

    mDevice.mAnswers.push_back({0, 0, 0, 1, 2, 3, 4, 5, 6});
    velox->StartCard();
    EXPECT_FALSE(link.IsTransactionAllowed()) << "the card still carries format 1";

    velox->ReceivedTxFormatChanged(eVeloxTxFormat(2));
    for (int tick = 0; tick < cPortBPlusVelox::kPeriod; ++tick)
        mUSB.KickerTick();
    ASSERT_EQ(velox->GetCurrentTxFormat(), 2);
    EXPECT_TRUE(link.IsTransactionAllowed());
    EXPECT_EQ(link.IsVeloxLinkUp(0), velox->IsLinkAUp());
    EXPECT_EQ(link.IsVeloxLinkUp(1), velox->IsLinkBUp());
    EXPECT_FALSE(link.IsVeloxLinkUp(2));
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid LinkNumber 2"), 1);
}
