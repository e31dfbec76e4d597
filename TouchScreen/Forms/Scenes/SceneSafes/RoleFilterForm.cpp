#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"

cRoleFilterForm::cRoleFilterForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Role Safes"), controlData, parent)
{
    setObjectName(QStringLiteral("RoleFilterForm"));
}

#include "moc_RoleFilterForm.cpp"
