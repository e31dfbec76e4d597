#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserProfile.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class QPlainTextEdit;
class cImageWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cListSelectionWidget;
class cPopupMessage;
class cQRVListboxWidget;
class cSetPermissionsForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIUserProfileManager;
class cUserProfilesForm;

// The user profiles form's widgets, built in code at the 1024 x 768 design size, with the form's
// screen context for the controls that take one.
struct Ui_cUserProfilesForm : public cControlData
{
    explicit Ui_cUserProfilesForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    void setupUi(cUserProfilesForm* form);

    cStyledPanel* mOfflinePanel = nullptr;
    cTextDisplay* mUnavailableLabel = nullptr;
    cStyledPanel* mUserProfilePanel = nullptr;
    cQRVListboxWidget* mUserProfileSelect = nullptr;
    cSwitchWidget* mActiveButton = nullptr;
    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mUserNameLabel = nullptr;
    cTextDisplay* mPasswordLabel = nullptr;
    cTextDisplay* mCommentLabel = nullptr;
    cTextDisplay* mSceneLabel = nullptr;
    cSwitchWidget* mUserNameEdit = nullptr;
    cSwitchWidget* mPasswordEdit = nullptr;
    QPlainTextEdit* mCommentEdit = nullptr;
    cImageWidget* mCommentEditIcon = nullptr;
    cListSelectionWidget* mSceneSelect = nullptr;
    cSwitchWidget* mSetPermissionsButton = nullptr;
};

// One profile of the user list: the profile's name, following the manager's changes of it.
class cUserProfileEditListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUserProfileEditListItem(const cUserProfile& profile, UWORD userID, cListboxWidget* listbox);

    QString GetDescription() override { return mName; }
    UWORD GetUserID() const { return mUserID; }
    // Shows the name of a profile the form has just stored, before the manager reports it.
    void SetName(const cUserProfile& profile);

public Q_SLOTS:
    void UserProfileChanged(UWORD UserID);

private:
    UWORD mUserID;
    QString mName;
};

// The ten user profiles of the live system: the list on the left, the chosen profile's name,
// password, comment, start scene, enabled state and permissions on the right. The form keeps no
// profile of its own: every edit changes one field of the manager's copy and hands it back, and
// the form shows what the manager then reports. Only while user 0 is logged in can anything be
// changed; offline the form only says that profiles are unavailable.
//
// Passwords: the keyboard's text is read once and turned into its stored value at once; the
// values held while a change runs are forgotten when it ends. Nothing of them is traced.
// GUI thread only; the manager's signals arrive queued.
class cUserProfilesForm : public cFormBase
{
    Q_OBJECT

public:
    enum eEvent : int
    {
        EVENT_PASSWORD_BUTTON = 0,
        EVENT_ACCEPTED = 1,
        EVENT_REJECTED = 2,
        EVENT_KEYBOARD_CANCEL = 3,
    };
    enum ePasswordState : int
    {
        PASSWORD_IDLE = 0,
        PASSWORD_ENTERING_CURRENT,
        PASSWORD_INCORRECT_SHOWN,
        PASSWORD_ENTERING_NEW,
        PASSWORD_CONFIRMING_NEW,
        PASSWORD_MISMATCH_SHOWN,
        PASSWORD_STATE_COUNT
    };

    static constexpr int kWidth = 780;
    static constexpr int kHeight = 510;
    // The comment keyboard takes at most this many lines.
    static constexpr int kCommentLines = 6;

    cUserProfilesForm(const cControlData& controlData, QWidget* parent);
    ~cUserProfilesForm() override;

    void AboutToHideForm() override;

    // Composites top over bottom by their alphas.
    static QColor BlendColors(const QColor& bottom, const QColor& top);
    // The text in the local 8-bit encoding, cut to at most the bytes given at a character boundary.
    static QByteArray CutToBytes(const QString& text, int maximumBytes);

    const Ui_cUserProfilesForm& Ui() const { return *mUi; }
    UWORD GetSelectedProfile() const { return mSelectedProfile; }
    UWORD GetLoggedInUser() const { return mLoggedInUser; }
    int GetPasswordState() const { return mPasswordState; }
    bool IsPasswordKeyboardOpen() const { return mKeyboardOpen; }
    cKeyboardForm* GetNameKeyboard() const { return mNameKeyboard; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cKeyboardForm* GetCommentKeyboard() const { return mCommentKeyboard; }
    cPopupMessage* GetPasswordsDoNotMatchPopup() const { return mPasswordsDoNotMatchPopup; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cSetPermissionsForm* GetPermissionsForm() const { return mPermissionsForm; }
    bool IsPermissionsFormShown() const { return mPermissionsShown; }
    const QString& GetEditingStyleSheet() const { return mCommentEditStyle; }
    const QString& GetDimmedStyleSheet() const { return mCommentDimmedStyle; }

public Q_SLOTS:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void SelectedUserProfileChanged(bool IndexChanged);
    void UserNameButtonPressed();
    void PasswordButtonPressed();
    void CommentButtonPressed();
    void SelectedSceneChanged();
    void SetPermissionsButtonPressed();
    void ActiveButtonStateChanged();
    void PermissionsSet();
    void PermissionsFormCancelled();
    void UserProfileChanged(UWORD UserID);
    void LoggedInUserChanged(UWORD UserID);
    void HideIfOffline();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    struct sTransition
    {
        int mNextState;
        int mAction;
    };
    using tPasswordTable = sTransition[PASSWORD_STATE_COUNT][4];
    static const tPasswordTable mAdminPasswordFSM;
    static const tPasswordTable mUserPasswordFSM;

    void CreateUI();
    void ConnectSignalSlots();
    void SetUserName(const QString& text);
    void SetPassword(ULONG value);
    void SetComment(const QString& text);
    void SetUIFromUserProfile(const cUserProfile& profile);
    void UpdateControlsEnabled();
    void ProcessEvent(eEvent event);
    void RunAction(int action);
    // True, with the profile, for a selected profile 0 to 9 while user 0 is logged in.
    bool EditableSelectedProfile(cUserProfile& profile) const;
    void StoreSelectedProfile(const cUserProfile& profile);
    void OpenPasswordKeyboard(const QString& title);
    void ClosePasswordKeyboard();
    void CloseKeyboard(cKeyboardForm* keyboard);
    cKeyboardForm* MakeTextKeyboard(const QString& title, int charSet, int maximumLength, bool multiLine);
    void EndPasswordChange();
    void HidePermissionsForm();
    QString BuildCommentStyle(const QColor& border, const QColor& background) const;
    static cUIUserProfileManager* Profiles();

    std::unique_ptr<Ui_cUserProfilesForm> mUi;
    cListboxControlDriverWrapper* mUserListDriver = nullptr;
    cListboxControlDriverWrapper* mSceneListDriver = nullptr;
    UWORD mSelectedProfile = 0;
    UWORD mLoggedInUser = 0xFFFF;
    cPopupMessage* mPasswordsDoNotMatchPopup = nullptr;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cKeyboardForm* mNameKeyboard = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cKeyboardForm* mCommentKeyboard = nullptr;
    cSetPermissionsForm* mPermissionsForm = nullptr;
    ULONG mEnteredPassword = 0;
    ULONG mExpectedPassword = 0;
    bool mAdmin = false;
    bool mKeyboardOpen = false;
    QString mCommentEditStyle;
    QString mCommentDimmedStyle;
    int mPasswordState = PASSWORD_IDLE;
    bool mPermissionsShown = false;
    // Set while the form writes its controls, whose change signals then edit nothing.
    bool mLoading = false;
};
