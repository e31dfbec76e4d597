#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The selected channel's compressor.
class cCompressorForm : public cPlaceholderForm
{
public:
    explicit cCompressorForm(const cControlData& controlData, QWidget* parent = nullptr);
};
