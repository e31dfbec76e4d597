#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/LEDOnOffForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SingleSwitchForm.h"

cLEDOnOffForm::cLEDOnOffForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cSingleSwitchForm>())
{
    mUi->setupUi(this);
    mUi->mSwitchWidget->SetLabelText(tr("GPO Inactive"), tr("GPO Active"));
    connect(mUi->mSwitchWidget, &cSwitchWidget::StateChangedSignal, this, &cLEDOnOffForm::FormControlsChanged);
}

cLEDOnOffForm::~cLEDOnOffForm() = default;

void cLEDOnOffForm::Reset()
{
    SetLEDState(true);
}

void cLEDOnOffForm::SetLEDState(bool on)
{
    mUi->mSwitchWidget->SetState(on ? 1 : 0);
}

bool cLEDOnOffForm::GetLEDState() const
{
    return mUi->mSwitchWidget->GetIsOn();
}

#include "moc_LEDOnOffForm.cpp"
