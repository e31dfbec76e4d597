#include "TouchScreen/Forms/IO/IOForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include <QColor>
#include <QMetaObject>

namespace {

const QString kHelpName = QStringLiteral("IO");
const QString kHelpOutputs = QStringLiteral("IO-Outputs");
const QString kFullScreenSuffix = QStringLiteral("-FullScreen");
const QString kOptionsHelp = QStringLiteral("IOPatchOptions");
const QString kOptionsFullScreenHelp = QStringLiteral("IOPatchOptions-FullScreen");

// Permission 50 is one past the last: no user holds it.
constexpr eUserPermissions kNoPermission = eUserPermissions(USER_PERMISSION_COUNT);

QSize ScaledSize(bool fullScreen)
{
    return fullScreen ? QSize(cQRVScreenScaling::Scaled(1024), cQRVScreenScaling::Scaled(768))
                      : QSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(600));
}

} // namespace

cIOForm::cIOForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    // The form's help name, then the tag of the shown tab below it.
    mHelpTag = kHelpName;
    mHelpSubTag = kHelpOutputs;
    setObjectName(QStringLiteral("IOForm"));
    CreateUserInterface();
    CreateSetupMenu();
}

cIOForm::~cIOForm()
{
    if (mNameAndColourPopup != nullptr)
        mNameAndColourPopup->Close();
}

void cIOForm::CreateUserInterface()
{
    mFullScreen = false;
    setFixedSize(ScaledSize(false));
    mNameAndColourPopup = new cNameAndColourPopup(this, true);
    mNameAndColourPopup->setObjectName(QStringLiteral("IONameandColourPopup"));
    mNameAndColourPopup->SetFormBase(this);
    mNameAndColourPopup->hide();
    mPatchingMatrixWidget = new cPatchingMatrixWidget(*this, this);
    connect(mPatchingMatrixWidget, &cPatchingMatrixWidget::showNameAndColourPopup, this,
            &cIOForm::showNameAndColourPopup);
    connect(mPatchingMatrixWidget, &cPatchingMatrixWidget::InputOutputTabChanged, this, &cIOForm::UpdateHelpForTab);
}

void cIOForm::CreateSetupMenu()
{
    const QString title = tr("IO Patching Options");
    const QColor strip = QColor(0, 0, 255, 190).darker(200);
    mSetupMenu = new cFormContextMenu(QSize(cQRVScreenScaling::Scaled(400), cQRVScreenScaling::Scaled(350)), this,
                                      title, Qt::Vertical, strip, false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(title);
    mSetupMenu->mHelpTag = kOptionsHelp;

    QWidget* content = mSetupMenu->mMenuPanel != nullptr ? static_cast<QWidget*>(mSetupMenu->mMenuPanel) : this;
    mOptionsForm = new cIOOptionsForm(*this, content);
    AddChildForm(mOptionsForm);
    mOptionsForm->setGeometry(0, 0, cQRVScreenScaling::Scaled(400), cQRVScreenScaling::Scaled(350));
    mOptionsForm->show();

    connect(mOptionsForm, &cIOOptionsForm::WarnReassignChanged, mPatchingMatrixWidget,
            &cPatchingMatrixWidget::setWarnReassign);
    connect(mOptionsForm, &cIOOptionsForm::AssignModeChanged, mPatchingMatrixWidget,
            &cPatchingMatrixWidget::setAssignMode);
    connect(mOptionsForm, &cIOOptionsForm::RadioModeChanged, mPatchingMatrixWidget,
            &cPatchingMatrixWidget::setRadioMode);
    connect(mOptionsForm, &cIOOptionsForm::FullScreenChanged, this, &cIOForm::ShowFullScreen);

    mPatchingMatrixWidget->setWarnReassign(mOptionsForm->GetWarnReassign());
    mPatchingMatrixWidget->setAssignMode(mOptionsForm->GetAssignMode());
    mPatchingMatrixWidget->setRadioMode(mOptionsForm->GetRadioMode());
    QMetaObject::invokeMethod(this, "ShowFullScreen", Qt::QueuedConnection,
                              Q_ARG(bool, mOptionsForm->GetFullScreen()));
}

void cIOForm::ApplySizes()
{
    hide();
    mPatchingMatrixWidget->setFullScreen(mFullScreen);
    const QSize size = ScaledSize(mFullScreen);
    mPatchingMatrixWidget->setFixedSize(size);
    setFixedSize(size);
    if (cFormHolder* holder = GetFormHolder())
        holder->setFixedSize(size);
    if (mSetupMenu != nullptr)
        mSetupMenu->ParentWidgetResized();
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog()) {
        if (mShown)
            dialog->ShowFullscreen(TFT_STATE_OUTPUTS, mFullScreen);
        else
            dialog->SetFullscreen(TFT_STATE_OUTPUTS, mFullScreen);
    }
    show();
}

void cIOForm::ShowFullScreen(bool Fullscreen)
{
    if (Fullscreen == mFullScreen)
        return;
    mFullScreen = Fullscreen;
    cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog();
    if (mShown && dialog != nullptr) {
        if (mFullScreen) {
            dialog->PushOverrideHelpTag(mHelpSubTag + kFullScreenSuffix);
            mSetupMenu->mHelpTag = kOptionsFullScreenHelp;
        } else {
            dialog->PopOverrideHelpTag();
            mSetupMenu->mHelpTag = kOptionsHelp;
        }
    }
    ApplySizes();
}

void cIOForm::InitFullScreen()
{
    ++mInitFullScreenCount;
    ApplySizes();
}

void cIOForm::AboutToShowForm()
{
    mShown = true;
    if (mFullScreen)
        if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
            dialog->PushOverrideHelpTag(mHelpSubTag + kFullScreenSuffix);
    cFormBase::AboutToShowForm();
}

void cIOForm::AboutToHideForm()
{
    mShown = false;
    if (mNameAndColourPopup != nullptr)
        mNameAndColourPopup->Close();
    cFormBase::AboutToHideForm();
    if (mFullScreen)
        if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
            dialog->PopOverrideHelpTag();
}

QRect cIOForm::GetContextMenuSetupGeometry()
{
    const double factor = cScreenScaling::GetScalingFactor();
    const QPoint topLeft(0, int(40 * factor));
    if (mFullScreen)
        return QRect(topLeft, QPoint(cQRVScreenScaling::Scaled(1024) - 1, cQRVScreenScaling::Scaled(768) - 1));
    return QRect(topLeft, QSize(int(790 * factor), int(600 * factor)));
}

void cIOForm::SetScreenState(eScreenState state)
{
    mLastScreenState = int(state);
    switch (int(state)) {
    case 7:
        Q_EMIT mPatchingMatrixWidget->usbOutputStateRequested();
        break;
    case 8:
        Q_EMIT mPatchingMatrixWidget->usbInputStateRequested();
        break;
    case 15:
        Q_EMIT mPatchingMatrixWidget->virtualSoundCheckStateRequested();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "SetScreenState(%d) called on cIOForm. Inappropriate state for this form.",
                      int(state));
        break;
    }
}

void cIOForm::UpdateHelpForTab(cPatchingMatrixWidget::eTabType TabType)
{
    cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog();
    if (dialog != nullptr)
        dialog->HideHelp();
    static const char* const kTags[] = {"IO-Outputs", "IO-Inputs", "IO-TieLines", "IO-VirtualSoundcheck"};
    const int tab = int(TabType);
    if (tab >= 0 && tab < 4)
        mHelpSubTag = QLatin1String(kTags[tab]);
    if (mFullScreen && dialog != nullptr) {
        dialog->PopOverrideHelpTag();
        dialog->PushOverrideHelpTag(mHelpSubTag + kFullScreenSuffix);
    }
}

eUserPermissions cIOForm::NameAndColourPermissionForChannel(cChannel* channel)
{
    if (channel == nullptr)
        return kNoPermission;
    switch (channel->GetChannelType()) {
    case cChannel::CT_INPUT:
        return eUserPermissions(9);
    case cChannel::CT_MIX:
        return eUserPermissions(16);
    case cChannel::CT_DCA:
        return eUserPermissions(23);
    default:
        break;
    }
    if (channel->IsFXSend())
        return eUserPermissions(25);
    switch (channel->GetChannelType()) {
    case cChannel::CT_FX_RETURN:
        return eUserPermissions(25);
    case cChannel::CT_MIDI_STRIP:
        return eUserPermissions(37);
    case cChannel::CT_PAFL:
        return eUserPermissions(0);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "No name and colour permission for this channel type (%s)",
                  qPrintable(channel->GetChannelTypeName()));
    return kNoPermission;
}

void cIOForm::showNameAndColourPopup(cChannel* Channel)
{
    if (Channel == nullptr)
        return;
    cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    const eUserPermissions permission = NameAndColourPermissionForChannel(Channel);
    if (profiles == nullptr || !profiles->GetCurrentUserPermission(permission))
        return;
    if (!mFollowingPermissions) {
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cIOForm::UserPermissionChanged);
        mFollowingPermissions = true;
    }
    if (Channel->IsStereo() && !Channel->IsLeftHand() && Channel->GetPairedChannel() != nullptr)
        Channel = Channel->GetPairedChannel();
    mNameAndColourPopup->ChangeChannel(Channel);
    mNameAndColourPopup->Display();
}

void cIOForm::UserPermissionChanged(bool Permitted, eUserPermissions Permission)
{
    if (Permitted || mNameAndColourPopup == nullptr || mNameAndColourPopup->GetChannel() == nullptr)
        return;
    if (Permission == NameAndColourPermissionForChannel(mNameAndColourPopup->GetChannel()))
        mNameAndColourPopup->Close();
}

#include "moc_IOForm.cpp"
