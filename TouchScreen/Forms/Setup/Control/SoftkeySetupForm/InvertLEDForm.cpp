#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SingleSwitchForm.h"

cInvertLEDForm::cInvertLEDForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cSingleSwitchForm>())
{
    mUi->setupUi(this);
    mUi->mSwitchWidget->SetLabelText(tr("Invert"));
    connect(mUi->mSwitchWidget, &cSwitchWidget::StateChangedSignal, this, &cInvertLEDForm::FormControlsChanged);
}

cInvertLEDForm::~cInvertLEDForm() = default;

void cInvertLEDForm::Reset()
{
    SetLEDInvertState(false);
}

void cInvertLEDForm::SetLEDInvertState(bool invert)
{
    mUi->mSwitchWidget->SetState(invert ? 1 : 0);
}

bool cInvertLEDForm::GetLEDInvertState() const
{
    return mUi->mSwitchWidget->GetIsOn();
}

#include "moc_InvertLEDForm.cpp"
