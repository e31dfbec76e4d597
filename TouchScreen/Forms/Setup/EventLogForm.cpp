#include "TouchScreen/Forms/Setup/EventLogForm.h"

cEventLogForm::cEventLogForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Event Log"), controlData, parent)
{
}

cEventLogForm::~cEventLogForm() = default;

#include "moc_EventLogForm.cpp"
