#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The external (RF) device browser as the set-up pages host it until the form itself is built.
class cExternalDeviceBrowserForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cExternalDeviceBrowserForm(const cControlData& controlData, QWidget* parent);
    ~cExternalDeviceBrowserForm() override;
};
