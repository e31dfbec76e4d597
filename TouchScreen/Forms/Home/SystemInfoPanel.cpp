#include "TouchScreen/Forms/Home/SystemInfoPanel.h"

#include "QRVCommon/Encryption.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// Made on first use: the buttons it copies are statics of another library.
const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[4] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER, BUTTON_END_MARKER};
    return buttons;
}
// Where the password keyboard lies on the screen, in design pixels.
const QRect kKeyboardGeometry(145, 210, 734, 347);

// The value a blank password (sixteen blanks) gives: the mark of a user without a password.
ULONG BlankPasswordValue()
{
    static const ULONG value = cEncryption::EncryptPassword("                ");
    return value;
}

cUIUserProfileManager* Profiles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}

cNotificationWidgetState* Indicator()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNotificationWidgetState() : nullptr;
}

// The menu a notification's screen state belongs to, selected before the state is routed; none
// for the states the current menu takes itself.
bool MenuOfScreenState(eScreenState state, eTFTSwitchStates& menu)
{
    const int value = int(state);
    if (value >= 0 && value <= 5)
        menu = TFT_STATE_UTILITY_SETUP;
    else if (value == 7 || value == 8)
        menu = TFT_STATE_OUTPUTS;
    else if (value == 12)
        menu = TFT_STATE_KORVO_SETUP;
    else if (value == 13)
        menu = TFT_STATE_SURFACE_SETUP;
    else
        return false;
    return true;
}

} // namespace

cSystemInfoPanel::cSystemInfoPanel(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("SystemInfoPanel"));
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kWidth, kHeight));
    mQuickSystemInfo = new cQuickSystemInfo(this);
    CreateUI();
}

cSystemInfoPanel::~cSystemInfoPanel()
{
    ClosePasswordKeyboard();
}

cPopupMessage* cSystemInfoPanel::MakePopup(const QString& title, const QString& text, eMessageIcon icon,
                                           const sButtonDetail* buttons)
{
    // On the global layer (centred on the screen), blocking; the answers come to this form.
    return new cPopupMessage(this, title, text, buttons, icon, false, true);
}

void cSystemInfoPanel::CreateUI()
{
    connect(mQuickSystemInfo, &cQuickSystemInfo::powerDownButtonPressed, this,
            &cSystemInfoPanel::PowerDownButtonPressed);
    connect(mQuickSystemInfo, &cQuickSystemInfo::lockSurfaceButtonPressed, this,
            &cSystemInfoPanel::LockSurfaceButtonPressed);
    connect(mQuickSystemInfo, &cQuickSystemInfo::usersButtonPressed, this, &cSystemInfoPanel::UsersButtonPressed);
    connect(mQuickSystemInfo, &cQuickSystemInfo::NotificationClicked, this, &cSystemInfoPanel::NotificationClicked);

    // The power-down question is the desk's shared one, worded alike on every screen.
    mPowerDownPopup = MakePopup(QCoreApplication::translate("cUICommonTr", "Power Down?"),
                                QCoreApplication::translate("Common Popup Messages", "Shut down the desk.\nContinue?"),
                                POPUP_ICON_POWER, POPUP_BUTTONS_YES_NO);
    mScenePreviewPopup = MakePopup(tr("Scene Preview"), tr("Please exit Scene Preview Mode\nbefore shutting down."),
                                   POPUP_ICON_INFORMATION, POPUP_BUTTONS_OK);
    mLockSurfacePopup =
        MakePopup(tr("Lock Surface?"), tr("Lock surface.\nContinue?"), POPUP_ICON_QUESTION, POPUP_BUTTONS_YES_NO);
    mIncorrectPasswordPopup =
        MakePopup(tr("Incorrect Password"), tr("Try Again?"), POPUP_ICON_WARNING, POPUP_BUTTONS_YES_NO);

    // On the panel's own layers, following a surface rotary, showing the login it makes.
    mLoginForm = new cLoginForm(false, true, QStringLiteral("SysInfoLogin"), *this, this);
    mLoginForm->setObjectName(QStringLiteral("SysInfoLogin"));
    AddChildForm(mLoginForm);
    const double scale = cScreenScaling::GetScalingFactor();
    const int width = qRound(kLoginWidth * scale);
    const int height = qRound(kLoginHeight * scale);
    mLoginForm->setFixedSize(width, height);
    mLoginForm->move(int((kWidth * scale - width) / 2), int((kHeight * scale - height) / 2));
    mLoginForm->hide();
}

void cSystemInfoPanel::NotificationReported(eEventLogSources source, QString text, eScreenState screenState)
{
    if (cNotificationWidgetState* indicator = Indicator())
        indicator->NotificationReported();
    mQuickSystemInfo->NotificationReported(source, text, screenState);
}

void cSystemInfoPanel::ErrorReported(eEventLogSources source)
{
    if (cNotificationWidgetState* indicator = Indicator())
        indicator->ErrorReported();
    mQuickSystemInfo->ErrorReported(source);
}

void cSystemInfoPanel::ClearErrorNotifications()
{
    mQuickSystemInfo->ClearErrorNotifications();
}

void cSystemInfoPanel::ShowProblemDeviceStatusPanel()
{
    mQuickSystemInfo->ShowProblemDeviceStatusPanel();
}

void cSystemInfoPanel::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    cNotificationWidgetState* indicator = Indicator();
    if (indicator != nullptr && (indicator->IsNotificationReported() || indicator->IsErrorReported())) {
        ShowProblemDeviceStatusPanel();
        indicator->NotificationsChecked();
    }
}

void cSystemInfoPanel::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    CloseLoginForm();
}

void cSystemInfoPanel::UsersButtonPressed()
{
    // The login form lays itself on this form's layer 2, blocking, at its geometry, and takes
    // itself off again on its own Cancel or after a login; laid here by hand it could not.
    mLoginForm->Open();
    mLoginForm->AboutToShowForm();
}

bool cSystemInfoPanel::IsLoginFormOpen() const
{
    return mLoginForm->IsOpened();
}

void cSystemInfoPanel::CloseLoginForm()
{
    if (!mLoginForm->IsOpened())
        return;
    mLoginForm->AboutToHideForm();
    mLoginForm->Close();
}

void cSystemInfoPanel::NotificationClicked(eScreenState state)
{
    // Only the screen states the window has are followed.
    if (int(state) < 0 || int(state) > SCREEN_STATE_LAST)
        return;
    cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog();
    if (dialog == nullptr)
        return;
    eTFTSwitchStates menu = TFT_STATE_HOME;
    if (MenuOfScreenState(state, menu))
        dialog->SetTFTState(menu);
    dialog->SetScreenState(state);
}

void cSystemInfoPanel::PowerDownButtonPressed()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient* scenes = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
    if (scenes != nullptr && scenes->GetPreviewMode())
        mScenePreviewPopup->Display(UI_LAYER_13);
    else
        mPowerDownPopup->Display(UI_LAYER_13);
}

void cSystemInfoPanel::LockSurfaceButtonPressed()
{
    mLockSurfacePopup->Display(UI_LAYER_13);
}

void cSystemInfoPanel::LockSurface()
{
    if (cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        discovery->SetSurfaceLock(true);
}

void cSystemInfoPanel::DisplayWrongPasswordPopup()
{
    if (mIncorrectPasswordPopup != nullptr)
        mIncorrectPasswordPopup->Display(UI_LAYER_13);
}

void cSystemInfoPanel::DisplaySurfaceLockPasswordKeyboard()
{
    if (mPasswordKeyboard == nullptr) {
        mPasswordKeyboard =
            new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kPasswordLength, this);
        mPasswordKeyboard->setObjectName(QStringLiteral("SurfaceLockPasswordKeyboard"));
        mPasswordKeyboard->SetPasswordEchoMode(true);
        connect(mPasswordKeyboard, &cKeyboardForm::KeyboardResult, this, &cSystemInfoPanel::KeyboardResult);
    }
    cUIUserProfileManager* profiles = Profiles();
    const QString user = profiles != nullptr ? QString::fromUtf8(profiles->GetCurrentUserProfile().GetName()) : QString();
    //: %1:User name
    mPasswordKeyboard->SetTitleText(tr("Enter Password for %1", "%1:User name").arg(user));
    mPasswordKeyboard->SetText(QString());
    // The keyboard lays itself over the panel on the global layer (its layer 12, blocking).
    mPasswordKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(kKeyboardGeometry), this, true);
}

bool cSystemInfoPanel::IsPasswordKeyboardOpen() const
{
    return mPasswordKeyboard != nullptr && mPasswordKeyboard->IsOpen();
}

void cSystemInfoPanel::ClosePasswordKeyboard()
{
    if (mPasswordKeyboard == nullptr || !mPasswordKeyboard->IsOpen())
        return;
    // The keyboard forgets the typed password as it closes.
    mPasswordKeyboard->Close();
}

void cSystemInfoPanel::KeyboardResult(cKeyboardForm* source, eMessageResult result)
{
    if (source == nullptr || source != mPasswordKeyboard)
        return;
    if (result == POPUP_RESULT_POSITIVE) {
        cUIUserProfileManager* profiles = Profiles();
        const ULONG typed = cProjectUIUtility::EncryptPassword(mPasswordKeyboard->GetText());
        if (profiles != nullptr && typed == profiles->GetCurrentUserProfile().GetPasswordValue())
            LockSurface();
        else
            DisplayWrongPasswordPopup();
    }
    ClosePasswordKeyboard();
}

void cSystemInfoPanel::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    const bool positive = result == POPUP_RESULT_POSITIVE;
    if (source == mPowerDownPopup) {
        if (!positive)
            return;
        if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
            dialog->ShutDown();
    } else if (source == mLockSurfacePopup) {
        if (!positive)
            return;
        cUIUserProfileManager* profiles = Profiles();
        if (profiles == nullptr)
            return;
        if (profiles->GetCurrentUserProfile().GetPasswordValue() == BlankPasswordValue())
            LockSurface();
        else
            DisplaySurfaceLockPasswordKeyboard();
    } else if (source == mIncorrectPasswordPopup) {
        if (positive)
            DisplaySurfaceLockPasswordKeyboard();
    }
}

#include "moc_SystemInfoPanel.cpp"
