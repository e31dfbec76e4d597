// The Global Safes tab against the offline rack's "Scene safe manager" and the surface's "Surface
// Scene Safe Manager": a safe tapped and applied reaches both and keeps a recall away from its
// setting, a safe set elsewhere shows, and a tab change waits on "Unsaved Changes" while the grid
// holds edits.
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Scenes/GlobalSafesFixture.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <vector>

namespace {

constexpr UWORD kRackInputArea = 0x1001;

} // namespace

TEST_F(GlobalSafesTest, AnAppliedSafeReachesBothManagersAndKeepsARecallAwayFromItsSetting)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    cGlobalSceneSafesForm* form = mForm.data();
    // Named "cGlobalSceneSafesForm", which the widgets' naming keeps without its class letter.
    EXPECT_EQ(form->objectName(), QStringLiteral("GlobalSceneSafesForm"));
    EXPECT_EQ(form->width(), qRound(790 * cScreenScaling::GetScalingFactor())) << "the page's pane sets the height";
    EXPECT_EQ(view->geometry(), form->rect());
    EXPECT_TRUE(form->IsPollingDirty());
    cSceneSafeCell* level = InputLevel(0);
    ASSERT_NE(level, nullptr);

    // Everything the form's object sends goes to a listener on its eight parameters as well.
    cRecordingNetObject listener("Global Safes Listener", 8);
    for (UWORD n = 0; n < 8; ++n) {
        cKVNetMessage request;
        MakeLocalLinkRequest(request, form->GetSceneSafeNetObject()->GetHandle(), UWORD(PARAMETER_BASE + n),
                             listener.GetHandle(), UWORD(PARAMETER_BASE + n), false);
        SyscallSendMessage(request);
    }
    SettleShell();

    ASSERT_TRUE(TapGlobalSafe(level));
    ASSERT_EQ(level->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(InputLevel(1)->onGS(), cSceneSafeNode::Off) << "the tap is input 1's alone";
    // The next poll enables Apply.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->dirty(); }, 2000));
    QQuickItem* apply = Item("Global Safe Apply");
    ASSERT_NE(apply, nullptr);
    EXPECT_TRUE(apply->isEnabled());
    SaveFormPicture("GlobalSceneSafesForm");

    QMetaObject::invokeMethod(apply, "clicked");
    SettleShell();
    EXPECT_FALSE(view->dirty());
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : listener.Received())
        if (message.mMethod >= PARAMETER_BASE)
            methods.push_back(message.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007}));
    EXPECT_TRUE(RackManager().GetSceneSafes().mInput[0].mGain);
    EXPECT_FALSE(RackManager().GetSceneSafes().mInput[1].mGain);
    EXPECT_TRUE(SurfaceManager().GetSceneSafes() == form->GetSceneSafeNetObject()->CurrentSurfaceFilter());

    // Store scene 1, move input 1's fader on the rack, recall scene 1: the fader stays.
    cSceneManagerIntermediateClient* client = Holder().GetSceneManagerIntermediateClient();
    ASSERT_NE(client, nullptr);
    client->SetCurrentAndGoSceneIndex(0, 0);
    client->SceneStoreAll(0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            SettleShell();
            return client->GetStageBoxSceneData()->GetSceneExistsWithData(0);
        },
        10000));
    const std::vector<UBYTE> stored = RackParameter("Input Mixer", 0x3000);
    ASSERT_EQ(stored.size(), 2u);
    const std::vector<UBYTE> moved = {UBYTE(stored[0] ^ 0x10), stored[1]};
    PostToObject(System().Rack().System(), *RackObject("Input Mixer"), 0x3000, moved);
    SettleShell();
    ASSERT_EQ(RackParameter("Input Mixer", 0x3000), moved);
    QSignalSpy recalled(client, &cSceneManagerIntermediateClient::SceneRecalledSignal);
    client->SetCurrentAndGoSceneIndex(0, 0);
    client->PerformGo();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            SettleShell();
            return !recalled.isEmpty();
        },
        10000));
    EXPECT_EQ(RackParameter("Input Mixer", 0x3000), moved) << "the global safe kept the recall off the fader";

    PostToObject(System().Rack().System(), *RackObject("Input Mixer"), 0x3000, stored);
    client->DeleteScene(0);
    SettleShell();
}

TEST_F(GlobalSafesTest, ASafeSetOnTheRacksManagerShowsInTheGridAsApplied)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    cStageBoxSceneSafesOrRecallFilter safes = RackManager().GetSceneSafes();
    safes.mInput[2].mGain = true;
    cKVNetMessage area;
    safes.AddInputSceneSafesOrRecallFilterToKVNetMessage(area);
    cRecordingNetObject otherScreen("Se UI Scene Safe Manager Name", 8);
    PostToObject(System().Rack().System(), RackManager(), kRackInputArea,
                 std::vector<UBYTE>(area.GetDataBufferPointer(), area.GetDataBufferPointer() + area.GetLength()),
                 otherScreen.GetHandle());
    SettleShell();
    EXPECT_EQ(InputLevel(2)->onGS(), cSceneSafeNode::On);
    EXPECT_FALSE(mForm->GetSceneSafeNetObject()->IsDirty());
    EXPECT_TRUE(mForm->TabCanClose());
}

TEST_F(GlobalSafesTest, LeavingWithEditsAsksAndEachAnswerDoesItsOwnPart)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    cGlobalSceneSafesForm* form = mForm.data();
    cPopupMessage* popup = form->GetUnsavedChangesPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(form->TabCanClose()) << "nothing edited";
    EXPECT_FALSE(popup->IsDisplaying());

    QSignalSpy resumed(form, &cFormBase::ResumeTabChange);
    // Before the next poll the view does not know of the edit yet; the form asks all the same.
    InputLevel(3)->setOnGS(cSceneSafeNode::On);
    ASSERT_FALSE(view->dirty());
    ClickTab(cScenesTabForm::TAB_SCENE_MANAGER);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(Page()->ActiveChild(), form) << "the tab change waits";
    EXPECT_EQ(popup->Title(), QStringLiteral("Unsaved Changes"));
    EXPECT_EQ(popup->Text(), QStringLiteral("There are modifications to the global safes\nwhich have not been "
                                            "applied.\n\nWhat would you like to do?"));
    SaveFormPicture("GlobalSceneSafesUnsavedChanges");

    struct sAnswer
    {
        const char* mButton;
        cSceneSafeNode::eSceneSafeOn mCellAfter;
        int mResumes;
        bool mRackSafeAfter;
    };
    // Cancel keeps the tab and the edit; Discard puts the grid back and goes on; Apply sends and
    // goes on.
    for (const sAnswer& answer : {sAnswer{"Cancel Button", cSceneSafeNode::On, 0, false},
                                  sAnswer{"Discard Button", cSceneSafeNode::Off, 1, false},
                                  sAnswer{"Apply Button", cSceneSafeNode::On, 1, true}}) {
        SCOPED_TRACE(answer.mButton);
        resumed.clear();
        InputLevel(3)->setOnGS(cSceneSafeNode::On);
        if (!popup->IsDisplaying())
            ClickTab(cScenesTabForm::TAB_SCENE_MANAGER);
        ASSERT_TRUE(popup->IsDisplaying());
        auto* button = popup->findChild<QWidget*>(QLatin1String(answer.mButton));
        ASSERT_NE(button, nullptr);
        Touch(button);
        SettleShell();
        EXPECT_FALSE(popup->IsDisplaying());
        EXPECT_EQ(InputLevel(3)->onGS(), answer.mCellAfter);
        EXPECT_EQ(resumed.count(), answer.mResumes);
        EXPECT_EQ(RackManager().GetSceneSafes().mInput[3].mGain, answer.mRackSafeAfter);
        // Resumed, the tab change goes on to the Scene Manager.
        EXPECT_EQ(Page()->ActiveChild() == form, answer.mResumes == 0);
        if (answer.mResumes > 0) {
            EXPECT_FALSE(view->dirty());
            EXPECT_FALSE(form->GetSceneSafeNetObject()->IsDirty());
            EXPECT_FALSE(form->IsPollingDirty()) << "hidden, the form stops asking";
            ClickTab(cScenesTabForm::TAB_GLOBAL_SAFES);
            EXPECT_TRUE(form->IsPollingDirty()) << "shown again, it starts anew";
        }
    }

    // A new mixer configuration throws the edits away.
    InputLevel(4)->setOnGS(cSceneSafeNode::On);
    view->setDirty(true);
    Q_EMIT Holder().MixerConfigurationChanged(true);
    SettleShell();
    EXPECT_EQ(InputLevel(4)->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(view->dirty());
    ClickTab(cScenesTabForm::TAB_SCENE_MANAGER);
    EXPECT_FALSE(popup->IsDisplaying());
    ClickTab(cScenesTabForm::TAB_GLOBAL_SAFES);
}

// Every menu is made anew at a show recall: a form taken down with edits and its question up
// leaves nothing behind, and the new one starts from what the managers hold.
TEST_F(GlobalSafesTest, AWindowRebuiltWithEditsAndTheQuestionUpStartsFromTheManagers)
{
    ASSERT_NE(OpenGlobalSafes(), nullptr);
    const QPointer<cGlobalSceneSafesForm> old = mForm;
    InputLevel(5)->setOnGS(cSceneSafeNode::On);
    ClickTab(cScenesTabForm::TAB_SCENE_MANAGER);
    ASSERT_TRUE(old->GetUnsavedChangesPopup()->IsDisplaying());
    const QPointer<cPopupMessage> popup = old->GetUnsavedChangesPopup();

    RebuildWindow();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(popup.isNull());
    ASSERT_NE(OpenGlobalSafes(), nullptr);
    EXPECT_NE(mForm.data(), old.data());
    EXPECT_EQ(InputLevel(5)->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(RackManager().GetSceneSafes().mInput[5].mGain);
    EXPECT_TRUE(mForm->TabCanClose());
}
