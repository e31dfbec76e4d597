#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The strip assignment form as the set-up pages host it until the form itself is built.
class cStripAssignmentsForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cStripAssignmentsForm(const cControlData& controlData, QWidget* parent);
    ~cStripAssignmentsForm() override;
};
