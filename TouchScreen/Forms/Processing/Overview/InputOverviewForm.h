#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The selected input's processing blocks at a glance; a touch on a block asks the processing
// form for its tab.
class cInputOverviewForm : public cPlaceholderForm
{
public:
    cInputOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent = nullptr);

    cFormBase* GetProcessingForm() const { return mProcessingForm; }

private:
    cFormBase* mProcessingForm;
};
