#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The processing form as the menus show it until the form itself is built.
class cProcessingForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cProcessingForm(const cControlData& controlData, QWidget* parent);
    ~cProcessingForm() override;
    // Builds the active tab's form on first use and shows it.
    void ShowActiveTab();
    int ShowActiveTabCount() const { return mShowActiveTabCount; }
    // The processing form has no pages to go to: every state is traced.
    void SetScreenState(eScreenState state);

private:
    int mShowActiveTabCount = 0;
};
