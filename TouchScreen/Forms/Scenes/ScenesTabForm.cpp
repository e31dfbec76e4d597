#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

cScenesTabForm::cScenesTabForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Scenes"), controlData, parent)
{
}

cScenesTabForm::~cScenesTabForm() = default;

#include "moc_ScenesTabForm.cpp"
