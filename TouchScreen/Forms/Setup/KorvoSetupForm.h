#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The korvo setup form as the menus show it until the form itself is built.
class cKorvoSetupForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cKorvoSetupForm(const cControlData& controlData, QWidget* parent);
    ~cKorvoSetupForm() override;
};
