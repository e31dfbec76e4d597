#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/PermissionBlocking/FlickableScrollAreaPermissionBlocking.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

namespace {

cStageBoxDiscoveryObject& RackDiscovery()
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// The input stereo form in the suite's dialog on the offline rack. A case that changes the rack's
// pairs puts them back as it found them; every case leaves the scene modes and the busy state off.
class StereoConfigFormTest : public cOfflineFormSuiteTest
{
protected:
    StereoConfigFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mStereo = new cStereoConfigForm(*mForm, mForm);
        mForm->AddChildForm(mStereo);
        mStereo->show();
        mStereo->AboutToShowForm();
    }
    ~StereoConfigFormTest() override
    {
        cSceneManagerIntermediateClient* scenes = Holder().GetSceneManagerIntermediateClient();
        scenes->SetLocalSceneUpdateMode(SCENE_UPDATE_MODE_MANUAL);
        scenes->SetRemoteSceneUpdateMode(SCENE_UPDATE_MODE_MANUAL);
        scenes->SetPreviewMode(false);
        delete mStereo;
        EndBusy();
        if (RackDiscovery().GetInputConfiguration() != sInputConfigurationSettings()) {
            const sInputConfigurationSettings mono;
            RackDiscovery().SendInputConfigurationSetMessage(&mono, false);
            Deliver();
        }
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        QCoreApplication::processEvents();
    }

    // An Apply leaves the rack's busy manager busy for a while: its ticks are run until it is not.
    static void EndBusy()
    {
        cSystemBusyStatusClient* busy = Holder().GetSystemBusyStatusClient();
        for (int pass = 0; pass < 200 && busy->GetReportedBusy(); ++pass)
            Settle();
        EXPECT_FALSE(busy->GetReportedBusy());
        busy->PrivateSetSystemBusy(false, true);
    }

    // The rack takes what was sent and its report reaches the UI's channel model.
    static void Deliver()
    {
        Settle();
        System().PassReportsToTheHolder();
        Settle();
    }
    cSwitchWidget* Switch(int number) const { return mStereo->StereoSwitches().at(number - 1); }
    bool ApplyEnabled() const { return mStereo->ApplyButton()->isEnabled(); }
    bool CancelEnabled() const { return mStereo->CancelButton()->isEnabled(); }

    cStereoConfigForm* mStereo = nullptr;
};

TEST_F(StereoConfigFormTest, ShowsSixtyFourPairsOfTheRackAsMonoOrStereoSwitches)
{
    EXPECT_EQ(mStereo->objectName(), "StereoConfigForm");
    EXPECT_EQ(mStereo->mHelpTag, "StereoConfig");
    EXPECT_EQ(mStereo->size(), QSize(788, 520));
    ASSERT_EQ(mStereo->StereoSwitches().size(), 64);
    EXPECT_EQ(Switch(1)->objectName(), "StereoSwitch1");
    EXPECT_EQ(Switch(64)->objectName(), "StereoSwitch64");
    EXPECT_EQ(mStereo->PairLabels().first()->GetText(), "1 / 2");
    EXPECT_EQ(mStereo->PairLabels().last()->GetText(), "127 / 128");
    EXPECT_EQ(Switch(1)->size(), QSize(55, 30));
    EXPECT_EQ(Switch(3)->GetLabelText(), "Mono");
    // Row 2, column 3 of the eight by eight grid.
    EXPECT_EQ(Switch(11)->x() - Switch(9)->x(), 2 * (Switch(2)->x() - Switch(1)->x()));
    EXPECT_GT(Switch(9)->y(), Switch(8)->y());
    EXPECT_EQ(mStereo->ApplyButton()->objectName(), "ApplyButton");
    EXPECT_EQ(mStereo->CancelButton()->objectName(), "ResetButton");
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_EQ(mStereo->GetSwitchGlobalX(0), Switch(1)->mapToGlobal(QPoint()).x());
    EXPECT_EQ(mStereo->GetSwitchGlobalY(63), Switch(64)->mapToGlobal(QPoint()).y());
    for (int outside : {-1, 64}) {
        EXPECT_EQ(mStereo->GetSwitchGlobalX(outside), -1) << outside;
        EXPECT_EQ(mStereo->GetSwitchGlobalY(outside), -1) << outside;
    }
    Touch(Switch(3));
    SavePicture(&Dialog(), "stereo-config-form");
    mStereo->ApplyButtonClicked();
    SavePicture(&Dialog(), "stereo-config-confirmation");
    mStereo->ConfirmationPopup()->ReportNegativeAction();
    mStereo->InputConfigurationChanged();
    SavePicture(&Dialog(), "stereo-config-changed");
    // Left open: the form goes with its question on display.
}

// Switch 3 made stereo and applied: one reconfiguration reaches the rack, inputs 5 and 6 become
// one channel, and the rack's report brings the form back clean without a question.
TEST_F(StereoConfigFormTest, AppliedPairsReachTheRackAndTheChannelModel)
{
    Touch(Switch(3));
    EXPECT_EQ(mStereo->PendingConfiguration().mIsStereo[2], 1);
    ASSERT_TRUE(ApplyEnabled());
    Touch(mStereo->ApplyButton());
    ASSERT_TRUE(mStereo->ConfirmationPopup()->IsDisplaying());
    EXPECT_EQ(mStereo->ConfirmationPopup()->Title(), "Input Reconfiguration");

    mStereo->ConfirmationPopup()->ReportNegativeAction();
    Deliver();
    EXPECT_EQ(RackDiscovery().GetInputConfiguration().mIsStereo[2], 0) << "No sends nothing";
    EXPECT_TRUE(ApplyEnabled());

    Touch(mStereo->ApplyButton());
    mStereo->ConfirmationPopup()->ReportPositiveAction();
    EXPECT_TRUE(Holder().GetSystemBusyStatusClient()->GetSystemBusy());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled()) << "both off before the rack answers";
    Deliver();
    EXPECT_EQ(RackDiscovery().GetInputConfiguration().mIsStereo[2], 1);
    EXPECT_EQ(Holder().GetChannelManager()->CurrentInputConfiguration().mIsStereo[2], 1);
    EXPECT_FALSE(mStereo->ChangePopup()->IsDisplaying());
    EXPECT_FALSE(mStereo->HasPendingChanges());
    EXPECT_FALSE(mStereo->IsWaitingForReport());
    EXPECT_EQ(Switch(3)->GetStateProperty(), 1u);
    EXPECT_FALSE(CancelEnabled());
}

TEST_F(StereoConfigFormTest, ApplyIsOfferedOnlyWithChangesAndNoSceneModeOrBusySystem)
{
    cSceneManagerIntermediateClient* scenes = Holder().GetSceneManagerIntermediateClient();
    Touch(Switch(5));
    Touch(Switch(5));
    EXPECT_FALSE(ApplyEnabled()) << "a toggle and back";
    EXPECT_FALSE(CancelEnabled());

    Touch(Switch(5));
    struct sCase
    {
        const char* mMode;
        std::function<void(bool)> mSet;
    };
    const sCase cases[] = {
        {"local auto-update", [&](bool on) {
             scenes->SetLocalSceneUpdateMode(on ? SCENE_UPDATE_MODE_AUTOMATIC : SCENE_UPDATE_MODE_MANUAL);
         }},
        {"remote auto-update", [&](bool on) {
             scenes->SetRemoteSceneUpdateMode(on ? SCENE_UPDATE_MODE_AUTOMATIC : SCENE_UPDATE_MODE_MANUAL);
         }},
        {"preview", [&](bool on) { scenes->SetPreviewMode(on); }},
        {"busy", [&](bool on) { Holder().GetSystemBusyStatusClient()->PrivateSetSystemBusy(on, true); }},
    };
    for (const sCase& mode : cases) {
        mode.mSet(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(ApplyEnabled()) << mode.mMode;
        EXPECT_TRUE(CancelEnabled()) << mode.mMode;
        mode.mSet(false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ApplyEnabled()) << mode.mMode << " ended";
    }

    // The end of busy without changes leaves Apply off.
    Touch(mStereo->CancelButton());
    EXPECT_EQ(Switch(5)->GetStateProperty(), 0u);
    mStereo->SystemBusyNotification(false);
    EXPECT_FALSE(ApplyEnabled());

    // Confirmed while busy: nothing is sent, the selection stays.
    Touch(Switch(5));
    mStereo->ApplyButtonClicked();
    Holder().GetSystemBusyStatusClient()->PrivateSetSystemBusy(true, true);
    mStereo->ConfirmationPopup()->ReportPositiveAction();
    Deliver();
    EXPECT_EQ(RackDiscovery().GetInputConfiguration().mIsStereo[4], 0);
    EXPECT_TRUE(mStereo->HasPendingChanges());
}

// A configuration from elsewhere (a show recall) reloads a clean form at once and asks a form with
// pending changes whether to keep them.
TEST_F(StereoConfigFormTest, AConfigurationFromElsewhereReloadsOrAsks)
{
    const sInputConfigurationSettings mono;
    sInputConfigurationSettings recalled;
    recalled.mIsStereo[7] = 1;
    RackDiscovery().SendInputConfigurationSetMessage(&recalled, false);
    Deliver();
    EXPECT_FALSE(mStereo->ChangePopup()->IsDisplaying());
    EXPECT_EQ(Switch(8)->GetStateProperty(), 1u);

    struct sCase
    {
        eMessageResult mAnswer;
        UBYTE mPair1;
        UBYTE mPair8;
    };
    // "Yes" keeps switch 1 on and 8 as the user left it; "No" loads the rack's.
    for (const sCase& answer : {sCase{POPUP_RESULT_POSITIVE, 1, 1}, sCase{POPUP_RESULT_NEGATIVE, 0, 0}}) {
        Touch(Switch(1));
        RackDiscovery().SendInputConfigurationSetMessage(&mono, false);
        Deliver();
        ASSERT_TRUE(mStereo->ChangePopup()->IsDisplaying()) << answer.mAnswer;
        EXPECT_EQ(mStereo->ChangePopup()->Title(), "Configuration Changed");
        if (answer.mAnswer == POPUP_RESULT_POSITIVE)
            mStereo->ChangePopup()->ReportPositiveAction();
        else
            mStereo->ChangePopup()->ReportNegativeAction();
        EXPECT_EQ(Switch(1)->GetStateProperty(), answer.mPair1) << answer.mAnswer;
        EXPECT_EQ(Switch(8)->GetStateProperty(), answer.mPair8) << answer.mAnswer;
        EXPECT_EQ(mStereo->HasPendingChanges(), answer.mAnswer == POPUP_RESULT_POSITIVE);
        RackDiscovery().SendInputConfigurationSetMessage(&recalled, false);
        Deliver();
        if (mStereo->ChangePopup()->IsDisplaying())
            mStereo->ChangePopup()->ReportNegativeAction();
    }
}

// A pair byte other than 0 and 1 from the rack reads as stereo, is traced, and leaves the form
// clean rather than pending a rewrite of the byte as 1.
TEST_F(StereoConfigFormTest, AnOddPairByteFromTheRackIsTracedAndShownAsStereo)
{
    sInputConfigurationSettings odd;
    odd.mIsStereo[9] = 2;
    cKVNetMessage report(sInputConfigurationSettings::GetKVNetMessageLength());
    odd.PackKVNetMessage(report, 0);
    const size_t entries = Log().EntryCount();
    RackDiscovery().StoreInputStereoConfiguration(report);
    mStereo->InputConfigurationChanged();
    EXPECT_EQ(Log().CountErrorsSince(entries, "Input pair 10 has configuration byte 2"), 1);
    EXPECT_EQ(Switch(10)->GetStateProperty(), 1u);
    EXPECT_FALSE(mStereo->HasPendingChanges());
    EXPECT_FALSE(CancelEnabled());
    const sInputConfigurationSettings mono;
    cKVNetMessage back(sInputConfigurationSettings::GetKVNetMessageLength());
    mono.PackKVNetMessage(back, 0);
    RackDiscovery().StoreInputStereoConfiguration(back);
}

TEST_F(StereoConfigFormTest, WithoutTheConfigurationPermissionNoSwitchMoves)
{
    tUserPermissions permissions = AllPermissions();
    permissions[4] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    const QPoint centre = Switch(2)->mapTo(&Dialog(), Switch(2)->rect().center());
    TouchDialogAt(centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(Switch(2)->GetStateProperty(), 0u);
    ASSERT_NE(mStereo->ScrollArea()->GetPopup(), nullptr);
    EXPECT_TRUE(mStereo->ScrollArea()->GetPopup()->IsDisplaying());
    EXPECT_EQ(mStereo->ScrollArea()->GetPopup()->Title(), "User Permissions");
    SavePicture(&Dialog(), "stereo-config-permission");
    mStereo->ScrollArea()->GetPopup()->ReportPositiveAction();

    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    TouchDialogAt(centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(Switch(2)->GetStateProperty(), 1u);
}

// The rack never reports the configuration it was sent: the form says so and shows the rack's.
TEST_F(StereoConfigFormTest, AReportThatNeverComesIsToldAndTheFormReloads)
{
    Touch(Switch(4));
    mStereo->ApplyButtonClicked();
    mStereo->ConfirmationPopup()->ReportPositiveAction();
    EXPECT_TRUE(mStereo->IsWaitingForReport());
    // Before the rack has been given the message.
    mStereo->ReportTimeout();
    EXPECT_TRUE(mStereo->TimeoutPopup()->IsDisplaying());
    EXPECT_EQ(Switch(4)->GetStateProperty(), 0u);
    EXPECT_FALSE(CancelEnabled());
    mStereo->TimeoutPopup()->ReportPositiveAction();
    Deliver();
}

} // namespace
