#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"

cBrightnessSetupForm::cBrightnessSetupForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("Dimmer"), controlData, parent)
{
}

cBrightnessSetupForm::~cBrightnessSetupForm() = default;

void cBrightnessSetupForm::ConnectTFTBrightnessControl()
{
    ++mBrightnessConnectCount;
}

#include "moc_BrightnessSetupForm.cpp"
