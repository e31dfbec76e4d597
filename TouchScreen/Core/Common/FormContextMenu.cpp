#include "TouchScreen/Core/Common/FormContextMenu.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QtMath>

namespace {

const char kCompactPanelStyle[] = "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
const char kTwoLinePanelStyle[] = "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
// All four corners of the strip.
constexpr int kAllCorners = 0xF;

} // namespace

cFormContextMenu::cFormContextMenu(const QSize& panelSize, cFormBase* form, const QString& title,
                                   Qt::Orientation orientation, QColor stripColour, bool fullScreen)
    : cFormContextMenuBase(true, false, false, form)
    , cControlData(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData())
    , mMenuPanel(new cStyledPanel(this))
    , mForm(form)
    , mOrientation(orientation)
    , mTitle(title)
    , mFullScreen(fullScreen)
{
    QString name = title + QStringLiteral("Setup");
    name.remove(QLatin1Char(' '));
    cSquishableWidget::setObjectName(name);

    BuildSetupStrip(stripColour);
    mMenuPanel->resize(panelSize);
    mMenuPanel->SetStyle(QString::fromLatin1(kCompactPanelStyle));
    mMenuPanel->setAttribute(Qt::WA_AcceptTouchEvents);
    mMenuPanel->installEventFilter(this);
    if (mForm != nullptr) {
        SetGeometryFromParentForm();
        mForm->installEventFilter(this);
        connect(this, &QObject::destroyed, mForm, &cFormBase::FormContextMenuDeleted);
    }
    hide();

    if (cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cFormContextMenu::PermissionChanged);
    connect(mSetupStrip, &cColouredWidget::Pressed, this, &cFormContextMenu::SetupRequested);
    ConnectSetupSwitch(true);
}

cFormContextMenu::~cFormContextMenu()
{
    // A menu that goes while open gives the screen's setup access back, or no other menu of the
    // screen could open again.
    if (mOpen) {
        if (cUISetupSwitchManager* setup = GetSetupSwitchManager())
            setup->CancelSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP);
        if (cUserInterfaceDialogBase* dialog = ScreenHasHelp() ? cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()) : nullptr)
            dialog->PopOverrideHelpTag();
    }
}

void cFormContextMenu::BuildSetupStrip(QColor colour)
{
    mSetupStrip = new cColouredWidget(mForm, colour);
    mSetupStrip->setObjectName(objectName() + QStringLiteral("Strip"));
    mSetupStrip->SetRoundedCornerFlags(kAllCorners);
    mSetupStrip->SetCornerRadius(0, 0);
    mSetupStrip->SetMouseReportingEnabled(true);
    mSetupStrip->hide();

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    QBoxLayout* layout = new QBoxLayout(
        mOrientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, mSetupStrip);
    layout->setContentsMargins(0, 0, 0, 0);

    mTitleLabel = new cTextDisplay(mTitle, fonts->TitleText(), mSetupStrip);
    // Not scaled: the title's own width in its font sets the label.
    mTitleLabel->setFixedSize(QFontMetrics(fonts->TitleText().mFont->mFont).horizontalAdvance(mTitle) + 10, 30);

    mPermissionMessage = new cTextDisplay(QString::fromLatin1(kPermissionMessage), fonts->White10(), mSetupStrip);
    mPermissionMessage->setFixedSize(250, 40);
    mPermissionMessage->hide();

    const double s = cScreenScaling::GetScalingFactor();
    mOptionsIcon = new cImageWidget(mSetupStrip);
    mOptionsIcon->setFixedSize(qRound(60 * s), qRound(40 * s));
    mOptionsIcon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::SCALE_MODE_STRETCH);

    layout->addStretch(1);
    layout->addWidget(mTitleLabel, 0, Qt::AlignCenter);
    layout->addWidget(mOptionsIcon, 0, Qt::AlignCenter);
    layout->addWidget(mPermissionMessage, 0, Qt::AlignCenter);
    layout->addStretch(1);
}

void cFormContextMenu::SetGeometryFromParentForm()
{
    if (mForm == nullptr)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    if (mFullScreen)
        setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    else
        setGeometry(mForm->GetContextMenuGeometry());
    mSetupStrip->setGeometry(mForm->GetContextMenuSetupGeometry());
    const QSize panel = mMenuPanel->size();
    if (mFullScreen)
        mMenuPanel->move(int((1024 * s - panel.width()) * 0.5), int((768 * s - panel.height()) * 0.5));
    else
        mMenuPanel->move((width() - panel.width()) / 2, (height() - panel.height()) / 2);
}

void cFormContextMenu::SetMenuPanelTitle(QString title)
{
    const double s = cScreenScaling::GetScalingFactor();
    const bool twoLines = title.contains(QLatin1Char('\n'));
    mMenuPanel->SetStyle(QString::fromLatin1(twoLines ? kTwoLinePanelStyle : kCompactPanelStyle));
    const UBYTE height = static_cast<UBYTE>(int((twoLines ? 50 : 32) * s));
    mMenuPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
    mMenuPanel->SetTitle(title, height, Qt::Horizontal, Qt::AlignHCenter);
}

bool cFormContextMenu::HasPermission() const
{
    // Without the profiles nobody can show the permission: the lock holds.
    const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles != nullptr && profiles->GetCurrentUserPermission(mPermission);
}

void cFormContextMenu::SetPermission(eUserPermissions permission)
{
    mPermissionSet = true;
    mPermission = permission;
    const bool granted = HasPermission();
    mPermissionMessage->setVisible(!granted);
    if (!granted && mOpen)
        ForceClose();
}

void cFormContextMenu::PermissionChanged(bool Active, eUserPermissions Permision)
{
    if (!mPermissionSet || Permision != mPermission)
        return;
    mPermissionMessage->setVisible(!Active);
    if (!Active && mOpen)
        ForceClose();
}

bool cFormContextMenu::RequestOpen()
{
    if (mPermissionSet && !HasPermission())
        return false;
    return Open();
}

void cFormContextMenu::SetupRequested()
{
    RequestOpen();
}

bool cFormContextMenu::ScreenHasHelp() const
{
    const eTouchScreenType type = GetTouchScreenType();
    return type == TOUCH_SCREEN_SETTINGS || type == TOUCH_SCREEN_UNIFIED;
}

bool cFormContextMenu::Open()
{
    // A screen without a setup switch has nobody to share setup access with.
    cUISetupSwitchManager* setup = GetSetupSwitchManager();
    if (setup != nullptr && !setup->RequestSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP))
        return false;
    AddToLayer();
    mOpen = true;
    if (ScreenHasHelp()) {
        if (cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
            dialog->PushOverrideHelpTag(mHelpTag);
    }
    Q_EMIT Opened();
    // The manager asks whoever holds setup access to give it up.
    if (setup != nullptr)
        connect(setup, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose,
                Qt::UniqueConnection);
    return true;
}

void cFormContextMenu::ForceClose()
{
    cUISetupSwitchManager* setup = GetSetupSwitchManager();
    if (setup != nullptr)
        disconnect(setup, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose);
    RemoveFromLayer();
    if (setup != nullptr)
        setup->CancelSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP);
    mOpen = false;
    if (ScreenHasHelp()) {
        if (cUserInterfaceDialogBase* dialog = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
            dialog->PopOverrideHelpTag();
    }
    Q_EMIT Closed();
}

void cFormContextMenu::AddToLayer()
{
    if (mForm == nullptr)
        return;
    if (mFullScreen) {
        mForm->AddToGlobalLayer(this, geometry(), UI_LAYER_5, true);
    } else {
        mHolderOffset = mForm->GetFormHolderOffset();
        mForm->AddToLocalLayer(this, geometry().translated(mHolderOffset), UI_LAYER_5, true);
    }
    show();
}

void cFormContextMenu::RemoveFromLayer()
{
    if (mForm == nullptr)
        return;
    if (mFullScreen) {
        mForm->RemoveFromGlobalLayer(this);
        return;
    }
    mForm->RemoveFromLocalLayer(this);
    move(pos() - mHolderOffset);
    mHolderOffset = QPoint();
}

void cFormContextMenu::ExternalCloseRequest()
{
    if (mCloseInterface != nullptr && !mCloseInterface->CheckClose())
        return;
    ForceClose();
    if (mForm != nullptr) {
        if (cExternalControllerManagerBase* manager = mForm->GetExternalControllerManager())
            manager->DisconnectCurrentWidget();
    }
}

void cFormContextMenu::ExternalCloseRequest(QPoint)
{
    ExternalCloseRequest();
}

void cFormContextMenu::SetupSwitchState(bool Active)
{
    ColouredWidgetVisibility(Active);
}

void cFormContextMenu::ColouredWidgetVisibility(bool visible)
{
    if (!isEnabled())
        return;
    mSetupStrip->setVisible(visible);
}

void cFormContextMenu::ConnectSetupSwitch(bool connectSwitch)
{
    cUISetupSwitchManager* setup = GetSetupSwitchManager();
    if (setup == nullptr)
        return;
    if (connectSwitch)
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState,
                Qt::UniqueConnection);
    else
        disconnect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState);
}

void cFormContextMenu::RaiseColoredLayer()
{
    mSetupStrip->raise();
}

void cFormContextMenu::ParentWidgetResized()
{
    if (!mOpen)
        return;
    ForceClose();
    Open();
}

bool cFormContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mMenuPanel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // A press inside the panel never reaches the overlay beneath and never closes it.
            event->accept();
            return true;
        default:
            break;
        }
    } else if (watched == mForm && event->type() == QEvent::Resize) {
        SetGeometryFromParentForm();
    }
    return cFormContextMenuBase::eventFilter(watched, event);
}

void cFormContextMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && mForm != nullptr && mForm->isVisible())
        mForm->SetContextMenuEnabled(isEnabled());
    cFormContextMenuBase::changeEvent(event);
}

void cFormContextMenu::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!mMenuPanel->geometry().contains(event->pos()))
        ExternalCloseRequest(event->pos());
}

#include "moc_FormContextMenu.cpp"
