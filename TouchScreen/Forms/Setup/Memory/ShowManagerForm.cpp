#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"

cShowManagerForm::cShowManagerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent), mWidgets(std::make_unique<sWidgets>())
{
    mHelpTag = QStringLiteral("ShowManager");
    setObjectName("ShowManagerForm");
}

cShowManagerForm::~cShowManagerForm() = default;

void cShowManagerForm::RefreshFactoryShowList() {}
void cShowManagerForm::RefreshLocalShowLists() {}
void cShowManagerForm::RefreshUSBShowLists() {}
void cShowManagerForm::EnableSBCButtons(bool) {}
void cShowManagerForm::EnableUSBButtons(bool) {}
bool cShowManagerForm::IsShowUnique(const sShowKey&) const { return true; }
cPopupMessage* cShowManagerForm::DisplayedPopup() const { return nullptr; }
void cShowManagerForm::DeleteButtonClicked() {}
void cShowManagerForm::ReNameButtonClicked() {}
void cShowManagerForm::CopyButtonClicked() {}
void cShowManagerForm::RecallButtonClicked() {}
void cShowManagerForm::ArchiveButtonClicked() {}
void cShowManagerForm::InfoButtonClicked() {}
void cShowManagerForm::UpdateButtonClicked() {}
void cShowManagerForm::PartialRecallShowButtonClicked() {}
void cShowManagerForm::KeyboardResult(cKeyboardForm*, eMessageResult) {}
void cShowManagerForm::ReNameShowApplyButtonPressed(QString) {}
void cShowManagerForm::ShowsChanged(eShowLocation) {}
void cShowManagerForm::USBHotplugChanged(bool) {}
void cShowManagerForm::ShowListSelectedItemChanged() {}
void cShowManagerForm::ArchiveComplete(UBYTE) {}
void cShowManagerForm::RecallComplete(UBYTE) {}
void cShowManagerForm::ArchiveRequestResponse(UBYTE) {}
void cShowManagerForm::RecallRequestResponse(UBYTE) {}
void cShowManagerForm::DeleteComplete(UBYTE) {}
void cShowManagerForm::ReNameComplete(UBYTE) {}
void cShowManagerForm::CopyComplete(UBYTE) {}
void cShowManagerForm::ShowSpaceAvailable(bool) {}
void cShowManagerForm::SceneAutoUpdateStatusChangedSlot(bool) {}
void cShowManagerForm::ScenePreviewModeStatusChangedSlot(bool) {}
void cShowManagerForm::SystemBusyNotification(bool) {}
void cShowManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    cFormBase::ActionPopupResult(source, result);
}
void cShowManagerForm::CreateUI() {}
void cShowManagerForm::CreateSetupMenuPopup() {}
void cShowManagerForm::ConnectSignals() {}
void cShowManagerForm::CreatePopupMessages() {}

cFormContextMenu* cShowManagerForm::GetOptionsMenu() const
{
    return mOptionsMenu;
}

cSwitchWidget* cShowManagerForm::GetPartialRecallSwitch() const
{
    return mPartialRecallSwitch;
}

cKeyboardForm* cShowManagerForm::GetArchiveKeyboard() const
{
    return mArchiveKeyboard;
}

cKeyboardForm* cShowManagerForm::GetSBCRenameKeyboard() const
{
    return mSBCRenameKeyboard;
}

cKeyboardForm* cShowManagerForm::GetUSBRenameKeyboard() const
{
    return mUSBRenameKeyboard;
}

cListboxControlDriverWrapper* cShowManagerForm::GetSBCListDriver() const
{
    return mSBCListDriver;
}

cListboxControlDriverWrapper* cShowManagerForm::GetUSBListDriver() const
{
    return mUSBListDriver;
}

cPermissionBlockingWidget* cShowManagerForm::GetPermissionBlocker() const
{
    return mPermissionBlocker;
}
