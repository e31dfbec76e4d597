#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The Scenes page's "Global Safes" tab: the items no scene recall changes, on every role.
class cGlobalSceneSafesForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent);
};
