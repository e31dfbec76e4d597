#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/UserProfileDisplayListItem.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QLayout>
#include <QLineEdit>
#include <QPointer>

#include <array>

#include <gtest/gtest.h>

namespace {

// A login form on a form of the test's own, over user profiles the case sets: users 1, 3 and 7
// enabled, 3 with a password. The suite's profiles and current user are put back after every case.
class LoginFormTest : public cOfflineFormSuiteTest
{
protected:
    static constexpr UWORD kUsers = cUIUserProfileManager::kNumberOfUsers;

    LoginFormTest()
    {
        for (UWORD user = 0; user < kUsers; ++user)
            mSaved[user] = Profiles().GetUserProfile(user);
        mSavedUser = Profiles().GetCurrentUser();
        for (UWORD user = 0; user < kUsers; ++user) {
            cUserProfile profile = mSaved[user];
            profile.SetEnabled(user == 1 || user == 3 || user == 7);
            profile.SetName(user == 1 ? "One" : user == 3 ? "Three" : user == 7 ? "Seven" : "Off");
            profile.SetText(user == 3 ? "Front of house" : "");
            profile.SetStartScene(0xFFFF);
            profile.SetPasswordValue(cProjectUIUtility::EncryptPassword(user == 3 ? QStringLiteral("pw3") : QString()));
            Profiles().SetUserProfile(user, profile);
        }
        Settle();
    }
    ~LoginFormTest() override
    {
        delete mLogin;
        for (UWORD user = 0; user < kUsers; ++user)
            Profiles().SetUserProfile(user, mSaved[user]);
        if (mSavedUser < kUsers)
            Profiles().LoginUser(mSavedUser, mSaved[mSavedUser].GetPasswordValue(), nullptr);
        Settle();
    }

    static cUIUserProfileManager& Profiles() { return *Holder().GetUserProfileManager(); }

    cLoginForm* Make(bool global)
    {
        mLogin = new cLoginForm(global, !global, QStringLiteral("SysInfoLogin"), cControlData(mRecord), mForm);
        mLogin->setFixedSize(700, 500);
        mLogin->move(45, 50);
        mForm->AddChildForm(mLogin);
        mLogin->show();
        mLogin->AboutToShowForm();
        return mLogin;
    }
    QStringList Listed() const
    {
        QStringList names;
        for (cAbstractListItem* item : mLogin->GetUserList()->Items())
            names << item->GetDescription();
        return names;
    }
    void Choose(const QString& name)
    {
        const int index = Listed().indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        mLogin->GetUserList()->SetSelectedIndex(index);
    }
    void SetStartScene(UWORD user, UWORD scene)
    {
        cUserProfile profile = Profiles().GetUserProfile(user);
        profile.SetStartScene(scene);
        Profiles().SetUserProfile(user, profile);
    }
    void Type(const QString& password)
    {
        cKeyboardForm* keyboard = mLogin->GetKeyboard();
        ASSERT_NE(keyboard, nullptr);
        keyboard->SetText(password);
        Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    }

    std::array<cUserProfile, kUsers> mSaved;
    UWORD mSavedUser = cUIUserProfileManager::kNoUser;
    cLoginForm* mLogin = nullptr;
};

TEST_F(LoginFormTest, ListsTheEnabledUsersInIDOrderAndShowsTheChosenOne)
{
    cLoginForm* login = Make(false);
    EXPECT_EQ(Listed(), (QStringList{"One", "Three", "Seven"}));
    Choose("Three");
    EXPECT_EQ(login->GetSelectedUserID(), 3) << "list positions are not IDs";
    EXPECT_EQ(login->GetUserNameDisplay()->GetText(), QStringLiteral("Three"));
    EXPECT_EQ(login->GetCommentDisplay()->GetText(), QStringLiteral("Front of house"));
    EXPECT_EQ(login->GetSceneDisplay()->GetText(), QStringLiteral("No Scene Recall"));
    auto* item = qobject_cast<cUserProfileDisplayListItem*>(login->GetUserList()->GetSelectedItem());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->HasPassword());
    EXPECT_FALSE(item->HasStartScene());

    const QString name = Holder().GetSceneManagerIntermediateClient()->GetSceneNameAsQString(499);
    struct sCase
    {
        UWORD mScene;
        QString mShown;
    };
    for (const sCase& c : {sCase{499, QStringLiteral("500)  ") + name}, sCase{500, QStringLiteral("No Scene Recall")},
                           sCase{0xFFFF, QStringLiteral("No Scene Recall")}}) {
        SetStartScene(3, c.mScene);
        Choose("Three");
        EXPECT_EQ(login->GetSceneDisplay()->GetText(), c.mShown) << c.mScene;
    }
}

TEST_F(LoginFormTest, APasswordIsAskedForOnTheKeyboardAndAWrongOneMayBeTriedAgain)
{
    cLoginForm* login = Make(false);
    Choose("Three");
    ASSERT_TRUE(login->GetLoginButton()->isEnabled());
    login->LoginButtonPressed();
    cKeyboardForm* keyboard = login->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(login->IsKeyboardShown());
    EXPECT_TRUE(keyboard->IsPasswordEchoMode());
    EXPECT_EQ(keyboard->geometry(), login->KeyboardPosition());

    Type(QStringLiteral("wrong"));
    EXPECT_FALSE(login->IsKeyboardShown());
    EXPECT_TRUE(keyboard->TextEdit()->text().isEmpty()) << "the password is not kept once read";
    EXPECT_TRUE(login->GetIncorrectPasswordPopup()->IsDisplaying());
    EXPECT_EQ(login->GetIncorrectPasswordPopup()->Title(), QStringLiteral("Incorrect Password"));
    EXPECT_NE(Profiles().GetCurrentUser(), 3);

    login->GetIncorrectPasswordPopup()->ReportPositiveAction();
    EXPECT_TRUE(login->IsKeyboardShown()) << "Yes tries again";
    EXPECT_TRUE(keyboard->TextEdit()->text().isEmpty());

    const size_t entries = Log().EntryCount();
    Type(QStringLiteral("pw3"));
    EXPECT_EQ(Profiles().GetCurrentUser(), 3);
    ASSERT_NE(login->GetLoginSuccessPopup(), nullptr);
    EXPECT_EQ(login->GetLoginSuccessPopup()->Title(), QStringLiteral("Login Successful"));
    EXPECT_EQ(login->GetLoginSuccessPopup()->Text(), cLoginForm::GetLoginString(3));
    EXPECT_EQ(Log().CountEntries(cRecordingEventLogger::eLevel::History, "Login from user 3"), 1);
    for (size_t i = entries; i < Log().Entries().size(); ++i)
        EXPECT_EQ(Log().Entries()[i].mText.find("pw3"), std::string::npos) << "never traced";
    EXPECT_FALSE(login->GetLoginButton()->isEnabled()) << "the current user is not logged in again";
}

TEST_F(LoginFormTest, ALoginThatRecallsASceneAsksFirst)
{
    SetStartScene(1, 4);
    cLoginForm* login = Make(false);
    Choose("One");
    ASSERT_TRUE(Profiles().LoginWillCauseSceneRecall(1));
    login->LoginButtonPressed();
    EXPECT_EQ(login->GetKeyboard(), nullptr) << "no password, no keyboard";
    ASSERT_TRUE(login->GetLoginConfirmationPopup()->IsDisplaying());
    login->GetLoginConfirmationPopup()->ReportNegativeAction();
    EXPECT_NE(Profiles().GetCurrentUser(), 1);
    login->LoginButtonPressed();
    login->GetLoginConfirmationPopup()->ReportPositiveAction();
    EXPECT_EQ(Profiles().GetCurrentUser(), 1);
}

TEST_F(LoginFormTest, GlobalModeKeepsLoginForTheCurrentUserAndShowsNoSuccess)
{
    cLoginForm* login = Make(true);
    EXPECT_TRUE(login->GetCancelButton()->isHidden());
    Choose("One");
    login->LoginButtonPressed();
    EXPECT_EQ(Profiles().GetCurrentUser(), 1);
    EXPECT_EQ(login->GetLoginSuccessPopup(), nullptr);
    Choose("One");
    EXPECT_TRUE(login->GetLoginButton()->isEnabled());
}

// The form would otherwise ask a password for user 0, who is not listed.
TEST_F(LoginFormTest, WithNoEnabledUserThereIsNothingToLogIn)
{
    for (UWORD user : {1, 3, 7}) {
        cUserProfile profile = Profiles().GetUserProfile(user);
        profile.SetEnabled(false);
        Profiles().SetUserProfile(user, profile);
    }
    const UWORD before = Profiles().GetCurrentUser();
    cLoginForm* login = Make(true);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_FALSE(login->GetLoginButton()->isEnabled());
    login->LoginButtonPressed();
    EXPECT_EQ(login->GetKeyboard(), nullptr);
    EXPECT_EQ(Profiles().GetCurrentUser(), before);
}

// At the 700 wide of the Home and lock forms the row labels show whole beside their read-outs.
TEST_F(LoginFormTest, TheRowLabelsShowWholeBesideTheReadOutsAt700Wide)
{
    cLoginForm* login = Make(false);
    Choose("Three");
    for (const char* name : {"UserNameLabel", "CommentLabel", "SceneLabel"}) {
        auto* label = login->findChild<cTextDisplay*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << name << " is cut";
        EXPECT_TRUE(label->isVisibleTo(login)) << name;
    }
    for (const char* name : {"UserNamePanel", "CommentPanel", "ScenePanel"}) {
        auto* panel = login->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_GE(panel->width(), 220) << name;
    }
}

// Each layout of the tree carries its name and lays out the widget it belongs to.
TEST_F(LoginFormTest, EachLayoutIsNamedOnItsWidget)
{
    cLoginForm* login = Make(true);
    const struct
    {
        const char* mLayout;
        const char* mWidget;
    } layouts[] = {
        {"mMainLayout", nullptr},         {"verticalLayout", "BackgroundImage"},
        {"horizontalLayout", "BasePlatePanel"}, {"mUsersLayout", "Users"},
        {"verticalLayout_5", "UserNamePanel"},  {"verticalLayout_3", "CommentPanel"},
        {"verticalLayout_4", "ScenePanel"},     {"verticalLayout_2", "Settings"},
        {"formLayout_2", "Settings"},           {"verticalLayout_6", "Settings"},
        {"mButtonLayout", "Settings"},
    };
    for (const auto& row : layouts) {
        auto* layout = login->findChild<QLayout*>(QLatin1String(row.mLayout));
        ASSERT_NE(layout, nullptr) << row.mLayout;
        const QWidget* owner = layout->parentWidget();
        ASSERT_NE(owner, nullptr) << row.mLayout;
        EXPECT_EQ(owner == login ? QString() : owner->objectName(), QLatin1String(row.mWidget)) << row.mLayout;
    }
}

TEST_F(LoginFormTest, Pictures)
{
    SetStartScene(3, 4);
    cLoginForm* login = Make(false);
    Choose("Three");
    SavePicture(&mDialog, "login-form");
    login->LoginButtonPressed();
    login->GetKeyboard()->SetText(QStringLiteral("pw"));
    SavePicture(&mDialog, "login-password-keyboard");
    Type(QStringLiteral("wrong"));
    SavePicture(&mDialog, "login-incorrect-password");
    login->GetIncorrectPasswordPopup()->ReportNegativeAction();
    Type(QStringLiteral("pw3"));
    if (login->GetLoginConfirmationPopup()->IsDisplaying()) {
        SavePicture(&mDialog, "login-confirm-scene-recall");
        login->GetLoginConfirmationPopup()->ReportPositiveAction();
    }
    ASSERT_NE(login->GetLoginSuccessPopup(), nullptr);
    SavePicture(&mDialog, "login-successful");
}

// The form goes while its keyboard and a popup are open: nothing may point at them after.
TEST_F(LoginFormTest, TheFormGoesWithItsKeyboardAndPopupOpen)
{
    cLoginForm* login = Make(false);
    Choose("Three");
    login->LoginButtonPressed();
    QPointer<cKeyboardForm> keyboard = login->GetKeyboard();
    login->GetIncorrectPasswordPopup()->Display(UI_LAYER_13);
    delete mLogin;
    mLogin = nullptr;
    EXPECT_TRUE(keyboard.isNull());
    Settle();
}

} // namespace
