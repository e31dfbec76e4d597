#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

cParentMeteringForm::cParentMeteringForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Metering"), controlData, parent)
{
}

cParentMeteringForm::~cParentMeteringForm() = default;

#include "moc_ParentMeteringForm.cpp"
