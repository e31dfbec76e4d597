#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The routing form as the menus show it until the form itself is built.
class cRoutingForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cRoutingForm(const cControlData& controlData, QWidget* parent);
    ~cRoutingForm() override;
};
