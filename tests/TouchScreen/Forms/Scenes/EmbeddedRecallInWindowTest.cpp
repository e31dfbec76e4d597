#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The embedded recall popup as the Scenes page opens it in the editor's window.
class EmbeddedRecallInWindowTest : public cOfflineShellSuiteTest
{
protected:
    // The program fills the represented-data tables before its first window; the suite does not.
    EmbeddedRecallInWindowTest() { cProjectUIUtility::Init(); }
};

TEST_F(EmbeddedRecallInWindowTest, TheSceneListOpensThePopupForItsSceneAndAShowRecallTakesItDownWithItsLinks)
{
    RebuildWindow();
    PressScreenKey(TFT_STATE_SCENES);
    auto* page = ShownForm<cScenesTabForm>();
    ASSERT_NE(page, nullptr);
    page->SetScreenState(eScreenState(cScenesTabForm::kSceneManagerState));
    SettleShell();
    auto* manager = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
    ASSERT_NE(manager, nullptr);
    Holder().GetSceneManagerIntermediateClient()->SetCurrentAndGoSceneIndex(4, 4);
    SettleShell();
    ASSERT_EQ(manager->GetCurrentSceneSlot(), 4);

    Touch(manager->Widgets().mEmbeddedPatchRecallButton);
    SettleShell();
    QPointer<cEmbeddedPatchRecallForm> popup(manager->GetEmbeddedRecallPopup());
    ASSERT_FALSE(popup.isNull());
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetEditedScene(), 4);
    EXPECT_EQ(popup->GetUnitNames(), QStringList({QStringLiteral("My Orvex")}));
    popup->SetAddSceneNumber(6);
    popup->SetDelayPosition(25);
    for (int round = 0; round < 10 && !popup->GetSceneLink()->IsSceneManagerFound(); ++round)
        SettleShell();
    EXPECT_TRUE(popup->GetSceneLink()->IsRecallObjectFound()) << "the rack's \"Embedded Scene Recall\"";
    EXPECT_TRUE(popup->GetSceneLink()->IsSceneManagerFound());
    SavePicture(&Window(), "EmbeddedRecallPopupInWindow");
    // With nothing to ask the rack, the links rest; a new scene to add wakes them to ask once.
    SettleShell();
    EXPECT_TRUE(popup->GetSceneLink()->IsRestingFromTicks());
    EXPECT_TRUE(popup->GetNamingLink()->IsRestingFromTicks());
    popup->SetAddSceneNumber(7);
    SettleShell();
    EXPECT_TRUE(popup->GetSceneLink()->IsRestingFromTicks());
    EXPECT_TRUE(popup->GetNamingLink()->IsRestingFromTicks());

    // A show recall rebuilds the page with the popup open: it goes, and its links leave the registry.
    const QPointer<cScenesTabForm> old(page);
    Window().RecallShowStarted();
    SettleShell();
    Window().RecallShowComplete();
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettleShell();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    Holder().GetSceneManagerIntermediateClient()->SetCurrentAndGoSceneIndex(0, 0);
    SettleShell();
}

// A peer's "recall pending" and "recall complete" sent straight to the touch screen's recall client,
// not by the rack's manager, again and again: the window keeps its menus and its screen and shows
// no recall splash.
TEST_F(EmbeddedRecallInWindowTest, APeersRecallAnnouncementsStraightToTheClientLeaveTheWindowAsItWas)
{
    cShowRecallActivationClient* client = Holder().GetShowRecallActivationClient();
    ASSERT_NE(client, nullptr);
    const QPointer<QWidget> main(Window().GetMainWidget());
    ASSERT_FALSE(main.isNull());
    const QPointer<cFormHolder> shown(Window().GetShownHolder(FORM_POSITION_CENTRE));
    ASSERT_FALSE(shown.isNull());
    cRecordingNetObject peer("Hostile Peer", 1);
    for (int i = 0; i < 3; ++i) {
        PostToObject(System().Rack().System(), *client, cShowRecallActivationClient::kRecallPending, {1},
                     peer.GetHandle());
        PostToObject(System().Rack().System(), *client, cShowRecallActivationClient::kRecallComplete, {1},
                     peer.GetHandle());
    }
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettleShell();
    EXPECT_FALSE(client->IsShowRecallPending());
    EXPECT_FALSE(Window().IsShowRecallInProgress());
    EXPECT_EQ(Window().GetMainWidget(), main.data()) << "the menus were not torn down";
    EXPECT_EQ(Window().GetShownHolder(FORM_POSITION_CENTRE), shown.data());
    EXPECT_TRUE(Window().GetShowRecallSplash() == nullptr || Window().GetShowRecallSplash()->isHidden());
    EXPECT_TRUE(peer.Received().empty()) << "a refusal is not answered";
}

} // namespace
