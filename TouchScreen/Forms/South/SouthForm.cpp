#include "TouchScreen/Forms/South/SouthForm.h"

cSouthForm::cSouthForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("South"), controlData, parent)
{
}

cSouthForm::~cSouthForm() = default;

#include "moc_SouthForm.cpp"
