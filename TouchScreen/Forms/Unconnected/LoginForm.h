#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/UserProfile.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class QHBoxLayout;
class QSpacerItem;
class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cLoginForm;

// The login form's widgets, built at the 780 x 468 design size with the form's screen context.
struct Ui_cLoginForm : public cControlData
{
    explicit Ui_cLoginForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cImageWidget* mBackgroundImage = nullptr;
    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mUserProfilePanel = nullptr;
    cQRVListboxWidget* mUserProfileSelect = nullptr;
    cStyledPanel* mDetailsPanel = nullptr;
    cTextDisplay* mUserNameDisplay = nullptr;
    cTextDisplay* mCommentDisplay = nullptr;
    cTextDisplay* mSceneDisplay = nullptr;
    QHBoxLayout* mButtonLayout = nullptr;
    cSwitchWidget* mLoginButton = nullptr;
    // The gap between Login and Cancel; the form takes it out with Cancel.
    QSpacerItem* mCancelSpacer = nullptr;
    cSwitchWidget* mCancelButton = nullptr;

    void setupUi(cLoginForm* form);
};

namespace Ui {
struct cLoginForm : public Ui_cLoginForm
{
    using Ui_cLoginForm::Ui_cLoginForm;
};
} // namespace Ui

// The touch screen's login: the enabled users in a list, the chosen user's name, comment and
// start scene beside it, and a Login button that asks for the user's password on the keyboard and
// for a confirmation when the login would recall a scene. In global mode (the login screen and
// the surface lock) its keyboard and popups use the window's layers and the login is reported by
// the screens that follow it; otherwise they use the form's own layers, the list follows a
// surface rotary and a successful login is shown.
//
// Passwords: a typed password is read once, turned into its stored value at once and never
// traced or kept as text; the keyboard empties its edit as it is read or left. GUI thread only.
class cLoginForm : public cFormBase, public cUserLoginListener
{
    Q_OBJECT

public:
    // The keyboard's limit: the longest password the password value takes.
    static constexpr int kMaximumPasswordLength = 16;

    cLoginForm(bool globalMode, bool cancelAllowed, QString name, const cControlData& controlData,
               cFormBase* parentForm);
    ~cLoginForm() override;

    void RefreshUsersList();
    void AddToLayer();
    void RemoveFromLayer();
    void HideKeyboard();
    QRect KeyboardPosition() const;
    void SetBackgroundImage(const QImage& image);
    void SetBackgroundMargin(int margin);
    void CreateDrivers();
    // "The user <name> has logged in".
    static QString GetLoginString(UWORD userID);
    void ShowLoginSuccessPopup(UWORD userID);
    void LoginResult(UWORD user, bool success) override;

    cQRVListboxWidget* GetUserList() const { return mUi->mUserProfileSelect; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cSwitchWidget* GetLoginButton() const { return mUi->mLoginButton; }
    cSwitchWidget* GetCancelButton() const { return mUi->mCancelButton; }
    cTextDisplay* GetUserNameDisplay() const { return mUi->mUserNameDisplay; }
    cTextDisplay* GetCommentDisplay() const { return mUi->mCommentDisplay; }
    cTextDisplay* GetSceneDisplay() const { return mUi->mSceneDisplay; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cPopupMessage* GetLoginConfirmationPopup() const { return mLoginConfirmationPopup; }
    cPopupMessage* GetLoginSuccessPopup() const { return mLoginSuccessPopup; }
    UWORD GetSelectedUserID() const { return mSelectedUserID; }
    bool IsGlobalMode() const { return mGlobalMode; }
    bool IsOpened() const { return mOpened; }
    bool IsKeyboardShown() const { return mKeyboardShown; }

public Q_SLOTS:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint Point);
    void UserProfileSelectionChanged(bool IndexChanged);
    void LoginButtonPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserProfileChanged();
    void SceneNameChanged(UWORD SceneNumber);

protected:
    // Presses and touches stop here, never falling through to what lies beneath.
    bool event(QEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void ConnectSignalSlots();
    void ShowKeyboard();
    void PerformLogin();
    void SetUISceneNameFromUserProfile();
    void ResetPasswordCode();
    void UpdateLoginButton();
    void LeaveParentLayer();
    cPopupMessage* MakePopup(const QString& title, const QString& text, const sButtonDetail* buttons,
                             eMessageIcon icon);
    static cUIUserProfileManager* Profiles();

    std::unique_ptr<Ui::cLoginForm> mUi;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    int mSelectedListIndex = 0;
    cUserProfile mSelectedProfile;
    UWORD mSelectedUserID = 0;
    bool mUserSelected = false;
    cKeyboardForm* mKeyboard = nullptr;
    ULONG mEnteredPasswordCode;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cPopupMessage* mLoginConfirmationPopup = nullptr;
    cPopupMessage* mLoginSuccessPopup = nullptr;
    bool mGlobalMode;
    bool mCancelAllowed;
    bool mKeyboardShown = false;
    bool mOpened = false;
    QPointer<cFormBase> mParentForm;
};
