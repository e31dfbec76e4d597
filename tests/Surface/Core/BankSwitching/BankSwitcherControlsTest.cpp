#include "KVNet/Core/ContinuousController.h"
#include "QRVCommon/UserProfile.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using B = cBankSwitcher;
using Bytes = std::vector<std::vector<UBYTE>>;

std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// A VaroA whose left bank shows DCA 0 on its first two positions.
class BankSwitcherControlsTest : public ::testing::Test
{
protected:
    BankSwitcherControlsTest()
    {
        std::vector<UBYTE> table(6 * 12 * 2, 0);
        for (size_t entry = 0; entry < 12; ++entry)
            table[2 * entry] = CST_INPUT, table[2 * entry + 1] = UBYTE(entry);
        table[0] = table[2] = CST_DCA;
        table[1] = table[3] = 0;
        mModel.Post(Left(), B::P_ASSIGNMENTS, table);
    }

    cBankSwitcher& Left() const { return mModel.Bank(BANK_LEFT); }
    UWORD MotorFader(int number) const
    {
        char name[48];
        std::snprintf(name, sizeof(name), "Control Surface Motor Fader %02d", number);
        return dynamic_cast<cContinuousController&>(mModel.Named(name)).GetValue();
    }
    void MoveFader(int number, UWORD position)
    {
        char name[48];
        std::snprintf(name, sizeof(name), "Control Surface Motor Fader %02d", number);
        mModel.Post(name, PARAMETER_BASE, Word(position));
    }
    // A user holding every permission but one.
    void LogInWithout(UBYTE permission)
    {
        cUserProfile user;
        user.CreateAdminProfile(0);
        user.SetPermission(eUserPermissions(permission), false);
        mModel.Surface().GetUserIdentification()->LogIn(user);
    }

    cSurfaceModel mModel{UNIT_TYPE_VARO_A};
};

// A motor fader reaches the DCA's level through the fader law; the other position showing the
// DCA follows, the moved one is not sent back; a rack change moves both.
TEST_F(BankSwitcherControlsTest, AFaderMovesTheRacksDCALevelAndTheOtherPositions)
{
    cRecordingNetObject& rack = mModel.Rack("DCA Levels and Mutes");
    cRecordingNetObject& client = mModel.Listen(Left(), {B::P_FADER, B::P_FADER + 1});
    const std::pair<UWORD, UWORD> law[] = {{1, 7424}, {8, 15104}, {124, 30208}, {255, 35328}, {196, 32768}};
    for (const auto& point : law) {
        MoveFader(1, point.first);
        EXPECT_EQ(rack.Value(0), point.second) << point.first;
        EXPECT_EQ(MotorFader(2), point.first);
    }
    EXPECT_TRUE(client.ReceivedWithMethod(B::P_FADER).empty()) << "the moved fader is not sent back";
    EXPECT_EQ(mModel.LastHeard(client, B::P_FADER + 1), Word(196));

    rack.SetParameter(0, 30208);
    mModel.Deliver();
    EXPECT_EQ(MotorFader(1), 124);
    EXPECT_EQ(MotorFader(2), 124);
}

// With reset held a fader snaps: up to 0 dB, down to off, and the motor follows.
TEST_F(BankSwitcherControlsTest, WithResetHeldAFaderSnapsToZeroDecibelsOrOff)
{
    cRecordingNetObject& rack = mModel.Rack("DCA Levels and Mutes");
    MoveFader(1, 100);
    mModel.Post("Surface Switch Manager", 0x1004, {1});
    ASSERT_TRUE(Left().IsResetMode());
    MoveFader(1, 101);
    EXPECT_EQ(MotorFader(1), 196);
    EXPECT_EQ(rack.Value(0), 0x8000);
    MoveFader(1, 150);
    EXPECT_EQ(MotorFader(1), 0);
    EXPECT_EQ(rack.Value(0), 0) << "off";
    EXPECT_EQ(MotorFader(2), 0);
}

// The Sel key needs "Sel keys": refused, it is switched back and nothing is selected. With
// copy held it names the strip shown instead of selecting it.
TEST_F(BankSwitcherControlsTest, SelKeysNeedThePermissionAndNameTheStripInCopyMode)
{
    cRecordingNetObject& client = mModel.Listen(Left(), {B::P_SELECT + 4, B::P_COPY_PASTE_SELECT});
    cRecordingNetObject& refusals =
        mModel.Listen(*mModel.Surface().GetUserIdentification(), {cUserIdentification::kPermissionBlockedParameter});
    LogInWithout(cSurfaceUserAccess::PERMISSION_SEL_KEYS);
    mModel.Post(Left(), B::P_SELECT + 4, {1});
    EXPECT_EQ(mModel.Heard(client, B::P_SELECT + 4), (Bytes{{0}}));
    EXPECT_EQ(refusals.ReceivedWithMethod(cUserIdentification::kPermissionBlockedParameter).size(), 1u);
    EXPECT_EQ(mModel.Manager().GetSelectedChannel()->GetType(), CST_NONE);

    LogInWithout(cSurfaceUserAccess::PERMISSION_GEQ);
    mModel.Post(Left(), B::P_SELECT + 4, {1});
    EXPECT_EQ(mModel.Manager().GetSelectedChannel(), mModel.Strip(CST_INPUT, 4));
    mModel.Post(Left(), B::P_COPY, {1});
    mModel.Post(Left(), B::P_SELECT + 5, {1});
    EXPECT_EQ(mModel.Heard(client, B::P_COPY_PASTE_SELECT), (Bytes{{CST_INPUT, 5}}));
    EXPECT_EQ(mModel.Manager().GetSelectedChannel(), mModel.Strip(CST_INPUT, 4)) << "copy mode selects nothing";
}

// With an assign key held, a Mix key toggles the strip's on state and is switched back; an empty
// position's Mix key stays dark; without "Mix keys" it is refused.
TEST_F(BankSwitcherControlsTest, MixKeysToggleOnInAssignModeAndNeedThePermission)
{
    class cOnCountingStrip : public cChannelStripControl
    {
    public:
        cOnCountingStrip()
            : cChannelStripControl("On Counting Strip", kBaseNumberOfParameters, false, sStripConfig{CST_INPUT, 90},
                                   nullptr, nullptr)
        {
        }
        void ToggleOn(cChannelListener*) override { ++mToggles; }
        int mToggles = 0;
    };
    cOnCountingStrip strip;
    Left().GetListener(3)->Connect(&strip);
    cRecordingNetObject& client = mModel.Listen(Left(), {B::P_MIX + 3, B::P_MIX + 11});
    mModel.Post(Left(), B::P_LEFT_ASSIGN, {1});
    mModel.Post(Left(), B::P_MIX + 3, {1});
    EXPECT_EQ(strip.mToggles, 1);
    EXPECT_EQ(mModel.Heard(client, B::P_MIX + 3), (Bytes{{0}}));
    mModel.Post(Left(), B::P_LEFT_ASSIGN, {0});
    Left().GetListener(3)->Disconnect();

    mModel.Post(Left(), B::P_ASSIGNMENTS, std::vector<UBYTE>(6 * 12 * 2, 0));
    mModel.ClearHeard();
    mModel.Post(Left(), B::P_MIX + 11, {1});
    EXPECT_EQ(mModel.Heard(client, B::P_MIX + 11), (Bytes{{0}})) << "nothing to mix";

    LogInWithout(cSurfaceUserAccess::PERMISSION_MIX_KEYS);
    mModel.ClearHeard();
    mModel.Post(Left(), B::P_MIX + 11, {0});
    EXPECT_EQ(mModel.Heard(client, B::P_MIX + 11), (Bytes{{1}})) << "the inverse of what arrived";
}

// The mode keys exclude each other: freeze is refused while safes is held; talk assign with
// reset held makes the left bank alone send the talkback reset to the rack.
TEST_F(BankSwitcherControlsTest, ModeKeysExcludeEachOtherAndTheLeftBankResetsTalkback)
{
    mModel.Post(Left(), B::P_SAFES, {1});
    mModel.Post(Left(), B::P_FREEZE_IN_LAYERS, {1});
    EXPECT_TRUE(Left().IsSceneSafeAssignMode());
    EXPECT_FALSE(Left().IsFreezeAssignMode());
    mModel.Post(Left(), B::P_SAFES, {0});

    cRecordingNetObject& rack = mModel.Rack("Channel Mapper");
    mModel.Post("Surface Switch Manager", 0x1004, {1});
    mModel.Post("Control Surface Talk Assign-Level Switch", PARAMETER_BASE, {1});
    for (eBank bank : {BANK_LEFT, BANK_RIGHT})
        EXPECT_TRUE(mModel.Bank(bank).IsTalkbackAssignMode());
    EXPECT_EQ(rack.ReceivedWithMethod(0x10E6).size(), 1u);
    EXPECT_TRUE(mModel.Manager().GetTalkbackAssignMode());
}

} // namespace
