#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

cLibraryManagerForm::cLibraryManagerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent), mWidgets(std::make_unique<sWidgets>())
{
    setObjectName("LibraryManagerForm");
    mHelpTag = QStringLiteral("LibraryManagerClient");
}

cLibraryManagerForm::~cLibraryManagerForm() = default;

void cLibraryManagerForm::RefreshLibraryLists() {}
void cLibraryManagerForm::EnableTransferButtons(bool) {}
void cLibraryManagerForm::EnableSBCButtons(bool) {}
void cLibraryManagerForm::EnableUSBButtons(bool) {}
cPopupMessage* cLibraryManagerForm::DisplayedPopup() const { return nullptr; }
void cLibraryManagerForm::LibraryChangedSlot(eLibraryLocation) {}
void cLibraryManagerForm::USBHotplugChanged(bool) {}
void cLibraryManagerForm::DeleteButtonClicked() {}
void cLibraryManagerForm::ReNameButtonClicked() {}
void cLibraryManagerForm::CopyButtonClicked() {}
void cLibraryManagerForm::LibraryListSelectedItemChanged() {}
void cLibraryManagerForm::KeyboardResult(cKeyboardForm*, eMessageResult) {}
void cLibraryManagerForm::ReNameLibraryApplyButtonPressed(QString) {}
void cLibraryManagerForm::ReNameLibraryCancelButtonPressed(cKeyboardForm*) {}
void cLibraryManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    cFormBase::ActionPopupResult(source, result);
}
void cLibraryManagerForm::CreateUI() {}
void cLibraryManagerForm::ConnectSignals() {}
void cLibraryManagerForm::CreatePopupMessages() {}

cKeyboardForm* cLibraryManagerForm::GetSBCKeyboard() const
{
    return mSBCKeyboard;
}

cKeyboardForm* cLibraryManagerForm::GetUSBKeyboard() const
{
    return mUSBKeyboard;
}

cListboxControlDriverWrapper* cLibraryManagerForm::GetSBCListDriver() const
{
    return mSBCListDriver;
}

cListboxControlDriverWrapper* cLibraryManagerForm::GetUSBListDriver() const
{
    return mUSBListDriver;
}

cPermissionBlockingWidget* cLibraryManagerForm::GetPermissionBlocker() const
{
    return mPermissionBlocker;
}
