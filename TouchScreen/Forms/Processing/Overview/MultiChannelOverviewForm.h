#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The processing of a bank of channels at a glance; the processing screen's "Bank" tab.
class cMultiChannelOverviewForm : public cPlaceholderForm
{
public:
    explicit cMultiChannelOverviewForm(const cControlData& controlData, QWidget* parent = nullptr);
};
