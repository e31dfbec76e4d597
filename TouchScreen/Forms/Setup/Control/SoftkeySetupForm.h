#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The soft key set-up form as the set-up pages host it until the form itself is built.
class cSoftkeySetupForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSoftkeySetupForm(const cControlData& controlData, QWidget* parent);
    ~cSoftkeySetupForm() override;
};
