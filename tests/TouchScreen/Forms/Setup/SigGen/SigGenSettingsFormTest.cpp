#include "TouchScreen/Forms/Setup/KorvoSigGenSettingsForm.h"
#include "TouchScreen/Forms/Setup/SigGenSettingsForm.h"

#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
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

TEST_F(KorvoSigGenSettingsFormTest, IsCoveredWithoutAudioSettingsAndDuringAScenePreview)
{
    EXPECT_FALSE(mTab->GetPermissionBlock()->IsBlocking());
    Holder().GetUserProfileManager()->SetCurrentUserPermission(eUserPermissions(0), false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mTab->GetPermissionBlock()->IsBlocking());
    Holder().GetUserProfileManager()->SetCurrentUserPermission(eUserPermissions(0), true);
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
