#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The input stage of the selected channel (gain, source, preamp model); the processing screen's
// "Preamp" and "Ext In" tabs share one.
class cPreampForm : public cPlaceholderForm
{
public:
    explicit cPreampForm(const cControlData& controlData, QWidget* parent = nullptr);
};
