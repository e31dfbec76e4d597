#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The metering form as the menus show it until the form itself is built.
class cParentMeteringForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cParentMeteringForm(const cControlData& controlData, QWidget* parent);
    ~cParentMeteringForm() override;
};
