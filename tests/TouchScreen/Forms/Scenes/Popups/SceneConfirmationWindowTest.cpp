#include "TouchScreen/Forms/SceneConfirmationPopupsForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The surface's Go key asking for its recall confirmation in the window the program builds, on
// whatever page is shown. The case turns the confirmation off again and puts the go row back.
class SceneConfirmationWindowTest : public cOfflineShellSuiteTest
{
protected:
    ~SceneConfirmationWindowTest() override
    {
        SendToIntermediate(cSceneManagerIntermediate::P_RECALL_CONFIRMATION_PREFERENCE, 0);
        Holder().GetSceneManagerIntermediateClient()->SetCurrentAndGoSceneIndex(0, 0);
        SettleShell();
    }

    static const cSceneManagerIntermediate* Intermediate()
    {
        return static_cast<const cSceneManagerIntermediate*>(RackObject("Scene Manager Intermediate"));
    }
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
        SettleShell();
    }
    static cSwitchWidget* Button(cPopupMessage* popup, const char* label)
    {
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->GetLabelText() == QLatin1String(label))
                return button;
        return nullptr;
    }
};

TEST_F(SceneConfirmationWindowTest, TheGoKeysQuestionShowsOverThePageAndItsYesRecalls)
{
    SendToIntermediate(cSceneManagerIntermediate::P_RECALL_CONFIRMATION_PREFERENCE, 1);
    Holder().GetSceneManagerIntermediateClient()->SetCurrentAndGoSceneIndex(0, 0);
    SettleShell();
    auto* confirmations = Window().findChild<cSceneConfirmationPopupsForm*>();
    ASSERT_NE(confirmations, nullptr);

    SendToIntermediate(cSceneManagerIntermediate::P_GO_SWITCH, 1);
    SendToIntermediate(cSceneManagerIntermediate::P_GO_SWITCH, 0);
    cPopupMessage* popup = confirmations->GetRecallPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title(), QStringLiteral("Recall Scene?"));
    EXPECT_EQ(popup->Text(), QStringLiteral("Recall scene 1.\nContinue?"));
    ASSERT_TRUE(popup->isVisibleTo(&Window()));
    // Above the page: a press at its middle reaches the popup, not the form beneath.
    const QPoint middle = popup->mapTo(&Window(), popup->rect().center());
    QWidget* pressed = Window().childAt(middle);
    EXPECT_TRUE(pressed == popup || popup->isAncestorOf(pressed));
    SavePicture(&Window(), "SceneRecallConfirmationWindow");

    cSwitchWidget* yes = Button(popup, "Yes");
    ASSERT_NE(yes, nullptr);
    Touch(yes);
    SettleShell();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(Intermediate()->GetGoIndex(), 1);
}

} // namespace
