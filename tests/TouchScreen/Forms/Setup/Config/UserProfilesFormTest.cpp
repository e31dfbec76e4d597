#include "tests/TouchScreen/Forms/Setup/Config/UserProfilesFormFixture.h"

#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"

#include <QTextCursor>
#include <QTextCodec>
#include <QThread>

#include <thread>
#include <vector>

namespace {

using UserProfilesFormTest = cUserProfilesFormFixture;

TEST_F(UserProfilesFormTest, ListsTheTenProfilesAndShowsTheSelectedOne)
{
    Make(0, 3);
    const QStringList rows = RowNames(Ui().mUserProfileSelect);
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.at(0), QStringLiteral("Admin"));
    EXPECT_EQ(rows.at(3), QStringLiteral("Three"));
    EXPECT_EQ(mProfiles->objectName(), QStringLiteral("UserProfilesForm"));
    EXPECT_EQ(mProfiles->mHelpTag, QStringLiteral("UserProfiles"));
    EXPECT_EQ(mProfiles->GetSelectedProfile(), 3);
    EXPECT_EQ(Ui().mUserNameEdit->GetLabelText(), QStringLiteral("Three"));
    EXPECT_EQ(Ui().mPasswordEdit->GetLabelText(), QStringLiteral("Set Password"));
    EXPECT_EQ(Ui().mSceneSelect->CurrentIndex(), 0);
    EXPECT_EQ(Ui().mSceneSelect->Count(), 501);
    EXPECT_EQ(Ui().mSceneSelect->GetSelectedItemText(), QStringLiteral("No Scene"));
    EXPECT_TRUE(Ui().mActiveButton->GetIsOn());
    EXPECT_EQ(Ui().mActiveButton->GetLabelText(), QStringLiteral("Active"));
    SavePicture(&mDialog, "UserProfilesForm");

    // A change from elsewhere shows at once, in the row and on the panel.
    cUserProfile three = Stored(3);
    three.SetName("Remote");
    three.SetText("Monitor desk");
    Profiles().SetUserProfile(3, three);
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(RowNames(Ui().mUserProfileSelect).at(3), QStringLiteral("Remote"));
    EXPECT_EQ(Ui().mUserNameEdit->GetLabelText(), QStringLiteral("Remote"));
    EXPECT_EQ(Ui().mCommentEdit->toPlainText(), QStringLiteral("Monitor desk"));
}

// Only user 0 edits; nobody edits the administrator's name, state or permissions.
TEST_F(UserProfilesFormTest, EditRightsFollowTheLoggedInUserAndTheProfile)
{
    struct sCase
    {
        UWORD mUser;
        int mProfile;
        bool mName, mActive, mPassword, mComment, mPermissions;
        const char* mPermissionsLabel;
    };
    const sCase cases[] = {
        {0, 0, false, false, true, true, false, "Set Permissions"},
        {0, 3, true, true, true, true, true, "Set Permissions"},
        {3, 3, false, false, false, false, true, "View Permissions"},
        {cUIUserProfileManager::kNoUser, 3, false, false, false, false, true, "View Permissions"},
    };
    Make();
    for (const sCase& c : cases) {
        mProfiles->LoggedInUserChanged(c.mUser);
        Ui().mUserProfileSelect->SetSelectedIndex(c.mProfile);
        SCOPED_TRACE(testing::Message() << "user " << c.mUser << " profile " << c.mProfile);
        EXPECT_EQ(Ui().mUserNameEdit->isEnabled(), c.mName);
        EXPECT_EQ(Ui().mActiveButton->isEnabled(), c.mActive);
        EXPECT_EQ(Ui().mPasswordEdit->isEnabled(), c.mPassword);
        EXPECT_EQ(Ui().mCommentEdit->isEnabled(), c.mComment);
        EXPECT_EQ(Ui().mCommentEditIcon->isVisibleTo(mProfiles), c.mComment);
        EXPECT_EQ(Ui().mSceneSelect->testAttribute(Qt::WA_TransparentForMouseEvents), !c.mComment);
        EXPECT_EQ(Ui().mSetPermissionsButton->isEnabled(), c.mPermissions);
        EXPECT_EQ(Ui().mSetPermissionsButton->GetLabelText(), QLatin1String(c.mPermissionsLabel));
        EXPECT_EQ(Ui().mCommentEdit->styleSheet(),
                  c.mComment ? mProfiles->GetEditingStyleSheet() : mProfiles->GetDimmedStyleSheet());
    }
    // (185, 223, 249) under (50, 50, 50) at alpha 180.
    EXPECT_EQ(cUserProfilesForm::BlendColors(QColor(185, 223, 249), QColor(50, 50, 50, 180)), QColor(89, 100, 108));
    EXPECT_TRUE(mProfiles->GetEditingStyleSheet().startsWith(QStringLiteral("QPlainTextEdit {border: ")));
    EXPECT_TRUE(mProfiles->GetEditingStyleSheet().contains(QStringLiteral("border-color: rgb(185,223,249);")));
    EXPECT_TRUE(mProfiles->GetDimmedStyleSheet().contains(QStringLiteral("border-color: rgb(89,100,108);")));
    // The dark fill is veiled itself, not made again from the veiled border.
    const QColor veiledFill =
        cUserProfilesForm::BlendColors(QColor(185, 223, 249).darker(300), QColor(50, 50, 50, 180));
    EXPECT_TRUE(mProfiles->GetDimmedStyleSheet().contains(QStringLiteral("background-color: rgb(%1,%2,%3);")
                                                              .arg(veiledFill.red())
                                                              .arg(veiledFill.green())
                                                              .arg(veiledFill.blue())));
    SavePicture(&mDialog, "UserProfilesFormReadOnly");

    // A read-only form stores nothing, whatever its controls report.
    const cUserProfile before = Stored(3);
    Ui().mActiveButton->SetState(0);
    Ui().mSceneSelect->SetCurrentIndex(7);
    mProfiles->UserNameButtonPressed();
    mProfiles->PasswordButtonPressed();
    EXPECT_EQ(Stored(3), before);
    EXPECT_EQ(mProfiles->GetNameKeyboard(), nullptr);
    EXPECT_EQ(mProfiles->GetPasswordState(), 0);
}

TEST_F(UserProfilesFormTest, TheNameCommentSceneAndStateReachTheManager)
{
    Make(0, 3);
    Touch(Ui().mUserNameEdit);
    cKeyboardForm* names = mProfiles->GetNameKeyboard();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(Title(names), QStringLiteral("User Name"));
    EXPECT_EQ(names->TextEdit()->text(), QStringLiteral("Three"));
    SavePicture(&mDialog, "UserProfilesNameKeyboard");
    Type(names, QStringLiteral("FOH"));
    EXPECT_FALSE(names->IsOpen());
    EXPECT_STREQ(Stored(3).GetName(), "FOH");
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(RowNames(Ui().mUserProfileSelect).at(3), QStringLiteral("FOH"));

    // A touch on the comment box opens its keyboard; Cancel stores nothing.
    Touch(Ui().mCommentEdit->viewport());
    cKeyboardForm* comments = mProfiles->GetCommentKeyboard();
    ASSERT_NE(comments, nullptr);
    EXPECT_TRUE(comments->IsOpen());
    EXPECT_TRUE(comments->IsMultiLine());
    Q_EMIT comments->KeyboardResult(comments, POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(comments->IsOpen());
    EXPECT_STREQ(Stored(3).GetText(), "");
    mProfiles->CommentButtonPressed();
    Type(comments, QStringLiteral("Front of house"));
    EXPECT_STREQ(Stored(3).GetText(), "Front of house");

    // Six lines, as the box shows: a seventh is not taken, and a longer text is cut.
    mProfiles->CommentButtonPressed();
    EXPECT_EQ(comments->GetMaxLines(), 6);
    comments->SetText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    comments->MultiLineEdit()->moveCursor(QTextCursor::End);
    comments->MultiLineEdit()->insertPlainText(QStringLiteral("\n7"));
    EXPECT_EQ(comments->GetText(), QStringLiteral("1\n2\n3\n4\n5\n6"));
    comments->MultiLineEdit()->insertPlainText(QStringLiteral("6"));
    EXPECT_EQ(comments->GetText(), QStringLiteral("1\n2\n3\n4\n5\n66")) << "the last line still grows";
    Type(comments, QStringLiteral("a\nb\nc\nd\ne\nf\ng"));
    EXPECT_STREQ(Stored(3).GetText(), "a b c d e f") << "the record keeps one line";

    struct sScene
    {
        int mRow;
        UWORD mStored;
    };
    for (const sScene& c : {sScene{5, 4}, sScene{500, 499}, sScene{0, cUserProfile::kNoStartScene}, sScene{1, 0}}) {
        Ui().mSceneSelect->SetCurrentIndex(c.mRow);
        EXPECT_EQ(Stored(3).GetStartScene(), c.mStored) << c.mRow;
    }
    cUserProfile three = Stored(3);
    three.SetStartScene(499);
    Profiles().SetUserProfile(3, three);
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(Ui().mSceneSelect->CurrentIndex(), 500) << "the last row";
    // The scene rows carry every mark but the updating one, greyed where the role may not
    // recall; none of them is painted as a scene selector's last choice.
    for (int row = 1; row < Ui().mSceneSelect->Count(); ++row) {
        const auto* scene = qobject_cast<cSceneListWidgetPainter*>(Ui().mSceneSelect->GetListbox()->ItemAt(row));
        ASSERT_NE(scene, nullptr) << row;
        EXPECT_FALSE(scene->GetAttributes().mLastSelected) << row;
        EXPECT_TRUE(scene->GetAttributes().mDimDisallowed) << row;
    }
    Ui().mSceneSelect->SetCurrentIndex(6);
    Touch(Ui().mSceneSelect);
    QCoreApplication::processEvents();
    SavePicture(&mDialog, "UserProfilesSceneList");

    Touch(Ui().mActiveButton);
    EXPECT_FALSE(Stored(3).IsEnabled());
}

// Names and comments are cut by bytes of the local encoding, never inside a character.
TEST_F(UserProfilesFormTest, TextsAreCutAtACharacterBoundary)
{
    QTextCodec* saved = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    struct sCase
    {
        QString mText;
        int mLimit;
        QByteArray mKept;
    };
    const QString e = QString::fromUtf8("\xc3\xa9");
    const sCase cases[] = {
        {QStringLiteral("ABCDEFGHIJKLMNOPQRS"), 16, "ABCDEFGHIJKLMNOP"},
        {e.repeated(9), 16, e.repeated(8).toUtf8()},
        {QStringLiteral("a") + e.repeated(8), 16, (QStringLiteral("a") + e.repeated(7)).toUtf8()},
        {QString::fromUtf8("abcdefghijklmno\xf0\x9f\x8e\xb5"), 16, "abcdefghijklmno"},
        {QString(), 16, ""},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cUserProfilesForm::CutToBytes(c.mText, c.mLimit), c.mKept) << c.mText.toStdString();

    Make(0, 3);
    mProfiles->CommentButtonPressed();
    Type(mProfiles->GetCommentKeyboard(), e.repeated(78));
    EXPECT_EQ(QByteArray(Stored(3).GetText()), e.repeated(77).toUtf8()) << "154 bytes";
    QTextCodec::setCodecForLocale(saved);
}

// Each step, then what the change shows after it.
TEST_F(UserProfilesFormTest, PasswordChangesFollowTheirStateTables)
{
    enum eStep { PRESS, TYPE, KEYBOARD_CANCEL, POPUP_OK, POPUP_CANCEL };
    struct sStep
    {
        eStep mStep;
        const char* mText;
        const char* mShows;
    };
    struct sCase
    {
        const char* mName;
        int mProfile;
        const char* mStoredPassword; // null: none
        std::vector<sStep> mSteps;
        const char* mResult; // null: nothing stored
    };
    const sCase cases[] = {
        {"a new password is typed twice",
         3,
         nullptr,
         {{PRESS, "", "Enter New Password"},
          {TYPE, "abc", "Confirm New Password"},
          {TYPE, "abd", "Passwords Do Not Match"},
          {POPUP_OK, "", "Enter New Password"},
          {TYPE, "xyz", "Confirm New Password"},
          {TYPE, "xyz", "idle"}},
         "xyz"},
        {"Cancel on a mismatch stores nothing",
         3,
         "old",
         {{PRESS, "", "Enter New Password"}, {TYPE, "a", "Confirm New Password"}, {TYPE, "b", "Passwords Do Not Match"},
          {POPUP_CANCEL, "", "idle"}},
         nullptr},
        {"the keyboard's Cancel stores nothing",
         3,
         nullptr,
         {{PRESS, "", "Enter New Password"}, {TYPE, "a", "Confirm New Password"}, {KEYBOARD_CANCEL, "", "idle"}},
         nullptr},
        {"the administrator gives the current password first",
         0,
         "old",
         {{PRESS, "", "Enter Current Password"},
          {TYPE, "bad", "Incorrect Password"},
          {POPUP_OK, "", "Enter Current Password"},
          {TYPE, "old", "Enter New Password"},
          {TYPE, "new", "Confirm New Password"},
          {TYPE, "new", "idle"}},
         "new"},
        {"Cancel on a wrong current password stores nothing",
         0,
         "old",
         {{PRESS, "", "Enter Current Password"}, {TYPE, "bad", "Incorrect Password"}, {POPUP_CANCEL, "", "idle"}},
         nullptr},
        {"an administrator without a password goes straight to the new one",
         0,
         nullptr,
         {{PRESS, "", "Enter New Password"}, {TYPE, "n", "Confirm New Password"}, {TYPE, "n", "idle"}},
         "n"},
        {"an empty password typed twice is no password",
         3,
         "old",
         {{PRESS, "", "Enter New Password"}, {TYPE, "", "Confirm New Password"}, {TYPE, "", "idle"}},
         ""},
        {"a press during a change ends it",
         3,
         nullptr,
         {{PRESS, "", "Enter New Password"}, {TYPE, "a", "Confirm New Password"}, {PRESS, "", "idle"},
          {PRESS, "", "Enter New Password"}, {KEYBOARD_CANCEL, "", "idle"}},
         nullptr},
    };
    Make(0, 3);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        const ULONG before = c.mStoredPassword != nullptr ? cProjectUIUtility::EncryptPassword(c.mStoredPassword) : Blank();
        cUserProfile profile = Stored(UWORD(c.mProfile));
        profile.SetPasswordValue(before);
        Profiles().SetUserProfile(UWORD(c.mProfile), profile);
        Ui().mUserProfileSelect->SetSelectedIndex(c.mProfile);
        mProfiles->UserProfileChanged(UWORD(c.mProfile));
        for (const sStep& step : c.mSteps) {
            switch (step.mStep) {
            case PRESS:
                Touch(Ui().mPasswordEdit);
                break;
            case TYPE:
                Type(mProfiles->GetPasswordKeyboard(), QLatin1String(step.mText));
                break;
            case KEYBOARD_CANCEL:
                Q_EMIT mProfiles->GetPasswordKeyboard()->KeyboardResult(mProfiles->GetPasswordKeyboard(),
                                                                         POPUP_RESULT_NO_ACTION);
                break;
            case POPUP_OK:
            case POPUP_CANCEL: {
                cPopupMessage* shown = mProfiles->GetIncorrectPasswordPopup()->IsDisplaying()
                                           ? mProfiles->GetIncorrectPasswordPopup()
                                           : mProfiles->GetPasswordsDoNotMatchPopup();
                ASSERT_TRUE(shown->IsDisplaying());
                Q_EMIT shown->PopupResult(shown, step.mStep == POPUP_OK ? POPUP_RESULT_POSITIVE : POPUP_RESULT_NO_ACTION);
                shown->Close();
                break;
            }
            }
            EXPECT_EQ(PasswordScreen(), QLatin1String(step.mShows)) << step.mStep << " " << step.mText;
        }
        EXPECT_EQ(mProfiles->GetPasswordState(), 0);
        EXPECT_FALSE(mProfiles->IsPasswordKeyboardOpen());
        EXPECT_TRUE(mProfiles->GetPasswordKeyboard()->TextEdit()->text().isEmpty()) << "no typed text left behind";
        const ULONG stored = Stored(UWORD(c.mProfile)).GetPasswordValue();
        if (c.mResult == nullptr) {
            EXPECT_EQ(stored, before);
        } else {
            EXPECT_EQ(stored, cProjectUIUtility::EncryptPassword(QLatin1String(c.mResult)));
            EXPECT_EQ(Ui().mPasswordEdit->GetLabelText(),
                      QString::fromLatin1(*c.mResult == 0 ? "Set Password" : "Change Password"));
        }
    }
}

TEST_F(UserProfilesFormTest, ThePasswordKeyboardAndPopupsHaveTheirPictures)
{
    Make(0, 3);
    Touch(Ui().mPasswordEdit);
    cKeyboardForm* keyboard = mProfiles->GetPasswordKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsPasswordEchoMode());
    keyboard->SetText(QStringLiteral("secret"));
    SavePicture(&mDialog, "UserProfilesPasswordKeyboard");
    Type(keyboard, QStringLiteral("secret"));
    Type(keyboard, QStringLiteral("other"));
    ASSERT_TRUE(mProfiles->GetPasswordsDoNotMatchPopup()->IsDisplaying());
    EXPECT_EQ(mProfiles->GetPasswordsDoNotMatchPopup()->Text(), QStringLiteral("Try again?"));
    SavePicture(&mDialog, "UserProfilesPasswordsDoNotMatch");
    Q_EMIT mProfiles->GetPasswordsDoNotMatchPopup()->PopupResult(mProfiles->GetPasswordsDoNotMatchPopup(),
                                                                 POPUP_RESULT_NO_ACTION);
    mProfiles->GetPasswordsDoNotMatchPopup()->Close();

    cUserProfile admin = Stored(0);
    admin.SetPasswordValue(cProjectUIUtility::EncryptPassword(QStringLiteral("old")));
    Profiles().SetUserProfile(0, admin);
    Ui().mUserProfileSelect->SetSelectedIndex(0);
    Touch(Ui().mPasswordEdit);
    Type(mProfiles->GetPasswordKeyboard(), QStringLiteral("wrong"));
    ASSERT_TRUE(mProfiles->GetIncorrectPasswordPopup()->IsDisplaying());
    SavePicture(&mDialog, "UserProfilesIncorrectPassword");
}

// Offline only the notice shows; going offline mid-edit leaves no keyboard, popup or
// permissions form behind.
TEST_F(UserProfilesFormTest, OfflineShowsOnlyTheNoticeAndEndsWhatWasOpen)
{
    Make(0, 3);
    Touch(Ui().mPasswordEdit);
    mProfiles->SetPermissionsButtonPressed();
    ASSERT_TRUE(mProfiles->IsPermissionsFormShown());
    SetConnected(false);
    EXPECT_FALSE(Ui().mUserProfilePanel->isVisible());
    EXPECT_FALSE(Ui().mSettingsPanel->isVisible());
    EXPECT_TRUE(Ui().mOfflinePanel->isVisible());
    EXPECT_EQ(Ui().mUnavailableLabel->GetText(), QStringLiteral("User profiles unavailable when offline"));
    EXPECT_FALSE(mProfiles->IsPasswordKeyboardOpen());
    EXPECT_FALSE(mProfiles->GetPasswordKeyboard()->IsOpen());
    EXPECT_EQ(mProfiles->GetPasswordState(), 0);
    EXPECT_FALSE(mProfiles->IsPermissionsFormShown());
    EXPECT_FALSE(mProfiles->GetPermissionsForm()->isVisible());
    SavePicture(&mDialog, "UserProfilesFormOffline");
    SetConnected(true);
    EXPECT_TRUE(Ui().mUserProfilePanel->isVisible());
    EXPECT_TRUE(Ui().mSettingsPanel->isVisible());
    EXPECT_FALSE(Ui().mOfflinePanel->isVisible());
}

} // namespace

namespace {

// Hiding the form takes the permissions form off the screen; deleting it with a keyboard and the
// permissions form open leaves nothing on the dialog's layers.
TEST_F(UserProfilesFormTest, HidingOrDeletingTheFormLeavesNothingOpen)
{
    Make(0, 3);
    mProfiles->SetPermissionsButtonPressed();
    QPointer<cSetPermissionsForm> permissions = mProfiles->GetPermissionsForm();
    ASSERT_TRUE(permissions->isVisible());
    mProfiles->AboutToHideForm();
    EXPECT_FALSE(permissions->isVisible());
    EXPECT_FALSE(mProfiles->IsPermissionsFormShown());
    EXPECT_EQ(mProfiles->mHelpTag, QStringLiteral("UserProfiles"));

    mProfiles->AboutToShowForm();
    mProfiles->SetPermissionsButtonPressed();
    Touch(Ui().mUserNameEdit);
    QPointer<cKeyboardForm> keyboard = mProfiles->GetNameKeyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    delete mProfiles;
    mProfiles = nullptr;
    EXPECT_TRUE(permissions.isNull());
    EXPECT_TRUE(keyboard.isNull());
    // A touch where the permissions form was reaches whatever lies there now, not a deleted form.
    TouchDialogAt(QPoint(512, 384));
    QCoreApplication::processEvents();
}

} // namespace

namespace {

// The manager reports changes from the rack on the syscall thread: the form and its rows take
// them on the GUI thread.
TEST_F(UserProfilesFormTest, AChangeReportedFromAnotherThreadIsShownOnTheGUIThread)
{
    Make(0, 3);
    cUserProfile three = Stored(3);
    three.SetName("Stage Left");
    Profiles().SetUserProfile(3, three);
    QCoreApplication::processEvents();
    Ui().mUserNameEdit->SetLabelText(QString());
    const QThread* gui = QThread::currentThread();
    const QThread* handledOn = nullptr;
    const QMetaObject::Connection probe =
        QObject::connect(&Profiles(), &cUIUserProfileManager::UserProfileChanged, mProfiles,
                         [&handledOn] { handledOn = QThread::currentThread(); });
    std::thread reporter([] { Q_EMIT Profiles().UserProfileChanged(3); });
    reporter.join();
    EXPECT_TRUE(Ui().mUserNameEdit->GetLabelText().isEmpty()) << "nothing touched from the reporting thread";
    QCoreApplication::processEvents();
    QObject::disconnect(probe);
    EXPECT_EQ(handledOn, gui);
    EXPECT_EQ(Ui().mUserNameEdit->GetLabelText(), QStringLiteral("Stage Left"));
}

} // namespace
