#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

#include "Common/Qt/TextFields.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Home/EditorConnectionState.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

constexpr UWORD kAdministrator = 0;
constexpr UWORD kNumberOfScenes = 500;

// The password value of sixteen blanks: a profile holding it has no password.
ULONG BlankPasswordValue()
{
    static const ULONG value = cProjectUIUtility::EncryptPassword(QString());
    return value;
}

const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                 BUTTON_END_MARKER};
    return buttons;
}

const sButtonDetail* TryAgainButtons()
{
    static const sButtonDetail buttons[4] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_END_MARKER, BUTTON_END_MARKER};
    return buttons;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("cUserProfilesForm", text);
}

QString PasswordLabel(ULONG value)
{
    return value == BlankPasswordValue() ? Tr("Set Password") : Tr("Change Password");
}

cTextDisplay* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& base)
{
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->White10(), parent);
    label->setObjectName(QLatin1String(name));
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(cQRVScreenScaling::GetScaledGeometry(base));
    return label;
}

cSwitchWidget* MakeEditButton(QWidget* parent, const char* name, const QRect& base)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(button, QStringLiteral("TEXT_EDIT_BUTTON"));
    button->SetNumberOfStates(1);
    button->SetLabelText(QString());
    button->setGeometry(cQRVScreenScaling::GetScaledGeometry(base));
    return button;
}

cStyledPanel* MakeTitledPanel(QWidget* parent, const char* name, const QString& title, const QRect& base)
{
    auto* panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignCenter);
    // Setting the title names the panel after it; the form's own name comes last.
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(cQRVScreenScaling::GetScaledGeometry(base));
    return panel;
}

} // namespace

// ---------------------------------------------------------------------------------------------

cUserProfileEditListItem::cUserProfileEditListItem(const cUserProfile& profile, UWORD userID, cListboxWidget* listbox)
    : cAbstractListItem(listbox)
    , mUserID(userID)
    , mName(QString::fromLocal8Bit(profile.GetName()))
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr)
        connect(profiles, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileEditListItem::UserProfileChanged);
}

void cUserProfileEditListItem::UserProfileChanged(UWORD UserID)
{
    if (UserID != mUserID)
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    if (profiles == nullptr)
        return;
    SetName(profiles->GetUserProfile(mUserID));
}

void cUserProfileEditListItem::SetName(const cUserProfile& profile)
{
    const QString name = QString::fromLocal8Bit(profile.GetName());
    if (name == mName)
        return;
    mName = name;
    Q_EMIT DescriptionChanged();
    Q_EMIT NeedsRepaint();
}

// ---------------------------------------------------------------------------------------------

void Ui_cUserProfilesForm::setupUi(cUserProfilesForm* form)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    form->resize(cQRVScreenScaling::GetScaledGeometry(0, 0, cUserProfilesForm::kWidth, cUserProfilesForm::kHeight).size());

    mOfflinePanel = new cStyledPanel(form);
    mOfflinePanel->setObjectName(QStringLiteral("mOfflinePanel"));
    mOfflinePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mOfflinePanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 780, 510));
    mUnavailableLabel = new cTextDisplay(Tr("User profiles unavailable when offline"), fonts->TitleText(), mOfflinePanel);
    mUnavailableLabel->setObjectName(QStringLiteral("mUnavailableLabel"));
    mUnavailableLabel->SetAlignment(Qt::AlignCenter);
    mUnavailableLabel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 780, 510));
    mOfflinePanel->hide();

    mUserProfilePanel = MakeTitledPanel(form, "mUserProfilePanel", Tr("Users"), QRect(10, 11, 344, 488));
    mUserProfileSelect = new cQRVListboxWidget(GetControlFlags(), mUserProfilePanel);
    mUserProfileSelect->setObjectName(QStringLiteral("mUserProfileSelect"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mUserProfileSelect);
    mUserProfileSelect->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 45, 324, 375));
    mActiveButton = new cSwitchWidget(mUserProfilePanel);
    mActiveButton->setObjectName(QStringLiteral("mActiveButton"));
    SetSwitchStyleAndFonts(mActiveButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mActiveButton->SetLabelText(Tr("Inactive"), Tr("Active"));
    mActiveButton->setGeometry(cQRVScreenScaling::GetScaledGeometry(112, 433, 120, 40));

    mSettingsPanel = MakeTitledPanel(form, "mSettingsPanel", Tr("Settings"), QRect(364, 11, 406, 488));
    mUserNameLabel = MakeLabel(mSettingsPanel, "mUserNameLabel", Tr("User Name"), QRect(8, 50, 100, 40));
    mPasswordLabel = MakeLabel(mSettingsPanel, "mPasswordLabel", Tr("Password"), QRect(8, 102, 100, 40));
    mCommentLabel = MakeLabel(mSettingsPanel, "mCommentLabel", Tr("Comment"), QRect(8, 154, 100, 40));
    mSceneLabel = MakeLabel(mSettingsPanel, "mSceneLabel", Tr("User Scene"), QRect(8, 336, 100, 35));
    mUserNameEdit = MakeEditButton(mSettingsPanel, "mUserNameEdit", QRect(118, 50, 276, 40));
    mPasswordEdit = MakeEditButton(mSettingsPanel, "mPasswordEdit", QRect(118, 102, 276, 40));

    mCommentEdit = new QPlainTextEdit(mSettingsPanel);
    mCommentEdit->setObjectName(QStringLiteral("mCommentEdit"));
    mCommentEdit->setFocusPolicy(Qt::NoFocus);
    mCommentEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCommentEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCommentEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    mCommentEdit->setFont(fonts->White10().mFont->mFont);
    mCommentEdit->setGeometry(cQRVScreenScaling::GetScaledGeometry(118, 154, 276, 166));
    mCommentEditIcon = new cImageWidget(mCommentEdit);
    mCommentEditIcon->setObjectName(QStringLiteral("mCommentEditIcon"));
    const QRect iconRect = cQRVScreenScaling::GetScaledGeometry(246, 136, 24, 24);
    mCommentEditIcon->setGeometry(iconRect);
    QImage icon(iconRect.size(), QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setOpacity(0.3);
        if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
            painter.drawPixmap(0, 0, factory->GetIcon(iconRect.size(), QStringLiteral("EDIT")));
    }
    mCommentEditIcon->SetImage(icon);

    mSceneSelect = new cListSelectionWidget(*this, mSettingsPanel);
    mSceneSelect->setObjectName(QStringLiteral("mSceneSelect"));
    if (const cFontManager* base = cFontManager::Instance())
        mSceneSelect->Init(form, form, base->mWhite12, base->mWhite12, base->mGrey12, base->mBlack12, base->mGrey12);
    mSceneSelect->setGeometry(cQRVScreenScaling::GetScaledGeometry(118, 336, 276, 35));
    mSceneSelect->setFixedHeight(cQRVScreenScaling::GetScaledGeometry(0, 0, 1, 35).height());
    mSceneSelect->AddItemLater(Tr("No Scene"));
    const sSceneListWidgetAttributes attributes = sSceneListWidgetAttributes::AllScenesList();
    for (UWORD scene = 0; scene < kNumberOfScenes; ++scene)
        mSceneSelect->AddItemLater(new cSceneListWidgetPainter(scene, mSceneSelect, attributes), true);
    mSceneSelect->UpdateList();

    mSetPermissionsButton = new cSwitchWidget(mSettingsPanel);
    mSetPermissionsButton->setObjectName(QStringLiteral("mSetPermissionsButton"));
    SetSwitchStyleAndFonts(mSetPermissionsButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mSetPermissionsButton->SetLabelText(Tr("Set Permissions"));
    mSetPermissionsButton->setGeometry(cQRVScreenScaling::GetScaledGeometry(118, 420, 276, 30));
    mSetPermissionsButton->setFixedHeight(cQRVScreenScaling::GetScaledGeometry(0, 0, 1, 30).height());

    mOfflinePanel->raise();
    mUserProfilePanel->raise();
    mSettingsPanel->raise();
}

// ---------------------------------------------------------------------------------------------

// Entry = {next state, action}. Action 0 closes the keyboard, 1 asks for the current password, 2
// says it was wrong, 3 asks for a new one, 4 for its confirmation, 5 says they differ, 6 stores.
const cUserProfilesForm::tPasswordTable cUserProfilesForm::mAdminPasswordFSM = {
    {{1, 1}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {3, 3}, {2, 2}, {0, 0}},
    {{0, 0}, {1, 1}, {0, 0}, {0, 0}},
    {{0, 0}, {4, 4}, {4, 4}, {0, 0}},
    {{0, 0}, {0, 6}, {5, 5}, {0, 0}},
    {{0, 0}, {3, 3}, {0, 0}, {0, 0}},
};
const cUserProfilesForm::tPasswordTable cUserProfilesForm::mUserPasswordFSM = {
    {{3, 3}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {3, 3}, {2, 2}, {0, 0}},
    {{0, 0}, {1, 1}, {0, 0}, {0, 0}},
    {{0, 0}, {4, 4}, {4, 4}, {0, 0}},
    {{0, 0}, {0, 6}, {5, 5}, {0, 0}},
    {{0, 0}, {3, 3}, {0, 0}, {0, 0}},
};

cUserProfilesForm::cUserProfilesForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cUserProfilesForm>(*this))
{
    setObjectName(QStringLiteral("UserProfilesForm"));
    mHelpTag = QStringLiteral("UserProfiles");
    CreateUI();
    ConnectSignalSlots();
}

cUserProfilesForm::~cUserProfilesForm()
{
    HidePermissionsForm();
    EndPasswordChange();
    CloseKeyboard(mNameKeyboard);
    CloseKeyboard(mCommentKeyboard);
    // The rows are Qt children of the list boxes; the lists must forget them before they go.
    mUi->mUserProfileSelect->RemoveAndDeleteAllItems();
}

cUIUserProfileManager* cUserProfilesForm::Profiles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}

QColor cUserProfilesForm::BlendColors(const QColor& bottom, const QColor& top)
{
    const float topAlpha = float(top.alphaF());
    const float t = (1.0f - topAlpha) * float(bottom.alphaF());
    const float a = t + topAlpha;
    if (a <= 0.0f)
        return QColor(0, 0, 0, 0);
    auto channel = [&](int b, int o) { return int((float(b) * t + float(o) * topAlpha) / a); };
    return QColor(channel(bottom.red(), top.red()), channel(bottom.green(), top.green()),
                  channel(bottom.blue(), top.blue()), int(a * 255.0f));
}

QByteArray cUserProfilesForm::CutToBytes(const QString& text, int maximumBytes)
{
    return TextFields::Utf8Field(text, maximumBytes);
}

QString cUserProfilesForm::BuildCommentStyle(const QColor& border, const QColor& background) const
{
    const double scale = cScreenScaling::GetScalingFactor();
    const auto rgb = [](const QColor& colour) {
        return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    };
    return QStringLiteral("QPlainTextEdit {") + QStringLiteral("border: %1px solid;").arg(QString::number(1 * scale)) +
           QStringLiteral("border-color: rgb(%1);").arg(rgb(border)) +
           QStringLiteral("border-radius: %1px;").arg(QString::number(6 * scale)) +
           QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;") +
           QStringLiteral("background-color: rgb(%1);").arg(rgb(background)) +
           QStringLiteral("selection-background-color: rgb(%1);").arg(rgb(background)) +
           QStringLiteral("color: white;") + QStringLiteral("selection-color: white;") + QStringLiteral("}");
}

void cUserProfilesForm::CreateUI()
{
    mUi->setupUi(this);
    mUi->mCommentEdit->installEventFilter(this);
    mUi->mCommentEdit->viewport()->installEventFilter(this);

    const QColor border(185, 223, 249);
    const QColor background = border.darker(300);
    // Dimmed: both colours under the same dark grey veil.
    const QColor veil(50, 50, 50, 180);
    mCommentEditStyle = BuildCommentStyle(border, background);
    mCommentDimmedStyle = BuildCommentStyle(BlendColors(border, veil), BlendColors(background, veil));
    mUi->mCommentEdit->setStyleSheet(mCommentEditStyle);

    mPasswordsDoNotMatchPopup = new cPopupMessage(this, Tr("Passwords Do Not Match"), Tr("Try again?"),
                                                  TryAgainButtons(), POPUP_ICON_WARNING, true, true, this);
    mIncorrectPasswordPopup = new cPopupMessage(this, Tr("Incorrect Password"), Tr("Try again?"), TryAgainButtons(),
                                                POPUP_ICON_WARNING, true, true, this);

    if (cUIUserProfileManager* profiles = Profiles())
        for (UWORD user = 0; user < cUIUserProfileManager::kNumberOfUsers; ++user)
            mUi->mUserProfileSelect->AddItemLater(
                new cUserProfileEditListItem(profiles->GetUserProfile(user), user, mUi->mUserProfileSelect));
    mUi->mUserProfileSelect->UpdateList();

    mUserListDriver = new cListboxControlDriverWrapper(
        mUi->mUserProfileSelect, ApplyPrefix(GetTouchScreenType(), "User Profile User Select").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);
    mSceneListDriver = new cListboxControlDriverWrapper(
        mUi->mSceneSelect->GetListbox(), ApplyPrefix(GetTouchScreenType(), "User Profile Scene Select").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);
}

void cUserProfilesForm::ConnectSignalSlots()
{
    connect(mUi->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cUserProfilesForm::SelectedUserProfileChanged);
    connect(mUi->mUserNameEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::UserNameButtonPressed);
    connect(mUi->mPasswordEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::PasswordButtonPressed);
    connect(mUi->mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cUserProfilesForm::SelectedSceneChanged);
    connect(mUi->mSetPermissionsButton, &cSwitchWidget::Released, this, &cUserProfilesForm::SetPermissionsButtonPressed);
    connect(mUi->mActiveButton, &cSwitchWidget::StateChangedSignal, this, &cUserProfilesForm::ActiveButtonStateChanged);
    cUIUserProfileManager* profiles = Profiles();
    if (profiles != nullptr) {
        connect(profiles, &cUIUserProfileManager::UserProfileChanged, this, &cUserProfilesForm::UserProfileChanged,
                Qt::QueuedConnection);
        connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cUserProfilesForm::LoggedInUserChanged,
                Qt::QueuedConnection);
    }
    mUi->mUserProfileSelect->SetSelectedIndex(0);
    LoggedInUserChanged(profiles != nullptr ? profiles->GetCurrentUser() : cUIUserProfileManager::kNoUser);
    connect(cEditorConnectionState::Instance(), &cEditorConnectionState::StateChanged, this,
            &cUserProfilesForm::HideIfOffline);
    HideIfOffline();
}

bool cUserProfilesForm::EditableSelectedProfile(cUserProfile& profile) const
{
    cUIUserProfileManager* profiles = Profiles();
    if (mLoading || !mAdmin || profiles == nullptr || mSelectedProfile >= cUIUserProfileManager::kNumberOfUsers)
        return false;
    profile = profiles->GetUserProfile(mSelectedProfile);
    return true;
}

void cUserProfilesForm::StoreSelectedProfile(const cUserProfile& profile)
{
    if (cUIUserProfileManager* profiles = Profiles())
        profiles->SetUserProfile(mSelectedProfile, profile);
}

void cUserProfilesForm::SetUIFromUserProfile(const cUserProfile& profile)
{
    mLoading = true;
    mUi->mUserNameEdit->SetLabelText(QString::fromLocal8Bit(profile.GetName()));
    mUi->mPasswordEdit->SetLabelText(PasswordLabel(profile.GetPasswordValue()));
    mUi->mCommentEdit->setPlainText(QString::fromLocal8Bit(profile.GetText()));
    const UWORD scene = profile.GetStartScene();
    mUi->mSceneSelect->SetCurrentIndex(scene == cUserProfile::kNoStartScene || scene >= kNumberOfScenes ? 0 : scene + 1);
    mUi->mActiveButton->SetState(profile.IsEnabled() ? 1 : 0);
    mUi->mSetPermissionsButton->setEnabled(mSelectedProfile != kAdministrator);
    mLoading = false;
    UpdateControlsEnabled();
}

void cUserProfilesForm::UpdateControlsEnabled()
{
    const bool notAdministrator = mSelectedProfile != kAdministrator;
    mUi->mUserNameEdit->setEnabled(mAdmin && notAdministrator);
    mUi->mActiveButton->setEnabled(mAdmin && notAdministrator);
    mUi->mPasswordEdit->setEnabled(mAdmin);
    mUi->mCommentEdit->setEnabled(mAdmin);
    mUi->mCommentEdit->setStyleSheet(mAdmin ? mCommentEditStyle : mCommentDimmedStyle);
    mUi->mCommentEditIcon->setVisible(mAdmin);
    mUi->mSceneSelect->setAttribute(Qt::WA_TransparentForMouseEvents, !mAdmin);
    mUi->mSetPermissionsButton->setEnabled(notAdministrator);
}

void cUserProfilesForm::LoggedInUserChanged(UWORD UserID)
{
    mLoggedInUser = UserID;
    if (cUIUserProfileManager* profiles = Profiles())
        SetUIFromUserProfile(profiles->GetUserProfile(mSelectedProfile));
    mAdmin = UserID == kAdministrator;
    UpdateControlsEnabled();
    mUi->mSetPermissionsButton->SetLabelText(mAdmin ? Tr("Set Permissions") : Tr("View Permissions"));
    if (mPermissionsForm != nullptr)
        mPermissionsForm->SetModificationsEnabled(mAdmin);
    // A change of user ends a password change: the next user starts afresh.
    if (!mAdmin)
        EndPasswordChange();
}

void cUserProfilesForm::SelectedUserProfileChanged(bool IndexChanged)
{
    if (!IndexChanged)
        return;
    auto* item = qobject_cast<cUserProfileEditListItem*>(mUi->mUserProfileSelect->GetSelectedItem());
    cUIUserProfileManager* profiles = Profiles();
    if (item == nullptr || profiles == nullptr || item->GetUserID() >= cUIUserProfileManager::kNumberOfUsers)
        return;
    mSelectedProfile = item->GetUserID();
    SetUIFromUserProfile(profiles->GetUserProfile(mSelectedProfile));
}

void cUserProfilesForm::UserProfileChanged(UWORD UserID)
{
    cUIUserProfileManager* profiles = Profiles();
    if (UserID == mSelectedProfile && profiles != nullptr)
        SetUIFromUserProfile(profiles->GetUserProfile(UserID));
}

cKeyboardForm* cUserProfilesForm::MakeTextKeyboard(const QString& title, int charSet, int maximumLength,
                                                   bool multiLine)
{
    auto* keyboard = new cKeyboardForm(QString(), KeyboardButtons(), eCharSet(charSet), maximumLength, this);
    keyboard->SetTitleText(title);
    if (multiLine) {
        keyboard->SetMultiLine(true);
        keyboard->SetMaxLength(maximumLength);
    }
    cQRVScreenScaling::ScaleWidget(keyboard);
    cQRVScreenScaling::ScaleWidgetUIChildren(keyboard);
    keyboard->hide();
    connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cUserProfilesForm::KeyboardResult);
    return keyboard;
}

void cUserProfilesForm::CloseKeyboard(cKeyboardForm* keyboard)
{
    if (keyboard == nullptr || !keyboard->IsOpen())
        return;
    keyboard->Close();
    // The layer hands the keyboard back to the holder; it belongs to this form.
    if (keyboard->parentWidget() != this) {
        keyboard->hide();
        keyboard->setParent(this);
    }
}

void cUserProfilesForm::UserNameButtonPressed()
{
    if (!mAdmin || mSelectedProfile == kAdministrator)
        return;
    if (mNameKeyboard == nullptr) {
        mNameKeyboard = MakeTextKeyboard(Tr("User Name"), CHAR_SET_ALPHANUMERIC, cUserProfile::kNameLength, false);
        mNameKeyboard->setObjectName(QStringLiteral("User Name Keyboard"));
    }
    mNameKeyboard->SetText(mUi->mUserNameEdit->GetLabelText());
    if (!mNameKeyboard->IsOpen())
        mNameKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cUserProfilesForm::CommentButtonPressed()
{
    if (!mAdmin)
        return;
    if (mCommentKeyboard == nullptr) {
        mCommentKeyboard = MakeTextKeyboard(Tr("Comment"), CHAR_SET_FULL, cUserProfile::kTextLength, true);
        // As many lines as the comment box shows.
        mCommentKeyboard->SetMaxLines(kCommentLines);
        mCommentKeyboard->setObjectName(QStringLiteral("Comment Keyboard"));
    }
    mCommentKeyboard->SetText(mUi->mCommentEdit->toPlainText());
    if (!mCommentKeyboard->IsOpen())
        mCommentKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cUserProfilesForm::SetUserName(const QString& text)
{
    cUserProfile profile;
    if (!EditableSelectedProfile(profile) || mSelectedProfile == kAdministrator)
        return;
    const QByteArray name = CutToBytes(TextFields::KeyboardText(text, false), cUserProfile::kNameLength);
    profile.SetName(name.constData());
    StoreSelectedProfile(profile);
    mUi->mUserNameEdit->SetLabelText(QString::fromLocal8Bit(name));
}

void cUserProfilesForm::SetComment(const QString& text)
{
    cUserProfile profile;
    if (!EditableSelectedProfile(profile))
        return;
    const QByteArray comment = CutToBytes(TextFields::KeyboardText(text, true), cUserProfile::kTextLength);
    profile.SetText(comment.constData());
    StoreSelectedProfile(profile);
    mUi->mCommentEdit->setPlainText(QString::fromLocal8Bit(profile.GetText()));
}

void cUserProfilesForm::SetPassword(ULONG value)
{
    cUserProfile profile;
    if (!EditableSelectedProfile(profile))
        return;
    profile.SetPasswordValue(value);
    StoreSelectedProfile(profile);
    mUi->mPasswordEdit->SetLabelText(PasswordLabel(value));
}

void cUserProfilesForm::SelectedSceneChanged()
{
    cUserProfile profile;
    if (!EditableSelectedProfile(profile))
        return;
    const int row = mUi->mSceneSelect->CurrentIndex();
    if (row < 0 || row > kNumberOfScenes)
        return;
    profile.SetStartScene(row == 0 ? cUserProfile::kNoStartScene : UWORD(row - 1));
    StoreSelectedProfile(profile);
}

void cUserProfilesForm::ActiveButtonStateChanged()
{
    cUserProfile profile;
    if (!EditableSelectedProfile(profile) || mSelectedProfile == kAdministrator)
        return;
    profile.SetEnabled(mUi->mActiveButton->GetIsOn());
    StoreSelectedProfile(profile);
    if (auto* row = qobject_cast<cUserProfileEditListItem*>(mUi->mUserProfileSelect->ItemAt(mSelectedProfile)))
        row->SetName(profile);
}

void cUserProfilesForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Result == POPUP_RESULT_NEGATIVE || Source == nullptr)
        return;
    if (Source == mPasswordKeyboard) {
        if (Result != POPUP_RESULT_POSITIVE) {
            ProcessEvent(EVENT_KEYBOARD_CANCEL);
            return;
        }
        // Read once: the keyboard empties its edit as it hands the text out.
        ULONG value = 0;
        const bool taken = cProjectUIUtility::EncryptPassword(Source->GetText(), value);
        mEnteredPassword = value;
        // Checking the current password needs an exact match, even against a stored 0.
        const bool checking = mPasswordState == PASSWORD_ENTERING_CURRENT;
        const bool accepted =
            taken && ((!checking && mExpectedPassword == 0) || mExpectedPassword == mEnteredPassword);
        ProcessEvent(accepted ? EVENT_ACCEPTED : EVENT_REJECTED);
        return;
    }
    if (Source != mNameKeyboard && Source != mCommentKeyboard)
        return;
    if (Result == POPUP_RESULT_POSITIVE) {
        const QString text = Source->GetText();
        if (Source == mNameKeyboard)
            SetUserName(text);
        else
            SetComment(text);
    }
    CloseKeyboard(Source);
}

void cUserProfilesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mPasswordsDoNotMatchPopup && source != mIncorrectPasswordPopup)
        return;
    ProcessEvent(result == POPUP_RESULT_POSITIVE ? EVENT_ACCEPTED : EVENT_REJECTED);
}

void cUserProfilesForm::PasswordButtonPressed()
{
    if (!mAdmin)
        return;
    ProcessEvent(EVENT_PASSWORD_BUTTON);
}

void cUserProfilesForm::ProcessEvent(eEvent event)
{
    if (mPasswordState < 0 || mPasswordState >= PASSWORD_STATE_COUNT || event < 0 || event > EVENT_KEYBOARD_CANCEL)
        return;
    const tPasswordTable& table = mSelectedProfile == kAdministrator ? mAdminPasswordFSM : mUserPasswordFSM;
    const sTransition& entry = table[mPasswordState][event];
    mPasswordState = entry.mNextState;
    RunAction(entry.mAction);
    if (mPasswordState == PASSWORD_IDLE) {
        // The change is over: nothing of the typed values stays behind.
        mEnteredPassword = 0;
        mExpectedPassword = 0;
    }
}

void cUserProfilesForm::RunAction(int action)
{
    switch (action) {
    case 0:
        ClosePasswordKeyboard();
        break;
    case 1: {
        mEnteredPassword = 0;
        cUIUserProfileManager* profiles = Profiles();
        mExpectedPassword = profiles != nullptr ? profiles->GetUserProfile(mSelectedProfile).GetPasswordValue() : 0;
        if (mExpectedPassword == BlankPasswordValue()) {
            ProcessEvent(EVENT_ACCEPTED);
            break;
        }
        OpenPasswordKeyboard(Tr("Enter Current Password"));
        break;
    }
    case 2:
        ClosePasswordKeyboard();
        mIncorrectPasswordPopup->Display(UI_LAYER_13);
        break;
    case 3:
        mExpectedPassword = 0;
        OpenPasswordKeyboard(Tr("Enter New Password"));
        break;
    case 4:
        mExpectedPassword = mEnteredPassword;
        OpenPasswordKeyboard(Tr("Confirm New Password"));
        break;
    case 5:
        ClosePasswordKeyboard();
        mPasswordsDoNotMatchPopup->Display(UI_LAYER_13);
        break;
    case 6:
        SetPassword(mEnteredPassword);
        ClosePasswordKeyboard();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown action: %d", action);
        break;
    }
}

void cUserProfilesForm::OpenPasswordKeyboard(const QString& title)
{
    if (mPasswordKeyboard == nullptr) {
        mPasswordKeyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC,
                                              cProjectUIUtility::kMaximumPasswordLength, this);
        mPasswordKeyboard->setObjectName(QStringLiteral("Password Keyboard"));
        mPasswordKeyboard->SetPasswordEchoMode(true);
        cQRVScreenScaling::ScaleWidget(mPasswordKeyboard);
        cQRVScreenScaling::ScaleWidgetUIChildren(mPasswordKeyboard);
        mPasswordKeyboard->hide();
        connect(mPasswordKeyboard, &cKeyboardForm::KeyboardResult, this, &cUserProfilesForm::KeyboardResult);
    }
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboard->SetTitleText(title);
    if (!mKeyboardOpen) {
        mPasswordKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 135, 734, 347), this, false);
        mKeyboardOpen = mPasswordKeyboard->IsOpen();
    }
}

void cUserProfilesForm::ClosePasswordKeyboard()
{
    if (!mKeyboardOpen || mPasswordKeyboard == nullptr)
        return;
    mKeyboardOpen = false;
    // Closing empties the edit, so no typed password waits in the hidden keyboard.
    CloseKeyboard(mPasswordKeyboard);
}

void cUserProfilesForm::EndPasswordChange()
{
    ClosePasswordKeyboard();
    if (mPasswordsDoNotMatchPopup != nullptr && mPasswordsDoNotMatchPopup->IsDisplaying())
        mPasswordsDoNotMatchPopup->Close();
    if (mIncorrectPasswordPopup != nullptr && mIncorrectPasswordPopup->IsDisplaying())
        mIncorrectPasswordPopup->Close();
    mPasswordState = PASSWORD_IDLE;
    mEnteredPassword = 0;
    mExpectedPassword = 0;
}

void cUserProfilesForm::SetPermissionsButtonPressed()
{
    cUIUserProfileManager* profiles = Profiles();
    if (profiles == nullptr || mSelectedProfile == kAdministrator || mSelectedProfile >= cUIUserProfileManager::kNumberOfUsers)
        return;
    const cUserProfile profile = profiles->GetUserProfile(mSelectedProfile);
    mHelpTag.clear();
    if (mPermissionsForm != nullptr) {
        mPermissionsForm->SetUserProfile(profile);
    } else {
        mPermissionsForm = new cSetPermissionsForm(profile, this);
        mPermissionsForm->SetParentForm(this);
        mPermissionsForm->SetModificationsEnabled(mAdmin);
        connect(mPermissionsForm, &cSetPermissionsForm::Applied, this, &cUserProfilesForm::PermissionsSet);
        connect(mPermissionsForm, &cSetPermissionsForm::Cancelled, this, &cUserProfilesForm::PermissionsFormCancelled);
    }
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        if (manager->ConnectedWidget() == mUi->mUserProfileSelect)
            manager->DisconnectThisWidget(mUi->mUserProfileSelect);
    const double scale = cScreenScaling::GetScalingFactor();
    const int width = mPermissionsForm->width();
    const int height = mPermissionsForm->height();
    const QRect location(int(scale * 1024 * 0.5 - width / 2), int(scale * 768 * 0.5 - height / 2), width, height);
    mPermissionsForm->SetLocation(location);
    if (!mPermissionsShown) {
        AddToGlobalLayer(mPermissionsForm, location, UI_LAYER_5, true);
        mPermissionsShown = true;
    }
}

void cUserProfilesForm::PermissionsSet()
{
    mPermissionsShown = false;
    cUserProfile profile;
    if (mPermissionsForm != nullptr && EditableSelectedProfile(profile) && mSelectedProfile != kAdministrator) {
        profile.CopyPermissions(mPermissionsForm->GetUserProfile());
        StoreSelectedProfile(profile);
    }
    mHelpTag = QStringLiteral("UserProfiles");
}

void cUserProfilesForm::PermissionsFormCancelled()
{
    mPermissionsShown = false;
    mHelpTag = QStringLiteral("UserProfiles");
}

void cUserProfilesForm::HidePermissionsForm()
{
    if (mPermissionsForm == nullptr || !mPermissionsShown)
        return;
    mPermissionsShown = false;
    RemoveFromGlobalLayer(mPermissionsForm);
    mHelpTag = QStringLiteral("UserProfiles");
}

void cUserProfilesForm::AboutToHideForm()
{
    HidePermissionsForm();
    cFormBase::AboutToHideForm();
}

void cUserProfilesForm::HideIfOffline()
{
    const bool connected = cEditorConnectionState::Instance()->GetState() == cEditorConnectionState::CONNECTED;
    if (!connected) {
        // Nothing of a change under way outlives the connection.
        HidePermissionsForm();
        EndPasswordChange();
        CloseKeyboard(mNameKeyboard);
        CloseKeyboard(mCommentKeyboard);
    }
    mUi->mSettingsPanel->setVisible(connected);
    mUi->mUserProfilePanel->setVisible(connected);
    mUi->mOfflinePanel->setVisible(!connected);
}

bool cUserProfilesForm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == mUi->mCommentEdit || watched == mUi->mCommentEdit->viewport()) &&
        event->type() == QEvent::MouseButtonRelease) {
        if (!mUi->mCommentEdit->isEnabled())
            return false;
        CommentButtonPressed();
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}

#include "moc_UserProfilesForm.cpp"
