#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

class cTabWidget;

// The FX unit of the selected FX send or return, shown in the processing screen's tab pane.
class cFXUnitForm : public cPlaceholderForm
{
public:
    cFXUnitForm(const cControlData& controlData, cTabWidget* tabWidget);
};
