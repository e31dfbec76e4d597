#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The west processing form as the menus show it until the form itself is built.
class cWestProcessingForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cWestProcessingForm(const cControlData& controlData, QWidget* parent);
    ~cWestProcessingForm() override;
    // Builds the strip.
    void Init();
    bool IsInitialised() const { return mInitialised; }

private:
    bool mInitialised = false;
};
