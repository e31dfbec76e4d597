#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The source selector form as the set-up pages host it until the form itself is built.
class cSourceSelectForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSourceSelectForm(const cControlData& controlData, cFormBase* parent);
    ~cSourceSelectForm() override;
};
