#include "TouchScreen/Forms/KorvoSigGenSettingsForm.h"
#include "TouchScreen/Forms/SigGenSettingsForm.h"

#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QRVCommon/MeteringUtility.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>

namespace {

constexpr const char* kGenerator = "Signal Generator Manager";

// The rack setup page's signal generator tab in the suite's dialog, on the offline rack's
// generator; every case its own tab, and the rack's mute and signal type put back.
class KorvoSigGenSettingsFormTest : public cOfflineFormSuiteTest
{
protected:
    KorvoSigGenSettingsFormTest()
        : cOfflineFormSuiteTest(QSize(800, 520))
    {
        mMute = RackParameter(kGenerator, cSigGenSettingsForm::kMuteParameter);
        mType = RackParameter(kGenerator, cSigGenSettingsForm::kSignalTypeParameter);
        mTab = new cKorvoSigGenSettingsForm(*mForm, mForm);
        mForm->AddChildForm(mTab);
        mTab->show();
        Settle();
    }
    ~KorvoSigGenSettingsFormTest() override
    {
        SetOnRack(cSigGenSettingsForm::kMuteParameter, mMute);
        SetOnRack(cSigGenSettingsForm::kSignalTypeParameter, mType);
    }
    static void SetOnRack(UWORD parameter, const std::vector<UBYTE>& value)
    {
        if (value.empty())
            return;
        PostToObject(System().Rack().System(), *RackObject(kGenerator), parameter, value);
        Settle();
    }

    cKorvoSigGenSettingsForm* mTab = nullptr;
    std::vector<UBYTE> mMute;
    std::vector<UBYTE> mType;
};

TEST_F(KorvoSigGenSettingsFormTest, FramesTheGeneratorPanelWithDriversNamedFromItsPrefix)
{
    EXPECT_EQ(mTab->objectName(), "KorvoSigGenSettingsForm");
    EXPECT_EQ(mTab->size(), QSize(800, 520));
    cSigGenSettingsForm* panel = mTab->GetSigGenForm();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos(), QPoint(20, 20));
    EXPECT_EQ(panel->parentWidget()->objectName(), "mSubPanel");
    ASSERT_NE(panel->GetBindings(), nullptr);
    for (int row = 0; row < panel->GetBindings()->GetRowCount(); ++row)
        EXPECT_TRUE(panel->GetBindings()->IsRowBound(row)) << row;
    for (const char* name : {"Un KorvoSigGen SigGen Signal Type ListBox", "Un KorvoSigGen SigGen Level TextField",
                             "Un KorvoSigGen SigGen Frequency TextField", "Un KorvoSigGen SigGen Mute Button",
                             "Un KorvoSigGen SigGen Meter"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    EXPECT_EQ(panel->GetSignalTypeList()->GetListbox()->Count(), 4);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->GetSignalTypeList()->GetSelectedItemText().isEmpty()) << "the rack's signal type shows";
    SavePicture(mTab, "KorvoSigGenSettingsForm");
}

TEST_F(KorvoSigGenSettingsFormTest, TheMuteReachesTheRackAndTheRacksSignalTypeReachesTheList)
{
    cSwitchWidget* mute = mTab->GetSigGenForm()->GetMuteButton();
    const bool wasOn = mute->GetIsOn();
    Touch(mute);
    Settle();
    EXPECT_EQ(RackParameter(kGenerator, cSigGenSettingsForm::kMuteParameter), (std::vector<UBYTE>{UBYTE(!wasOn)}));

    SetOnRack(cSigGenSettingsForm::kSignalTypeParameter, {2});
    QCoreApplication::processEvents();
    EXPECT_EQ(mTab->GetSigGenForm()->GetSignalTypeList()->CurrentIndex(), 2) << "pink noise";
}

// The user's signal type reaches the generator and hides or shows the frequency; the rack's type
// reaches this tab and a second panel named as the metering screen's, which follows the same
// generator under names of its own.
TEST_F(KorvoSigGenSettingsFormTest, SignalTypesReachTheRackAndEveryPanelFollowsTheRack)
{
    cSigGenSettingsForm* panel = mTab->GetSigGenForm();
    auto* metering = new cSigGenSettingsForm(*mForm, mForm);
    metering->Init(QStringLiteral("MeteringScreen"), mForm);
    mForm->AddChildForm(metering);
    metering->show();
    Settle();
    EXPECT_EQ(panel->objectName(), "KorvoSigGenSigGenSettingsForm");
    EXPECT_EQ(metering->objectName(), "MeteringScreenSigGenSettingsForm");
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un MeteringScreen SigGen Level TextField"), nullptr);
    for (int row = 0; row < metering->GetBindings()->GetRowCount(); ++row)
        EXPECT_TRUE(metering->GetBindings()->IsRowBound(row)) << row;

    struct sCase
    {
        int mType;
        const char* mText;
        bool mFrequencyShown;
    };
    const sCase cases[] = {{2, "Pink Noise", false}, {3, "Band Pass Noise", true}, {1, "White Noise", false},
                           {0, "Sine", true}};
    for (const sCase& c : cases) {
        panel->GetSignalTypeList()->GetListbox()->SetSelectedIndex(c.mType);
        Settle();
        QCoreApplication::processEvents();
        EXPECT_EQ(RackParameter(kGenerator, cSigGenSettingsForm::kSignalTypeParameter),
                  (std::vector<UBYTE>{UBYTE(c.mType)}))
            << c.mText;
        for (cSigGenSettingsForm* form : {panel, metering}) {
            EXPECT_EQ(form->GetSignalTypeList()->GetSelectedItemText(), c.mText) << form->objectName().toStdString();
            EXPECT_EQ(form->GetFrequencyHolder()->isVisibleTo(form), c.mFrequencyShown) << c.mText;
        }
    }
    SetOnRack(cSigGenSettingsForm::kSignalTypeParameter, {2});
    QCoreApplication::processEvents();
    SetOnRack(cSigGenSettingsForm::kSignalTypeParameter, {0});
    QCoreApplication::processEvents();
    for (cSigGenSettingsForm* form : {panel, metering}) {
        EXPECT_EQ(form->GetSignalTypeList()->GetSelectedItemText(), "Sine");
        EXPECT_TRUE(form->GetFrequencyHolder()->isVisibleTo(form));
    }
    // An index the table does not have changes nothing.
    panel->SignalTypeComboChanged(7);
    EXPECT_TRUE(panel->GetFrequencyHolder()->isVisibleTo(panel));
    delete metering;
}

// The level and frequency stop at the generator's ends, and the meter takes the generator's
// output point of the metering repeater.
TEST_F(KorvoSigGenSettingsFormTest, LevelAndFrequencyStopAtTheGeneratorsEndsAndTheMeterReadsItsOutput)
{
    cBindingTable* bindings = mTab->GetSigGenForm()->GetBindings();
    struct sCase
    {
        int mRow;
        UWORD mLowest;
        UWORD mHighest;
    };
    for (const sCase& c : {sCase{1, 0x3800, 0x9200}, sCase{2, 10699, 56622}}) {
        auto* driver = bindings->Wrapper<cUserControlDriverWrapper>(c.mRow);
        ASSERT_NE(driver, nullptr) << c.mRow;
        EXPECT_EQ(driver->GetControllerRangeLower(), c.mLowest) << c.mRow;
        EXPECT_EQ(driver->GetControllerRangeUpper(), c.mHighest) << c.mRow;
        EXPECT_EQ(driver->GetControllerType(), cUserControl::LINEAR) << c.mRow;
    }
    EXPECT_EQ(cMeteringUtility::GetParamPoint(23, 0), 5850);
    EXPECT_TRUE(bindings->IsRowBound(4)) << "the meter's link to the metering repeater";
}

TEST_F(KorvoSigGenSettingsFormTest, IsCoveredWithoutAudioSettingsAndDuringAScenePreview)
{
    EXPECT_FALSE(mTab->GetPermissionBlock()->IsBlocking());
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(0), false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mTab->GetPermissionBlock()->IsBlocking());
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(0), true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mTab->GetPermissionBlock()->IsBlocking());

    cSceneManagerIntermediateClient* scenes = Holder().GetSceneManagerIntermediateClient();
    ASSERT_NE(scenes, nullptr);
    EXPECT_FALSE(mTab->GetPreviewBlock()->IsBlocking());
    scenes->SetPreviewMode(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mTab->GetPreviewBlock()->IsBlocking());
    scenes->SetPreviewMode(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mTab->GetPreviewBlock()->IsBlocking());
}

// Until the rack setup page hosts the tab, a holder of the running window shows it.
class SigGenInWindowTest : public cOfflineShellSuiteTest
{
};

TEST_F(SigGenInWindowTest, TheTabShowsInAHolderOfTheRunningWindow)
{
    const cControlData& screen = Window();
    auto* tab = new cKorvoSigGenSettingsForm(screen);
    auto* holder = new cFormHolder(screen, tab, QSize(800, 520));
    holder->setObjectName(QStringLiteral("SigGenTestHolder"));
    Window().ShowForm(holder, FORM_POSITION_CENTRE);
    SettleShell();
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->IsShowing());
    EXPECT_FALSE(tab->GetPermissionBlock()->IsBlocking());
    SavePicture(&Window(), "KorvoSigGenSettingsFormInWindow");
    delete holder;
    RebuildWindow();
}

} // namespace
