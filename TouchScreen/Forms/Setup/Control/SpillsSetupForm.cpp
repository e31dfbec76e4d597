#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"

cSpillsSetupForm::cSpillsSetupForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("DCA Spills"), controlData, parent)
{
}

cSpillsSetupForm::~cSpillsSetupForm() = default;

#include "moc_SpillsSetupForm.cpp"
