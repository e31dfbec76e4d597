#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include <string>

namespace {

constexpr eTFTSwitchStates kSurfaceSetupState = eTFTSwitchStates(7);
constexpr eScreenState kSoftKeysState = eScreenState(14);
constexpr UBYTE kMakeLink = 0;
constexpr UBYTE kRemoveLink = 1;

UBYTE SurfacePAFLNumber()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface != nullptr ? surface->GetPAFLNumber() : 0;
}

} // namespace

cMuteGroupsForm::cMuteGroupsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setWindowTitle(QStringLiteral("Form"));
    resize(770, 502);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 770, 502);
    mTitleLabel = new cTextDisplay(mMainPanel);
    mTitleLabel->setObjectName(QStringLiteral("mTitleLabel"));
    mTitleLabel->setGeometry(19, 20, 301, 30);
    mMuteSwitch = new cSwitchWidget(mMainPanel);
    mMuteSwitch->setObjectName(QStringLiteral("mMuteSwitch"));
    mMuteSwitch->setGeometry(439, 20, 55, 30);
    mPAFLSwitch = new cSwitchWidget(mMainPanel);
    mPAFLSwitch->setObjectName(QStringLiteral("mPAFLSwitch"));
    mPAFLSwitch->setGeometry(505, 20, 55, 30);
    mJumpToSoftKeyButton = new cSwitchWidget(mMainPanel);
    mJumpToSoftKeyButton->setObjectName(QStringLiteral("mJumpToSoftKeyButton"));
    mJumpToSoftKeyButton->setGeometry(610, 20, 140, 30);

    mQuickWidget = new cMuteGroupsQuickWidget(*this, mMainPanel);
    mQuickWidget->setObjectName(QStringLiteral("mMuteGroupsQuickWidget"));
    mQuickWidget->setGeometry(3, 70, 764, 429);
    cQRVScreenScaling::ScaleWidget(this);
    setObjectName(QStringLiteral("Mute Groups Form"));
    mHelpTag = QStringLiteral("MuteGroups");
    mPAFLNumber = SurfacePAFLNumber();
    CreateUI();
    CreateSurfacePAFLDriver();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

cMuteGroupsForm::~cMuteGroupsForm()
{
    cMessagesPollLocker lock;
    delete mSurfacePAFLDriver;
    mSurfacePAFLDriver = nullptr;
}

void cMuteGroupsForm::CreateUI()
{
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mTitleLabel->SetFontStyle(cTouchScreenFontManager::Instance()->TitleText());
    mTitleLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UpdateTitle();
    SetSwitchStyleAndFonts(mMuteSwitch, QStringLiteral("LATCHING_GREY_RED"));
    mMuteSwitch->SetLabelText(tr("Mute"));
    SetSwitchStyleAndFonts(mPAFLSwitch, QStringLiteral("LATCHING_GREY_YELLOW"));
    mPAFLSwitch->SetLabelText(tr("PAFL"));
    SetSwitchStyleAndFonts(mJumpToSoftKeyButton, QStringLiteral("MOMENTARY_YELLOW"));
    mJumpToSoftKeyButton->SetLabelText(tr("SoftKey Setup"));

    const eTouchScreenType screen = GetTouchScreenType();
    mMuteDriver = new cSwitchControlDriverWrapper(mMuteSwitch, ApplyPrefix(screen, "Mute Group Mute Switch").mName);
    mPAFLDriver = new cSwitchControlDriverWrapper(mPAFLSwitch, ApplyPrefix(screen, "Mute Group PAFL Switch").mName);
    if (screen == TOUCH_SCREEN_SETTINGS || screen == TOUCH_SCREEN_UNIFIED)
        connect(mJumpToSoftKeyButton, &cSwitchWidget::Released, this, &cMuteGroupsForm::JumpToSoftKeysPressed);
    else
        mJumpToSoftKeyButton->hide();
}

void cMuteGroupsForm::CreateSurfacePAFLDriver()
{
    if (mSurfacePAFLDriver != nullptr) {
        DebugErrTrace(TRACE_HERE, "Surface PAFL Driver alredy exists");
        return;
    }
    const std::string path = SurfaceObjectPath(kBankSwitcherObject);
    cMessagesPollLocker lock;
    const sScreenObjectName name = ApplyPrefix(GetTouchScreenType(), "Mute Group Surface PAFL Driver");
    mSurfacePAFLDriver = new cSwitchWidgetDriver(name.mName, nullptr, nullptr);
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cMuteGroupsForm::PAFLChannelChanged);
    mSurfacePAFLDriver->Link(path.c_str(), kSurfacePAFLParameter, kMakeLink, 0, true);
}

void cMuteGroupsForm::LinkMuteSwitch(UBYTE group, UBYTE remove)
{
    const std::string path = RackObjectPath(kDCAObject);
    mMuteDriver->Link(path.c_str(), MuteParameter(group), remove, 1);
}

void cMuteGroupsForm::LinkPAFLSwitch(UBYTE pafl, UBYTE group, UBYTE remove)
{
    const std::string path = RackObjectPath(kDCAObject);
    mPAFLDriver->Link(path.c_str(), PAFLParameter(group, pafl), remove, 1);
}

void cMuteGroupsForm::SetMuteGroupNumber(UBYTE group)
{
    if (group > kHighestMuteGroup) {
        DebugErrTrace(TRACE_HERE, "Invalid Mute Group - %i", int(group));
        return;
    }
    const UBYTE old = mMuteGroup;
    mMuteGroup = group;
    if (mMuteLinked)
        LinkMuteSwitch(old, kRemoveLink);
    if (mPAFLLinked)
        LinkPAFLSwitch(mPAFLNumber, old, kRemoveLink);
    LinkMuteSwitch(group, kMakeLink);
    LinkPAFLSwitch(mPAFLNumber, group, kMakeLink);
    mMuteLinked = true;
    mPAFLLinked = true;
    mQuickWidget->SetMuteGroupNumber(group);
    UpdateTitle();
}

void cMuteGroupsForm::PAFLChannelChanged(UBYTE PAFLNumber)
{
    if (mPAFLLinked)
        LinkPAFLSwitch(mPAFLNumber, mMuteGroup, kRemoveLink);
    mPAFLNumber = PAFLNumber;
    LinkPAFLSwitch(mPAFLNumber, mMuteGroup, kMakeLink);
    mPAFLLinked = true;
}

void cMuteGroupsForm::JumpToSoftKeysPressed()
{
    cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog();
    if (dialog == nullptr)
        return;
    dialog->SetTFTState(kSurfaceSetupState);
    dialog->SetScreenState(kSoftKeysState);
}

void cMuteGroupsForm::UpdateTitle()
{
    mTitleLabel->SetText(tr("Mute Group %1").arg(int(mMuteGroup) + 1));
}

#include "moc_MuteGroupsForm.cpp"
