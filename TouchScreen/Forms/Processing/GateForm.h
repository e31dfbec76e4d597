#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The selected input's gate.
class cGateForm : public cPlaceholderForm
{
public:
    explicit cGateForm(const cControlData& controlData, QWidget* parent = nullptr);
};
