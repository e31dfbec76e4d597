#include "TouchScreen/Forms/Scenes/SceneSafes/RolesPanel.h"

#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace {

// The area of the form the panel is centred in, in unscaled pixels.
constexpr int kCentringWidth = 790;
constexpr int kCentringHeight = 600;
constexpr UWORD kScenes = 500;

cUIRoleManager* Roles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetRoleManager() : nullptr;
}

// 0-based as stored, 1-based as shown; past the last scene stands for it.
int ShownScene(UWORD scene)
{
    return scene < kScenes ? scene + 1 : kScenes;
}

} // namespace

cRolesPanel::cRolesPanel(QWidget* parent, cFormBase* form)
    : QWidget(parent)
    , mForm(form)
{
    setObjectName(QStringLiteral("RolesPanel"));
    setFixedSize(kWidth, kHeight);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mRolesPanel"));
    mPanel->setGeometry(0, 0, kWidth, kHeight);
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->TitleText(), false);
    mPanel->SetTitle(tr("Roles"), UBYTE(int(32 * scale)), Qt::Horizontal, Qt::AlignCenter);

    for (int row = 0; row < kRoles; ++row) {
        auto* text = new cTextDisplay(mPanel);
        text->setObjectName(QStringLiteral("RoleRow%1").arg(row + 1));
        text->SetFontStyle(fonts->White10());
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setGeometry(20, 50 + row * 45, kWidth - 40, 40);
        mRows[size_t(row)] = text;
    }

    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName(QStringLiteral("mCloseButton"));
    SetSwitchStyleAndFonts(mCloseButton, QStringLiteral("MOMENTARY_RED"));
    mCloseButton->SetMomentary(true);
    mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    mCloseButton->setGeometry((kWidth - 100) / 2, kHeight - 45, 100, 30);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cRolesPanel::Close);

    const int width = int(kWidth * scale);
    const int height = int(kHeight * scale);
    mPopupRect = QRect(int((kCentringWidth * scale - width) * 0.5), int((kCentringHeight * scale - height) * 0.5),
                       width, height);

    if (cUIRoleManager* roles = Roles()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cRolesPanel::UpdateRoles);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cRolesPanel::UpdateRoles);
    }
    UpdateRoles();
    hide();
}

cRolesPanel::~cRolesPanel()
{
    if (mShown && !mForm.isNull())
        mForm->RemoveFromLocalLayer(this);
}

QString cRolesPanel::RowText(int role) const
{
    if (role < 1 || role > kRoles)
        return QString();
    return mRows[size_t(role - 1)]->GetText();
}

void cRolesPanel::UpdateRoles()
{
    const cUIRoleManager* roles = Roles();
    const UBYTE current = roles != nullptr ? roles->GetCurrentRoleID() : 0;
    for (int role = 1; role <= kRoles; ++role) {
        const cRoleProfile profile = roles != nullptr ? roles->GetRoleProfile(UBYTE(role)) : cRoleProfile();
        QString text = tr("Role %1: %2   Scenes %3 to %4")
                           .arg(role)
                           .arg(QString::fromLatin1(profile.GetRoleName()))
                           .arg(ShownScene(profile.GetStartScene()))
                           .arg(ShownScene(profile.GetEndScene()));
        if (role == current)
            text += tr("   (current)");
        mRows[size_t(role - 1)]->SetText(text);
    }
}

void cRolesPanel::Display()
{
    if (mForm.isNull() || mShown)
        return;
    mShown = true;
    UpdateRoles();
    mForm->AddToLocalLayer(this, mPopupRect, UI_LAYER_2, true);
    show();
}

void cRolesPanel::Close()
{
    if (mForm.isNull() || !mShown)
        return;
    mShown = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

void cRolesPanel::ExternalCloseRequest(QPoint Point)
{
    if (!mPopupRect.contains(Point))
        Close();
}

#include "moc_RolesPanel.cpp"
