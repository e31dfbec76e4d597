#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/CopyFilterFormLayout.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Scenes/SceneClientProbe.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <functional>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using tClient = cSceneManagerIntermediateClient;

// The scene manager in a form of the test's own, on the offline rack and surface's scenes. Every
// case deletes the scenes it stores, and puts back the preferences, the cue list, the list mode,
// the role and the fader it changes.
class ScenesFormTest : public cOfflineFormSuiteTest
{
protected:
    ScenesFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        // The scene numbers the copy filter view's range popup shows.
        cProjectUIUtility::Init();
    }
    ~ScenesFormTest() override
    {
        delete mScenes.data();
        cPreferencesManagerClient* preferences = Preferences();
        preferences->SetSceneRecallConifmration(0);
        preferences->SetSceneStoreConifmration(0);
        preferences->SetSceneGoOnTouch(0);
        tClient* client = Client();
        for (UWORD scene : mStored)
            client->DeleteScene(scene);
        std::array<UWORD, kNumberOfUserScenes> empty;
        empty.fill(tClient::kNoScene);
        client->SetCuelist(empty);
        client->SetCueListSelected(false);
        if (Holder().GetRoleManager()->GetCurrentRoleID() != 0) {
            Holder().GetRoleManager()->PostRoleProfile(2, cRoleProfile());
            Holder().GetRoleManager()->PostCurrentRoleID(0);
        }
        SettleAll();
    }

    static tClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
    static cPreferencesManagerClient* Preferences() { return Holder().GetPreferencesManagerClient(); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }

    cScenesForm* Make(const cControlData* data = nullptr)
    {
        mScenes = new cScenesForm(data != nullptr ? *data : static_cast<const cControlData&>(*mForm), Client(), mForm);
        mForm->AddChildForm(mScenes);
        mScenes->show();
        mScenes->AboutToShowForm();
        SettleAll();
        return mScenes;
    }
    const Ui_cScenesForm& Ui() const { return mScenes->Widgets(); }
    // Settles until the condition holds, a bounded number of rounds: a store or recall takes a
    // few rounds of messages between the rack and the surface.
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        for (int round = 0; round < 20 && !condition(); ++round)
            SettleAll();
        return condition();
    }
    void SelectRow(int row)
    {
        Ui().mSceneList->SetIndex(row, true);
        SettleAll();
    }
    void Press(cSwitchWidget* button)
    {
        Touch(button);
        SettleAll();
    }
    // Answers the open confirmation with its button of that label.
    void Answer(const char* label)
    {
        cPopupMessage* popup = mScenes->GetConfirmation();
        ASSERT_NE(popup, nullptr);
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->GetLabelText() == QLatin1String(label)) {
                Touch(button);
                SettleAll();
                return;
            }
        FAIL() << "no button " << label;
    }
    bool Asking() const { return mScenes->GetConfirmation() != nullptr && mScenes->GetConfirmation()->IsDisplaying(); }
    void Store(UWORD scene)
    {
        mStored.push_back(scene);
        SelectRow(scene);
        Press(Ui().mStoreButton);
        ASSERT_TRUE(WaitFor([scene] {
            return RackHasScene(scene) && SurfaceHasScene(scene) && !Client()->GetSceneNameAsQString(scene).isEmpty();
        })) << RackHasScene(scene) << SurfaceHasScene(scene) << Client()->GetSceneNameAsQString(scene).toStdString()
            << " current " << Client()->GetCurrentSceneIndex() << " selected " << Ui().mSceneList->GetSelectedIndex();
    }
    static bool RackHasScene(UWORD scene) { return Client()->GetStageBoxSceneData()->GetSceneExistsWithData(scene); }
    static bool SurfaceHasScene(UWORD scene) { return Client()->GetSurfaceSceneData()->GetSceneExistsWithData(scene); }
    static void Release(QWidget* widget)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        SettleAll();
    }

    QPointer<cScenesForm> mScenes;
    std::vector<UWORD> mStored;
};

TEST_F(ScenesFormTest, TheFormStandsWhereTheScreenPutsItsWidgets)
{
    cScenesForm* form = Make();
    EXPECT_EQ(form->objectName(), QStringLiteral("ScenesForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("SceneManager"));
    EXPECT_EQ(form->mHelpSubTag, QStringLiteral("SceneManagerOnly"));
    const struct
    {
        const char* mName;
        const char* mParent;
        QRect mGeometry;
        const char* mLabel;
    } rows[] = {
        {"AllScenesButton", "ListPanel", {10, 10, 150, 30}, "All Scenes"},
        {"CurrentPlaylistButton", "ListPanel", {180, 10, 150, 30}, "Current Cue List"},
        // Its rotary driver names the list after its net object.
        {"Un Scenes List", "ListPanel", {10, 49, 320, 481}, nullptr},
        {"NameEdit", "ControlsPanel", {10, 37, 286, 35}, nullptr},
        {"DescriptionEdit", "ControlsPanel", {10, 105, 404, 100}, nullptr},
        {"RecallControlsPanel", "ControlsPanel", {10, 220, 404, 84}, nullptr},
        {"ModifyControlPanel", "ControlsPanel", {10, 315, 404, 171}, nullptr},
        {"CopyPasteFrame", "ControlsPanel", {43, 486, 371, 41}, nullptr},
        {"RecallButton", "RecallControlsPanel", {}, "Go"},
        {"UndoRecallButton", "RecallControlsPanel", {}, "Undo Go"},
        {"StoreButton", "gridWidget", {}, "Store"},
        {"DeleteButton", "gridWidget", {}, "Delete"},
        {"RecallSafesButton", "gridWidget", {}, "Recall Filter"},
        {"LockButton", "gridWidget", {}, "Lock"},
        {"CopyFilterButton", "gridWidget", {}, "Copy Filter To..."},
        {"EmbeddedPatchRecallButton", "gridWidget", {}, "Embedded Recall"},
        {"CustomMidiStringButton", "gridWidget", {}, "Custom MIDI"},
        {"CopyButton", "CopyPasteFrame", {}, "Copy"},
        {"PasteButton", "CopyPasteFrame", {}, "Paste"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mName);
        // Touch-screen widgets drop the member's "m" from their names; plain Qt widgets keep it.
        QWidget* widget = form->findChild<QWidget*>(QLatin1String(row.mName));
        if (widget == nullptr)
            widget = form->findChild<QWidget*>(QStringLiteral("m") + QLatin1String(row.mName));
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_TRUE(widget->parentWidget()->objectName().endsWith(QLatin1String(row.mParent)))
            << widget->parentWidget()->objectName().toStdString();
        if (!row.mGeometry.isNull())
            EXPECT_EQ(widget->geometry(), row.mGeometry);
        if (row.mLabel != nullptr) {
            auto* button = qobject_cast<cSwitchWidget*>(widget);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetLabelText(), QLatin1String(row.mLabel));
            EXPECT_EQ(button->size(), row.mParent == QLatin1String("CopyPasteFrame") ? QSize(100, 30) : QSize(150, 30));
        }
    }
    const QRect grid = Ui().gridWidget->geometry();
    EXPECT_EQ(grid, QRect(36, 10, 367, 154));
    EXPECT_LT(Ui().mStoreButton->y(), Ui().mRecallSafesButton->y());
    EXPECT_EQ(Ui().mStoreButton->x(), Ui().mRecallSafesButton->x());
    EXPECT_GT(Ui().mDeleteButton->x(), Ui().mStoreButton->x());
    EXPECT_EQ(Ui().mSceneList->Count(), int(kNumberOfUserScenes));
    ASSERT_NE(form->GetRecallSafesForm(), nullptr);
    EXPECT_EQ(form->GetRecallSafesForm()->geometry(), QRect(0, 0, form->width() + 2, form->height() + 10));
    EXPECT_TRUE(form->TabCanClose());
    // The cross-fade field shows the current scene's time from the surface's scene front end.
    ASSERT_NE(Ui().mCrossFadeTime, nullptr);
    EXPECT_EQ(Ui().mCrossFadeTime->parentWidget(), Ui().mCrossFade);
    EXPECT_EQ(Ui().mCrossFadeTime->size(), QSize(100, 40));
    EXPECT_TRUE(Ui().mCrossFadeTime->GetText().endsWith(QLatin1String("s"))) << Ui().mCrossFadeTime->GetText().toStdString();
    EXPECT_EQ(Ui().mNameLabel->geometry(), QRect(21, 12, 81, 21));
    // Two are a little wider than the layout's 81 and 111, for their words in our label font.
    EXPECT_EQ(Ui().mDescriptionLabel->geometry(), QRect(21, 80, 85, 21));
    EXPECT_EQ(Ui().mCrossFade->geometry(), QRect(301, 15, 119, 70));
    // Every label is whole at its size in the label font.
    for (cTextDisplay* label : {Ui().mNameLabel, Ui().mDescriptionLabel}) {
        SCOPED_TRACE(label->GetText().toStdString());
        EXPECT_LE(QFontMetrics(label->FontStyle().mFont->mFont).horizontalAdvance(label->GetText()), label->width());
    }
    EXPECT_LE(QFontMetrics(Ui().mNameLabel->FontStyle().mFont->mFont).horizontalAdvance(QStringLiteral("Crossfade Time")),
              Ui().mCrossFade->width());
    // The copy filter view is made with the form, hidden, a little shorter and wider than it.
    cCopyFilterForm* copyFilter = form->GetCopyFilterForm();
    ASSERT_NE(copyFilter, nullptr);
    EXPECT_EQ(copyFilter->parentWidget(), form);
    EXPECT_FALSE(copyFilter->isVisible());
    EXPECT_EQ(copyFilter->geometry(), QRect(0, 0, 790, 563));
    SavePicture(form, "ScenesForm");
}

TEST_F(ScenesFormTest, AnExternalScreenHasNoRecallFilterAndKeepsTheOtherButtonsInPlace)
{
    cControlData::cControlDataInternal external(nullptr, {}, TOUCH_SCREEN_EXTERNAL, nullptr);
    cScenesForm* form = new cScenesForm(cControlData(&external), Client(), mForm);
    mScenes = form;
    form->show();
    SettleAll();
    EXPECT_EQ(form->GetRecallSafesForm(), nullptr);
    EXPECT_FALSE(Ui().mRecallSafesButton->isVisibleTo(form));
    EXPECT_TRUE(Ui().mStoreButton->isVisibleTo(form));
    EXPECT_EQ(Ui().mCopyFilterButton->x(), Ui().mStoreButton->x());
    EXPECT_GT(Ui().mCopyFilterButton->y(), Ui().mStoreButton->y() + 30) << "row 1 stays empty, row 2 keeps its place";
    EXPECT_TRUE(form->TabCanClose());
    delete form;
}

TEST_F(ScenesFormTest, StoreWritesTheSelectedSceneAndGoRecallsItUndoGoPutsBackTheStateBefore)
{
    cScenesForm* form = Make();
    ASSERT_TRUE(Client()->IsIntermediateFound());
    ASSERT_FALSE(RackHasScene(5));
    SelectRow(5);
    EXPECT_EQ(Client()->GetCurrentSceneIndex(), 5);
    EXPECT_EQ(form->GetCurrentSceneSlot(), 5);
    mStored.push_back(5);
    Press(Ui().mStoreButton);
    EXPECT_TRUE(RackHasScene(5));
    EXPECT_TRUE(SurfaceHasScene(5));

    const std::vector<UBYTE> stored = RackParameter("Input Mixer", 0x3000);
    ASSERT_EQ(stored.size(), 2u);
    const std::vector<UBYTE> moved = {UBYTE(stored[0] ^ 0x10), stored[1]};
    const auto setFader = [](const std::vector<UBYTE>& value) {
        ASSERT_NE(RackObject("Input Mixer"), nullptr);
        PostToObject(System().Rack().System(), *RackObject("Input Mixer"), 0x3000, value);
        SettleAll();
    };
    setFader(moved);
    ASSERT_EQ(RackParameter("Input Mixer", 0x3000), moved);

    SelectRow(5);
    QSignalSpy recalled(Client(), &tClient::SceneRecalledSignal);
    Press(Ui().mRecallButton);
    for (int round = 0; round < 10 && RackParameter("Input Mixer", 0x3000) != stored; ++round)
        SettleAll();
    EXPECT_EQ(RackParameter("Input Mixer", 0x3000), stored) << "Go recalled scene 6";
    EXPECT_EQ(Client()->GetLastSceneRecalled(), 5);

    Press(Ui().mUndoRecallButton);
    for (int round = 0; round < 10 && RackParameter("Input Mixer", 0x3000) != moved; ++round)
        SettleAll();
    EXPECT_EQ(RackParameter("Input Mixer", 0x3000), moved) << "Undo Go put back the fader as it was";
    setFader(stored);
    // The rack reports no recall for an undo: the front end refuses stores until it gives up
    // waiting, which the next case must not meet.
    for (int round = 0; round < 400 && !Log().HasError("No recall report from the rack"); ++round)
        Settle();
    EXPECT_TRUE(Log().HasError("No recall report from the rack"));
}

TEST_F(ScenesFormTest, GoAndUndoAskOnlyWithTheRecallConfirmationAndTheWaitingFlagFollowsTheAnswer)
{
    cScenesForm* form = Make();
    Store(2);
    SelectRow(2);
    cParameterProbe waiting(Client()->GetName(), tClient::P_WAITING_FOR_CONFIRMATION);
    ASSERT_TRUE(waiting.Found());

    Preferences()->SetSceneRecallConifmration(1);
    SettleAll();
    QSignalSpy recalled(Client(), QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged));
    Press(Ui().mRecallButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(form->GetConfirmation()->Title(), QStringLiteral("Recall Scene?"));
    EXPECT_EQ(form->GetConfirmation()->Text(), QStringLiteral("Recall scene \"Scene 3\".\nContinue?"));
    EXPECT_TRUE(form->GetConfirmation()->IsOnLocalLayer());
    SavePicture(&mDialog, "RecallConfirmation");
    Answer("No");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(waiting.Bytes(), (std::vector<int>{1, 0})) << "the flag is cleared after No as well";
    EXPECT_EQ(recalled.count(), 0) << "No recalls nothing";

    waiting.Clear();
    Press(Ui().mRecallButton);
    Answer("Yes");
    EXPECT_EQ(waiting.Bytes(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(WaitFor([] { return Client()->GetLastSceneRecalled() == 2; }));

    Press(Ui().mUndoRecallButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(form->GetConfirmation()->Title(), QStringLiteral("Undo Recall Scene?"));
    EXPECT_EQ(form->GetConfirmation()->Text(), QStringLiteral("Continue?"));
    Answer("No");

    Preferences()->SetSceneRecallConifmration(0);
    SettleAll();
    waiting.Clear();
    recalled.clear();
    QSignalSpy performed(Client(), &tClient::SceneRecalledSignal);
    // Recalling moved the go row on: touching the chosen row again makes it the go row.
    SelectRow(2);
    Press(Ui().mRecallButton);
    EXPECT_FALSE(Asking()) << "without the confirmation Go is immediate";
    EXPECT_TRUE(waiting.Bytes().empty());
    EXPECT_TRUE(WaitFor([&performed] { return !performed.isEmpty(); }));
}

// The screen keys wait while a question is open, and are let go once however the question ends:
// answered, replaced by another, or deleted with its form.
TEST_F(ScenesFormTest, AnOpenQuestionHoldsTheScreenKeysUntilItIsAnsweredOrItsFormGoes)
{
    Make();
    SelectRow(4);
    mDialog.mTransitionHolds.clear();
    Press(Ui().mDeleteButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(mDialog.mTransitionHolds, QList<bool>({true}));
    Press(Ui().mDeleteButton);
    Answer("No");
    EXPECT_EQ(mDialog.mTransitionHolds, QList<bool>({true, false})) << "a replaced question holds once";

    Press(Ui().mDeleteButton);
    ASSERT_TRUE(Asking());
    delete mScenes.data();
    EXPECT_EQ(mDialog.mTransitionHolds, QList<bool>({true, false, true, false}));
}

TEST_F(ScenesFormTest, StoreDeletePasteAndLockAskWhereTheyOverwriteOrUnlock)
{
    cScenesForm* form = Make();
    Preferences()->SetSceneStoreConifmration(1);
    SettleAll();
    QSignalSpy storing(Client(), &tClient::SceneStoring);

    // An empty slot is stored at once whatever the option.
    SelectRow(8);
    mStored.push_back(8);
    Press(Ui().mStoreButton);
    EXPECT_FALSE(Asking());
    ASSERT_TRUE(WaitFor([] { return RackHasScene(8) && SurfaceHasScene(8); }));
    ASSERT_TRUE(WaitFor([] { return !Client()->GetSceneNameAsQString(8).isEmpty(); }));
    storing.clear();

    // An unnamed slot is named by its number.
    SelectRow(11);
    Press(Ui().mDeleteButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(form->GetConfirmation()->Text(), QStringLiteral("Delete scene 12.\nContinue?"));
    Answer("No");
    SelectRow(8);

    // Over data: asked, and "No" keeps the scene as it was.
    Press(Ui().mStoreButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(form->GetConfirmation()->Title(), QStringLiteral("Overwrite Scene?"));
    EXPECT_EQ(form->GetConfirmation()->Text(), QStringLiteral("Overwrite scene \"Scene 9\".\nContinue?"));
    Answer("No");
    EXPECT_EQ(storing.count(), 0);

    Press(Ui().mPasteButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(form->GetConfirmation()->Title(), QStringLiteral("Paste Scene?"));
    Answer("No");

    // Locking never asks; unlocking asks with the overwrite option on.
    ASSERT_FALSE(Client()->GetStageBoxSceneData()->GetSceneLocked(8));
    Press(Ui().mLockButton);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Ui().mLockButton->GetLabelText(), QStringLiteral("Unlock")) << "shown at once";
    for (int round = 0; round < 5 && !Client()->GetStageBoxSceneData()->GetSceneLocked(8); ++round)
        SettleAll();
    ASSERT_TRUE(Client()->GetStageBoxSceneData()->GetSceneLocked(8));
    EXPECT_FALSE(Ui().mStoreButton->isEnabled());
    EXPECT_FALSE(Ui().mDeleteButton->isEnabled());

    // A locked slot is neither stored nor deleted, and asks nothing.
    form->StoreButtonPressed();
    form->DeleteButtonPressed();
    SettleAll();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(storing.count(), 0);

    Press(Ui().mLockButton);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(form->GetConfirmation()->Title(), QStringLiteral("Unlock Scene?"));
    Answer("Yes");
    for (int round = 0; round < 5 && Client()->GetStageBoxSceneData()->GetSceneLocked(8); ++round)
        SettleAll();
    EXPECT_FALSE(Client()->GetStageBoxSceneData()->GetSceneLocked(8));
    EXPECT_EQ(Ui().mLockButton->GetLabelText(), QStringLiteral("Lock"));

    // Without the option unlocking is immediate too.
    Press(Ui().mLockButton);
    for (int round = 0; round < 5 && !Client()->GetStageBoxSceneData()->GetSceneLocked(8); ++round)
        SettleAll();
    Preferences()->SetSceneStoreConifmration(0);
    SettleAll();
    Press(Ui().mLockButton);
    EXPECT_FALSE(Asking());
    for (int round = 0; round < 5 && Client()->GetStageBoxSceneData()->GetSceneLocked(8); ++round)
        SettleAll();
    EXPECT_FALSE(Client()->GetStageBoxSceneData()->GetSceneLocked(8));

    Press(Ui().mDeleteButton);
    ASSERT_TRUE(Asking()) << "deleting always asks";
    EXPECT_EQ(form->GetConfirmation()->Text(), QStringLiteral("Delete scene \"Scene 9\".\nContinue?"));
    Answer("Yes");
    EXPECT_TRUE(WaitFor([] { return !RackHasScene(8); }));
}

// A locked scene's cross-fade field stays in view and enabled; only the way the screen works it,
// its external controller or the pointer, is held until the scene is unlocked.
TEST_F(ScenesFormTest, ALockHoldsTheCrossFadeTheWayTheScreenWorksIt)
{
    for (const bool external : {false, true}) {
        SCOPED_TRACE(external ? "external control" : "pointer");
        QFlags<cControlData::ControlFlags> flags;
        if (external)
            flags |= cControlData::CONTROL_FLAG_EXTERNAL_CONTROL;
        else
            flags |= cControlData::CONTROL_FLAG_MOUSE_CONTROL;
        cControlData::cControlDataInternal screen(nullptr, flags, TOUCH_SCREEN_UNIFIED, nullptr);
        mScenes = new cScenesForm(cControlData(&screen), Client(), mForm);
        mScenes->show();
        SettleAll();
        const cValueWidget* field = Ui().mCrossFadeTime;
        SelectRow(8);
        ASSERT_FALSE(Client()->GetStageBoxSceneData()->GetSceneLocked(8));
        EXPECT_FALSE(field->IsExternalControlSuspended());
        EXPECT_FALSE(field->IsMouseControlSuspended());

        Press(Ui().mLockButton);
        EXPECT_EQ(field->IsExternalControlSuspended(), external) << "held at once";
        EXPECT_EQ(field->IsMouseControlSuspended(), !external) << "held at once";
        ASSERT_TRUE(WaitFor([] { return Client()->GetStageBoxSceneData()->GetSceneLocked(8); }));
        EXPECT_EQ(field->IsExternalControlSuspended(), external);
        EXPECT_EQ(field->IsMouseControlSuspended(), !external);
        EXPECT_TRUE(Ui().mCrossFade->isEnabled());
        EXPECT_FALSE(Ui().mStoreButton->isEnabled());

        Press(Ui().mLockButton);
        ASSERT_TRUE(WaitFor([] { return !Client()->GetStageBoxSceneData()->GetSceneLocked(8); }));
        EXPECT_FALSE(field->IsExternalControlSuspended());
        EXPECT_FALSE(field->IsMouseControlSuspended());
        delete mScenes.data();
    }
}

// The embedded recalls are those of the row the person picked, even before the rack has made it
// the current scene.
TEST_F(ScenesFormTest, EmbeddedRecallOpensOnTheSelectedScene)
{
    cScenesForm* form = Make();
    SelectRow(3);
    ASSERT_EQ(form->GetCurrentSceneSlot(), 3);
    Ui().mSceneList->SetIndex(6, true);
    Touch(Ui().mEmbeddedPatchRecallButton);
    EXPECT_EQ(form->GetEmbeddedRecallPopup()->GetEditedScene(), 6);
    SettleAll();
    EXPECT_TRUE(form->GetEmbeddedRecallPopup()->IsDisplaying());
}

TEST_F(ScenesFormTest, NamesAreEditedWholeShownShortenedAndDroppedWhenTheSceneChanges)
{
    cScenesForm* form = Make();
    Store(4);
    SelectRow(4);
    const QString longName = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    Client()->GetOwnStageBoxSceneData()->SetSceneName(4, longName);
    for (int round = 0; round < 5 && Client()->GetSceneNameAsQString(4) != longName; ++round)
        SettleAll();
    ASSERT_EQ(Client()->GetSceneNameAsQString(4), longName);
    form->SceneHeaderChanged(4);

    const QString shown = Ui().mNameEdit->text();
    const int room = Ui().mNameEditIcon->x() - 8;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("..."))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.left(shown.length() - 3)));
    EXPECT_LE(QFontMetrics(Ui().mNameEdit->font()).horizontalAdvance(shown), room);
    EXPECT_EQ(form->FittedName(QStringLiteral("Kick")), QStringLiteral("Kick"));
    Client()->GetOwnStageBoxSceneData()->SetSceneDescription(4, QStringLiteral("Line one\nLine two\nLine three\nLine four\nLine five\nLine six"));
    SettleAll();
    form->SceneHeaderChanged(4);
    SavePicture(form, "ScenesFormLongName");

    Release(Ui().mNameEdit);
    ASSERT_TRUE(form->GetKeyboard()->IsOpen());
    EXPECT_EQ(form->GetKeyboardMode(), cScenesForm::KEYBOARD_NAME);
    EXPECT_EQ(form->GetKeyboard()->GetText(), longName) << "the keyboard has the whole name";
    SavePicture(&mDialog, "NameKeyboard");

    // Another current scene: the keyboard goes and nothing is stored.
    form->GetKeyboard()->SetText(QStringLiteral("Dropped"));
    Client()->SetCurrentAndGoSceneIndex(6, 6);
    SettleAll();
    EXPECT_FALSE(form->GetKeyboard()->IsOpen());
    EXPECT_EQ(Client()->GetSceneNameAsQString(4), longName);

    // Applied names are cut to the scene's 20 characters before they reach the client.
    SelectRow(4);
    Release(Ui().mNameEdit);
    ASSERT_TRUE(form->GetKeyboard()->IsOpen());
    form->GetKeyboard()->SetText(QStringLiteral("Kick Drum"));
    form->KeyboardResult(form->GetKeyboard(), POPUP_RESULT_POSITIVE);
    for (int round = 0; round < 5 && Client()->GetSceneNameAsQString(4) != QStringLiteral("Kick Drum"); ++round)
        SettleAll();
    EXPECT_EQ(Client()->GetSceneNameAsQString(4), QStringLiteral("Kick Drum"));
    EXPECT_EQ(Ui().mNameEdit->text(), QStringLiteral("Kick Drum"));
    EXPECT_FALSE(form->GetKeyboard()->IsOpen());

    Release(Ui().mDescriptionEdit->viewport());
    ASSERT_TRUE(form->GetKeyboard()->IsOpen());
    EXPECT_EQ(form->GetKeyboardMode(), cScenesForm::KEYBOARD_DESCRIPTION);
    EXPECT_TRUE(form->GetKeyboard()->IsMultiLine());
    form->GetKeyboard()->SetText(QString(400, QLatin1Char('d')));
    form->KeyboardResult(form->GetKeyboard(), POPUP_RESULT_POSITIVE);
    SettleAll();
    EXPECT_LE(Ui().mDescriptionEdit->toPlainText().length(), cScenesForm::kDescriptionLength);

    // The description keyboard takes any character: the text comes back as it was typed, beyond
    // ASCII too, cut to whole characters within the scene's bytes, and without what would
    // reorder or hide it.
    const QString e = QString::fromUtf8("é");
    const struct
    {
        QString mTyped;
        QString mStored;
    } descriptions[] = {
        {QString::fromUtf8("Café Müller") + QChar(0x202E) + QString::fromUtf8("\nBühne"),
         QString::fromUtf8("Café Müller\nBühne")},
        {e.repeated(151), e.repeated(150)},
        {QString(299, QLatin1Char('d')) + e, QString(299, QLatin1Char('d'))},
    };
    for (const auto& description : descriptions) {
        SCOPED_TRACE(description.mTyped.left(20).toStdString());
        Release(Ui().mDescriptionEdit->viewport());
        ASSERT_TRUE(form->GetKeyboard()->IsOpen());
        form->GetKeyboard()->SetText(description.mTyped);
        form->KeyboardResult(form->GetKeyboard(), POPUP_RESULT_POSITIVE);
        const cSceneManagerIntermediateData* rack = Client()->GetOwnStageBoxSceneData();
        ASSERT_NE(rack, nullptr);
        for (int round = 0; round < 5 && rack->GetSceneDescription(4) != description.mStored; ++round)
            SettleAll();
        EXPECT_EQ(rack->GetSceneDescription(4), description.mStored);
        EXPECT_EQ(Ui().mDescriptionEdit->toPlainText(), description.mStored);
    }

    // A report of no current scene at all also takes the keyboard down unstored.
    Release(Ui().mNameEdit);
    ASSERT_TRUE(form->GetKeyboard()->IsOpen());
    const UWORD none = cSceneManagerIntermediateClient::kNoScene;
    form->SceneIndexesChanged(none, none, none, none);
    EXPECT_FALSE(form->GetKeyboard()->IsOpen());
    EXPECT_EQ(form->GetCurrentSceneSlot(), none);
}

// The filter editors cover every control of the form: opening or closing one lets the screen's
// rotary go from whichever it drives, the cross-fade time as well as the list.
TEST_F(ScenesFormTest, OpeningOrClosingAFilterEditorLetsTheScreensRotaryGo)
{
    auto* record = new cControlData::cControlDataInternal(
        new cExternalControllerManager(TOUCH_SCREEN_SETTINGS),
        QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_SETTINGS,
        nullptr);
    const cControlData data(record);
    cExternalControllerManagerBase* rotary = data.GetExternalControllerManager();
    cScenesForm* form = Make(&data);
    Store(4);
    SelectRow(4);
    const struct
    {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"recall filter opened", [this] { Press(Ui().mRecallSafesButton); }},
        {"recall filter closed", [form] { form->RecallSafesClosing(false); }},
        {"copy filter opened", [this] { Press(Ui().mCopyFilterButton); }},
        {"copy filter closed", [form] { form->CopyFilterFormClosing(false); }},
    };
    for (const auto& c : cases) {
        rotary->ConnectWidget(Ui().mCrossFadeTime, "Se Scene Cross Fade TextField", 0x1000, 0x1002,
                              cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
        ASSERT_EQ(rotary->ConnectedWidget(), Ui().mCrossFadeTime) << c.what;
        c.act();
        EXPECT_NE(rotary->ConnectedWidget(), Ui().mCrossFadeTime) << c.what;
    }
    rotary->DisconnectCurrentWidget();
    delete mScenes.data();
    SettleAll();
    cControlData(record).DestroyControlData();
}

TEST_F(ScenesFormTest, AnEmptyCueListShowsTheNoticeAndGoOnTouchFollowsTheRolesRangeOnlyForAllScenes)
{
    cScenesForm* form = Make();
    Press(Ui().mCurrentPlaylistButton);
    ASSERT_TRUE(form->IsCueListShown());
    EXPECT_TRUE(Client()->GetCueListSelected());
    EXPECT_TRUE(Ui().mEmptySceneListInfo->isVisibleTo(form));
    EXPECT_TRUE(Ui().mEditCueListButton->isVisibleTo(form));
    EXPECT_EQ(Ui().mEditCueListButton->GetLabelText(), QStringLiteral("Edit..."));
    for (QWidget* command : std::initializer_list<QWidget*>{Ui().mRecallButton, Ui().mStoreButton, Ui().mDeleteButton,
                                                            Ui().mLockButton, Ui().mCopyButton, Ui().mPasteButton,
                                                            Ui().mCustomMidiStringButton})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_TRUE(Ui().mNameEdit->text().isEmpty());
    EXPECT_TRUE(Ui().mDescriptionEdit->toPlainText().isEmpty());
    // Neither the end of an automatic update nor a current scene report brings them back.
    Client()->GetOwnStageBoxSceneData()->SetSceneName(0, QStringLiteral("Opening"));
    SettleAll();
    form->SceneUpdateAutoScopeActiveStatusChangedSlot(false);
    form->SceneIndexesChanged(0, 0, 0, 0);
    EXPECT_FALSE(Ui().mRecallButton->isEnabled());
    EXPECT_FALSE(Ui().mUndoRecallButton->isEnabled());
    EXPECT_TRUE(Ui().mNameEdit->text().isEmpty());

    // A role of scenes 6 to 10, and a cue list of its scenes 7 and 8: cue position 0 is no
    // scene of the role's range, scene 1 is.
    cRoleProfile range;
    range.SetStartScene(5);
    range.SetEndScene(9);
    Holder().GetRoleManager()->PostRoleProfile(2, range);
    Holder().GetRoleManager()->PostCurrentRoleID(2);
    SettleAll();
    std::array<UWORD, kNumberOfUserScenes> cueList;
    cueList.fill(tClient::kNoScene);
    cueList[0] = 6;
    cueList[1] = 7;
    Client()->SetCuelist(cueList);
    ASSERT_TRUE(WaitFor([this] { return Ui().mSceneList->Count() == 2; }));
    // The cue list shows the scene list's marks, never dimmed.
    const auto* cueRow = qobject_cast<const cSceneListWidgetPainter*>(Ui().mSceneList->ItemAt(0));
    ASSERT_NE(cueRow, nullptr);
    EXPECT_FALSE(cueRow->GetAttributes().mDimDisallowed);
    EXPECT_TRUE(cueRow->GetAttributes().mShowCrossFadeProgress);
    EXPECT_FALSE(Ui().mEmptySceneListInfo->isVisibleTo(form));
    EXPECT_TRUE(Ui().mRecallButton->isEnabled());

    Preferences()->SetSceneGoOnTouch(1);
    SettleAll();
    QSignalSpy performed(Client(), &tClient::GoPerformedSignal);
    form->SceneListItemClicked(0);
    EXPECT_TRUE(WaitFor([&performed] { return !performed.isEmpty(); })) << "in the cue list the row is a position";

    Press(Ui().mAllScenesButton);
    ASSERT_FALSE(form->IsCueListShown());
    EXPECT_EQ(Ui().mSceneList->Count(), int(kNumberOfUserScenes));
    const auto* sceneRow = qobject_cast<const cSceneListWidgetPainter*>(Ui().mSceneList->ItemAt(0));
    ASSERT_NE(sceneRow, nullptr);
    EXPECT_TRUE(sceneRow->GetAttributes().mDimDisallowed);
    performed.clear();
    form->SceneListItemClicked(0);
    SettleAll();
    SettleAll();
    EXPECT_EQ(performed.count(), 0) << "scene 1 lies outside the role's range";
    form->SceneListItemClicked(7);
    EXPECT_TRUE(WaitFor([&performed] { return !performed.isEmpty(); }));
}

TEST_F(ScenesFormTest, EachScenePermissionCoversItsCommandsAndLockNeedsSceneEdit)
{
    cScenesForm* form = Make();
    const QList<cPermissionBlockingWidget*> blocks = form->findChildren<cPermissionBlockingWidget*>();
    const auto coveredBy = [&blocks](eUserPermissions permission) {
        int count = 0;
        for (const cPermissionBlockingWidget* block : blocks)
            count += block->GetPermission() == permission ? 1 : 0;
        return count;
    };
    EXPECT_EQ(coveredBy(cScenesForm::kSceneStorePermission), 1);
    EXPECT_EQ(coveredBy(cScenesForm::kSceneRecallPermission), 2);
    // The form's ten, and the eight switches of its options menu.
    EXPECT_EQ(coveredBy(cScenesForm::kSceneEditPermission), 10 + cScenesForm::kSceneOptionCount);

    SelectRow(12);
    tUserPermissions permissions = AllPermissions();
    permissions[size_t(cScenesForm::kSceneEditPermission)] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    form->LockButtonPressed();
    SettleAll();
    EXPECT_EQ(Ui().mLockButton->GetLabelText(), QStringLiteral("Lock")) << "no lock without Scene Edit";
    EXPECT_FALSE(Client()->GetStageBoxSceneData()->GetSceneLocked(12));
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();
}

TEST_F(ScenesFormTest, BadSelectionsAndReportsAreTracedAndSendNothing)
{
    cScenesForm* form = Make();
    Ui().mSceneList->SetNoSelectedItem();
    Log().Clear();
    EXPECT_EQ(form->SelectedSlot(), cScenesForm::kNoSceneSelected);
    EXPECT_TRUE(Log().HasError("No Scene Selected"));

    Log().Clear();
    const UWORD current = Client()->GetCurrentSceneIndex();
    form->SceneIndexesChanged(3, 600, 3, 600);
    form->SceneHeaderChanged(777);
    form->SceneHeaderChanged(tClient::kNoScene);
    EXPECT_EQ(Log().CountErrors("Invalid Scene Number: 600"), 1);
    EXPECT_EQ(Log().CountErrors("Invalid Scene Number: 777"), 1);
    EXPECT_EQ(Log().CountErrors("65535"), 0) << "no scene is not an error";
    EXPECT_NE(form->GetCurrentSceneSlot(), 600);
    EXPECT_EQ(Client()->GetCurrentSceneIndex(), current);

    // A question answered after the client went away sends nothing.
    Preferences()->SetSceneRecallConifmration(1);
    SettleAll();
    SelectRow(1);
    QPointer<cSceneManagerIntermediateClient> alive(Client());
    std::unique_ptr<tClient> gone;
    {
        cMessagesPollLocker lock;
        gone = std::make_unique<tClient>();
    }
    auto* orphan = new cScenesForm(*mForm, gone.get(), mForm);
    orphan->show();
    SettleAll();
    orphan->RecallButtonPressed();
    ASSERT_NE(orphan->GetConfirmation(), nullptr);
    {
        cMessagesPollLocker lock;
        gone.reset();
    }
    Log().Clear();
    orphan->GetConfirmation()->ReportPositiveAction();
    SettleAll();
    EXPECT_TRUE(Log().HasError("Unable to get Scene Managet Intermdiate Client"));
    delete orphan;
}

TEST_F(ScenesFormTest, TheOptionsMenuShowsTheEightScenePreferencesBothWaysWithoutEcho)
{
    cScenesForm* form = Make();
    cFormContextMenu* menu = form->GetOptionsMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(form->GetContextMenu(), menu);
    EXPECT_EQ(menu->mHelpTag, QStringLiteral("ScenesSetup"));
    const struct
    {
        const char* mLabel;
        QPoint mPosition;
        UWORD mParameter;
        bool mDefault;
    } rows[cScenesForm::kSceneOptionCount] = {
        {"Scene Overwrite\nConfirmation", {15, 55}, 0x1007, false},
        {"Scene Recall\nConfirmation", {150, 55}, 0x1008, false},
        {"Display\nLast Recalled", {305, 55}, 0x1009, false},
        {"Disable Surface\nControls", {450, 55}, 0x100E, false},
        {"Auto Store", {15, 147}, 0x100A, false},
        {"Track Embedded", {150, 147}, 0x100C, false},
        {"Auto Increment", {305, 147}, 0x100B, true},
        {"Go On Touch", {450, 147}, 0x100D, false},
    };
    for (int index = 0; index < cScenesForm::kSceneOptionCount; ++index) {
        SCOPED_TRACE(rows[index].mLabel);
        cSwitchWidget* button = form->GetOptionSwitch(index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), QSize(55, 30));
        EXPECT_EQ(button->Style(), QStringLiteral("LATCHING_GREY_GREEN"));
        EXPECT_EQ(button->parentWidget()->geometry(), QRect(rows[index].mPosition, QSize(140, 80)));
        EXPECT_EQ(button->GetIsOn(), rows[index].mDefault);
        EXPECT_EQ(form->GetOptionBlock(index)->GetPermission(), cScenesForm::kSceneEditPermission);
    }

    // A press sets the surface's preference; the surface's change moves the switch back, once.
    const cNetObject* surfacePreferences = RackObject("Preferences Manager");
    ASSERT_NE(surfacePreferences, nullptr);
    cParameterProbe surfaceSide("Preferences Manager", 0x1008);
    ASSERT_TRUE(surfaceSide.Found());
    cSwitchWidget* recall = form->GetOptionSwitch(1);
    recall->SetState(1);
    SettleAll();
    EXPECT_TRUE(Preferences()->GetSceneRecallConifmration());
    EXPECT_EQ(RackParameter("Preferences Manager", 0x1008), (std::vector<UBYTE>{1}));

    surfaceSide.Clear();
    PostToObject(System().Rack().System(), *surfacePreferences, 0x1008, {0});
    SettleAll();
    EXPECT_FALSE(recall->GetIsOn());
    EXPECT_FALSE(Preferences()->GetSceneRecallConifmration());
    EXPECT_LE(surfaceSide.Bytes().size(), 1u) << "the switch sent the surface's own value back";

    tUserPermissions permissions = AllPermissions();
    permissions[size_t(cScenesForm::kSceneEditPermission)] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    for (int index = 0; index < cScenesForm::kSceneOptionCount; ++index)
        EXPECT_TRUE(form->GetOptionBlock(index)->IsBlocking()) << index;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();

    menu->Open();
    SettleAll();
    SavePicture(&mDialog, "SceneOptionsMenu");
    menu->ForceClose();
}

// While the rack and the surface copy a recall filter, a popup without buttons says so and its bar
// follows the client's progress; the end of the copy closes it, and each copy makes its own.
TEST_F(ScenesFormTest, ACopyOfARecallFilterShowsItsProgressUntilItEnds)
{
    cScenesForm* form = Make();
    EXPECT_EQ(form->GetCopyFilterProgress(), nullptr);
    Q_EMIT Client()->CopyFilterStarted();
    SettleAll();
    QPointer<cPopupMessage> popup = form->GetCopyFilterProgress();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->IsOnLocalLayer());
    EXPECT_EQ(popup->Title(), QStringLiteral("Copying recall filter"));
    EXPECT_EQ(popup->Text(), QStringLiteral("Please wait..."));
    EXPECT_TRUE(popup->findChildren<cSwitchWidget*>().isEmpty()) << "no buttons";
    ASSERT_NE(popup->GetProgressBar(), nullptr);
    // The sides report their share done scaled to 255, as the bar counts.
    for (UBYTE progress : {UBYTE(0), UBYTE(102), UBYTE(255)}) {
        Q_EMIT Client()->CopyFilterProgressUpdated(progress);
        SettleAll();
        EXPECT_EQ(popup->GetProgressBar()->value(), progress);
        if (progress == 102)
            SavePicture(&mDialog, "CopyingRecallFilter");
    }

    Q_EMIT Client()->CopyFilterComplete();
    SettleAll();
    EXPECT_EQ(form->GetCopyFilterProgress(), nullptr);
    EXPECT_TRUE(popup.isNull() || !popup->IsDisplaying());

    // A second start while one shows replaces it; progress and an end without a start do nothing.
    Q_EMIT Client()->CopyFilterStarted();
    SettleAll();
    QPointer<cPopupMessage> first = form->GetCopyFilterProgress();
    Q_EMIT Client()->CopyFilterStarted();
    SettleAll();
    ASSERT_NE(form->GetCopyFilterProgress(), nullptr);
    EXPECT_NE(form->GetCopyFilterProgress(), first.data());
    EXPECT_TRUE(first.isNull() || !first->IsDisplaying());
    Q_EMIT Client()->CopyFilterComplete();
    Q_EMIT Client()->CopyFilterProgressUpdated(50);
    Q_EMIT Client()->CopyFilterComplete();
    SettleAll();
    EXPECT_EQ(form->GetCopyFilterProgress(), nullptr);
}

TEST_F(ScenesFormTest, CopyFilterCopiesTheSelectedScenesRecallFilterToThePickedScenesOnTheRack)
{
    cScenesForm* form = Make();
    for (UWORD scene : {10, 11, 12, 13})
        Store(scene);
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mInput[0].mGain = true;
    Client()->GetOwnStageBoxSceneData()->SetStageBoxRecallFilter(10, filter);
    const auto hasFilters = [](UWORD scene) { return Client()->GetStageBoxSceneData()->GetSceneHasFilters(scene); };
    ASSERT_TRUE(WaitFor([&] { return hasFilters(10); }));

    SelectRow(10);
    Press(Ui().mCopyFilterButton);
    cCopyFilterForm* view = form->GetCopyFilterForm();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    EXPECT_FALSE(Ui().mListPanel->isVisible());
    EXPECT_EQ(view->GetSourceScene(), 10);
    const Ui_cCopyFilterForm& ui = view->Widgets();
    EXPECT_FALSE(ui.mApplyButton->isEnabled()) << "no targets yet";
    for (int row : {11, 13, 10}) {
        ui.mSceneList->SetIndex(row, true);
        view->SceneListItemClicked();
    }
    EXPECT_EQ(view->GetTargetScenes(), (QList<UWORD>{11, 13})) << "the source is never a target";
    EXPECT_EQ(view->GetStatusText().toStdString(),
              "Copying Recall Filters from:\n " + QStringLiteral("\"%1\"").arg(Client()->GetSceneNameAsQString(10)).toStdString() +
                  ".\n2 scenes selected to paste into. Press apply to paste.");
    SavePicture(form, "CopyFiltersForm");
    Press(ui.mApplyButton);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(Ui().mListPanel->isVisible());
    EXPECT_TRUE(view->GetTargetScenes().isEmpty()) << "each showing starts with no targets";
    EXPECT_TRUE(WaitFor([&] { return hasFilters(11) && hasFilters(13); }));
    EXPECT_FALSE(hasFilters(12));
    EXPECT_TRUE(WaitFor([&] { return form->GetCopyFilterProgress() == nullptr; })) << "closed when the copy ends";

    // What arrived at a target is the source's filter.
    Client()->GetOwnStageBoxSceneData()->PostGetRecallFilter(13);
    EXPECT_TRUE(WaitFor([] { return Client()->GetOwnStageBoxSceneData()->GetReceivedRecallFilter().mInput[0].mGain; }));
    EXPECT_FALSE(Client()->GetOwnStageBoxSceneData()->GetReceivedRecallFilter().mInput[1].mGain);

    // Cancel copies nothing.
    SelectRow(10);
    Press(Ui().mCopyFilterButton);
    ui.mSceneList->SetIndex(12, true);
    view->SceneListItemClicked();
    Press(ui.mCancelButton);
    SettleAll();
    EXPECT_FALSE(hasFilters(12));
}

TEST_F(ScenesFormTest, EachViewOverTheListNamesItsHelpAndClosesTheHelpViewerBothWays)
{
    cScenesForm* form = Make();
    SelectRow(3);
    const auto closesHelp = [this](const std::function<void()>& step, const char* tag) {
        const int before = mDialog.HideHelpCount();
        step();
        SettleAll();
        EXPECT_EQ(mScenes->mHelpSubTag, QLatin1String(tag));
        EXPECT_GT(mDialog.HideHelpCount(), before) << tag;
    };
    cEmbeddedPatchRecallForm* recalls = form->GetEmbeddedRecallPopup();
    closesHelp([&] { Press(Ui().mEmbeddedPatchRecallButton); }, "EmbeddedPatchRecall");
    ASSERT_TRUE(recalls->IsDisplaying());
    closesHelp([&] { Press(recalls->GetCloseButton()); }, "SceneManagerOnly");
    EXPECT_FALSE(recalls->IsDisplaying());

    cCopyFilterForm* copy = form->GetCopyFilterForm();
    closesHelp([&] { Press(Ui().mCopyFilterButton); }, "CopyFilters");
    ASSERT_TRUE(copy->isVisible());
    closesHelp([&] { Press(copy->Widgets().mCancelButton); }, "SceneManagerOnly");
    EXPECT_FALSE(copy->isVisible());
}

} // namespace
