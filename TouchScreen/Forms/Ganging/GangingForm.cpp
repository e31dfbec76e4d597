#include "TouchScreen/Forms/Ganging/GangingForm.h"

cGangingForm::cGangingForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Ganging"), controlData, parent)
{
}

cGangingForm::~cGangingForm() = default;

#include "moc_GangingForm.cpp"
