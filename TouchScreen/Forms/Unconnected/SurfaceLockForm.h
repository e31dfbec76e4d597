#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The surface locked form as the menus show it until the form itself is built.
class cSurfaceLockForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSurfaceLockForm(const cControlData& controlData, QWidget* parent);
    ~cSurfaceLockForm() override;
};
