#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The automatic mic mixer set-up form as the set-up pages host it until the form itself is built.
class cAMMForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cAMMForm(const cControlData& controlData, QWidget* parent);
    ~cAMMForm() override;
};
