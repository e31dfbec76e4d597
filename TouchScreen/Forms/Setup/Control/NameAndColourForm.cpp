#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

cNameAndColourForm::cNameAndColourForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("Name & Colour"), controlData, parent)
{
}

cNameAndColourForm::~cNameAndColourForm() = default;

#include "moc_NameAndColourForm.cpp"
