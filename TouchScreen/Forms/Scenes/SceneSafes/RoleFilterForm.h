#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The Scenes page's "Role Safes" tab: the items a recall leaves alone for the current role.
class cRoleFilterForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cRoleFilterForm(const cControlData& controlData, QWidget* parent);
};
