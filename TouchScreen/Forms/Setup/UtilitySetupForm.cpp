#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "TouchScreen/Forms/Setup/EventLogForm.h"

cUtilitySetupForm::cUtilitySetupForm(const cControlData& controlData, cEventLogForm* eventLogForm, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Utility Setup"), controlData, parent)
    , mEventLogForm(eventLogForm)
{
}

cUtilitySetupForm::~cUtilitySetupForm() = default;

#include "moc_UtilitySetupForm.cpp"
