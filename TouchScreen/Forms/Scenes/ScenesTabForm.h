#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The scenes form as the menus show it until the form itself is built.
class cScenesTabForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cScenesTabForm(const cControlData& controlData, QWidget* parent);
    ~cScenesTabForm() override;
};
