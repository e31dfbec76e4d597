#include "TouchScreen/Forms/East/EastComponentForm.h"

cEastComponentForm::cEastComponentForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("East"), controlData, parent)
{
}

cEastComponentForm::~cEastComponentForm() = default;

#include "moc_EastComponentForm.cpp"
