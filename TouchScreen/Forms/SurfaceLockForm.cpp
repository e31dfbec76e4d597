#include "TouchScreen/Forms/SurfaceLockForm.h"

#include "QRVCommon/Encryption.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include <QPixmap>

namespace {

const char* const kLockPicture = "://Backgrounds/Lock screen.png";
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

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

void SetSurfaceLock(bool locked)
{
    if (cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        discovery->SetSurfaceLock(locked);
}

// The form's connections in the string form SIGNAL() and SLOT() give them: the login one is made
// and broken again by name, once per pending login.
const char* const kUnlockReleasedSignal = "2Released()";
const char* const kUnlockSurfaceSlot = "1UnlockSurfaceButtonPressed()";
const char* const kUserLoginSignal = "2UserLogin(UWORD)";
const char* const kUserLoginSlot = "1UserLogin()";

} // namespace

cSurfaceLockForm::cSurfaceLockForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("SurfaceLockForm"));
    mHelpTag = QStringLiteral("SurfaceLockForm");
    CreateUI();
    connect(mUnlockButton, kUnlockReleasedSignal, this, kUnlockSurfaceSlot);
}

cSurfaceLockForm::~cSurfaceLockForm()
{
    if (mBackgroundShown)
        RemoveFromGlobalLayer(mBackgroundImage);
    if (mLoginShown)
        RemoveFromGlobalLayer(mLoginForm);
    delete mBackgroundImage;
    delete mLoginForm;
}

void cSurfaceLockForm::CreateUI()
{
    setObjectName(QStringLiteral("cSurfaceLockForm"));
    resize(kScreenWidth, kScreenHeight);
    setWindowTitle(QString());

    mBackgroundImage = new cImageWidget(nullptr);
    mBackgroundImage->setObjectName(QStringLiteral("mBackgroundImage"));
    mBackgroundImage->setGeometry(0, 0, kScreenWidth, kScreenHeight);
    mBackgroundImage->SetPixmap(QPixmap(QString::fromLatin1(kLockPicture)), cImageWidget::SCALE_MODE_FIXED);

    mUnlockButton = new cSwitchWidget(mBackgroundImage);
    mUnlockButton->setObjectName(QStringLiteral("mUnlockButton"));
    mUnlockButton->setGeometry(422, 490, 180, 30);
    mUnlockButton->setMinimumSize(180, 30);
    mUnlockButton->setMaximumSize(180, 30);
    SetSwitchStyleAndFonts(mUnlockButton, QStringLiteral("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON"));
    mUnlockButton->SetLabelText(tr("Unlock Surface"));
    // Processing and external screens show the picture alone.
    const eTouchScreenType type = GetTouchScreenType();
    mUnlockButton->setVisible(type == TOUCH_SCREEN_SETTINGS || type == TOUCH_SCREEN_UNIFIED);
}

void cSurfaceLockForm::ExternalCloseRequest(QPoint position)
{
    // Nothing closes the lock form from outside.
    Q_UNUSED(position);
}

void cSurfaceLockForm::UnlockSurfaceButtonPressed()
{
    cUIUserProfileManager* profiles = Profiles();
    if (profiles == nullptr)
        return;
    if (profiles->GetCurrentUserProfile().GetPasswordValue() == BlankPasswordValue()) {
        SetSurfaceLock(false);
        return;
    }
    mLoginPending = true;
    if (mLoginForm == nullptr) {
        mLoginForm = new cLoginForm(true, true, QStringLiteral("SurfaceLockLogin"), *this, this);
        mLoginForm->setObjectName(QStringLiteral("SurfaceLockLogin"));
        const double scale = cScreenScaling::GetScalingFactor();
        const int width = int(kLoginWidth * scale);
        const int height = int(kLoginHeight * scale);
        mLoginForm->setFixedSize(width, height);
        mLoginForm->move(int((kScreenWidth * scale - width) / 2), int((kScreenHeight * scale - height) / 2));
        mLoginForm->SetFormHolder(GetFormHolder());
        mLoginForm->hide();
    }
    // Once per pending login: a second press while the form is open adds no second connection.
    connect(profiles, kUserLoginSignal, this, kUserLoginSlot, Qt::UniqueConnection);
    // The login form lays itself on this form's own layer 2, blocking, and leaves it again as it
    // logs a user in.
    mLoginForm->Open();
    mLoginForm->AboutToShowForm();
    if (IsShowing())
        ShowLogin();
}

void cSurfaceLockForm::UserLogin()
{
    mLoginShown = false;
    mLoginPending = false;
    if (cUIUserProfileManager* profiles = Profiles())
        disconnect(profiles, kUserLoginSignal, this, kUserLoginSlot);
    if (mLoginForm != nullptr) {
        mLoginForm->AboutToHideForm();
        RemoveFromGlobalLayer(mLoginForm);
    }
    SetSurfaceLock(false);
}

void cSurfaceLockForm::ShowLogin()
{
    // Over the lock picture, which lies on the same layer.
    mLoginShown = true;
    AddToGlobalLayer(mLoginForm, mLoginForm->geometry(), UI_LAYER_11, false);
}

void cSurfaceLockForm::HideLogin()
{
    mLoginShown = false;
    RemoveFromGlobalLayer(mLoginForm);
}

void cSurfaceLockForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (!mBackgroundShown) {
        AddToGlobalLayer(mBackgroundImage, mBackgroundImage->geometry(), UI_LAYER_11, false);
        mBackgroundShown = true;
    }
    if (mLoginPending && !mLoginShown && mLoginForm != nullptr)
        ShowLogin();
}

void cSurfaceLockForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mBackgroundShown) {
        RemoveFromGlobalLayer(mBackgroundImage);
        mBackgroundShown = false;
    }
    if (mLoginShown)
        HideLogin();
}

#include "moc_SurfaceLockForm.cpp"
