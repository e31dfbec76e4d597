#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/UserProfileDisplayListItem.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The password value of the empty password, which stands for no password.
ULONG EmptyPasswordCode()
{
    static const ULONG code = cProjectUIUtility::EncryptPassword(QString());
    return code;
}

const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                 BUTTON_END_MARKER};
    return buttons;
}

constexpr UWORD kFirstSceneOutOfRange = 500;

// The read-outs sit on white text-entry panels: the label font in black.
sFontStyle ReadOutStyle()
{
    static const QColor black(Qt::black);
    return sFontStyle(cTouchScreenFontManager::Instance()->White10().mFont, &black);
}

cStyledPanel* MakePanel(const QString& title, QWidget* parent)
{
    auto* panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    // Setting the title names the panel after it.
    panel->SetTitle(title, 32, Qt::Horizontal, Qt::AlignCenter);
    return panel;
}

cTextDisplay* AddRow(QWidget* form, QFormLayout* layout, int row, const char* labelName, const QString& label,
                    QSize labelMinimum, const char* panelName, const char* panelLayoutName, QSize panelMinimum,
                    const char* displayName)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* labelDisplay = new cTextDisplay(label, fonts->White10(), form);
    labelDisplay->setObjectName(QLatin1String(labelName));
    labelDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelDisplay->setMinimumSize(labelMinimum);
    labelDisplay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QLatin1String(panelName));
    panel->SetStyle(QStringLiteral("TEXT_ENTRY"));
    panel->setMinimumSize(panelMinimum);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setObjectName(QLatin1String(panelLayoutName));
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    auto* display = new cTextDisplay(QString(), ReadOutStyle(), panel);
    display->setObjectName(QLatin1String(displayName));
    display->SetAlignment(Qt::AlignCenter);
    display->SetTextWrapMode(Qt::TextWordWrap);
    panelLayout->addWidget(display);
    layout->setWidget(row, QFormLayout::LabelRole, labelDisplay);
    layout->setWidget(row, QFormLayout::FieldRole, panel);
    return display;
}

} // namespace

cLoginForm::cLoginForm(bool globalMode, bool cancelAllowed, QString name, const cControlData& controlData,
                       cFormBase* parentForm)
    : cFormBase(controlData, parentForm)
    , mUi(std::make_unique<Ui::cLoginForm>(controlData))
    , mEnteredPasswordCode(EmptyPasswordCode())
    , mGlobalMode(globalMode)
    , mCancelAllowed(cancelAllowed)
    , mParentForm(parentForm)
{
    setObjectName(name);
    mHelpTag = QStringLiteral("Login");
    setAttribute(Qt::WA_AcceptTouchEvents);
    CreateUI();
    ConnectSignalSlots();
    if (!mGlobalMode)
        CreateDrivers();
}

cLoginForm::~cLoginForm()
{
    HideKeyboard();
    if (mUi->mUserProfileSelect != nullptr)
        mUi->mUserProfileSelect->RemoveAndDeleteAllItems();
}

cUIUserProfileManager* cLoginForm::Profiles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}

void Ui_cLoginForm::setupUi(cLoginForm* form)
{
    form->resize(780, 468);
    auto* mainLayout = new QHBoxLayout(form);
    mainLayout->setObjectName(QStringLiteral("mMainLayout"));
    mainLayout->setSpacing(5);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mBackgroundImage = new cImageWidget(form);
    mBackgroundImage->setObjectName(QStringLiteral("mBackgroundImage"));
    mainLayout->addWidget(mBackgroundImage);
    auto* backgroundLayout = new QVBoxLayout(mBackgroundImage);
    backgroundLayout->setObjectName(QStringLiteral("verticalLayout"));
    backgroundLayout->setSpacing(0);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    mBasePlatePanel = new cStyledPanel(mBackgroundImage);
    mBasePlatePanel->setObjectName(QStringLiteral("mBasePlatePanel"));
    mBasePlatePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    backgroundLayout->addWidget(mBasePlatePanel);
    auto* plateLayout = new QHBoxLayout(mBasePlatePanel);
    plateLayout->setObjectName(QStringLiteral("horizontalLayout"));

    mUserProfilePanel = MakePanel(cLoginForm::tr("Users"), mBasePlatePanel);
    mUserProfilePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mUserProfilePanel->setMinimumWidth(340);
    auto* usersLayout = new QVBoxLayout(mUserProfilePanel);
    usersLayout->setObjectName(QStringLiteral("mUsersLayout"));
    usersLayout->setContentsMargins(9, 50, 9, 9);
    mUserProfileSelect = new cQRVListboxWidget(GetControlFlags(), mUserProfilePanel);
    mUserProfileSelect->setObjectName(QStringLiteral("mUserProfileSelect"));
    mUserProfileSelect->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    mUserProfileSelect->setMinimumWidth(300);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUserProfileSelect);
    usersLayout->addWidget(mUserProfileSelect);
    plateLayout->addWidget(mUserProfilePanel);

    mDetailsPanel = MakePanel(cLoginForm::tr("Settings"), mBasePlatePanel);
    auto* detailsLayout = new QVBoxLayout(mDetailsPanel);
    detailsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    detailsLayout->setSpacing(10);
    detailsLayout->setContentsMargins(9, 50, 9, 9);
    auto* rows = new QFormLayout();
    rows->setObjectName(QStringLiteral("formLayout_2"));
    // The read-out panels are at least 220 wide, not 250: beside the 340 of the user list, 250
    // leaves the 700-wide Home and lock forms no room for the row labels, which vanish.
    mUserNameDisplay = AddRow(form, rows, 0, "mUserNameLabel", cLoginForm::tr("User Name"), QSize(80, 40),
                              "mUserNamePanel", "verticalLayout_5", QSize(220, 40), "mUserNameDisplay");
    mCommentDisplay = AddRow(form, rows, 1, "mCommentLabel", cLoginForm::tr("Comment"), QSize(80, 30),
                             "mCommentPanel", "verticalLayout_3", QSize(220, 120), "mCommentDisplay");
    mCommentDisplay->setMinimumHeight(60);
    mSceneDisplay = AddRow(form, rows, 2, "mSceneLabel", cLoginForm::tr("Scene"), QSize(80, 15), "mScenePanel",
                           "verticalLayout_4", QSize(220, 40), "mSceneDisplay");
    detailsLayout->addLayout(rows);

    auto* buttonColumn = new QVBoxLayout();
    buttonColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    mButtonLayout = new QHBoxLayout();
    mButtonLayout->setObjectName(QStringLiteral("mButtonLayout"));
    mButtonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLoginButton = new cSwitchWidget(mDetailsPanel);
    mLoginButton->setObjectName(QStringLiteral("mLoginButton"));
    SetSwitchStyleAndFonts(mLoginButton, QStringLiteral("MOMENTARY_GREEN"));
    mLoginButton->SetLabelText(cLoginForm::tr("Login"));
    mLoginButton->setFixedSize(100, 30);
    mButtonLayout->addWidget(mLoginButton);
    mCancelButton = new cSwitchWidget(mDetailsPanel);
    mCancelButton->setObjectName(QStringLiteral("mCancelButton"));
    SetSwitchStyleAndFonts(mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mCancelButton->SetLabelText(cLoginForm::tr("Cancel"));
    mCancelButton->setFixedSize(100, 30);
    mCancelSpacer = new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    mButtonLayout->addItem(mCancelSpacer);
    mButtonLayout->addWidget(mCancelButton);
    mButtonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonColumn->addLayout(mButtonLayout);
    buttonColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    detailsLayout->addLayout(buttonColumn, 1);
    plateLayout->addWidget(mDetailsPanel);

}

void cLoginForm::CreateUI()
{
    mUi->setupUi(this);
    if (!mCancelAllowed) {
        // Without Cancel the Login button sits centred between the two expanding spacers.
        mUi->mCancelButton->hide();
        mUi->mButtonLayout->removeItem(mUi->mCancelSpacer);
        delete mUi->mCancelSpacer;
        mUi->mCancelSpacer = nullptr;
    }

    mIncorrectPasswordPopup =
        MakePopup(tr("Incorrect Password"), tr("Try Again?"), POPUP_BUTTONS_YES_NO, POPUP_ICON_WARNING);
    mLoginConfirmationPopup = MakePopup(tr("Login?"), tr("This will cause a scene recall.\nContinue?"),
                                        POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

cPopupMessage* cLoginForm::MakePopup(const QString& title, const QString& text, const sButtonDetail* buttons,
                                     eMessageIcon icon)
{
    return new cPopupMessage(this, title, text, buttons, icon, !mGlobalMode, true, this);
}

void cLoginForm::ConnectSignalSlots()
{
    connect(mUi->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cLoginForm::UserProfileSelectionChanged);
    // After the button's own release handling.
    connect(mUi->mLoginButton, &cSwitchWidget::Released, this, &cLoginForm::LoginButtonPressed, Qt::QueuedConnection);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cLoginForm::Close);
    if (cUIUserProfileManager* profiles = Profiles())
        connect(profiles, &cUIUserProfileManager::UserProfileChanged, this, &cLoginForm::UserProfileChanged);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cSceneManagerIntermediateClient* scenes = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr)
        connect(scenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged),
                this, &cLoginForm::SceneNameChanged, Qt::QueuedConnection);
    RefreshUsersList();
}

void cLoginForm::CreateDrivers()
{
    if (mListDriver != nullptr)
        return;
    mListDriver = new cListboxControlDriverWrapper(mUi->mUserProfileSelect, "Login User Select",
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::DELTA_BACKED);
}

void cLoginForm::RefreshUsersList()
{
    mUi->mUserProfileSelect->RemoveAndDeleteAllItems();
    cUIUserProfileManager* profiles = Profiles();
    int added = 0;
    if (profiles != nullptr)
        for (UWORD user = 0; user < cUIUserProfileManager::kNumberOfUsers; ++user) {
            const cUserProfile profile = profiles->GetUserProfile(user);
            if (!profile.IsEnabled())
                continue;
            mUi->mUserProfileSelect->AddItemLater(
                new cUserProfileDisplayListItem(profile, user, mUi->mUserProfileSelect));
            if (user == profiles->GetCurrentUser())
                mSelectedListIndex = added;
            ++added;
        }
    mUi->mUserProfileSelect->UpdateList();
    if (added == 0) {
        // Nobody to log in: nothing chosen, nothing to press. A password asked for user 0, whom the
        // list does not show and who is disabled, could only end in a false "Incorrect Password".
        mUserSelected = false;
        mSelectedProfile = cUserProfile();
        UpdateLoginButton();
        return;
    }
    mUi->mUserProfileSelect->SetSelectedIndex(std::min(mSelectedListIndex, added - 1));
    UserProfileSelectionChanged(true);
}

void cLoginForm::UserProfileSelectionChanged(bool)
{
    ResetPasswordCode();
    cUIUserProfileManager* profiles = Profiles();
    auto* item = qobject_cast<cUserProfileDisplayListItem*>(mUi->mUserProfileSelect->GetSelectedItem());
    if (item != nullptr && profiles != nullptr) {
        mSelectedListIndex = mUi->mUserProfileSelect->GetSelectedIndex();
        mSelectedUserID = item->GetUserID();
        mSelectedProfile = profiles->GetUserProfile(mSelectedUserID);
        mUserSelected = true;
        mUi->mUserNameDisplay->SetText(QString::fromLocal8Bit(mSelectedProfile.GetName()));
        mUi->mCommentDisplay->SetText(QString::fromLocal8Bit(mSelectedProfile.GetText()));
        SetUISceneNameFromUserProfile();
    }
    UpdateLoginButton();
}

void cLoginForm::UpdateLoginButton()
{
    cUIUserProfileManager* profiles = Profiles();
    bool enabled = mUserSelected;
    if (enabled && !mGlobalMode && profiles != nullptr)
        enabled = mSelectedUserID != profiles->GetCurrentUser();
    mUi->mLoginButton->setEnabled(enabled);
}

void cLoginForm::SetUISceneNameFromUserProfile()
{
    const UWORD scene = mSelectedProfile.GetStartScene();
    if (scene >= kFirstSceneOutOfRange) {
        mUi->mSceneDisplay->SetText(tr("No Scene Recall"));
        return;
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient* scenes = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
    const QString name = scenes != nullptr ? scenes->GetSceneNameAsQString(scene) : QString();
    mUi->mSceneDisplay->SetText(QStringLiteral("%1)  %2").arg(scene + 1).arg(name));
}

void cLoginForm::SceneNameChanged(UWORD SceneNumber)
{
    if (mUserSelected && SceneNumber == mSelectedProfile.GetStartScene())
        SetUISceneNameFromUserProfile();
}

void cLoginForm::UserProfileChanged()
{
    RefreshUsersList();
}

void cLoginForm::ResetPasswordCode()
{
    mEnteredPasswordCode = EmptyPasswordCode();
}

void cLoginForm::LoginButtonPressed()
{
    cUIUserProfileManager* profiles = Profiles();
    // With no enabled user there is nobody to ask a password for.
    if (!mUserSelected || profiles == nullptr)
        return;
    if (mSelectedProfile.GetPasswordValue() != EmptyPasswordCode()) {
        ShowKeyboard();
        return;
    }
    ResetPasswordCode();
    if (profiles->LoginWillCauseSceneRecall(mSelectedUserID))
        mLoginConfirmationPopup->Display(UI_LAYER_13);
    else
        PerformLogin();
}

QRect cLoginForm::KeyboardPosition() const
{
    QRect rect = cQRVScreenScaling::GetScaledGeometry(0, 0, 734, 327);
    cDrawingUtility::CentreRectInRect(rect, geometry());
    return rect;
}

void cLoginForm::ShowKeyboard()
{
    if (mKeyboard == nullptr) {
        mKeyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kMaximumPasswordLength, this);
        mKeyboard->setObjectName(QStringLiteral("Password Keyboard"));
        mKeyboard->SetPasswordEchoMode(true);
        mKeyboard->SetTitleText(tr("Enter Password"));
        cQRVScreenScaling::ScaleWidget(mKeyboard);
        cQRVScreenScaling::ScaleWidgetUIChildren(mKeyboard);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLoginForm::KeyboardResult);
    }
    mKeyboard->SetText(QString());
    if (GetFormHolder() == nullptr)
        return;
    HideKeyboard();
    mKeyboard->Open(KeyboardPosition(), this, mGlobalMode);
    mKeyboardShown = mKeyboard->IsOpen();
}

void cLoginForm::HideKeyboard()
{
    if (mKeyboard == nullptr || !mKeyboardShown)
        return;
    mKeyboardShown = false;
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    // The layer leaves the keyboard with the holder; it belongs to this form.
    if (mKeyboard->parentWidget() != this) {
        mKeyboard->hide();
        mKeyboard->setParent(this);
    }
}

void cLoginForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result != POPUP_RESULT_POSITIVE) {
        ResetPasswordCode();
        HideKeyboard();
        return;
    }
    // Read once: the keyboard empties its edit as it hands the text out.
    mEnteredPasswordCode = cProjectUIUtility::EncryptPassword(mKeyboard->GetText());
    HideKeyboard();
    cUIUserProfileManager* profiles = Profiles();
    if (profiles != nullptr && mEnteredPasswordCode == mSelectedProfile.GetPasswordValue()) {
        if (profiles->LoginWillCauseSceneRecall(mSelectedUserID))
            mLoginConfirmationPopup->Display(UI_LAYER_13);
        else
            PerformLogin();
        return;
    }
    ResetPasswordCode();
    mIncorrectPasswordPopup->Display(UI_LAYER_13);
}

void cLoginForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != POPUP_RESULT_POSITIVE)
        return;
    if (source == mLoginConfirmationPopup)
        PerformLogin();
    else if (source == mIncorrectPasswordPopup)
        ShowKeyboard();
}

void cLoginForm::PerformLogin()
{
    cUIUserProfileManager* profiles = Profiles();
    if (profiles == nullptr)
        return;
    const ULONG code = mEnteredPasswordCode;
    ResetPasswordCode();
    if (!profiles->LoginUser(mSelectedUserID, code, mGlobalMode ? nullptr : this))
        mIncorrectPasswordPopup->Display(UI_LAYER_13);
    mUi->mUserProfileSelect->PublicRequestDisconnection();
    LeaveParentLayer();
}

void cLoginForm::LoginResult(UWORD user, bool success)
{
    ResetPasswordCode();
    if (success)
        ShowLoginSuccessPopup(user);
}

QString cLoginForm::GetLoginString(UWORD userID)
{
    cUIUserProfileManager* profiles = Profiles();
    const QString name =
        profiles != nullptr ? QString::fromLocal8Bit(profiles->GetUserProfile(userID).GetName()) : QString();
    //: %1:User name
    return tr("The user %1 has logged in", "%1:User name").arg(name);
}

void cLoginForm::ShowLoginSuccessPopup(UWORD userID)
{
    delete mLoginSuccessPopup;
    mLoginSuccessPopup = MakePopup(tr("Login Successful"), GetLoginString(userID), POPUP_BUTTONS_OK,
                                   POPUP_ICON_INFORMATION);
    mLoginSuccessPopup->Display(UI_LAYER_13);
    DebugHistoryTrace(TRACE_HERE, "Login from user %s", qPrintable(QString::number(userID)));
}

void cLoginForm::Open()
{
    if (mParentForm == nullptr)
        return;
    mParentForm->AddToLocalLayer(this, geometry(), UI_LAYER_2, true);
    mOpened = true;
    // Escape is the keyboard's Cancel: the keys must come here while the form covers the panel.
    setFocus(Qt::PopupFocusReason);
}

void cLoginForm::AddToLayer()
{
    Open();
}

void cLoginForm::LeaveParentLayer()
{
    if (mOpened && mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(this);
    mOpened = false;
}

void cLoginForm::Close()
{
    mUi->mUserProfileSelect->PublicRequestDisconnection();
    LeaveParentLayer();
}

void cLoginForm::RemoveFromLayer()
{
    LeaveParentLayer();
}

void cLoginForm::ExternalCloseRequest(QPoint)
{
    Close();
}

void cLoginForm::SetBackgroundImage(const QImage& image)
{
    mUi->mBackgroundImage->SetImage(image, cImageWidget::SCALE_MODE_NONE);
}

void cLoginForm::SetBackgroundMargin(int margin)
{
    mUi->mBackgroundImage->setContentsMargins(margin, margin, margin, margin);
}

bool cLoginForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && mCancelAllowed) {
            Close();
            return true;
        }
        return cFormBase::event(event);
    default:
        return cFormBase::event(event);
    }
}

#include "moc_LoginForm.cpp"
