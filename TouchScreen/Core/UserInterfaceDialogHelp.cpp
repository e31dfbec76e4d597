// The touch-screen window's context help (the help path of what the screen shows, for the help
// key) and the surface's help and home keys beside the screen.

#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"

namespace {

const UWORD kSwitchState = 0x1000;

const char* ScreenHelpTag(eTouchScreenType type)
{
    switch (type) {
    case TOUCH_SCREEN_PROCESSING:
        return "ProcessingScreen";
    case TOUCH_SCREEN_SETTINGS:
        return "SettingsScreen";
    case TOUCH_SCREEN_UNIFIED:
        return "UnifiedScreen";
    default:
        return nullptr;
    }
}

const cHelpLinkedObject* FormOf(const cFormHolder* holder)
{
    return holder != nullptr ? holder->GetForm() : nullptr;
}

} // namespace

QStringList cUserInterfaceDialog::BuildHelpPath(const cHelpLinkedObject* object)
{
    QStringList path;
    for (; object != nullptr; object = object->GetLinkedChild()) {
        path << object->mHelpTag;
        if (!object->mHelpSubTag.isEmpty())
            path << object->mHelpSubTag;
    }
    return path;
}

// A holder hidden but still in its slot counts: HideForm keeps it there for this.
QStringList cUserInterfaceDialog::CurrentHelpPath() const
{
    if (mUnconnectedShown) {
        const cFormBase* form = mUnconnectedDisplay != nullptr ? mUnconnectedDisplay->GetFormBase() : nullptr;
        return QStringList{QStringLiteral("UnconnectedScreen")} + BuildHelpPath(form);
    }
    const cFormHolder* centre = mSlots[FORM_POSITION_CENTRE];
    const cFormHolder* south = mSlots[FORM_POSITION_SOUTH];
    if (centre == nullptr || south == nullptr)
        return {};
    QStringList path;
    if (const char* screen = ScreenHelpTag(mType))
        path << QString::fromLatin1(screen);
    path << BuildHelpPath(FormOf(centre)) << BuildHelpPath(FormOf(south));
    return path;
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    if (mHelpViewer == nullptr)
        return;
    const QStringList path = CurrentHelpPath();
    if (path.isEmpty()) {
        TurnHelpSwitchOff();
        return;
    }
    mHelpViewer->SetHelpPath(path);
}

void cUserInterfaceDialog::HideHelp()
{
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString& tag)
{
    if (mHelpViewer == nullptr)
        return;
    mHelpViewer->Hide();
    mHelpViewer->PushOverrideHelpTag(tag);
}

void cUserInterfaceDialog::PopOverrideHelpTag()
{
    if (mHelpViewer == nullptr)
        return;
    mHelpViewer->Hide();
    mHelpViewer->PopOverrideHelpTag();
}

void cUserInterfaceDialog::TurnHelpSwitchOff()
{
    if (mHelpSwitchDriver)
        mHelpSwitchDriver->setValue(false);
}

void cUserInterfaceDialog::HardwareHelpSwitchPressed(bool on)
{
    if (mHelpViewer == nullptr || mShowRecallInProgress) {
        TurnHelpSwitchOff();
        return;
    }
    if (on) {
        UpdateHelpPath();
        mHelpViewer->Show();
    } else {
        mHelpViewer->Hide();
    }
}

void cUserInterfaceDialog::HardwareHomeSwitchPressed(bool pressed)
{
    if (pressed)
        ShowHomeScreen();
}

void cUserInterfaceDialog::LinkHelpSwitchDriver()
{
    mHelpSwitchToLink = false;
    const bool processing = mType == TOUCH_SCREEN_PROCESSING;
    cMessagesPollLocker locker;
    mHelpSwitchDriver->setNetObjectName(
        processing ? QStringLiteral("Processing Touchscreen Help Switch") : QStringLiteral("Touchscreen Help Switch"), true);
    const QByteArray key = cUIManagerHolder::GetSurfaceHostName().toLatin1()
                           + (processing ? "Control Surface Processing Help Switch" : "Control Surface Settings Help Switch");
    mHelpSwitchDriver->Link(key.constData(), kSwitchState, 0, 1, true);
}

void cUserInterfaceDialog::LinkHomeSwitchDriver()
{
    mHomeSwitchToLink = false;
    if (!HasHomeKey() || !mHomeSwitchDriver)
        return;
    cMessagesPollLocker locker;
    const QByteArray key = cUIManagerHolder::GetSurfaceHostName().toLatin1() + "Control Surface Home Switch";
    mHomeSwitchDriver->Link(key.constData(), kSwitchState, 0, 1, true);
}

void cUserInterfaceDialog::ConnectHelpHideSignals()
{
    const auto unique = Qt::UniqueConnection;
    if (cUISetupSwitchManager* setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cUserInterfaceDialog::HideHelp, unique);
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (mType == TOUCH_SCREEN_SETTINGS || mType == TOUCH_SCREEN_UNIFIED)
        if (cSceneManagerIntermediateClient* scenes = managers->GetSceneManagerIntermediateClient())
            connect(scenes, &cSceneManagerIntermediateClient::SurfaceUpdateSwitchIsPressed, this,
                    &cUserInterfaceDialog::HideHelp, unique);
    if (mType == TOUCH_SCREEN_PROCESSING || mType == TOUCH_SCREEN_UNIFIED) {
        if (auto* library = qobject_cast<cLibraryFormIntermediate*>(managers->GetLibraryFormIntermediate()))
            connect(library, &cLibraryFormIntermediate::LibrarySwitchToCloseHelp, this, &cUserInterfaceDialog::HideHelp,
                    unique);
        connect(managers, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::HideHelp, unique);
        if (cUIBankSwitcherManager* banks = managers->GetBankSwitcherManager())
            connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this, &cUserInterfaceDialog::HideHelp,
                    unique);
    }
}
