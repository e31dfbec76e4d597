#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include "IPController/SoftSettings/SoftSetting.h"
#include "QRVQtGUIComponents/FormBase.h"

struct Ui_cIPCtlrSoftKeyAdvancedSetupForm
{
};

cIPCtlrSoftKeyAdvancedSetupForm::cIPCtlrSoftKeyAdvancedSetupForm(cFormBase* ownerForm, bool rackSide, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , cControlData(ownerForm != nullptr ? static_cast<const cControlData&>(*ownerForm) : cControlData())
    , mUi(std::make_unique<Ui_cIPCtlrSoftKeyAdvancedSetupForm>())
    , mOwnerForm(ownerForm)
    , mRackSide(rackSide)
{
    setObjectName(QStringLiteral("IPCtlrSoftKeyAdvancedSetupForm"));
    resize(kBaseWidth, kBaseHeight);
}

cIPCtlrSoftKeyAdvancedSetupForm::~cIPCtlrSoftKeyAdvancedSetupForm() = default;

void cIPCtlrSoftKeyAdvancedSetupForm::SwitchWidgetPressed(UBYTE layerIndex, UWORD keyIndex)
{
    mLayerIndex = layerIndex;
    mKeyIndex = keyIndex;
}

void cIPCtlrSoftKeyAdvancedSetupForm::Display() {}
void cIPCtlrSoftKeyAdvancedSetupForm::Apply() {}
void cIPCtlrSoftKeyAdvancedSetupForm::Cancel() {}
void cIPCtlrSoftKeyAdvancedSetupForm::Close() {}
void cIPCtlrSoftKeyAdvancedSetupForm::ActionPopupResult(cPopupMessage*, eMessageResult) {}
QString cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedSwitchLabelString() const { return QString(); }
bool cIPCtlrSoftKeyAdvancedSetupForm::GPISwitchSelected() const { return false; }
bool cIPCtlrSoftKeyAdvancedSetupForm::GPOLEDSelected() const { return false; }
QString cIPCtlrSoftKeyAdvancedSetupForm::GetNamePrefix() const
{
    return mRackSide ? QStringLiteral("IP Ctlr StageBox ") : QStringLiteral("IP Ctlr Surface ");
}
void cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged(eChannelStripType) {}
void cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged() {}
void cIPCtlrSoftKeyAdvancedSetupForm::FormControlsChanged() {}
void cIPCtlrSoftKeyAdvancedSetupForm::ExternalCloseRequest(QPoint) {}
void cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged(int) {}
void cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctionComboSelectionChanged(int) {}
void cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctionComboSelectionChanged(int) {}
void cIPCtlrSoftKeyAdvancedSetupForm::ApplySwitchPressed() {}
void cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed() {}
void cIPCtlrSoftKeyAdvancedSetupForm::CloseButtonPressed() {}

#include "moc_IPCtlrSoftKeyAdvancedSetupForm.cpp"
