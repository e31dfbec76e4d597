#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"

cSoftkeySetupForm::cSoftkeySetupForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("SoftKeys"), controlData, parent)
{
}

cSoftkeySetupForm::~cSoftkeySetupForm() = default;

#include "moc_SoftkeySetupForm.cpp"
