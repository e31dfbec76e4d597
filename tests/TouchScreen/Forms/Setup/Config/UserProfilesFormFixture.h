#pragma once

#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Home/EditorConnectionState.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "tests/QtGUIComponents/support/ListRows.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <array>

#include <gtest/gtest.h>

// The user profiles form in the suite's form, as the live system shows it: the editor connected,
// user 0 logged in, profile 3 enabled without a password. The suite's profiles are put back after
// every case, and the editor is offline again.
class cUserProfilesFormFixture : public cOfflineFormSuiteTest
{
protected:
    static constexpr UWORD kUsers = cUIUserProfileManager::kNumberOfUsers;

    cUserProfilesFormFixture()
    {
        for (UWORD user = 0; user < kUsers; ++user)
            mSaved[user] = Profiles().GetUserProfile(user);
        cUserProfile three = mSaved[3];
        three.SetName("Three");
        three.SetEnabled(true);
        three.SetPasswordValue(Blank());
        three.SetStartScene(cUserProfile::kNoStartScene);
        Profiles().SetUserProfile(3, three);
        SetConnected(true);
        Settle();
    }
    ~cUserProfilesFormFixture() override
    {
        delete mProfiles;
        SetConnected(false);
        for (UWORD user = 0; user < kUsers; ++user)
            Profiles().SetUserProfile(user, mSaved[user]);
        Settle();
    }

    static cUIUserProfileManager& Profiles() { return *Holder().GetUserProfileManager(); }
    static ULONG Blank() { return cProjectUIUtility::EncryptPassword(QString()); }
    static void SetConnected(bool connected)
    {
        cEditorConnectionState::Instance()->SetState(
            connected ? cEditorConnectionState::CONNECTED : cEditorConnectionState::UNCONNECTED,
            cEditorConnectionState::RACK_ONLY);
        QCoreApplication::processEvents();
    }

    cUserProfilesForm* Make(UWORD loggedIn = 0, int profile = 3)
    {
        mProfiles = new cUserProfilesForm(cControlData(mRecord), mForm);
        mProfiles->move(5, 44);
        mForm->AddChildForm(mProfiles);
        mProfiles->show();
        mProfiles->AboutToShowForm();
        mProfiles->LoggedInUserChanged(loggedIn);
        Ui().mUserProfileSelect->SetSelectedIndex(profile);
        return mProfiles;
    }
    const Ui_cUserProfilesForm& Ui() const { return mProfiles->Ui(); }
    cUserProfile Stored(UWORD user) const { return Profiles().GetUserProfile(user); }

    // Apply on a keyboard with the text typed.
    static void Type(cKeyboardForm* keyboard, const QString& text)
    {
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(text);
        Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    }
    static QString Title(cKeyboardForm* keyboard)
    {
        auto* title = keyboard->findChild<cTextDisplay*>(QStringLiteral("TitleTextDisplay"));
        return title != nullptr ? title->GetText() : QString();
    }
    // What the password change shows now: the keyboard's title, a popup's title or "idle".
    QString PasswordScreen() const
    {
        if (mProfiles->GetIncorrectPasswordPopup()->IsDisplaying())
            return mProfiles->GetIncorrectPasswordPopup()->Title();
        if (mProfiles->GetPasswordsDoNotMatchPopup()->IsDisplaying())
            return mProfiles->GetPasswordsDoNotMatchPopup()->Title();
        cKeyboardForm* keyboard = mProfiles->GetPasswordKeyboard();
        if (keyboard != nullptr && keyboard->IsOpen())
            return Title(keyboard);
        return QStringLiteral("idle");
    }

    std::array<cUserProfile, kUsers> mSaved;
    cUserProfilesForm* mProfiles = nullptr;
};
