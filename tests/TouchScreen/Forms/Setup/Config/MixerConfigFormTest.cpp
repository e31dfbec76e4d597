#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

#include <functional>

namespace {

cStageBoxDiscoveryObject& MixerRackDiscovery()
{
    return *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// The mixer configuration form in the suite's dialog on the offline rack. A case that changes the
// rack's configuration puts it back; every case leaves the scene modes and the busy state off.
class MixerConfigFormTest : public cOfflineFormSuiteTest
{
protected:
    MixerConfigFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        mOriginal = MixerRackDiscovery().GetMixerConfiguration();
        mMixer = new cMixerConfigForm(*mForm, mForm);
        mForm->AddChildForm(mMixer);
        mMixer->show();
        mMixer->AboutToShowForm();
        EXPECT_TRUE(SettleUntil([&] {
            return Shown(cMixerConfigForm::GROUP_MONO) == mOriginal.mNumberOfMonoGroups / 2 &&
                   Shown(cMixerConfigForm::MATRIX_MONO) == mOriginal.mNumberOfMonoMatrices / 2 &&
                   Shown(cMixerConfigForm::PAFL_STEREO) == mOriginal.mNumberOfPAFLs;
        }));
    }
    ~MixerConfigFormTest() override
    {
        cSceneManagerIntermediateClient* scenes = Holder().GetSceneManagerIntermediateClient();
        scenes->SetLocalSceneUpdateMode(SCENE_UPDATE_MODE_MANUAL);
        scenes->SetRemoteSceneUpdateMode(SCENE_UPDATE_MODE_MANUAL);
        scenes->SetPreviewMode(false);
        delete mMixer;
        EndBusy();
        if (MixerRackDiscovery().GetMixerConfiguration() != mOriginal) {
            MixerRackDiscovery().SendMixerConfigurationSetMessage(&mOriginal, false);
            SettleUntil([&] {
                System().PassReportsToTheHolder();
                return MixerRackDiscovery().GetMixerConfiguration() == mOriginal;
            });
        }
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        QCoreApplication::processEvents();
    }

    static bool SettleUntil(const std::function<bool()>& condition)
    {
        for (int pass = 0; pass < 400; ++pass) {
            if (condition())
                return true;
            Settle();
        }
        return condition();
    }
    static void EndBusy()
    {
        cSystemBusyStatusClient* busy = Holder().GetSystemBusyStatusClient();
        for (int pass = 0; pass < 400 && busy->GetReportedBusy(); ++pass)
            Settle();
        busy->PrivateSetSystemBusy(false, true);
    }
    int Shown(cMixerConfigForm::eCountControl control) const
    {
        return int(mMixer->CountDriver(control)->GetValueInterpreter()->GetCurrentValue());
    }
    // A control set as the user would turn it; its value reaches the form on the way back.
    bool Set(cMixerConfigForm::eCountControl control, int value)
    {
        mMixer->CountDriver(control)->PostContinuousControllerValue(UWORD(value));
        return SettleUntil([&] { return Shown(control) == value; });
    }
    void SetAll(const std::array<int, cMixerConfigForm::NUMBER_OF_COUNT_CONTROLS>& values)
    {
        for (int control = 0; control < cMixerConfigForm::NUMBER_OF_COUNT_CONTROLS; ++control)
            ASSERT_TRUE(Set(cMixerConfigForm::eCountControl(control), values[size_t(control)])) << control;
    }
    // The offline suite has no scene store behind the scene client: the case answers for it, as
    // the scene manager does, once the form has asked.
    bool RunApply()
    {
        cSceneManagerIntermediateClient* scenes = Holder().GetSceneManagerIntermediateClient();
        return SettleUntil([&] {
            System().PassReportsToTheHolder();
            if (mMixer->TaskState() == cMixerConfigForm::TASK_STORING)
                Q_EMIT scenes->CurrentSettingsStored();
            if (mMixer->TaskState() == cMixerConfigForm::TASK_RECALLING)
                Q_EMIT scenes->SceneCurrentSettingsRecalled();
            return mMixer->TaskState() == cMixerConfigForm::TASK_IDLE;
        });
    }
    bool ApplyEnabled() const { return mMixer->ApplyButton()->isEnabled(); }
    bool CancelEnabled() const { return mMixer->CancelButton()->isEnabled(); }

    sMixerConfigurationSettings mOriginal{};
    cMixerConfigForm* mMixer = nullptr;
};

TEST_F(MixerConfigFormTest, ShowsTheRacksConfigurationWithMonoCountsInPairs)
{
    EXPECT_EQ(mMixer->objectName(), "MixerConfigForm");
    EXPECT_EQ(mMixer->mHelpTag, "MixerConfig");
    EXPECT_EQ(mMixer->size(), QSize(788, 510));
    EXPECT_EQ(mMixer->EditedConfiguration(), mOriginal);
    EXPECT_EQ(Shown(cMixerConfigForm::GROUP_MONO), mOriginal.mNumberOfMonoGroups / 2);
    EXPECT_EQ(Shown(cMixerConfigForm::AUX_STEREO), mOriginal.mNumberOfStereoAuxes);
    EXPECT_EQ(mMixer->MainsSelect()->CurrentIndex(), int(mOriginal.mMainMixMode));
    EXPECT_EQ(mMixer->MainsSelect()->Count(), 6);
    EXPECT_EQ(mMixer->MainsSelect()->GetPopup()->mHelpTag, QStringLiteral("MainModeSelect"));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_FALSE(mMixer->MixesCross()->isVisible());
    EXPECT_FALSE(mMixer->FXCross()->isVisible());
    EXPECT_EQ(mMixer->CountWidget(cMixerConfigForm::GROUP_MONO)->objectName(), "GroupMonoValue");
    EXPECT_EQ(mMixer->CountWidget(cMixerConfigForm::PAFL_STEREO)->geometry(), QRect(192, 300, 70, 40));

    // Three pairs of mono groups are six buses in the record.
    ASSERT_TRUE(Set(cMixerConfigForm::GROUP_MONO, 3));
    EXPECT_EQ(mMixer->EditedConfiguration().mNumberOfMonoGroups, 6);
    EXPECT_EQ(mMixer->CountWidget(cMixerConfigForm::GROUP_MONO)->GetText().trimmed(), "6");
    SavePicture(&Dialog(), "mixer-config-form");
    Touch(mMixer->ApplyButton());
    EXPECT_TRUE(mMixer->ConfirmationPopup()->IsDisplaying());
    // Left open: the form goes with its question on display.
}

// Mixes and FX sends against the engine's 64 and 16: the remaining counts, the cross and Apply.
TEST_F(MixerConfigFormTest, AppliesOnlyWhatFitsSixtyFourMixesAndSixteenFXSends)
{
    mMixer->SetMainsSelectSelectedItem(MAIN_MIX_MODE_LR);
    const struct
    {
        std::array<int, cMixerConfigForm::NUMBER_OF_COUNT_CONTROLS> mValues;
        const char* mMixes;
        const char* mFX;
        bool mApply;
    } cases[] = {
        // Group mono/stereo, FX mono/stereo, aux mono/stereo, matrix stereo/mono, PAFL.
        {{4, 8, 2, 4, 4, 4, 2, 2, 1}, "0", "8", true},
        {{4, 8, 2, 4, 4, 4, 2, 2, 2}, "-2", "8", false},
        {{4, 4, 4, 8, 4, 4, 0, 0, 1}, "4", "0", true},
        {{4, 4, 4, 9, 4, 4, 0, 0, 1}, "2", "-1", false},
    };
    for (const auto& row : cases) {
        SetAll(row.mValues);
        EXPECT_EQ(mMixer->MixesRemaining()->GetText(), row.mMixes) << row.mMixes << row.mFX;
        EXPECT_EQ(mMixer->FXRemaining()->GetText(), row.mFX) << row.mMixes << row.mFX;
        EXPECT_EQ(mMixer->MixesCross()->isVisible(), row.mMixes[0] == '-');
        EXPECT_EQ(mMixer->FXCross()->isVisible(), row.mFX[0] == '-');
        EXPECT_EQ(ApplyEnabled(), row.mApply) << row.mMixes << row.mFX;
        EXPECT_TRUE(CancelEnabled());
    }
    SavePicture(&Dialog(), "mixer-config-too-many");

    mMixer->SetMainsSelectSelectedItem(MAIN_MIX_MODE_NONE);
    Settle();
    EXPECT_FALSE(mMixer->GangedSwitch()->isVisible());
    EXPECT_FALSE(mMixer->IndividualSwitch()->isVisible());
    EXPECT_FALSE(mMixer->MainChannelStripsLabel()->isVisible());
    Touch(mMixer->CancelButton());
    ASSERT_TRUE(SettleUntil([&] { return mMixer->EditedConfiguration() == mOriginal && !CancelEnabled(); }));
    EXPECT_TRUE(mMixer->GangedSwitch()->isVisible() || mOriginal.mMainMixMode == MAIN_MIX_MODE_NONE);
}

TEST_F(MixerConfigFormTest, SceneModesTheBusySystemAndTheMissingPermissionKeepApplyOff)
{
    ASSERT_TRUE(Set(cMixerConfigForm::GROUP_MONO, Shown(cMixerConfigForm::GROUP_MONO) == 0 ? 1 : 0));
    ASSERT_TRUE(ApplyEnabled());
    const std::function<void(bool)> modes[] = {
        [&](bool on) { mMixer->SceneAutoUpdateStatusChangedSlot(on); },
        [&](bool on) { mMixer->ScenePreviewModeStatusChangedSlot(on); },
        [&](bool on) { mMixer->SystemBusyNotification(on); },
    };
    for (const auto& mode : modes) {
        mode(true);
        EXPECT_FALSE(ApplyEnabled());
        EXPECT_TRUE(CancelEnabled());
        mode(false);
        EXPECT_TRUE(ApplyEnabled());
    }

    tUserPermissions permissions = AllPermissions();
    permissions[4] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mMixer->PermissionBlock()->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mMixer->PermissionBlock()->IsBlocking());
}

// Four mono groups more: the question, then the busy system and the progress popup while the
// settings are stored, the rack rebuilds and the settings come back; the mains are renamed when
// the ganging changed.
TEST_F(MixerConfigFormTest, ApplyStoresSendsWaitsAndRecalls)
{
    const int groups = Shown(cMixerConfigForm::GROUP_MONO);
    ASSERT_TRUE(Set(cMixerConfigForm::GROUP_MONO, groups >= 30 ? groups - 2 : groups + 2));
    const sMixerConfigurationSettings wanted = mMixer->EditedConfiguration();
    ASSERT_TRUE(ApplyEnabled());
    Touch(mMixer->ApplyButton());
    ASSERT_TRUE(mMixer->ConfirmationPopup()->IsDisplaying());
    EXPECT_EQ(mMixer->ConfirmationPopup()->Title(), "Mixer Reconfiguration");
    SavePicture(&Dialog(), "mixer-config-confirmation");
    mMixer->ConfirmationPopup()->ReportNegativeAction();
    EXPECT_EQ(mMixer->TaskState(), cMixerConfigForm::TASK_IDLE) << "No starts nothing";

    Touch(mMixer->ApplyButton());
    mMixer->ConfirmationPopup()->ReportPositiveAction();
    EXPECT_TRUE(Holder().GetSystemBusyStatusClient()->GetSystemBusy());
    EXPECT_TRUE(mMixer->ProgressPopup()->IsDisplaying());
    EXPECT_EQ(mMixer->ProgressPopup()->Title(), "Applying Config");
    EXPECT_TRUE(mMixer->IsWaitingForAnswer());
    EXPECT_FALSE(ApplyEnabled());
    SavePicture(&Dialog(), "mixer-config-applying");

    // A second confirmation while the apply runs starts nothing.
    const size_t entries = Log().EntryCount();
    mMixer->ActionPopupResult(mMixer->ConfirmationPopup(), POPUP_RESULT_POSITIVE);
    EXPECT_EQ(Log().CountErrorsSince(entries, "Cannot apply mix config - form is busy"), 1);

    ASSERT_TRUE(RunApply()) << "stopped in state " << mMixer->TaskState();
    EXPECT_EQ(MixerRackDiscovery().GetMixerConfiguration(), wanted);
    EXPECT_EQ(Holder().GetChannelManager()->CurrentMixerConfiguration(), wanted);
    EXPECT_FALSE(mMixer->ProgressPopup()->IsDisplaying());
    EXPECT_FALSE(mMixer->IsWaitingForAnswer());
    EXPECT_FALSE(mMixer->TimeoutPopup()->IsDisplaying());
    EXPECT_FALSE(CancelEnabled());
}

TEST_F(MixerConfigFormTest, ChangingOnlyTheGangingRenamesTheMains)
{
    if (mOriginal.mMainMixMode == MAIN_MIX_MODE_NONE)
        mMixer->SetMainsSelectSelectedItem(MAIN_MIX_MODE_LR);
    cUINameColourManager* names = Holder().GetNameColourManager();
    ASSERT_NE(names, nullptr);
    for (bool ganged : {!mOriginal.mMainLRStereo, mOriginal.mMainLRStereo}) {
        Touch(ganged ? mMixer->GangedSwitch() : mMixer->IndividualSwitch());
        Settle();
        ASSERT_EQ(mMixer->EditedConfiguration().mMainLRStereo, ganged);
        Touch(mMixer->ApplyButton());
        mMixer->ConfirmationPopup()->ReportPositiveAction();
        ASSERT_TRUE(RunApply()) << "stopped in state " << mMixer->TaskState();
        EXPECT_EQ(names->GetName(CST_MAIN, 0), ganged ? "LR" : "L");
        if (!ganged)
            EXPECT_EQ(names->GetName(CST_MAIN, 1), "R");
        EndBusy();
    }
}

// The rack does not answer in time: the progress goes, a message says so, the form is idle
// again with the values edited, and a late answer changes nothing.
TEST_F(MixerConfigFormTest, AnUnansweredStepEndsTheApplyWithAMessage)
{
    const int groups = Shown(cMixerConfigForm::GROUP_STEREO);
    ASSERT_TRUE(Set(cMixerConfigForm::GROUP_STEREO, groups > 0 ? groups - 1 : groups + 1));
    const sMixerConfigurationSettings edited = mMixer->EditedConfiguration();
    Touch(mMixer->ApplyButton());
    mMixer->ConfirmationPopup()->ReportPositiveAction();
    ASSERT_EQ(mMixer->TaskState(), cMixerConfigForm::TASK_STORING);
    ASSERT_TRUE(mMixer->IsWaitingForAnswer());

    mMixer->StepTimedOut();
    EXPECT_EQ(mMixer->TaskState(), cMixerConfigForm::TASK_IDLE);
    EXPECT_FALSE(mMixer->ProgressPopup()->IsDisplaying());
    ASSERT_NE(mMixer->TimeoutPopup(), nullptr);
    EXPECT_TRUE(mMixer->TimeoutPopup()->IsDisplaying());
    EXPECT_TRUE(mMixer->TimeoutPopup()->Text().contains("not stored"));
    EXPECT_EQ(mMixer->EditedConfiguration(), edited);
    SavePicture(&Dialog(), "mixer-config-not-confirmed");

    const size_t entries = Log().EntryCount();
    mMixer->SceneCurrentSettingsRecalled();
    EXPECT_EQ(Log().CountErrorsSince(entries, "Unexpected mix config task state (0)"), 1);
    EXPECT_EQ(mMixer->TaskState(), cMixerConfigForm::TASK_IDLE);
    mMixer->TimeoutPopup()->ReportPositiveAction();
    EndBusy();
    Settle();
    EXPECT_EQ(MixerRackDiscovery().GetMixerConfiguration(), mOriginal) << "nothing was sent";

}

// Stored and sent, and the rack's report not in yet when the time is up.
TEST_F(MixerConfigFormTest, ARackThatDoesNotReportInTimeLeavesTheEditedValues)
{
    const int groups = Shown(cMixerConfigForm::AUX_STEREO);
    ASSERT_TRUE(Set(cMixerConfigForm::AUX_STEREO, groups > 0 ? groups - 1 : groups + 1));
    const sMixerConfigurationSettings edited = mMixer->EditedConfiguration();
    Touch(mMixer->ApplyButton());
    mMixer->ConfirmationPopup()->ReportPositiveAction();
    Q_EMIT Holder().GetSceneManagerIntermediateClient()->CurrentSettingsStored();
    ASSERT_EQ(mMixer->TaskState(), cMixerConfigForm::TASK_WAITING_FOR_RACK);
    EXPECT_TRUE(mMixer->IsWaitingForAnswer());
    mMixer->StepTimedOut();
    EXPECT_EQ(mMixer->TaskState(), cMixerConfigForm::TASK_IDLE);
    EXPECT_FALSE(mMixer->ProgressPopup()->IsDisplaying());
    EXPECT_TRUE(mMixer->TimeoutPopup()->Text().contains("did not confirm"));
    EXPECT_EQ(mMixer->EditedConfiguration(), edited);
    mMixer->TimeoutPopup()->ReportPositiveAction();
}

} // namespace
