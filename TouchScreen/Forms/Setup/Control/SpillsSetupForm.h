#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The DCA spills set-up form as the set-up pages host it until the form itself is built.
class cSpillsSetupForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSpillsSetupForm(const cControlData& controlData, QWidget* parent);
    ~cSpillsSetupForm() override;
};
