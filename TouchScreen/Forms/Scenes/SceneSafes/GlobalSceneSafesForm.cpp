#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Global Safes"), controlData, parent)
{
    setObjectName(QStringLiteral("GlobalSceneSafesForm"));
}

#include "moc_GlobalSceneSafesForm.cpp"
