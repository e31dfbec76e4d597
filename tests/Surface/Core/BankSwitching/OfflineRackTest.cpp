#include "KVNet/Core/ContinuousController.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// The offline rack and surface of the editor.
class OfflineRackTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    cNetObject& Named(const char* name) const { return *gRegistryRouter->FindObjectByName(name); }
    UWORD MotorFader(const char* name) const { return dynamic_cast<cContinuousController&>(Named(name)).GetValue(); }
    void Post(const char* name, UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mRack.System(), Named(name), method, payload);
        mRack.DeliverAll();
    }
};

// Every link of the banks reaches the rack and the rack's profiles log the administrator in; a
// motor fader sets the rack's DCA level, the other position showing the DCA follows, and a rack
// change moves both; the rack's colours reach the surface.
TEST_F(OfflineRackTest, AFaderReachesTheRacksDCALevelAndBack)
{
    EXPECT_EQ(mRack.System().Log().CountErrors("Can't find"), 0);
    EXPECT_EQ(mApplication.mReports, std::vector<std::string>{"complete"});
    EXPECT_FALSE(mSurface->IsSurfaceLocked());
    cBankSwitcher& left = *mSurface->GetBankSwitcherManager()->GetBankSwitcher(BANK_LEFT);
    std::vector<UBYTE> table(6 * 12 * 2, 0);
    table[0] = table[2] = CST_DCA;
    PostToObject(mRack.System(), left, cBankSwitcher::P_ASSIGNMENTS, table);
    mRack.DeliverAll();

    cRecordingNetObject client("DCA Client", 1);
    AddListener(mRack.System(), Named("DCA Levels and Mutes"), 0x1000, client, PARAMETER_BASE, false);
    Post("Control Surface Motor Fader 01", PARAMETER_BASE, {0, 196});
    ASSERT_FALSE(client.ReceivedWithMethod(PARAMETER_BASE).empty());
    EXPECT_EQ(client.Value(0), 0x8000) << "0 dB";
    EXPECT_EQ(MotorFader("Control Surface Motor Fader 02"), 196);

    Post("DCA Levels and Mutes", 0x1000, {0x76, 0x00});
    EXPECT_EQ(MotorFader("Control Surface Motor Fader 01"), 124);
    EXPECT_EQ(MotorFader("Control Surface Motor Fader 02"), 124);

    Post("Input Channel Name Colour Manager", 0x1080 + 5, {4});
    EXPECT_EQ(mSurface->GetBankSwitcherManager()->GetChannelColour(CST_INPUT, 5), LCD_BACKLIGHT_BLUE);
}

// The road the on-screen surface drives: a motor fader showing an input sets the rack's "Input
// Mixer" level and the other position showing the input follows; a rack level change moves both.
// The mute key takes the same road.
TEST_F(OfflineRackTest, AFaderReachesTheRacksInputLevelAndBack)
{
    cBankSwitcher& left = *mSurface->GetBankSwitcherManager()->GetBankSwitcher(BANK_LEFT);
    std::vector<UBYTE> table(6 * 12 * 2, 0);
    table[0] = table[2] = CST_INPUT;
    table[1] = table[3] = 0;
    PostToObject(mRack.System(), left, cBankSwitcher::P_ASSIGNMENTS, table);
    mRack.DeliverAll();
    EXPECT_STREQ(left.GetShownStrip(0)->GetName(), "Surface Strip, Input Channel 01");

    cRecordingNetObject client("Input Mixer Client", 2);
    AddListener(mRack.System(), Named("Input Mixer"), 0x3000, client, PARAMETER_BASE, false);
    AddListener(mRack.System(), Named("Input Mixer"), 0x3180, client, PARAMETER_BASE + 1, false);
    Post("Control Surface Motor Fader 01", PARAMETER_BASE, {0, 196});
    ASSERT_FALSE(client.ReceivedWithMethod(PARAMETER_BASE).empty());
    EXPECT_EQ(client.Value(0), 0x8000) << "0 dB";
    EXPECT_EQ(MotorFader("Control Surface Motor Fader 02"), 196);

    Post("Input Mixer", 0x3000, {0x76, 0x00});
    EXPECT_EQ(MotorFader("Control Surface Motor Fader 01"), 124);
    EXPECT_EQ(MotorFader("Control Surface Motor Fader 02"), 124);

    Post("Control Surface Channel 02 Mute Switch", PARAMETER_BASE, {1});
    ASSERT_FALSE(client.ReceivedWithMethod(PARAMETER_BASE + 1).empty());
    EXPECT_EQ(client.Value(1), 1);
}

} // namespace
