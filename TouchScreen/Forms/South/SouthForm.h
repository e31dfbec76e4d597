#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The south form as the menus show it until the form itself is built.
class cSouthForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSouthForm(const cControlData& controlData, QWidget* parent);
    ~cSouthForm() override;
};
