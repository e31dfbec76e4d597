#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The selected mix channel's processing blocks at a glance; a touch on a block asks the processing
// form for its tab.
class cMixOverviewForm : public cPlaceholderForm
{
public:
    cMixOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent = nullptr);

    cFormBase* GetProcessingForm() const { return mProcessingForm; }

private:
    cFormBase* mProcessingForm;
};
