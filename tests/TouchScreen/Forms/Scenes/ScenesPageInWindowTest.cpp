#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Core/Common/TitleToolbar.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/NorthWestCornerForm.h"
#include "TouchScreen/Forms/Scenes/CueList/ScenePlaylistForm.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The Scenes page as the screen's user meets it in the editor's window, on the offline rack and
// surface. Every case puts back the role and the preferences it changes.
class ScenesPageInWindowTest : public cOfflineShellSuiteTest
{
protected:
    // The recall filter edits the safes grid the holder's safes models make.
    static void SetUpTestSuite()
    {
        // What the program's start-up registers for the safes view.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        cSafesModelManager::InstallInUIManagerHolder();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
    }
    ~ScenesPageInWindowTest() override
    {
        Holder().GetPreferencesManagerClient()->SetSceneRecallConifmration(0);
        if (Holder().GetRoleManager()->GetCurrentRoleID() != 0)
            Holder().GetRoleManager()->PostCurrentRoleID(0);
        SettleShell();
    }
    static cScenesTabForm* OpenScenes()
    {
        PressScreenKey(TFT_STATE_SCENES);
        return ShownForm<cScenesTabForm>();
    }
    static void TouchTab(cScenesTabForm* page, cScenesTabForm::eTabKind kind)
    {
        cStyledTab* tab = page->Widgets().mTabBar->GetStyledTab(page->GetTab(kind));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
    }
    static QList<QWidget*> GlobalLayer() { return Window().GetGlobalLayout()->LayerWidgets(UI_LAYER_13); }
};

TEST_F(ScenesPageInWindowTest, TheScenesKeyShowsTheSceneManagerAndEachTabMakesItsFormOnFirstShowing)
{
    StartOnAnUnusedWindow();
    cScenesTabForm* page = OpenScenes();
    ASSERT_NE(page, nullptr) << "the Scenes page replaced its stand-in";
    EXPECT_EQ(page->objectName(), QStringLiteral("ScenesTabForm"));
    EXPECT_EQ(page->parentWidget()->objectName(), QStringLiteral("ScenesFormHolder"));
    EXPECT_EQ(page->Widgets().mTitleToolbar->Title(), QStringLiteral("Scenes"));
    EXPECT_EQ(page->BuiltFormCount(), 1);
    auto* manager = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->objectName(), QStringLiteral("ScenesForm"));
    EXPECT_EQ(page->ActiveChild(), manager);
    EXPECT_TRUE(manager->isVisible());
    SavePicture(&Window(), "ScenesPage");
    auto* corner = qobject_cast<cNorthWestCornerForm*>(Holder().GetNorthWestCornerForm());
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->mScenesScreenShown) << "the corner slides no scene over the list";

    QStringList labels;
    for (cTab* tab : page->Widgets().mTabWidget->GetActiveTabGroup()->GetTabs())
        if (tab->IsVisible())
            labels << tab->GetLabel();
    EXPECT_EQ(labels, (QStringList{"Scene Manager", "Update", "Cue List\nEditor", "Import", "Global Safes"}))
        << "with no role the Role Safes tab is hidden";
    // The two-line label asks for the room of both lines.
    cTabBar* bar = page->Widgets().mTabBar;
    EXPECT_GT(bar->GetStyledTab(page->GetTab(cScenesTabForm::TAB_CUE_LIST_EDITOR))->minimumSizeHint().height(),
              bar->GetStyledTab(page->GetTab(cScenesTabForm::TAB_IMPORT))->minimumSizeHint().height());

    TouchTab(page, cScenesTabForm::TAB_IMPORT);
    EXPECT_EQ(page->BuiltFormCount(), 2);
    ASSERT_NE(page->GetTabForm(cScenesTabForm::TAB_IMPORT), nullptr);
    EXPECT_EQ(page->ActiveChild(), page->GetTabForm(cScenesTabForm::TAB_IMPORT));

    const struct
    {
        int mState;
        cScenesTabForm::eTabKind mTab;
    } states[] = {
        {10, cScenesTabForm::TAB_CUE_LIST_EDITOR},
        {11, cScenesTabForm::TAB_UPDATE},
        {16, cScenesTabForm::TAB_SCENE_MANAGER},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.mState);
        Window().SetScreenState(eScreenState(state.mState));
        SettleShell();
        ASSERT_NE(page->GetTabForm(state.mTab), nullptr);
        EXPECT_EQ(page->ActiveChild(), page->GetTabForm(state.mTab));
        EXPECT_EQ(page->Widgets().mTabWidget->GetActiveTab(), page->GetTab(state.mTab));
    }
    EXPECT_NE(qobject_cast<cScenePlaylistForm*>(page->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR)), nullptr);
    EXPECT_NE(qobject_cast<cScenesUpdateForm*>(page->GetTabForm(cScenesTabForm::TAB_UPDATE)), nullptr);
    auto* import = qobject_cast<cSceneImportForm*>(page->GetTabForm(cScenesTabForm::TAB_IMPORT));
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->GetClient(), Holder().GetSceneImportManagerClient());
    EXPECT_EQ(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER), manager) << "forms are kept";
    EXPECT_EQ(page->BuiltFormCount(), 4);

    Log().Clear();
    page->SetScreenState(eScreenState(3));
    EXPECT_TRUE(Log().HasError("Unknown Screen State 3"));

    // A role shows the Role Safes tab; no role hides it again.
    Holder().GetRoleManager()->PostCurrentRoleID(1);
    SettleShell();
    EXPECT_TRUE(page->GetTab(cScenesTabForm::TAB_ROLE_SAFES)->IsVisible());
    Holder().GetRoleManager()->PostCurrentRoleID(0);
    SettleShell();
    EXPECT_FALSE(page->GetTab(cScenesTabForm::TAB_ROLE_SAFES)->IsVisible());

    // The empty cue list's "Edit..." opens the cue list editor through the window.
    page->Widgets().mTabWidget->RequestTabChange(page->GetTab(cScenesTabForm::TAB_SCENE_MANAGER));
    SettleShell();
    manager->EditCueListPressed();
    SettleShell();
    EXPECT_EQ(page->ActiveChild(), page->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR));
    EXPECT_FALSE(corner->mScenesScreenShown) << "only while the scene manager shows";
    PressScreenKey(OpeningState());
    EXPECT_FALSE(corner->mScenesScreenShown);
}

TEST_F(ScenesPageInWindowTest, TheCustomMIDIPopupAppliesOnlyOnceTheScenesStringHasArrived)
{
    cScenesTabForm* page = OpenScenes();
    ASSERT_NE(page, nullptr);
    page->SetScreenState(eScreenState(cScenesTabForm::kSceneManagerState));
    SettleShell();
    auto* manager = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
    ASSERT_NE(manager, nullptr);
    cSceneRecallCustomMIDIForm* popup = manager->GetCustomMIDIPopup();
    ASSERT_NE(popup, nullptr);
    // The string lives in the current scene's record: scene 1 is stored for the case.
    cSceneManagerIntermediateClient* scenes = Holder().GetSceneManagerIntermediateClient();
    scenes->SetCurrentAndGoSceneIndex(0, 0);
    scenes->SceneStoreAll(0);
    for (int round = 0; round < 20 && !scenes->GetStageBoxSceneData()->GetSceneExistsWithData(0); ++round)
        SettleShell();
    ASSERT_TRUE(scenes->GetStageBoxSceneData()->GetSceneExistsWithData(0));
    ASSERT_EQ(manager->GetCurrentSceneSlot(), 0);
    EXPECT_EQ(popup->objectName(), QStringLiteral("cSceneRecallCustomMIDIForm - ScenesForm"));
    manager->CustomMidiStringButtonPressed();
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_FALSE(popup->GetApplyButton()->isEnabled()) << "Apply waits for the scene's string";
    for (int round = 0; round < 10 && !popup->GetApplyButton()->isEnabled(); ++round)
        SettleShell();
    ASSERT_TRUE(popup->GetApplyButton()->isEnabled()) << "the rack's string arrived";
    SavePicture(&Window(), "SceneCustomMIDIPopup");

    // Apply, pressed as soon as a string arrives, hands those bytes to the form, which sends them
    // for the current scene: asked again, the rack gives them back.
    const std::vector<UBYTE> bytes{0xB0, 0x07, 0x64};
    QSignalSpy applied(popup, &cSceneRecallCustomMIDIForm::ActionApply);
    popup->SetCustomMIDIString(bytes);
    Touch(popup->GetApplyButton());
    SettleShell();
    EXPECT_FALSE(popup->IsDisplaying());
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).value<std::vector<UBYTE>>(), bytes);
    manager->CustomMidiStringButtonPressed();
    for (int round = 0; round < 10 && !popup->GetApplyButton()->isEnabled(); ++round)
        SettleShell();
    EXPECT_EQ(popup->GetCustomMIDIString(), bytes);
    popup->Close();
    scenes->DeleteScene(0);
    SettleShell();
}

TEST_F(ScenesPageInWindowTest, AScreenKeyPressedWhileARecallIsAskedIsShownOnlyOnceItIsAnswered)
{
    cScenesTabForm* page = OpenScenes();
    ASSERT_NE(page, nullptr);
    page->SetScreenState(eScreenState(cScenesTabForm::kSceneManagerState));
    SettleShell();
    auto* manager = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
    ASSERT_NE(manager, nullptr);
    Holder().GetPreferencesManagerClient()->SetSceneRecallConifmration(1);
    SettleShell();
    manager->Widgets().mSceneList->SetIndex(2, true);
    manager->RecallButtonPressed();
    ASSERT_NE(manager->GetConfirmation(), nullptr);

    PressScreenKey(TFT_STATE_ROUTING);
    PressScreenKey(TFT_STATE_OUTPUTS);
    EXPECT_EQ(ShownForm<cScenesTabForm>(), page) << "the question holds the screen";
    EXPECT_EQ(Window().GetCurrentTFTState(), TFT_STATE_SCENES);

    QPointer<cPopupMessage> question(manager->GetConfirmation());
    question->ReportNegativeAction();
    SettleShell();
    EXPECT_FALSE(Window().IsScreenTransitionDisabled());
    EXPECT_EQ(ShownForm<cScenesTabForm>(), nullptr);
    EXPECT_EQ(Window().GetCurrentTFTState(), TFT_STATE_OUTPUTS) << "only the last key pressed is shown";
}

TEST_F(ScenesPageInWindowTest, TwoShowRecallsWithThePageAndItsPopupsOpenLeaveNothingBehind)
{
    StartOnAnUnusedWindow();
    for (int recall = 0; recall < 2; ++recall) {
        SCOPED_TRACE(recall);
        // After the first recall the page is still shown: its key pressed again would leave it.
        cScenesTabForm* page = recall == 0 ? OpenScenes() : ShownForm<cScenesTabForm>();
        ASSERT_NE(page, nullptr);
        page->SetScreenState(eScreenState(cScenesTabForm::kSceneManagerState));
        SettleShell();
        auto* manager = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
        ASSERT_NE(manager, nullptr);
        Holder().GetPreferencesManagerClient()->SetSceneRecallConifmration(1);
        SettleShell();
        manager->RecallButtonPressed();
        ASSERT_NE(manager->GetConfirmation(), nullptr);
        EXPECT_TRUE(manager->GetConfirmation()->IsDisplaying());
        manager->CustomMidiStringButtonPressed();
        manager->GetOptionsMenu()->Open();
        SettleShell();
        // An update waiting for the scene managers when the show goes.
        page->SetScreenState(eScreenState(cScenesTabForm::kSceneUpdateState));
        SettleShell();
        auto* update = qobject_cast<cScenesUpdateForm*>(page->GetTabForm(cScenesTabForm::TAB_UPDATE));
        ASSERT_NE(update, nullptr);
        update->GetUpdatingPopup()->Display(UI_LAYER_13);
        QPointer<cPopupMessage> updating(update->GetUpdatingPopup());

        QPointer<cScenesTabForm> old(page);
        QPointer<cPopupMessage> question(manager->GetConfirmation());
        Window().RecallShowStarted();
        SettleShell();
        Window().RecallShowComplete();
        SettleShell();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettleShell();
        EXPECT_TRUE(old.isNull()) << "the page went with the show";
        EXPECT_TRUE(question.isNull());
        EXPECT_TRUE(updating.isNull()) << "no Updating Scenes popup is left behind";
        EXPECT_FALSE(Window().IsScreenTransitionDisabled()) << "the unanswered question left no hold";
        for (QWidget* widget : GlobalLayer())
            EXPECT_NE(widget, nullptr);
    }
    cScenesTabForm* rebuilt = ShownForm<cScenesTabForm>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->BuiltFormCount(), 1);
}

// A show recalled while Scenes is shown, with no key pressed meanwhile, leaves the screen on
// Scenes: the rebuilt screen shows the menu the keys show, as if no key had been pressed again.
TEST_F(ScenesPageInWindowTest, ARecallWithNoKeyPressedStaysOnScenes)
{
    ASSERT_NE(OpenScenes(), nullptr);
    ASSERT_EQ(Window().GetTFTState(), TFT_STATE_SCENES);
    Window().RecallShowStarted();
    SettleShell();
    Window().RecallShowComplete();
    SettleShell();
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_SCENES);
    EXPECT_NE(ShownForm<cScenesTabForm>(), nullptr) << "the Scenes page is shown again";
    // The key pressed now goes as a second press does.
    PressScreenKey(TFT_STATE_SCENES);
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_PROCESSING);
}

TEST_F(ScenesPageInWindowTest, ATabChangeWaitsForTheRecallFiltersUnsavedChangesToBeAnswered)
{
    cScenesTabForm* page = OpenScenes();
    ASSERT_NE(page, nullptr);
    page->SetScreenState(eScreenState(cScenesTabForm::kSceneManagerState));
    SettleShell();
    auto* manager = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
    ASSERT_NE(manager, nullptr);
    manager->Widgets().mSceneList->SetIndex(0, true);
    SettleShell();
    manager->RecallSafesPressed();
    manager->StageBoxSceneRecallFilterReceived();
    SettleShell();
    cRecallSceneSafesForm* editor = manager->GetRecallSafesForm();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->GetSceneNumber(), 1);
    EXPECT_EQ(manager->mHelpSubTag, QStringLiteral("RecallFilter"));
    // One cell edited: input 1's "Level".
    auto* safes = qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager());
    ASSERT_NE(safes, nullptr);
    cSceneSafeCell* level =
        safes->UISceneSafeManager()->GetCell(eInputSafeColumnType(10), 0, eInputSafeRowType(0), 0);
    ASSERT_NE(level, nullptr);
    level->toggle(cSceneSafeNode::RecallFilter);

    Window().SetScreenState(eScreenState(cScenesTabForm::kCueListEditorState));
    SettleShell();
    EXPECT_EQ(page->ActiveChild(), manager) << "the change waits for the question";
    ASSERT_NE(editor->GetUnsavedChangesPopup(), nullptr);
    EXPECT_TRUE(editor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_EQ(editor->GetUnsavedChangesPopup()->Title(), QStringLiteral("Unsaved Changes"));

    editor->GetUnsavedChangesPopup()->ReportNegativeAction();
    SettleShell();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(manager->mHelpSubTag, QStringLiteral("SceneManagerOnly"));
    EXPECT_EQ(page->ActiveChild(), page->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR)) << "and then goes on";
    level->setOnRF(cSceneSafeNode::Off);
}

// An external screen's page, on its own in the suite's window.
TEST_F(ScenesPageInWindowTest, AnExternalScreensPageHasThreeTabsAndNoUpdatePage)
{
    cControlData::cControlDataInternal external(nullptr, {}, TOUCH_SCREEN_EXTERNAL, nullptr);
    {
        cScenesTabForm page{cControlData(&external), nullptr};
        QStringList labels;
        for (cTab* tab : page.Widgets().mTabWidget->GetActiveTabGroup()->GetTabs())
            labels << tab->GetLabel();
        EXPECT_EQ(labels, (QStringList{"Scene Manager", "Cue List\nEditor", "Import"}));
        EXPECT_EQ(page.GetTab(cScenesTabForm::TAB_UPDATE), nullptr);
        EXPECT_EQ(page.GetTab(cScenesTabForm::TAB_ROLE_SAFES), nullptr);
        Log().Clear();
        page.SetScreenState(eScreenState(cScenesTabForm::kSceneUpdateState));
        page.RoleChanged(2);
        EXPECT_EQ(Log().ErrorCount(), 0) << "no update page, and nothing wrong";
        EXPECT_EQ(page.ActiveChild(), page.GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
        EXPECT_EQ(page.BuiltFormCount(), 1);
        page.SetScreenState(eScreenState(cScenesTabForm::kCueListEditorState));
        EXPECT_EQ(page.ActiveChild(), page.GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR));
    }
}

} // namespace
