#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QRVQtGUIComponents/ListRowPainters/PasteSceneListWidgetPainter.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/CopyFilterFormLayout.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"
#include "TouchScreen/Forms/Scenes/ManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateFormLayout.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QMimeData>
#include <QTemporaryDir>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using tClient = cSceneManagerIntermediateClient;

// The scene update tab and its range popup on the offline rack and surface's scenes. Every case
// deletes the scenes it stores and puts back the cue list, the list mode, the role, the lock and
// the fader it changes.
class SceneUpdateFormsTest : public cOfflineFormSuiteTest
{
protected:
    // The update scope edits the safes grid the holder's safes models make.
    static void SetUpTestSuite()
    {
        // What the program's start-up registers for the safes view.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        cSafesModelManager::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
        // The update scope's view made the shared engine; no window takes it down here.
        cQMLEngineManager::DeleteInstance();
    }
    SceneUpdateFormsTest() { cProjectUIUtility::Init(); }
    ~SceneUpdateFormsTest() override
    {
        delete mUpdate.data();
        if (cSceneSafeCell* level = InputLevel())
            level->setOnUF(cSceneSafeNode::Off);
        tClient* client = Client();
        for (UWORD scene : mStored)
            client->DeleteScene(scene);
        std::array<UWORD, kNumberOfUserScenes> empty;
        empty.fill(tClient::kNoScene);
        client->SetCuelist(empty);
        client->SetCueListSelected(false);
        client->SetScenesToUpdate({});
        if (Holder().GetRoleManager()->GetCurrentRoleID() != 0) {
            Holder().GetRoleManager()->PostRoleProfile(2, cRoleProfile());
            Holder().GetRoleManager()->PostCurrentRoleID(0);
        }
        SettleAll();
    }

    static tClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // Settles until the condition holds, for ten seconds at most. Some answers come from a worker
    // thread of the surface's (a show's load), which a loaded machine can hold up for longer than
    // any count of rounds takes: the rounds then yield to it.
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        const QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired()) {
            SettleAll();
            QThread::yieldCurrentThread();
        }
        return condition();
    }

    cScenesUpdateForm* Make()
    {
        mUpdate = new cScenesUpdateForm(*mForm, Client(), mForm);
        mForm->AddChildForm(mUpdate);
        mUpdate->setGeometry(0, 0, mForm->width(), mForm->height());
        mUpdate->show();
        mUpdate->AboutToShowForm();
        SettleAll();
        return mUpdate;
    }
    const Ui_cScenesUpdateForm& Ui() const { return mUpdate->Widgets(); }
    void Press(cSwitchWidget* button)
    {
        Touch(button);
        SettleAll();
    }
    // The scope's "Close".
    void CloseScope()
    {
        cQuickScenesWidget* view = mUpdate->GetUpdateScopePopup()->GetView();
        ASSERT_NE(view, nullptr);
        auto* close = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("Update Filter Apply"));
        ASSERT_NE(close, nullptr);
        QMetaObject::invokeMethod(close, "clicked");
        SettleAll();
    }
    // Input 1's "Level" in the grid the update scope edits.
    static cSceneSafeCell* InputLevel()
    {
        auto* safes = qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager());
        return safes != nullptr ? safes->UISceneSafeManager()->GetCell(eInputSafeColumnType(10), 0,
                                                                      eInputSafeRowType(0), 0)
                                : nullptr;
    }
    // A tap on a row: the list selects it, then reports the click.
    void Click(int row)
    {
        Ui().mSceneList->SetIndex(row, true);
        mUpdate->SceneListItemClicked(row);
        SettleAll();
    }
    void Store(UWORD scene)
    {
        mStored.push_back(scene);
        Client()->SceneStoreAll(scene);
        ASSERT_TRUE(WaitFor([scene] { return RackHasScene(scene) && SurfaceHasScene(scene); })) << scene;
    }
    void Recall(UWORD scene)
    {
        QSignalSpy recalled(Client(), QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged));
        Client()->SetCurrentAndGoSceneIndex(scene, scene);
        SettleAll();
        Client()->PerformGo();
        ASSERT_TRUE(WaitFor([&] { return Client()->GetLastSceneRecalled() == scene && recalled.count() > 0; }));
    }
    void ToggleLock(UWORD scene)
    {
        const bool locked = Client()->GetStageBoxSceneData()->GetSceneLocked(scene);
        Client()->GetOwnStageBoxSceneData()->ToggleLock(scene);
        ASSERT_TRUE(WaitFor([&] { return Client()->GetStageBoxSceneData()->GetSceneLocked(scene) != locked; }));
    }
    static bool RackHasScene(UWORD scene) { return Client()->GetStageBoxSceneData()->GetSceneExistsWithData(scene); }
    static bool SurfaceHasScene(UWORD scene) { return Client()->GetSurfaceSceneData()->GetSceneExistsWithData(scene); }
    void SetFader(const std::vector<UBYTE>& value)
    {
        ASSERT_NE(RackObject("Input Mixer"), nullptr);
        PostToObject(System().Rack().System(), *RackObject("Input Mixer"), 0x3000, value);
        SettleAll();
    }
    QString Count() const { return Ui().mNumberOfSelectedScenesTextDisplay->GetText(); }
    QList<UWORD> Selection() const { return Client()->GetScenesToUpdate(); }
    void SetCueList(std::initializer_list<UWORD> scenes)
    {
        std::array<UWORD, kNumberOfUserScenes> cue;
        cue.fill(tClient::kNoScene);
        size_t entry = 0;
        for (UWORD scene : scenes)
            cue[entry++] = scene;
        Client()->SetCuelist(cue);
        ASSERT_TRUE(WaitFor([&] { return Client()->GetCueList() == cue; }));
        SettleAll();
    }
    static bool AllScopeAndModeOff(const Ui_cScenesUpdateForm& ui)
    {
        return !ui.mManualScopeButton->GetIsOn() && !ui.mAutoScopeButton->GetIsOn() &&
               !ui.mAbsoluteModeButton->GetIsOn() && !ui.mRelativeModeButton->GetIsOn();
    }

    QPointer<cScenesUpdateForm> mUpdate;
    std::vector<UWORD> mStored;
};

TEST_F(SceneUpdateFormsTest, TheTabStandsAsTheScreenLaysItOutAndStartsWithNothingToApply)
{
    cScenesUpdateForm* form = Make();
    const Ui_cScenesUpdateForm& ui = Ui();
    EXPECT_EQ(form->objectName(), "cScenesUpdateForm");
    EXPECT_EQ(form->mHelpTag, "UpdateSceneSafes");
    EXPECT_EQ(form->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_EQ(form->GetSceneUpdateMode(), SCENE_UPDATE_MODE_NONE);
    // Named as GUI tests know them: a squishable widget drops its leading "m".
    for (const char* name : {"Update Scenes List", "AllScenesButton", "CurrentPlaylistButton", "SelectScenesAllButton",
                             "SelectScenesNoneButton", "SelectScenesRangeModeButton", "ManualScopeButton",
                             "AutoScopeButton", "AbsoluteModeButton", "RelativeModeButton", "ApplyButton",
                             "CancelButton", "SelectScenesPanel", "ScopePanel", "ModePanel", "UpdatePanel"})
        EXPECT_NE(form->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    // Its rotary driver names the list after its net object, without the screen's prefix.
    EXPECT_EQ(ui.mSceneList->Count(), 500);
    EXPECT_EQ(ui.mSceneList->geometry(), QRect(10, 49, 320, 481));
    EXPECT_EQ(ui.mAllScenesButton->GetLabelText(), "All Scenes");
    EXPECT_TRUE(ui.mAllScenesButton->GetIsOn());
    EXPECT_EQ(Count(), "Select Scenes to Update");
    EXPECT_TRUE(ui.mManualScopeButton->isEnabled());
    EXPECT_TRUE(ui.mAutoScopeButton->isEnabled());
    for (cSwitchWidget* off : {ui.mAbsoluteModeButton, ui.mRelativeModeButton, ui.mApplyButton, ui.mCancelButton})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_FALSE(ui.mApplyChangesLabel->isVisible());
    EXPECT_FALSE(ui.mEmptySceneListInfo->isVisible());
    // Each side-titled panel keeps its buttons clear of the title bar and inside itself.
    for (cSwitchWidget* button : {ui.mManualScopeButton, ui.mAutoScopeButton, ui.mAbsoluteModeButton,
                                  ui.mRelativeModeButton, ui.mApplyButton, ui.mCancelButton}) {
        const QRect inPanel = button->geometry();
        EXPECT_GE(inPanel.left(), 32) << button->objectName().toStdString();
        EXPECT_TRUE(button->parentWidget()->rect().contains(inPanel)) << button->objectName().toStdString();
    }
    // The scope buttons sit in a row of their own inside the panel's column, clear of its title bar.
    const QLayout* scope = ui.mScopePanel->layout();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->objectName(), "verticalLayout_3");
    EXPECT_EQ(scope->contentsMargins(), QMargins(36, 0, 0, 0));
    ASSERT_EQ(scope->count(), 1);
    const QLayout* scopeRow = scope->itemAt(0)->layout();
    ASSERT_NE(scopeRow, nullptr);
    EXPECT_EQ(scopeRow->objectName(), "horizontalLayout_4");
    EXPECT_EQ(scopeRow->indexOf(ui.mManualScopeButton), 0);
    EXPECT_EQ(scopeRow->indexOf(ui.mAutoScopeButton), 1);
    SavePicture(form, "ScenesUpdateForm");
}

TEST_F(SceneUpdateFormsTest, AManualAbsoluteUpdateWritesThePresentFaderIntoTheChosenScenesOnly)
{
    Store(0);
    Store(1);
    Store(2);
    const std::vector<UBYTE> stored = RackParameter("Input Mixer", 0x3000);
    ASSERT_EQ(stored.size(), 2u);
    const std::vector<UBYTE> moved = {UBYTE(stored[0] ^ 0x10), stored[1]};
    SetFader(moved);

    cScenesUpdateForm* form = Make();
    Click(0);
    Click(2);
    EXPECT_EQ(Selection(), (QList<UWORD>{0, 2}));
    EXPECT_EQ(Count(), "2 Scenes Selected");
    EXPECT_FALSE(Ui().mApplyButton->isEnabled()) << "no scope chosen yet";

    Press(Ui().mManualScopeButton);
    EXPECT_EQ(form->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_MANUAL);
    EXPECT_EQ(form->mHelpTag, "ManualScope");
    cManualUpdateSafesPopup* scope = form->GetUpdateScopePopup();
    ASSERT_TRUE(scope->isVisible());
    EXPECT_FALSE(Ui().mAutoScopeButton->isEnabled());
    ASSERT_NE(InputLevel(), nullptr);
    InputLevel()->setOnUF(cSceneSafeNode::On);
    CloseScope();
    EXPECT_FALSE(scope->isVisible());
    EXPECT_EQ(form->mHelpTag, "UpdateSceneSafes");
    EXPECT_TRUE(Ui().mAbsoluteModeButton->GetIsOn()) << "a manual scope starts absolute";
    EXPECT_TRUE(Ui().mApplyButton->isEnabled());
    EXPECT_TRUE(Ui().mApplyChangesLabel->isVisible());
    // The count sits low in the selection panel and the hint over the top of the update panel.
    EXPECT_EQ(Ui().mNumberOfSelectedScenesTextDisplay->geometry(), QRect(50, 200, 361, 31));
    EXPECT_EQ(Ui().mApplyChangesLabel->geometry(), QRect(50, 440, 361, 31));
    EXPECT_EQ(Ui().mSelectScenesAllButton->geometry().topLeft(), QPoint(36, 5));
    SavePicture(form, "ScenesUpdateFormReadyToApply");

    QSignalSpy complete(Client(), &tClient::ScenesUpdateCompleteSignal);
    Press(Ui().mApplyButton);
    cPopupMessage* updating = form->GetUpdatingPopup();
    ASSERT_NE(updating, nullptr);
    EXPECT_EQ(updating->Title(), "Updating Scenes");
    EXPECT_TRUE(updating->IsDisplaying() || complete.count() > 0);
    ASSERT_TRUE(WaitFor([&] { return complete.count() > 0; }));
    SettleAll();
    EXPECT_FALSE(updating->IsDisplaying());
    EXPECT_TRUE(AllScopeAndModeOff(Ui()));
    EXPECT_EQ(form->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_EQ(Selection(), (QList<UWORD>{0, 2})) << "the selection stays shown";

    SetFader(stored);
    Recall(2);
    EXPECT_TRUE(WaitFor([&] { return RackParameter("Input Mixer", 0x3000) == moved; })) << "scene 3 was updated";
    Recall(1);
    EXPECT_TRUE(WaitFor([&] { return RackParameter("Input Mixer", 0x3000) == stored; })) << "scene 2 was not";
    SetFader(stored);
}

TEST_F(SceneUpdateFormsTest, OnlyUnlockedAllowedScenesHoldingDataAreChosenAndTheCueListCountsEachEntry)
{
    for (UWORD scene : {3, 4, 5, 6})
        Store(scene);
    cScenesUpdateForm* form = Make();
    ToggleLock(5);

    struct sCase
    {
        int row;
        QList<UWORD> selection;
        const char* why;
    };
    const sCase clicks[] = {
        {7, {}, "an empty scene is not chosen"},
        {5, {}, "a locked scene is not chosen"},
        {3, {3}, "a stored scene is"},
        {4, {3, 4}, "and another"},
        {3, {4}, "a second tap takes it away"},
    };
    for (const sCase& c : clicks) {
        Click(c.row);
        EXPECT_EQ(Selection(), c.selection) << c.why;
    }
    Press(Ui().mSelectScenesAllButton);
    EXPECT_EQ(Selection(), (QList<UWORD>{3, 4, 6})) << "All replaces the selection with every selectable scene";
    EXPECT_EQ(Count(), "3 Scenes Selected");
    Press(Ui().mSelectScenesNoneButton);
    EXPECT_TRUE(Selection().isEmpty());

    // A role that allows scenes 4 to 10 only: a tap outside it does nothing.
    cRoleProfile role;
    role.SetStartScene(4);
    role.SetEndScene(10);
    Holder().GetRoleManager()->PostRoleProfile(2, role);
    Holder().GetRoleManager()->PostCurrentRoleID(2);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 2; }));
    Click(3);
    EXPECT_TRUE(Selection().isEmpty()) << "scene 4 is outside the role's range";
    Press(Ui().mSelectScenesAllButton);
    EXPECT_EQ(Selection(), (QList<UWORD>{4, 6}));
    Holder().GetRoleManager()->PostCurrentRoleID(0);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 0; }));

    // The cue list: scene 4 three times.
    SetCueList({4, 3, 4, 5, 4});
    Press(Ui().mCurrentPlaylistButton);
    EXPECT_TRUE(form->IsCueListShown());
    EXPECT_TRUE(Client()->GetCueListSelected());
    ASSERT_EQ(Ui().mSceneList->Count(), 5);
    Press(Ui().mSelectScenesAllButton);
    EXPECT_EQ(Selection(), (QList<UWORD>{4, 3, 4, 4})) << "once per cue entry, the locked scene left out";
    EXPECT_EQ(Count(), "4 Scenes Selected");
    Click(2);
    EXPECT_EQ(Selection(), (QList<UWORD>{3})) << "a tap takes away every entry of the scene";

    // A range adds what is not chosen yet, once.
    cSceneUpdateSelectRangeForm* range = form->GetRangePopup();
    Press(Ui().mSelectScenesRangeModeButton);
    ASSERT_TRUE(range->IsDisplaying());
    range->GetStartDriver()->SetSelectedData(3);
    SettleAll();
    range->GetEndDriver()->SetSelectedData(6);
    SettleAll();
    Press(range->Widgets().mApplyButton);
    EXPECT_EQ(Selection(), (QList<UWORD>{3, 4}))
        << "cue scenes in 4..7, unlocked and not chosen yet: " << range->GetStartScene() << ".." << range->GetEndScene();

    // Back to all scenes: the client's flag stays as the cue list left it.
    Press(Ui().mAllScenesButton);
    EXPECT_FALSE(form->IsCueListShown());
    EXPECT_TRUE(Client()->GetCueListSelected());
    ToggleLock(5);
}

TEST_F(SceneUpdateFormsTest, AnEmptyCueListShowsTheNoticeAndDisablesTheSelectionButtons)
{
    Make();
    Press(Ui().mCurrentPlaylistButton);
    EXPECT_EQ(Ui().mSceneList->Count(), 0);
    EXPECT_TRUE(Ui().mEmptySceneListInfo->isVisible());
    EXPECT_EQ(Ui().mEmptySceneListInfo->objectName(), "CurrentCueListIsEmpty");
    EXPECT_TRUE(Ui().mEditCueListButton->isVisible());
    for (cSwitchWidget* button :
         {Ui().mSelectScenesAllButton, Ui().mSelectScenesNoneButton, Ui().mSelectScenesRangeModeButton})
        EXPECT_FALSE(button->isEnabled());
    SavePicture(mUpdate, "ScenesUpdateFormEmptyCueList");
    Press(Ui().mAllScenesButton);
    EXPECT_FALSE(Ui().mEmptySceneListInfo->isVisible());
}

TEST_F(SceneUpdateFormsTest, RelativeNeedsARecallInManualScopeButNotWhileTracking)
{
    // The offline show may have recalled a scene already: a form that has seen none is the case.
    Client()->SetLastSceneRecalled(tClient::kNoScene);
    cScenesUpdateForm* form = Make();
    Press(Ui().mManualScopeButton);
    CloseScope();
    ASSERT_TRUE(Ui().mAbsoluteModeButton->GetIsOn());
    Press(Ui().mRelativeModeButton);
    cPopupMessage* refused = form->GetRelativeRefusedPopup();
    EXPECT_TRUE(refused->IsDisplaying());
    EXPECT_EQ(refused->Title(), "Relative Update Unavailable");
    EXPECT_EQ(refused->Text(), "Scene Recall is Required\nBefore Relative Scene Update");
    EXPECT_TRUE(Ui().mAbsoluteModeButton->GetIsOn());
    EXPECT_FALSE(Ui().mRelativeModeButton->GetIsOn());
    refused->ReportPositiveAction();
    Press(Ui().mCancelButton);
    EXPECT_TRUE(AllScopeAndModeOff(Ui()));

    // Auto tracking asks first; "No" leaves no scope.
    Press(Ui().mAutoScopeButton);
    cPopupMessage* question = form->GetAutoScopeQuestion();
    ASSERT_TRUE(question->IsDisplaying());
    EXPECT_EQ(question->Text(), "Start Tracking Changes?");
    question->ReportNegativeAction();
    SettleAll();
    EXPECT_FALSE(Ui().mAutoScopeButton->GetIsOn());
    EXPECT_EQ(form->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);

    Press(Ui().mAutoScopeButton);
    question->ReportPositiveAction();
    SettleAll();
    EXPECT_EQ(form->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    EXPECT_TRUE(Ui().mAbsoluteModeButton->GetIsOn());
    Press(Ui().mRelativeModeButton);
    EXPECT_FALSE(refused->IsDisplaying());
    EXPECT_TRUE(Ui().mRelativeModeButton->GetIsOn()) << "tracking is its own base";
    Press(Ui().mAutoScopeButton);
    EXPECT_TRUE(Ui().mAutoScopeButton->GetIsOn()) << "tracking is not switched off by its button";
    Press(Ui().mCancelButton);
    EXPECT_TRUE(AllScopeAndModeOff(Ui()));
    EXPECT_EQ(form->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    SettleAll();
}

TEST_F(SceneUpdateFormsTest, TheRangeKeepsItsEndsInOrderInsideTheRoleAndReportsHowItClosed)
{
    cScenesUpdateForm* form = Make();
    cSceneUpdateSelectRangeForm* range = form->GetRangePopup();
    const Ui_cSceneUpdateSelectRangeForm& ui = range->Widgets();
    QSignalSpy states(range, &cSceneUpdateSelectRangeForm::DisplayingState);
    Press(Ui().mSelectScenesRangeModeButton);
    ASSERT_TRUE(range->IsDisplaying());
    EXPECT_EQ(states.takeFirst(), (QList<QVariant>{true, false}));
    EXPECT_EQ(range->GetRect().center(), QPoint(395, 300));
    EXPECT_EQ(ui.mFromLabelledComponent->objectName(), "From");
    EXPECT_EQ(ui.mFromLabelledComponent->styleSheet(), "background-color: red");
    EXPECT_EQ(ui.mToLabelledComponent->styleSheet(), "background-color:orange");
    for (const cTextDisplay* name : {ui.mStartSceneName, ui.mEndSceneName})
        EXPECT_EQ(name->width(), 180) << "the name keeps its minimum over the smaller maximum";

    range->GetEndDriver()->SetSelectedData(9);
    SettleAll();
    range->GetStartDriver()->SetSelectedData(20);
    SettleAll();
    EXPECT_EQ(range->GetStartScene(), 20);
    EXPECT_EQ(range->GetEndScene(), 20) << "From above To drags To along";
    range->GetEndDriver()->SetSelectedData(12);
    SettleAll();
    EXPECT_EQ(range->GetStartScene(), 12) << "and To below From drags From back";
    EXPECT_TRUE(ui.mApplyButton->isEnabled());
    SavePicture(range, "SceneUpdateSelectRangeForm");

    // A press inside does nothing; outside closes without applying, as Close does.
    range->ExternalCloseRequest(range->GetRect().center());
    EXPECT_TRUE(range->IsDisplaying());
    range->ExternalCloseRequest(QPoint(2, 2));
    EXPECT_FALSE(range->IsDisplaying());
    EXPECT_EQ(states.takeFirst(), (QList<QVariant>{false, false}));
    Press(Ui().mSelectScenesRangeModeButton);
    states.clear();
    Press(ui.mCancelButton);
    EXPECT_EQ(states.takeFirst(), (QList<QVariant>{false, false}));
    EXPECT_TRUE(Selection().isEmpty()) << "a range closed without Apply adds nothing";

    // A role change, the popup hidden, resets both ends to the role's first scene; the ends stay
    // inside the role.
    cRoleProfile role;
    role.SetStartScene(30);
    role.SetEndScene(40);
    Holder().GetRoleManager()->PostRoleProfile(2, role);
    Holder().GetRoleManager()->PostCurrentRoleID(2);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 2; }));
    SettleAll();
    EXPECT_EQ(range->GetStartScene(), 30);
    EXPECT_EQ(range->GetEndScene(), 30);
    range->GetEndDriver()->SetSelectedData(499);
    SettleAll();
    range->GetStartDriver()->SetSelectedData(2);
    SettleAll();
    EXPECT_EQ(range->GetEndScene(), 40);
    EXPECT_EQ(range->GetStartScene(), 30);
    Holder().GetRoleManager()->PostCurrentRoleID(0);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 0; }));
}

TEST_F(SceneUpdateFormsTest, CopyFilterTargetsAreAllowedUnlockedScenesOtherThanTheSourceKeptPerList)
{
    for (UWORD scene : {12, 15})
        Store(scene);
    ToggleLock(15);
    // Scenes 6 to 30 only.
    cRoleProfile role;
    role.SetStartScene(5);
    role.SetEndScene(29);
    Holder().GetRoleManager()->PostRoleProfile(2, role);
    Holder().GetRoleManager()->PostCurrentRoleID(2);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 2; }));

    auto* view = new cCopyFilterForm(*mForm, mForm);
    mForm->AddChildForm(view);
    view->show();
    view->SetSourceScene(12);
    const Ui_cCopyFilterForm& ui = view->Widgets();
    EXPECT_EQ(view->objectName(), "CopyFiltersForm");
    EXPECT_TRUE(view->GetStatusText().endsWith("Select target scenes to paste into.")) << view->GetStatusText().toStdString();
    EXPECT_FALSE(ui.mApplyButton->isEnabled());

    Press(ui.mSelectScenesAllButton);
    QList<UWORD> allowed;
    for (UWORD scene = 5; scene <= 29; ++scene)
        if (scene != 12 && scene != 15)
            allowed.append(scene);
    EXPECT_EQ(view->GetTargetScenes(), allowed);
    EXPECT_TRUE(qobject_cast<cPasteSceneListWidgetPainter*>(ui.mSceneList->ItemAt(12))->IsSelected())
        << "the source's row is marked with the others, though it is no target";
    EXPECT_TRUE(view->GetStatusText().contains(QStringLiteral("\n%1 scenes selected").arg(allowed.size())));
    EXPECT_TRUE(ui.mApplyButton->isEnabled());
    Press(ui.mSelectScenesNoneButton);
    EXPECT_TRUE(view->GetTargetScenes().isEmpty());

    // A range: Cancel picks nothing, Apply the allowed unlocked scenes in it.
    cSceneUpdateSelectRangeForm* range = view->GetRangePopup();
    Press(ui.mSelectScenesRangeModeButton);
    ASSERT_TRUE(range->IsDisplaying());
    range->GetStartDriver()->SetSelectedData(10);
    SettleAll();
    range->GetEndDriver()->SetSelectedData(20);
    SettleAll();
    Press(range->Widgets().mCancelButton);
    EXPECT_TRUE(view->GetTargetScenes().isEmpty());
    Press(ui.mSelectScenesRangeModeButton);
    Press(range->Widgets().mApplyButton);
    EXPECT_EQ(view->GetTargetScenes(), (QList<UWORD>{10, 11, 13, 14, 16, 17, 18, 19, 20}));
    Holder().GetRoleManager()->PostCurrentRoleID(0);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 0; }));

    // In the cue list a scene standing three times is marked in every entry and picked once.
    SetCueList({7, 3, 7, 8, 7});
    view->SwitchToCueList();
    SettleAll();
    ASSERT_EQ(ui.mSceneList->Count(), 5);
    EXPECT_TRUE(view->GetTargetScenes().isEmpty()) << "the cue list keeps its own targets";
    ui.mSceneList->SetIndex(2, true);
    view->SceneListItemClicked();
    EXPECT_EQ(view->GetTargetScenes(), (QList<UWORD>{7}));
    for (int entry : {0, 2, 4})
        EXPECT_TRUE(qobject_cast<cPasteSceneListWidgetPainter*>(ui.mSceneList->ItemAt(entry))->IsSelected()) << entry;
    // A changed cue list shows its targets marked again.
    SetCueList({8, 7});
    ASSERT_EQ(ui.mSceneList->Count(), 2);
    EXPECT_TRUE(qobject_cast<cPasteSceneListWidgetPainter*>(ui.mSceneList->ItemAt(1))->IsSelected());
    EXPECT_FALSE(qobject_cast<cPasteSceneListWidgetPainter*>(ui.mSceneList->ItemAt(0))->IsSelected());
    view->SwitchToAllScenesList();
    SettleAll();
    EXPECT_EQ(view->GetTargetScenes(), (QList<UWORD>{10, 11, 13, 14, 16, 17, 18, 19, 20}));

    view->ClearTargets(true);
    EXPECT_TRUE(view->GetTargetScenes().isEmpty());
    SetCueList({});
    view->SwitchToCueList();
    SettleAll();
    EXPECT_TRUE(ui.mEmptySceneListInfo->isVisible());
    delete view;
    ToggleLock(15);
}

// Waits for the drive watch's next poll, at most a few of its intervals.
bool WaitForDrive(const cUSBHotPlugFileManager& usb, bool present)
{
    QElapsedTimer clock;
    clock.start();
    while (usb.IsUSBPresent() != present && clock.elapsed() < 4 * cUSBHotPlugFileManager::kPollIntervalMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return usb.IsUSBPresent() == present;
}

// A drop on the local list at that height, carrying a slot of the loaded show.
void Drop(cSceneImportForm* form, double y, UWORD source)
{
    QMimeData data;
    QByteArray bytes;
    bytes.append(char(source >> 8));
    bytes.append(char(source & 0xFF));
    data.setData(QStringLiteral("text/plain"), bytes);
    QDropEvent event(QPointF(20, y), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    form->ItemDropped(form->GetLocalList(), &event);
}

TEST_F(SceneUpdateFormsTest, TheShowPopupFollowsTheDriveAndAShowsSlotsDropOnlyOnRowsThatMayTakeThem)
{
    cPreferencesManagerClient* preferences = Holder().GetPreferencesManagerClient();
    cSceneImportManagerClient* imports = Holder().GetSceneImportManagerClient();
    // The drive stands in as a folder whose marker comes and goes.
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("marker"));
    cUSBHotPlugFileManager usb(marker, folder.filePath(QStringLiteral("drive")));
    auto* form = new cSceneImportForm(*mForm, Holder().GetSceneImportManagerClient(), mForm, &usb);
    mForm->AddChildForm(form);
    form->setGeometry(0, 0, mForm->width(), mForm->height());
    form->show();
    EXPECT_EQ(form->objectName(), "SceneImportForm");
    EXPECT_EQ(form->mHelpTag, "SceneImportForm") << "the help path names the form";
    EXPECT_EQ(form->GetLocalList()->objectName(), "Un Scene Import Local List");
    EXPECT_EQ(form->GetShowList()->objectName(), "Un Scene Import Show List");
    EXPECT_FALSE(form->GetShowList()->isEnabled());
    EXPECT_EQ(form->GetShowNotice()->GetText(), "No Show Selected");

    Press(form->GetLoadShowButton());
    cShowSelectForm* select = form->GetShowSelectForm();
    ASSERT_TRUE(select->IsDisplaying());
    EXPECT_EQ(select->GetCurrentLocation(), SHOW_LOCATION_USB) << "USB is offered first";
    ASSERT_EQ(select->GetLocationSelect()->Count(), 2);
    EXPECT_EQ(select->GetTitle(), "USB - Unplugged");
    EXPECT_FALSE(select->GetOkButton()->isEnabled());
    QFile(marker).open(QIODevice::WriteOnly);
    ASSERT_TRUE(WaitForDrive(usb, true));
    SettleAll();
    EXPECT_EQ(select->GetTitle(), "USB Shows");
    QFile::remove(marker);
    ASSERT_TRUE(WaitForDrive(usb, false));
    SettleAll();
    EXPECT_EQ(select->GetTitle(), "USB - Unplugged");
    EXPECT_EQ(select->GetShowList()->Count(), 0);

    select->GetLocationSelect()->SetCurrentIndex(1);
    SettleAll();
    ASSERT_EQ(select->GetCurrentLocation(), SHOW_LOCATION_USER);
    EXPECT_EQ(select->GetTitle(), "User Shows");
    SavePicture(select, "ShowSelectForm");
    select->ExternalCloseRequest(select->GetRect().center());
    EXPECT_TRUE(select->IsDisplaying()) << "a press inside keeps it";
    QSignalSpy chosen(select, &cShowSelectForm::ShowSelected);
    select->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(select->IsDisplaying());
    EXPECT_EQ(chosen.count(), 0);

    // A show the surface cannot open: "Opening Show..." until its answer, then the error.
    form->ShowSelected(sShowKey(QStringLiteral("Missing"), SHOW_LOCATION_USER, 0, QString()));
    EXPECT_EQ(form->GetShowTitle()->GetText(), "Selected Show: Missing");
    EXPECT_EQ(form->GetShowNotice()->GetText(), "Opening Show...");
    EXPECT_FALSE(form->GetLoadShowButton()->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return form->GetLastPopup() != nullptr; }));
    EXPECT_EQ(form->GetLastPopup()->Title(), "Error Opening");
    EXPECT_TRUE(form->GetLoadShowButton()->isEnabled());
    EXPECT_EQ(form->GetShowTitle()->GetText(), "No Show Selected");
    form->GetLastPopup()->ReportPositiveAction();

    // The loaded show as the import client keeps it: slot 3 holds a scene.
    cSceneHeader header;
    header.SetName("Chorus");
    header.mExistsWithData = true;
    cKVNetMessage message;
    header.CreateKVNetMessage(message);
    message.mMethod = cSceneImportManagerClient::kFirstSceneHeader + 2;
    imports->NewHeaderMessage(message);
    form->LoadShowResponse(LOAD_SHOW_LOADED);
    ASSERT_EQ(form->GetShowList()->Count(), 500);
    EXPECT_TRUE(form->GetShowList()->isEnabled());
    EXPECT_FALSE(form->GetShowNotice()->isVisible());
    SavePicture(form, "SceneImportForm");

    // A drop on the lower half of a row lands on the next one.
    const int height = form->GetLocalList()->GetItemHeight();
    ASSERT_GT(height, 0);
    EXPECT_EQ(form->DropTarget(6 * height + height / 4), 6);
    EXPECT_EQ(form->DropTarget(6 * height + 3 * height / 4), 7);

    // An empty slot of the show, a locked target, a target with a scene.
    Drop(form, 6 * height + 1, 0);
    ASSERT_NE(form->GetLastPopup(), nullptr);
    EXPECT_EQ(form->GetLastPopup()->Title(), "Scene Empty");
    form->GetLastPopup()->ReportPositiveAction();
    Store(4);
    ToggleLock(4);
    Drop(form, 4 * height + 1, 2);
    EXPECT_EQ(form->GetLastPopup()->Title(), "Scene Locked");
    form->GetLastPopup()->ReportPositiveAction();
    SettleAll();
    EXPECT_EQ(form->GetPendingTarget(), cSceneImportForm::kNoScene);
    ToggleLock(4);
    preferences->SetSceneImportConfirmation(1);
    SettleAll();
    EXPECT_TRUE(form->GetConfirmationSwitch()->GetIsOn()) << "the setup switch follows the preference";
    Drop(form, 4 * height + 1, 2);
    EXPECT_EQ(form->GetLastPopup()->Title(), "Overwrite Scene?");
    form->GetLastPopup()->ReportNegativeAction();
    SettleAll();
    EXPECT_EQ(form->GetPendingTarget(), cSceneImportForm::kNoScene) << "No drops the import";
    preferences->SetSceneImportConfirmation(0);
    SettleAll();

    // Without the question the import goes out at once and waits for its answer.
    Drop(form, 6 * height + 1, 2);
    EXPECT_EQ(form->GetPendingSource(), 2);
    EXPECT_EQ(form->GetPendingTarget(), 6);
    form->ImportSceneResponse(IMPORT_SCENE_LOCKED);
    EXPECT_EQ(form->GetLastPopup()->Title(), "Scene Locked") << "the answer names the pending target";
    EXPECT_EQ(form->GetPendingTarget(), cSceneImportForm::kNoScene);
    form->GetLastPopup()->ReportPositiveAction();
    // A row outside the role's scenes takes nothing and asks nothing.
    cRoleProfile role;
    role.SetStartScene(10);
    role.SetEndScene(20);
    Holder().GetRoleManager()->PostRoleProfile(2, role);
    Holder().GetRoleManager()->PostCurrentRoleID(2);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 2; }));
    cPopupMessage* before = form->GetLastPopup();
    Drop(form, 6 * height + 1, 0);
    EXPECT_EQ(form->GetLastPopup(), before);
    EXPECT_EQ(form->GetPendingTarget(), cSceneImportForm::kNoScene);
    Holder().GetRoleManager()->PostCurrentRoleID(0);
    ASSERT_TRUE(WaitFor([] { return Holder().GetRoleManager()->GetCurrentRoleID() == 0; }));

    // Bad numbers and answers are traced and show nothing.
    cPopupMessage* last = form->GetLastPopup();
    form->ImportScene(500, 3);
    EXPECT_TRUE(Log().HasError("Invalid Scene Import Number. From: 500 To: 3"));
    form->ImportSceneResponse(9);
    EXPECT_TRUE(Log().HasError("Unhandled import scene response."));
    form->LoadShowResponse(7);
    EXPECT_TRUE(Log().HasError("Unhandled load show response."));
    EXPECT_EQ(form->GetLastPopup(), last);
    EXPECT_EQ(form->GetShowList()->Count(), 500);
    form->LoadShowResponse(LOAD_SHOW_INVALID_VERSION);
    EXPECT_EQ(form->GetLastPopup()->Text(), "Invalid show version");
    EXPECT_EQ(form->GetShowList()->Count(), 0);
    EXPECT_FALSE(form->GetShowList()->isEnabled());
    EXPECT_EQ(form->GetShowTitle()->GetText(), "No Show Selected");
    form->GetLastPopup()->ReportPositiveAction();

    delete form;
    header = cSceneHeader();
    header.CreateKVNetMessage(message);
    message.mMethod = cSceneImportManagerClient::kFirstSceneHeader + 2;
    imports->NewHeaderMessage(message);
    SettleAll();
}

} // namespace
