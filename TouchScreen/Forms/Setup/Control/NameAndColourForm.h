#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The channel name and colour form as the set-up pages host it until the form itself is built.
class cNameAndColourForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cNameAndColourForm(const cControlData& controlData, cFormBase* parent);
    ~cNameAndColourForm() override;
};
