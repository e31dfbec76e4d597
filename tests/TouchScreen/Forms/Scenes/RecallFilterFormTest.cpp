#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "tests/TouchScreen/Forms/Scenes/SceneFiltersInWindowFixture.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr UWORD kChorus = 11;

cSwitchWidget* PopupButton(cPopupMessage* popup, const QString& label)
{
    for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
        if (button->GetLabelText() == label)
            return button;
    return nullptr;
}

} // namespace

// The filter of the twelfth scene, edited, applied, fetched again and kept out of that scene's
// recall on the rack.
TEST_F(SceneFiltersInWindowTest, ARecallFilterAppliedOnTheGridKeepsItsSettingOutOfThatScenesRecall)
{
    StoreScene(kChorus);
    Client()->GetOwnStageBoxSceneData()->SetSceneName(kChorus, QStringLiteral("Chorus"));
    ASSERT_TRUE(WaitFor([] { return Client()->GetSceneNameAsQString(kChorus) == QLatin1String("Chorus"); }));

    cRecallSceneSafesForm* editor = OpenRecallFilter(kChorus);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("RecallSceneSafesForm")) << "as every widget, without its class letter";
    EXPECT_EQ(editor->mHelpTag, QStringLiteral("RecallSceneSafes"));
    EXPECT_EQ(editor->GetSceneNumber(), kChorus + 1);
    EXPECT_EQ(editor->GetTitle(), QStringLiteral("Recall Filter - Chorus"));
    cQuickScenesWidget* view = editor->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nodeType(), cSceneSafeNode::RecallFilter);
    // Over the part of the form the page shows.
    EXPECT_EQ(view->mapTo(&Window(), view->rect().bottomRight()),
              editor->parentWidget()->mapTo(&Window(), editor->parentWidget()->rect().bottomRight()));
    EXPECT_EQ(view->geometry().topLeft(), QPoint(0, 0));
    ASSERT_NE(Item(view, "Block All"), nullptr);
    ASSERT_NE(Item(view, "Recall Filter Apply"), nullptr);
    EXPECT_TRUE(Item(view, "Recall Filter Apply")->isEnabled()) << "the scene is not locked";

    cSceneSafeCell* level = InputCell(kLevelColumn, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->onRF(), cSceneSafeNode::Off) << "the scene's filter blocks nothing";
    TapInputCell(view, level);
    EXPECT_EQ(level->onRF(), cSceneSafeNode::On);
    EXPECT_EQ(InputCell(kMuteColumn, 0)->onRF(), cSceneSafeNode::Off);
    // And on the surface's side, soft key 3.
    cSceneSafeCell* softKey =
        Safes()->UISceneSafeManager()->GetCell(eSoftKeySafeColumnType(0), 0, eSoftKeySafeRowType(0), 2);
    ASSERT_NE(softKey, nullptr);
    QQuickItem* softKeysTab = Item(view, "tab_SoftKeys");
    ASSERT_NE(softKeysTab, nullptr);
    const QString unfiltered = softKeysTab->property("stateImage").toString();
    softKey->setOnRF(cSceneSafeNode::On);
    // The tab's state follows on the event loop.
    EXPECT_TRUE(WaitFor([&] { return softKeysTab->property("stateImage").toString() != unfiltered; }));
    SavePicture(&Window(), "RecallFilterForm");
    Click(view, Item(view, "Recall Filter Apply"));
    EXPECT_TRUE(WaitFor([editor] { return !editor->isVisible(); }));

    // Fetched again, the scene's stored filter fills the grid, both sides.
    level->setOnRF(cSceneSafeNode::Off);
    softKey->setOnRF(cSceneSafeNode::Off);
    editor = OpenRecallFilter(kChorus);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(WaitFor([level, softKey] {
        return level->onRF() == cSceneSafeNode::On && softKey->onRF() == cSceneSafeNode::On;
    }));
    EXPECT_EQ(InputCell(kLevelColumn, 1)->onRF(), cSceneSafeNode::Off);
    EXPECT_TRUE(editor->TabCanClose()) << "nothing was edited since";
    EXPECT_FALSE(editor->GetUnsavedChangesPopup()->IsDisplaying());
    Click(view, Item(view, "Cancel"));
    EXPECT_TRUE(WaitFor([editor] { return !editor->isVisible(); }));

    // The recall brings back input 3's fader and leaves input 1's where it was moved.
    const std::vector<UBYTE> stored = Fader(2);
    const std::vector<UBYTE> kept = MoveFader(0);
    MoveFader(2);
    Recall(kChorus);
    EXPECT_TRUE(WaitFor([&] { return Fader(2) == stored; })) << "the recall ran";
    EXPECT_EQ(Fader(0), kept);
}

// Leaving the tab with edits asks first: Cancel stays, Discard drops the edits, Apply stores them,
// and both go on to the tab asked for. Locked, the filter can only be closed.
TEST_F(SceneFiltersInWindowTest, UnsavedRecallFilterEditsAskBeforeTheTabChangesAndALockedSceneOnlyCloses)
{
    StoreScene(0);
    cRecallSceneSafesForm* editor = OpenRecallFilter(0);
    ASSERT_NE(editor, nullptr);
    cQuickScenesWidget* view = editor->GetView();
    auto* page = ShownForm<cScenesTabForm>();
    ASSERT_NE(page, nullptr);
    cFormBase* manager = page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER);
    QStringList heard;
    QObject listener;
    QObject::connect(editor, &cRecallSceneSafesForm::RequestToClose, &listener,
                     [&heard](bool apply) { heard << (apply ? "apply" : "drop"); });
    QObject::connect(manager, &cFormBase::ResumeTabChange, &listener, [&heard] { heard << "resume"; });

    cSceneSafeCell* mute = InputCell(kMuteColumn, 0);
    TapInputCell(view, mute);
    ASSERT_EQ(mute->onRF(), cSceneSafeNode::On);
    const auto leave = [&] {
        Window().SetScreenState(eScreenState(cScenesTabForm::kCueListEditorState));
        SettleShell();
    };
    leave();
    cPopupMessage* question = editor->GetUnsavedChangesPopup();
    ASSERT_TRUE(question->IsDisplaying());
    EXPECT_EQ(question->Title(), QStringLiteral("Unsaved Changes"));
    EXPECT_EQ(question->Text(), QStringLiteral("There are modifications to the recall\nfilter which have not been "
                                               "applied.\n\nWhat would you like to do?"));
    SavePicture(&Window(), "RecallFilterUnsavedChanges");

    Touch(PopupButton(question, QStringLiteral("Cancel")));
    SettleShell();
    EXPECT_FALSE(question->IsDisplaying());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(page->ActiveChild(), manager) << "the tab stays";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(mute->onRF(), cSceneSafeNode::On) << "and so does the edit";

    leave();
    ASSERT_TRUE(question->IsDisplaying());
    Touch(PopupButton(question, QStringLiteral("Discard")));
    SettleShell();
    EXPECT_EQ(heard, (QStringList{"drop", "resume"}));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(page->ActiveChild(), page->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR));

    // Nothing selected: nothing asked for, and the grid keeps what it shows.
    heard.clear();
    Log().Clear();
    editor->SetScene(0xFFFF);
    SettleShell();
    EXPECT_EQ(editor->GetTitle(), QStringLiteral("Recall Filter - "));
    EXPECT_EQ(Log().ErrorCount(), 0) << "the form reports nothing of its own";
    EXPECT_EQ(mute->onRF(), cSceneSafeNode::On);

    // Fetched again: the scene's own filter, without the dropped edit. Edited and applied on the
    // way out, it is stored before the tab changes.
    editor = OpenRecallFilter(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(WaitFor([mute] { return mute->onRF() == cSceneSafeNode::Off; })) << "the scene's own filter again";
    TapInputCell(view, mute);
    leave();
    ASSERT_TRUE(question->IsDisplaying());
    Touch(PopupButton(question, QStringLiteral("Apply")));
    SettleShell();
    EXPECT_EQ(heard, (QStringList{"apply", "resume"}));
    EXPECT_EQ(page->ActiveChild(), page->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR));
    heard.clear();
    mute->setOnRF(cSceneSafeNode::Off);

    editor = OpenRecallFilter(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(WaitFor([mute] { return mute->onRF() == cSceneSafeNode::On; })) << "the applied edit was stored";
    editor->SetLocked(true);
    SettleShell();
    EXPECT_FALSE(Item(view, "Recall Filter Apply")->isEnabled());
    EXPECT_FALSE(Item(view, "Block All")->isEnabled());
    EXPECT_TRUE(Item(view, "SafesLock")->isVisible());
    Click(view, Item(view, "Cancel"));
    EXPECT_EQ(heard, QStringList{"drop"});
    EXPECT_FALSE(editor->isVisible());
    editor->SetLocked(false);
}

// A show recall takes the page down with the filter edited and its question open; reports of the
// scene client that come after reach nothing that is gone.
TEST_F(SceneFiltersInWindowTest, AShowRecallWithTheRecallFilterEditedAndAskingLeavesNothingBehind)
{
    StoreScene(0);
    cRecallSceneSafesForm* editor = OpenRecallFilter(0);
    ASSERT_NE(editor, nullptr);
    TapInputCell(editor->GetView(), InputCell(kMuteColumn, 0));
    Window().SetScreenState(eScreenState(cScenesTabForm::kCueListEditorState));
    SettleShell();
    ASSERT_TRUE(editor->GetUnsavedChangesPopup()->IsDisplaying());

    QPointer<cRecallSceneSafesForm> old(editor);
    QPointer<cPopupMessage> question(editor->GetUnsavedChangesPopup());
    Window().RecallShowStarted();
    SettleShell();
    Window().RecallShowComplete();
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettleShell();
    EXPECT_TRUE(old.isNull()) << "the form went with the page";
    EXPECT_TRUE(question.isNull());
    EXPECT_FALSE(Window().IsScreenTransitionDisabled()) << "the unanswered question left no hold";
    Q_EMIT Client()->StageBoxSceneRecallFilterReceived(0);
    Q_EMIT Client()->SurfaceSceneRecallFilterReceived(0);
    SettleShell();

    editor = OpenRecallFilter(0);
    ASSERT_NE(editor, nullptr) << "the new page's filter works";
    EXPECT_TRUE(WaitFor([] { return InputCell(kMuteColumn, 0)->onRF() == cSceneSafeNode::Off; }));
}

// The scene manager opens with its recall filter hidden: the grid view waits until the form is
// first shown, given a scene or locked, and then shows the holder's grid with its title and lock.
TEST_F(SceneFiltersInWindowTest, TheRecallFiltersViewIsMadeOnItsFirstShowSceneOrLock)
{
    StoreScene(kChorus);
    Client()->GetOwnStageBoxSceneData()->SetSceneName(kChorus, QStringLiteral("Chorus"));
    ASSERT_TRUE(WaitFor([] { return Client()->GetSceneNameAsQString(kChorus) == QLatin1String("Chorus"); }));
    auto* manager = OpenTab<cScenesForm>(cScenesTabForm::TAB_SCENE_MANAGER);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetRecallSafesForm(), nullptr) << "the page's own, made with it";

    struct sCase
    {
        const char* mName;
        void (*mFirstNeed)(cRecallSceneSafesForm&);
    };
    const sCase cases[] = {
        {"shown", [](cRecallSceneSafesForm& form) { form.show(); }},
        {"given a scene", [](cRecallSceneSafesForm& form) { form.SetScene(kChorus + 1); }},
        {"locked", [](cRecallSceneSafesForm& form) { form.SetLocked(true); }},
    };
    for (const sCase& step : cases) {
        SCOPED_TRACE(step.mName);
        auto* editor = new cRecallSceneSafesForm(nullptr, *manager, manager);
        SettleShell();
        EXPECT_EQ(editor->findChild<cQuickScenesWidget*>(), nullptr) << "nothing of the grid before it is needed";
        step.mFirstNeed(*editor);
        SettleShell();
        cQuickScenesWidget* view = editor->findChild<cQuickScenesWidget*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(editor->GetView(), view) << "made once";
        EXPECT_EQ(view->nodeType(), cSceneSafeNode::RecallFilter);
        EXPECT_EQ(view->geometry().topLeft(), QPoint(0, 0));
        EXPECT_NE(Item(view, "Recall Filter Apply"), nullptr);
        EXPECT_NE(InputCell(kLevelColumn, 0), nullptr) << "over the holder's grid, built with it";
        editor->SetScene(kChorus + 1);
        EXPECT_EQ(editor->GetTitle(), QStringLiteral("Recall Filter - Chorus"));
        editor->SetLocked(true);
        SettleShell();
        EXPECT_TRUE(editor->IsLocked());
        EXPECT_FALSE(Item(view, "Recall Filter Apply")->isEnabled()) << "a locked scene's filter is not applied";
        delete editor;
        SettleShell();
    }
}
