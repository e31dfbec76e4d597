#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The signal generator assignment form as the set-up pages host it until the form itself is built.
class cSigGenAssignmentForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSigGenAssignmentForm(const cControlData& controlData, cFormBase* parent);
    ~cSigGenAssignmentForm() override;
};
