#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using tSetup = cUISetupSwitchManager;

// A screen's setup switch manager with a recorder standing in for the surface's setup switch.
class SetupSwitchManagerTest : public ::testing::Test
{
protected:
    SetupSwitchManagerTest() { AddListener(mSystem, mSetup, tSetup::P_SETUP_SWITCH, mSwitch, 0x1000, false); }
    std::vector<UBYTE> SentToSwitch() const
    {
        std::vector<UBYTE> states;
        for (const cKVNetMessage& message : mSwitch.ReceivedWithMethod(0x1000))
            states.push_back(PayloadOf(message).at(0));
        return states;
    }
    void Press(bool on)
    {
        SendParameterBytes(mSystem, mSetup, tSetup::P_SETUP_SWITCH, {UBYTE(on ? 1 : 0)});
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    tSetup mSetup{"Un TouchScreen Setup Switch Manager"};
    cRecordingNetObject mSwitch{"Surface Switch Manager Stand-in", 2};
};

TEST_F(SetupSwitchManagerTest, OneAreaHoldsTheAccessAndTheSwitchStaysOffMeanwhile)
{
    QSignalSpy state(&mSetup, &tSetup::SetupSwitchState);
    Press(true);
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state.at(0).at(0).toBool());

    EXPECT_TRUE(mSetup.RequestSetupAccess(tSetup::SOUTH_PANEL_SETUP_FORM));
    mSystem.DeliverAll();
    EXPECT_EQ(SentToSwitch(), (std::vector<UBYTE>{0}));
    ASSERT_EQ(state.count(), 2);
    EXPECT_FALSE(state.at(1).at(0).toBool());
    EXPECT_FALSE(mSetup.RequestSetupAccess(tSetup::CONTEXT_MENU_SETUP));
    EXPECT_EQ(mSetup.GetSetupMode(), tSetup::SOUTH_PANEL_SETUP_FORM);

    // A press while the access is held is turned straight off and not told.
    Press(true);
    EXPECT_EQ(SentToSwitch(), (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(state.count(), 2);

    QSignalSpy exit(&mSetup, &tSetup::ExitSetupState);
    mSetup.ExitAnySetupState();
    EXPECT_EQ(exit.count(), 1);

    mSetup.CancelSetupAccess(tSetup::EAST_PANEL_SETUP_FORM);
    EXPECT_EQ(mSystem.Log().CountErrors("CancelSetupAccess called for SetupMode: 1, but current mode is 3"), 1);
    EXPECT_EQ(mSetup.GetSetupMode(), tSetup::SOUTH_PANEL_SETUP_FORM);
    mSetup.CancelSetupAccess(tSetup::SOUTH_PANEL_SETUP_FORM);
    EXPECT_EQ(mSetup.GetSetupMode(), tSetup::NO_SETUP_ACCESS);
    mSetup.ExitAnySetupState();
    EXPECT_EQ(exit.count(), 1);
    Press(true);
    EXPECT_EQ(state.count(), 3);

    // A message of the wrong length is refused.
    SendParameterBytes(mSystem, mSetup, tSetup::P_SETUP_SWITCH, {1, 1});
    EXPECT_EQ(state.count(), 3);

    // No access is nothing to grant: the switch is not held off, and presses are still told.
    EXPECT_FALSE(mSetup.RequestSetupAccess(tSetup::NO_SETUP_ACCESS));
    mSystem.DeliverAll();
    EXPECT_EQ(SentToSwitch(), (std::vector<UBYTE>{0, 0}));
    Press(true);
    EXPECT_EQ(state.count(), 4);
}

} // namespace
