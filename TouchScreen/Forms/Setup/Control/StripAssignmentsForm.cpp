#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

cStripAssignmentsForm::cStripAssignmentsForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Strip Assign"), controlData, parent)
{
}

cStripAssignmentsForm::~cStripAssignmentsForm() = default;

#include "moc_StripAssignmentsForm.cpp"
