#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"

#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"

cIPCtlrNetworkForm::cIPCtlrNetworkForm(cFormBase* parentForm, cIPCtlrUINetworkSettingsManager* manager,
                                       QWidget* parent)
    : cFormBase(cControlData(), parent)
    , mParentForm(parentForm)
    , mManager(manager)
{
    setObjectName(QStringLiteral("IPCtlrNetworkForm"));
    resize(364, 334);
    hide();
}

cIPCtlrNetworkForm::~cIPCtlrNetworkForm() = default;

void cIPCtlrNetworkForm::Display() {}
bool cIPCtlrNetworkForm::IsFormDirty() const { return false; }
cPopupMessage* cIPCtlrNetworkForm::DisplayedPopup() const { return nullptr; }
void cIPCtlrNetworkForm::SelectedManagerSlotChanged(eIPControllerManagerType, UBYTE) {}
void cIPCtlrNetworkForm::UpdateNetworkSettingsSlot(bool, QString, QString, QString) {}
void cIPCtlrNetworkForm::IPAdressPressed() {}
void cIPCtlrNetworkForm::SubnetMaskPressed() {}
void cIPCtlrNetworkForm::GatewayPressed() {}
void cIPCtlrNetworkForm::HostAddressKeyboardResult(cIPKeyboardForm*, eMessageResult) {}
void cIPCtlrNetworkForm::DHCPStateChanged() {}
void cIPCtlrNetworkForm::ApplyPressed() {}
void cIPCtlrNetworkForm::CancelPressed() {}
void cIPCtlrNetworkForm::ClosePressed() {}
void cIPCtlrNetworkForm::ExternalCloseRequest(QPoint) {}
void cIPCtlrNetworkForm::NetworkSettingsRefused(QString) {}
void cIPCtlrNetworkForm::ActionPopupResult(cPopupMessage*, eMessageResult) {}

#include "moc_IPCtlrNetworkForm.cpp"
