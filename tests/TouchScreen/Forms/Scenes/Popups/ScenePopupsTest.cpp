#include "TouchScreen/Forms/SceneConfirmationPopupsForm.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The Scenes page's popups that stand apart from its forms: the confirmations the surface's scene
// keys ask for, answered on the test dialog's global layer as on the window's, and the custom MIDI
// popup of the scene list, on its owner's local layer. Every case turns the recall confirmation off again and leaves the go and
// current rows at 0, the scene names and the plain scene list as they were.
class ScenePopupsTest : public cOfflineFormSuiteTest
{
protected:
    ~ScenePopupsTest() override
    {
        mPopups.reset();
        SendToIntermediate(cSceneManagerIntermediate::P_RECALL_CONFIRMATION_PREFERENCE, 0);
        Client()->SetSceneName(3, QString());
        Client()->SetCueListSelected(false);
        std::array<UWORD, kNumberOfUserScenes> empty;
        empty.fill(0xFFFF);
        Client()->SetCuelist(empty);
        Client()->SetCurrentAndGoSceneIndex(0, 0);
        SettleAll();
    }

    static cSceneManagerIntermediateClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
    static const cSceneManagerIntermediate* Intermediate()
    {
        return static_cast<const cSceneManagerIntermediate*>(RackObject("Scene Manager Intermediate"));
    }
    static void SettleAll()
    {
        for (int round = 0; round < 6; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // A parameter of the surface's scene front end set as its preference links or keys do.
    static void SendToIntermediate(UWORD method, UBYTE value)
    {
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = Intermediate()->GetHandle();
        // From the object whose link carries it: the surface's preferences, or its scene keys.
        const bool preference = method >= cSceneManagerIntermediate::P_AUTO_UPDATE;
        message.mSource = RackObject(preference ? "Preferences Manager" : "Surface Scene Select")->GetHandle();
        message.mMethod = method;
        message.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(message);
        SettleAll();
    }
    // The surface's Go key, pressed and let go.
    static void PressGo()
    {
        SendToIntermediate(cSceneManagerIntermediate::P_GO_SWITCH, 1);
        SendToIntermediate(cSceneManagerIntermediate::P_GO_SWITCH, 0);
    }
    void Make()
    {
        mPopups = std::make_unique<cSceneConfirmationPopupsForm>(cControlData(mRecord), &mDialog);
        SettleAll();
    }
    static cSwitchWidget* Button(cPopupMessage* popup, const char* label)
    {
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->GetLabelText() == QLatin1String(label))
                return button;
        ADD_FAILURE() << "no \"" << label << "\" button";
        return nullptr;
    }

    std::unique_ptr<cSceneConfirmationPopupsForm> mPopups;
};

TEST_F(ScenePopupsTest, TheRecallQuestionNamesTheSceneAtTheRequestedPosition)
{
    Make();
    Client()->SetSceneName(3, QStringLiteral("Finale"));
    std::array<UWORD, kNumberOfUserScenes> cue;
    cue.fill(0xFFFF);
    cue[0] = 41;
    cue[1] = 3;
    Client()->SetCuelist(cue);
    SettleAll();

    const struct
    {
        const char* mName;
        bool mCueList;
        UWORD mPosition;
        const char* mText;
    } cases[] = {
        {"named", false, 3, "Recall scene \"Finale\".\nContinue?"},
        {"unnamed", false, 4, "Recall scene 5.\nContinue?"},
        {"through the cue list", true, 0, "Recall scene 42.\nContinue?"},
        {"named through the cue list", true, 1, "Recall scene \"Finale\".\nContinue?"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mName);
        Client()->SetCueListSelected(test.mCueList);
        SettleAll();
        Q_EMIT Client()->SurfaceSceneRecallConfirmationRequest(test.mPosition);
        SettleAll();
        cPopupMessage* popup = mPopups->GetRecallPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Title(), QStringLiteral("Recall Scene?"));
        EXPECT_EQ(popup->Text(), QString::fromUtf8(test.mText));
        EXPECT_TRUE(popup->isVisible());
        // Above everything, centred on the whole screen.
        EXPECT_TRUE(mDialog.isAncestorOf(popup));
        EXPECT_NEAR(popup->Location().x() + popup->Location().width() / 2, 512, 1);
    }
    // The store question names its scene the same way.
    Q_EMIT Client()->SurfaceSceneStoreAllConfirmationRequest(3);
    SettleAll();
    ASSERT_NE(mPopups->GetStorePopup(), nullptr);
    EXPECT_EQ(mPopups->GetStorePopup()->Text(), QStringLiteral("Overwrite scene \"Finale\".\nContinue?"));
    EXPECT_EQ(mPopups->GetPendingStoreScene(), 3);
}

TEST_F(ScenePopupsTest, ASecondRequestReplacesTheFirstPopup)
{
    Make();
    Q_EMIT Client()->SurfaceSceneRecallConfirmationRequest(3);
    SettleAll();
    QPointer<cPopupMessage> first = mPopups->GetRecallPopup();
    ASSERT_FALSE(first.isNull());
    Q_EMIT Client()->SurfaceSceneRecallConfirmationRequest(7);
    SettleAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(mPopups->GetRecallPopup(), nullptr);
    EXPECT_EQ(mPopups->GetRecallPopup()->Text(), QStringLiteral("Recall scene 8.\nContinue?"));
}

TEST_F(ScenePopupsTest, TheSurfacesGoWaitsForTheAnswerOnTheScreen)
{
    Make();
    SendToIntermediate(cSceneManagerIntermediate::P_RECALL_CONFIRMATION_PREFERENCE, 1);
    Client()->SetCurrentAndGoSceneIndex(0, 0);
    SettleAll();

    // No: the popup closes and nothing is recalled; the surface asks again at the next Go.
    PressGo();
    cPopupMessage* asked = mPopups->GetRecallPopup();
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(asked->isVisible());
    Touch(Button(asked, "No"));
    SettleAll();
    EXPECT_FALSE(asked->isVisible());
    EXPECT_EQ(Intermediate()->GetGoIndex(), 0);

    // Yes: the surface goes, and the go row moves on.
    PressGo();
    cPopupMessage* again = mPopups->GetRecallPopup();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, asked);
    ASSERT_TRUE(again->isVisible());
    Touch(Button(again, "Yes"));
    SettleAll();
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(Intermediate()->GetGoIndex(), 1);
}

TEST_F(ScenePopupsTest, AQuestionLeftOpenWhenTheWindowGoesIsAnsweredNo)
{
    Make();
    SendToIntermediate(cSceneManagerIntermediate::P_RECALL_CONFIRMATION_PREFERENCE, 1);
    PressGo();
    ASSERT_NE(mPopups->GetRecallPopup(), nullptr);
    mPopups.reset();
    SettleAll();
    EXPECT_EQ(Intermediate()->GetGoIndex(), 0);

    // The surface no longer waits: the next Go asks the next form.
    Make();
    PressGo();
    ASSERT_NE(mPopups->GetRecallPopup(), nullptr);
    EXPECT_TRUE(mPopups->GetRecallPopup()->isVisible());
    Touch(Button(mPopups->GetRecallPopup(), "No"));
    SettleAll();
}

TEST_F(ScenePopupsTest, PositionsAndScenesBeyondTheListAreAnsweredNoWithoutAPopup)
{
    Make();
    Q_EMIT Client()->SurfaceSceneRecallConfirmationRequest(500);
    Q_EMIT Client()->SurfaceSceneStoreAllConfirmationRequest(0xFFF0);
    SettleAll();
    EXPECT_EQ(mPopups->GetRecallPopup(), nullptr);
    EXPECT_EQ(mPopups->GetStorePopup(), nullptr);
    EXPECT_GE(Log().CountErrors("Recall confirmation for position 500 refused"), 1);
    EXPECT_GE(Log().CountErrors("Store confirmation for scene 65520 refused"), 1);
}

TEST_F(ScenePopupsTest, Picture)
{
    Make();
    Client()->SetSceneName(3, QStringLiteral("Finale"));
    Q_EMIT Client()->SurfaceSceneRecallConfirmationRequest(3);
    SettleAll();
    ASSERT_NE(mPopups->GetRecallPopup(), nullptr);
    SavePicture(&mDialog, "SceneRecallConfirmation");
    Touch(Button(mPopups->GetRecallPopup(), "No"));
    SettleAll();
}

using tBytes = std::vector<UBYTE>;

TEST_F(ScenePopupsTest, TheCustomMIDIPopupAppliesOnlyTheScenesStringOnceItHasArrived)
{
    mForm->setObjectName(QStringLiteral("ScenesForm"));
    auto* popup = new cSceneRecallCustomMIDIForm(mForm);
    EXPECT_EQ(popup->objectName(), QStringLiteral("cSceneRecallCustomMIDIForm - ScenesForm"));
    EXPECT_FALSE(popup->isVisible());
    QSignalSpy applied(popup, &cSceneRecallCustomMIDIForm::ActionApply);
    QSignalSpy showing(popup, &cSceneRecallCustomMIDIForm::DisplayingState);

    // Shown before the scene's string arrives: Apply stays off; Cancel closes without a word.
    popup->SetEnableApply(false);
    popup->Display();
    SettleAll();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->GetApplyButton()->isEnabled());
    const double scale = cScreenScaling::GetScalingFactor();
    EXPECT_EQ(popup->GetRect(), QRect(int(790 * scale / 2 - popup->width() / 2),
                                      int(600 * scale / 2 - popup->height() / 2), popup->width(), popup->height()));
    // A press outside leaves it open.
    popup->ExternalCloseRequest(QPoint(0, 0));
    EXPECT_TRUE(popup->isVisible());
    Touch(popup->GetCancelButton());
    SettleAll();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(applied.count(), 0);
    ASSERT_EQ(showing.count(), 2);
    EXPECT_TRUE(showing.at(0).at(0).toBool());
    EXPECT_FALSE(showing.at(1).at(0).toBool());

    const struct
    {
        const char* mName;
        tBytes mGiven;
        tBytes mApplied;
    } cases[] = {
        {"three bytes", {0xF0, 0x7F, 0xF7}, {0xF0, 0x7F, 0xF7}},
        {"empty", {}, {}},
        {"sixty bytes", tBytes(60, 0x90), tBytes(50, 0x90)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mName);
        applied.clear();
        popup->SetEnableApply(false);
        popup->Display();
        popup->SetCustomMIDIString(test.mGiven);
        SettleAll();
        ASSERT_TRUE(popup->GetApplyButton()->isEnabled());
        EXPECT_EQ(popup->GetEditor()->GetMaximumLength(), 50);
        Touch(popup->GetApplyButton());
        SettleAll();
        EXPECT_FALSE(popup->isVisible());
        ASSERT_EQ(applied.count(), 1);
        EXPECT_EQ(applied.at(0).at(0).value<tBytes>(), test.mApplied);
    }

    // The editor shows a string set from code a turn of the event loop later; Apply pressed at
    // once still hands back the string that arrived, never the editor's old one. Before a string
    // arrives for the scene asked for, Apply hands back nothing, not the last scene's bytes.
    applied.clear();
    popup->SetEnableApply(false);
    popup->Display();
    popup->Apply();
    EXPECT_EQ(applied.count(), 0);
    popup->SetCustomMIDIString({0xB0, 0x07, 0x64});
    popup->Apply();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).value<tBytes>(), tBytes({0xB0, 0x07, 0x64}));

    // What the user types on the editor after the string arrived is what Apply hands back.
    applied.clear();
    popup->SetEnableApply(false);
    popup->Display();
    popup->SetCustomMIDIString({0xB0, 0x07, 0x64});
    SettleAll();
    popup->GetEditor()->SetMIDIString({0xC0, 0x05});
    SettleAll();
    Q_EMIT popup->GetEditor()->FormControlsChanged();
    Touch(popup->GetApplyButton());
    SettleAll();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).value<tBytes>(), tBytes({0xC0, 0x05}));
}

TEST_F(ScenePopupsTest, CustomMIDIPicture)
{
    mForm->setObjectName(QStringLiteral("ScenesForm"));
    auto* popup = new cSceneRecallCustomMIDIForm(mForm);
    popup->SetEnableApply(false);
    popup->Display();
    popup->SetCustomMIDIString({0xB0, 0x07, 0x64, 0xC0, 0x05});
    SettleAll();
    EXPECT_EQ(popup->GetEditor()->GetField()->GetLabelText(), QStringLiteral("B0,07,64,C0,05"));
    SavePicture(&mDialog, "SceneRecallCustomMIDIPopup");
    popup->Close();
}

} // namespace
