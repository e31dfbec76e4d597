#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The ganging form as the menus show it until the form itself is built.
class cGangingForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cGangingForm(const cControlData& controlData, QWidget* parent);
    ~cGangingForm() override;
};
