#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The PAFL set-up form as the set-up pages host it until the form itself is built.
class cPAFLForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cPAFLForm(const cControlData& controlData, cFormBase* parent);
    ~cPAFLForm() override;
};
