#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "TouchScreen/Core/MenuHandlers/LoginMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/TouchScreenMenuInstaller.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/support/UI/OfflineShellTest.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The window as the program builds it on the offline system while nobody is logged in: the login
// covers the screen until a user logs in on it.
class LoginInWindowTest : public cOfflineSystemTest
{
protected:
    LoginInWindowTest()
        : cOfflineSystemTest(SELECTION_FOLLOWS_SURFACE)
    {
        cUIUserProfileManager* profiles = Holder().GetUserProfileManager();
        for (UWORD user = 1; user < cUIUserProfileManager::kNumberOfUsers; ++user) {
            cUserProfile profile = profiles->GetUserProfile(user);
            profile.SetEnabled(user == 3 || user == 5);
            profile.SetName(user == 3 ? "Monitors" : "Guest");
            profile.SetStartScene(0xFFFF);
            profile.SetPasswordValue(cProjectUIUtility::EncryptPassword(user == 3 ? QStringLiteral("pw3") : QString()));
            profiles->SetUserProfile(user, profile);
        }
        LogOut();
        InstallTouchScreenMenus();
        cUserInterfaceDialog::sEnvironment environment;
        environment.userProfilesKnown = [] { return true; };
        environment.currentUserNeedsLogin = [] {
            return cUIManagerHolder::Instance()->GetUserProfileManager()->CurrentUserNeedsLogin();
        };
        cUserInterfaceDialog::SetEnvironment(environment);
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        mWindow = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_UNIFIED, 2, nullptr);
        mWindow->InitialEnquiryComplete();
        SettleShell();
        mWindow->show();
        SettleShell();
    }
    ~LoginInWindowTest() override
    {
        mWindow.reset();
        SettleShell();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cQMLEngineManager::DeleteInstance();
        TouchScreenMenus::SetMenuHandlerMaker(nullptr);
        TouchScreenMenus::SetScreenKeyManagerMaker(nullptr);
        TouchScreenMenus::SetCommonNetObjectsMaker(nullptr);
        cUserInterfaceDialog::SetEnvironment({});
    }

    // The surface's word that nobody is logged in.
    void LogOut()
    {
        cUIUserProfileManager* profiles = Holder().GetUserProfileManager();
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = profiles->GetHandle();
        // From the surface's user identification, whose login the screen follows.
        message.mSource = RackObject(cUIUserProfileManager::kSurfaceObjectName)->GetHandle();
        message.mMethod = cUIUserProfileManager::P_CURRENT_USER;
        message.SetDataBufferUBYTE(0xFF, 0);
        message.SetDataBufferUBYTE(0xFF, 1);
        SyscallSendMessage(message);
        Settle();
    }
    void SettleShell()
    {
        SettleShellWith([this] { Settle(); });
    }
    void Type(cKeyboardForm* keyboard, const QString& password)
    {
        keyboard->SetText(password);
        Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
        SettleShell();
    }

    cSilentEventLogServer mEventLogServer;
    std::unique_ptr<cUserInterfaceDialog> mWindow;
};

TEST_F(LoginInWindowTest, APendingLoginIsMadeOnTheLoginFormAndThenTheMenusShow)
{
    cUIUserProfileManager* profiles = Holder().GetUserProfileManager();
    ASSERT_TRUE(profiles->CurrentUserNeedsLogin());
    cFormHolder* holder = mWindow->GetShownHolder(FORM_POSITION_FULL_SCREEN);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->objectName(), QLatin1String(cLoginMenuHandler::kLoginHolderName));
    auto* login = qobject_cast<cLoginForm*>(holder->GetForm());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->objectName(), QStringLiteral("Main Login Form"));
    QStringList listed;
    for (cAbstractListItem* item : login->GetUserList()->Items())
        listed << item->GetDescription();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.mid(1), (QStringList{"Monitors", "Guest"})) << "enabled users in ID order";
    SavePicture(mWindow.get(), "login-in-window");

    login->GetUserList()->SetSelectedIndex(1);
    ASSERT_EQ(login->GetSelectedUserID(), 3);
    login->LoginButtonPressed();
    cKeyboardForm* keyboard = login->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->TextEdit()->echoMode(), QLineEdit::Password);
    SettleShell();
    SavePicture(mWindow.get(), "login-in-window-password");

    Type(keyboard, QStringLiteral("nope"));
    ASSERT_TRUE(login->GetIncorrectPasswordPopup()->IsDisplaying());
    EXPECT_EQ(login->GetIncorrectPasswordPopup()->Title(), QStringLiteral("Incorrect Password"));
    login->GetIncorrectPasswordPopup()->ReportPositiveAction();
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_TRUE(keyboard->GetText().isEmpty()) << "reopened empty";
    EXPECT_TRUE(profiles->CurrentUserNeedsLogin());

    Type(keyboard, QStringLiteral("pw3"));
    EXPECT_EQ(profiles->GetCurrentUser(), 3);
    EXPECT_EQ(mWindow->GetShownHolder(FORM_POSITION_FULL_SCREEN), nullptr) << "the login leaves the screen";
    EXPECT_NE(mWindow->GetShownHolder(FORM_POSITION_WEST), nullptr) << "the shell shows its menus";
    EXPECT_NE(mWindow->GetShownHolder(FORM_POSITION_CENTRE), nullptr);
}

} // namespace
